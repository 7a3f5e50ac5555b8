#include "piattaforma/reale_ordinario.h"

#include <cstdint>
#include <cstring>

// Everything here rests on an exact 128-bit product: where the compiler has
// none, every value takes the general way.
#ifdef __SIZEOF_INT128__
namespace {

__extension__ typedef unsigned __int128 Intero128;

// The powers of ten up to 10^18, exact in 64 bits.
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

constexpr int CIFRE_MASSIME = 15;  // 10^15 < 2^50: the digits fit in 64 bits

// The ordinary values: from 1e-4, below which %g takes an exponent, to 1e15.
constexpr int ESPONENTE_MINIMO = -4;
constexpr int ESPONENTE_MASSIMO = 14;
constexpr double MINIMO = 1e-4;
constexpr double MASSIMO = 1e15;

// The doubles nearest to 10^-4 ... 10^15. For the negative exponents the
// double lies above the true power, for the others it is the power: either
// way no double falls between the power and its double, so comparing with the
// table gives the exact decimal exponent.
constexpr double POTENZE_REALI[] = {
    1e-4, 1e-3, 1e-2, 1e-1, 1e0,  1e1,  1e2,  1e3,  1e4,  1e5,
    1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
};

// The binary exponents of the ordinary values: 2^-14 < 1e-4, 1e15 < 2^50.
constexpr int BINARIO_MINIMO = -14;
constexpr int BINARIO_MASSIMO = 49;

// For every binary exponent b, the decimal exponent of 2^b: that of a value in
// [2^b, 2^(b+1)) is the same or one more.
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

// floor(log10(a)) for MINIMO <= a < MASSIMO, `binario` being a's binary exponent.
int EsponenteDecimale(double a, int binario) {
    const int stimato = ESPONENTI.decimale[binario - BINARIO_MINIMO];
    return stimato + (a >= POTENZE_REALI[stimato + 1 - ESPONENTE_MINIMO]);
}

// The significant digits of a * 10^decimali rounded to an integer as printf
// rounds them: to the nearest, halves to even. a is mantissa / 2^spostamento,
// and the product is exact in 128 bits (mantissa < 2^53, 10^decimali < 2^60),
// so the comparison with the half is exact too and true ties are seen.
std::uint64_t CifreArrotondate(std::uint64_t mantissa, int spostamento, int decimali) {
    const Intero128 prodotto = static_cast<Intero128>(mantissa) * POTENZE_INTERE[decimali];
    const std::uint64_t intero = static_cast<std::uint64_t>(prodotto >> spostamento);
    const Intero128 resto = prodotto & ((Intero128{1} << spostamento) - 1);
    const Intero128 meta = Intero128{1} << (spostamento - 1);
    return intero + ((resto > meta) | ((resto == meta) & (intero & 1)));
}

// The text of intero * 10^-decimali without an exponent, as %g writes it: no
// trailing zeros after the point, no point when nothing is left after it.
// Written from the right: with fewer digits than decimals (0.00ddd) the digits
// run out and the leading zeros remain, and the 0 before the point.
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
    // NaNs fail the comparison too.
    if (!(a >= MINIMO && a < MASSIMO)) return 0;
    const int esponenteBinario = static_cast<int>((bit >> 52) & 0x7ff) - 1023;
    int esponente = EsponenteDecimale(a, esponenteBinario);
    int decimali = cifre - 1 - esponente;
    if (decimali < 0) return 0;  // the form with an exponent
    // a is normal: with the implicit bit, a = mantissa / 2^spostamento.
    const std::uint64_t mantissa = (bit & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    std::uint64_t intero = CifreArrotondate(mantissa, 52 - esponenteBinario, decimali);
    if (intero >= POTENZE_INTERE[cifre]) {
        // 9.9996 with 4 digits: rounding adds a digit in front.
        if (intero != POTENZE_INTERE[cifre] || decimali == 0) return 0;
        intero = POTENZE_INTERE[cifre - 1];
        ++esponente;
    }
    // A defence that costs nothing: the digits must be exactly `cifre`.
    if (intero < POTENZE_INTERE[cifre - 1]) return 0;
    return ScriviFisso(buf, negativo, intero, cifre - 1 - esponente, esponente);
}
#else
int FormattaRealeOrdinario(char*, double, int) { return 0; }
#endif
