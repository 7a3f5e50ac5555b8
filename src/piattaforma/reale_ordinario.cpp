#include "piattaforma/reale_ordinario.h"

#include <cstdint>
#include <cstring>

#include "piattaforma/numeri.h"

// Tutto qui si regge su un prodotto esatto in 128 bit: dove il compilatore non
// li ha, ogni valore passa per la via generale.
#ifdef __SIZEOF_INT128__
namespace {

__extension__ typedef unsigned __int128 Intero128;

// Le potenze di dieci fino a 10^18, esatte in 64 bit.
constexpr std::uint64_t POTENZE_INTERE[] = {
    1ull,
    10ull,
    100ull,
    1000ull,
    10000ull,
    100000ull,
    1000000ull,
    10000000ull,
    100000000ull,
    1000000000ull,
    10000000000ull,
    100000000000ull,
    1000000000000ull,
    10000000000000ull,
    100000000000000ull,
    1000000000000000ull,
    10000000000000000ull,
    100000000000000000ull,
    1000000000000000000ull,
};

constexpr int CIFRE_MASSIME = 15;  // 10^15 < 2^50: le cifre stanno in 64 bit

// I valori ordinari: da 1e-4, dove %g passa all'esponente, a 1e15.
constexpr int ESPONENTE_MINIMO = -4;
constexpr int ESPONENTE_MASSIMO = 14;
constexpr double MINIMO = 1e-4;
constexpr double MASSIMO = 1e15;

// I double piu' vicini a 10^-4 ... 10^15. Per i negativi il double sta sopra
// la potenza vera, per gli altri coincide: in entrambi i casi nessun double
// cade fra la potenza e il suo double, cosi' il confronto con la tabella da'
// l'esponente decimale esatto.
constexpr double POTENZE_REALI[] = {
    1e-4, 1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2,  1e3,  1e4,  1e5,
    1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
};

// Gli esponenti binari dei valori ordinari: 2^-14 < 1e-4, 1e15 < 2^50.
constexpr int BINARIO_MINIMO = -14;
constexpr int BINARIO_MASSIMO = 49;

// Per ogni esponente binario b, l'esponente decimale di 2^b: quello di un
// valore in [2^b, 2^(b+1)) e' lo stesso o uno di piu'.
struct TabellaEsponenti {
    signed char decimale[BINARIO_MASSIMO - BINARIO_MINIMO + 1];
};

constexpr TabellaEsponenti CalcolaEsponenti() {
    TabellaEsponenti tabella{};
    for (int b = BINARIO_MINIMO; b <= BINARIO_MASSIMO; ++b) {
        double potenza = 1.0;
        for (int i = 0; i < b; ++i) potenza *= 2.0;
        for (int i = 0; i > b; --i) potenza /= 2.0;
        int decimale = ESPONENTE_MINIMO - 1;
        while (decimale < ESPONENTE_MASSIMO && potenza >= POTENZE_REALI[decimale + 1 - ESPONENTE_MINIMO])
            ++decimale;
        tabella.decimale[b - BINARIO_MINIMO] = static_cast<signed char>(decimale);
    }
    return tabella;
}

constexpr TabellaEsponenti ESPONENTI = CalcolaEsponenti();

// floor(log10(a)) per MINIMO <= a < MASSIMO, con `binario` l'esponente binario di a.
int EsponenteDecimale(double a, int binario) {
    const int stimato = ESPONENTI.decimale[binario - BINARIO_MINIMO];
    return stimato + (a >= POTENZE_REALI[stimato + 1 - ESPONENTE_MINIMO]);
}

// Le cifre significative di a * 10^decimali arrotondate all'intero come le
// arrotonda printf: al piu' vicino, a pari distanza verso il pari. a vale
// mantissa / 2^spostamento, e il prodotto si fa esatto in 128 bit
// (mantissa < 2^53, 10^decimali < 2^60), quindi anche il confronto con la meta'
// e' esatto e le parita' vere si riconoscono.
std::uint64_t CifreArrotondate(std::uint64_t mantissa, int spostamento, int decimali) {
    const Intero128 prodotto = static_cast<Intero128>(mantissa) * POTENZE_INTERE[decimali];
    const std::uint64_t intero = static_cast<std::uint64_t>(prodotto >> spostamento);
    const Intero128 resto = prodotto & ((Intero128{1} << spostamento) - 1);
    const Intero128 meta = Intero128{1} << (spostamento - 1);
    return intero + ((resto > meta) | ((resto == meta) & (intero & 1)));
}

// Il testo di intero * 10^-decimali senza esponente, come lo scrive %g: senza
// gli zeri in coda alla parte decimale, senza il punto se non resta nulla
// dopo. Si scrive da destra: con meno cifre che decimali (0.00ddd) le cifre
// finiscono e restano gli zeri davanti, e lo 0 prima del punto.
int ScriviFisso(char* buf, bool negativo, std::uint64_t intero, int decimali, int esponente) {
    while (decimali > 0 && intero % 10 == 0) {
        intero /= 10;
        --decimali;
    }
    const int intere = esponente >= 0 ? esponente + 1 : 1;
    char* p = buf + negativo + intere + (decimali > 0 ? decimali + 1 : 0);
    *p = '\0';
    const int lunghezza = static_cast<int>(p - buf);
    for (int i = 0; i < decimali; ++i) {
        *--p = static_cast<char>('0' + intero % 10);
        intero /= 10;
    }
    if (decimali > 0) *--p = '.';
    for (int i = 0; i < intere; ++i) {
        *--p = static_cast<char>('0' + intero % 10);
        intero /= 10;
    }
    if (negativo) *--p = '-';
    return lunghezza;
}

}  // namespace

int FormattaRealeOrdinario(char* buf, double v, int cifre) {
    std::uint64_t bit;
    std::memcpy(&bit, &v, sizeof bit);
    const bool negativo = (bit >> 63) != 0;
    const double a = negativo ? -v : v;
    if (cifre < 1 || cifre > CIFRE_MASSIME) return 0;
    if (a == 0.0) {
        char* p = buf;
        if (negativo) *p++ = '-';
        *p++ = '0';
        *p = '\0';
        return static_cast<int>(p - buf);
    }
    // Anche i NaN falliscono il confronto.
    if (!(a >= MINIMO && a < MASSIMO)) return 0;
    const int esponenteBinario = static_cast<int>((bit >> 52) & 0x7ff) - 1023;
    int esponente = EsponenteDecimale(a, esponenteBinario);
    int decimali = cifre - 1 - esponente;
    if (decimali < 0) return 0;  // forma con esponente
    // a e' normale: con il bit implicito, a = mantissa / 2^spostamento.
    const std::uint64_t mantissa = (bit & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    std::uint64_t intero = CifreArrotondate(mantissa, 52 - esponenteBinario, decimali);
    if (intero >= POTENZE_INTERE[cifre]) {
        // 9.9996 con 4 cifre: l'arrotondamento aggiunge una cifra davanti.
        if (intero != POTENZE_INTERE[cifre] || decimali == 0) return 0;
        intero = POTENZE_INTERE[cifre - 1];
        ++esponente;
    }
    // Una difesa che non costa: le cifre devono essere proprio `cifre`.
    if (intero < POTENZE_INTERE[cifre - 1]) return 0;
    return ScriviFisso(buf, negativo, intero, cifre - 1 - esponente, esponente);
}
#else
int FormattaRealeOrdinario(char*, double, int) { return 0; }
#endif
