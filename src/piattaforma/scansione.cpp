#include "piattaforma/scansione.h"

#include <cstdlib>
#include <cstring>

namespace {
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

// The end of the longest decimal number at p, or p itself when none starts there.
const char* FineNumeroReale(const char* p) {
    const char* q = p;
    if (EUnSegno(*q)) ++q;
    const char* interi = q;
    q = SaltaCifre(q);
    int cifre = q > interi;
    if (*q == '.') {
        const char* decimali = q + 1;
        const char* fine = SaltaCifre(decimali);
        if (fine > decimali) cifre = 1;
        if (cifre) q = fine;
    }
    if (!cifre) return p;
    if (*q == 'e' || *q == 'E') {
        const char* esponente = q + 1;
        if (EUnSegno(*esponente)) ++esponente;
        if (EUnaCifra(*esponente)) q = SaltaCifre(esponente);
    }
    return q;
}
}  // namespace

int EUnoSpazio(char carattere) {
    switch (carattere) {
    case ' ': case '\t': case '\n': case '\v': case '\f': case '\r': return 1;
    default: return 0;
    }
}

int ScandisciParola(const char** cursore, char* parola, int larghezza) {
    const char* p = SaltaSpazi(*cursore);
    if (*p == '\0') return 0;
    int n = 0;
    while (n < larghezza && *p != '\0' && !EUnoSpazio(*p)) parola[n++] = *p++;
    parola[n] = '\0';
    *cursore = p;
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
// Most marks are short decimals such as 12.25: their value is the integer of
// their digits divided by a power of ten, both exact in a double, and one
// division is correctly rounded, as the C library's conversion is.
int ConvertiDecimaleBreve(const char* inizio, const char* fine, double* valore) {
    static const double POTENZE[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char* p = inizio;
    int negativo = *p == '-';
    if (EUnSegno(*p)) ++p;
    std::uint64_t cifre = 0;
    int quante = 0;
    int decimali = -1;
    for (; p < fine; ++p) {
        if (*p == '.') {
            decimali = 0;
            continue;
        }
        if (!EUnaCifra(*p) || ++quante > 15) return 0;
        cifre = cifre * 10 + static_cast<std::uint64_t>(*p - '0');
        if (decimali >= 0) ++decimali;
    }
    double numero = static_cast<double>(cifre);
    if (decimali > 0) numero /= POTENZE[decimali];
    *valore = negativo ? -numero : numero;
    return 1;
}
}  // namespace

int ScandisciReale(const char** cursore, double* valore) {
    const char* p = SaltaSpazi(*cursore);
    const char* fine = FineNumeroReale(p);
    if (fine == p) return 0;
    *cursore = fine;
    if (ConvertiDecimaleBreve(p, fine, valore)) return 1;
    // The number is copied so that the C library converts exactly the text
    // accepted above and nothing after it. Lines of the results file hold at
    // most 255 bytes, so the copy never cuts a number read from one.
    char numero[512];
    std::size_t lunghezza = static_cast<std::size_t>(fine - p);
    if (lunghezza >= sizeof numero) lunghezza = sizeof numero - 1;
    std::memcpy(numero, p, lunghezza);
    numero[lunghezza] = '\0';
    *valore = std::strtod(numero, nullptr);
    return 1;
}
