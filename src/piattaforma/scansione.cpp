#include "piattaforma/scansione.h"

#include <cstdlib>
#include <cstring>

namespace {
// For every byte: 1 for the blanks of the console, 2 for the terminator; a
// word runs up to the first byte that is not 0 here.
struct TabellaSeparatori {
    unsigned char tipo[256];
};

constexpr TabellaSeparatori CreaSeparatori() {
    TabellaSeparatori tabella{};
    tabella.tipo[static_cast<unsigned char>(' ')] = 1;
    for (unsigned char c = '\t'; c <= '\r'; ++c) tabella.tipo[c] = 1;  // \t \n \v \f \r
    tabella.tipo[0] = 2;
    return tabella;
}
constexpr TabellaSeparatori SEPARATORI = CreaSeparatori();

int TipoSeparatore(char carattere) { return SEPARATORI.tipo[static_cast<unsigned char>(carattere)]; }

int EUnaCifra(char carattere) { return carattere >= '0' && carattere <= '9'; }
int EUnSegno(char carattere) { return carattere == '+' || carattere == '-'; }

const char* SaltaSpazi(const char* p) {
    while (EUnoSpazio(*p)) ++p;
    return p;
}

const char* SaltaCifre(const char* p) {
    while (EUnaCifra(*p)) ++p;
    return p;
}

constexpr TabellaParola CreaIdentica() {
    TabellaParola tabella{};
    for (int c = 0; c < 256; ++c) tabella.byte[c] = static_cast<unsigned char>(c);
    return tabella;
}
}  // namespace

const TabellaParola PAROLA_IDENTICA = CreaIdentica();

int EUnoSpazio(char carattere) { return TipoSeparatore(carattere) == 1; }

int ScandisciParola(const char** cursore, char* parola, int larghezza) {
    int lunghezza;
    return ScandisciParolaCome(cursore, parola, larghezza, PAROLA_IDENTICA, &lunghezza);
}

int ScandisciParolaCome(const char** cursore, char* parola, int larghezza,
                        const TabellaParola& tabella, int* lunghezza) {
    const char* p = SaltaSpazi(*cursore);
    if (*p == '\0') return 0;
    // Copied as it is scanned, and mapped in the same loop: words are short,
    // shorter than a call, and a second pass over them would cost another.
    int n = 0;
    for (; n < larghezza && TipoSeparatore(p[n]) == 0; ++n)
        parola[n] = static_cast<char>(tabella.byte[static_cast<unsigned char>(p[n])]);
    parola[n] = '\0';
    *cursore = p + n;
    *lunghezza = n;
    return 1;
}

int ScandisciIntero(const char** cursore, std::int32_t* valore) {
    const char* p = SaltaSpazi(*cursore);
    int negativo = *p == '-';
    if (EUnSegno(*p)) ++p;
    if (!EUnaCifra(*p)) return 0;
    const std::int64_t limite = negativo ? -static_cast<std::int64_t>(INT32_MIN) : INT32_MAX;
    std::int64_t assoluto = 0;
    for (; EUnaCifra(*p); ++p) {
        assoluto = assoluto * 10 + (*p - '0');
        if (assoluto > limite) assoluto = limite;
    }
    *valore = static_cast<std::int32_t>(negativo ? -assoluto : assoluto);
    *cursore = p;
    return 1;
}

namespace {
// What the scan of a decimal number found: where it ends and, for the usual
// short marks, its digits as one integer and how many of them are decimals.
struct NumeroLetto {
    const char* fine;
    std::uint64_t cifre;
    int quanteCifre;
    int decimali;
    int esponente;  // an exponent was written
    int negativo;
};

const char* LeggiCifre(const char* p, NumeroLetto* numero, int decimali) {
    for (; EUnaCifra(*p); ++p) {
        if (++numero->quanteCifre <= 15) numero->cifre = numero->cifre * 10 + static_cast<std::uint64_t>(*p - '0');
        if (decimali) ++numero->decimali;
    }
    return p;
}

// 0 when no number starts at p.
int LeggiNumeroReale(const char* p, NumeroLetto* numero) {
    *numero = NumeroLetto{};
    const char* q = p;
    numero->negativo = *q == '-';
    if (EUnSegno(*q)) ++q;
    const char* interi = q;
    q = LeggiCifre(q, numero, 0);
    int cifre = q > interi;
    if (*q == '.' && (cifre || EUnaCifra(q[1]))) {
        q = LeggiCifre(q + 1, numero, 1);
        cifre = 1;
    }
    if (!cifre) return 0;
    if (*q == 'e' || *q == 'E') {
        const char* esponente = q + 1;
        if (EUnSegno(*esponente)) ++esponente;
        if (EUnaCifra(*esponente)) {
            q = SaltaCifre(esponente);
            numero->esponente = 1;
        }
    }
    numero->fine = q;
    return 1;
}
}  // namespace

int ScandisciReale(const char** cursore, double* valore) {
    static const double POTENZE[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char* p = SaltaSpazi(*cursore);
    NumeroLetto numero;
    if (!LeggiNumeroReale(p, &numero)) return 0;
    *cursore = numero.fine;
    if (!numero.esponente && numero.quanteCifre <= 15) {
        // The integer of the digits and the power of ten are both exact in a
        // double, and one division is correctly rounded, as the C library's
        // conversion is.
        double assoluto = static_cast<double>(numero.cifre) / POTENZE[numero.decimali];
        *valore = numero.negativo ? -assoluto : assoluto;
        return 1;
    }
    // The number is copied so that the C library converts exactly the text
    // accepted above and nothing after it. Lines of the results file hold at
    // most 255 bytes, so the copy never cuts a number read from one.
    char testo[512];
    std::size_t lunghezza = static_cast<std::size_t>(numero.fine - p);
    if (lunghezza >= sizeof testo) lunghezza = sizeof testo - 1;
    std::memcpy(testo, p, lunghezza);
    testo[lunghezza] = '\0';
    *valore = std::strtod(testo, nullptr);
    return 1;
}
