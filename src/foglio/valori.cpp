// The values of a workbook's cells as the results reader takes them.
#include "foglio/valori.h"

#include <cstring>

#include "piattaforma/scansione.h"

// Spaces, tabs, line ends and the no-break space (U+00A0) around a text go.
std::string TestoRipulito(const std::string& testo) {
    std::size_t inizio = 0, fine = testo.size();
    for (;;) {
        if (inizio < fine && std::strchr(" \t\r\n", testo[inizio]) && testo[inizio]) ++inizio;
        else if (fine - inizio >= 2 && testo.compare(inizio, 2, "\xC2\xA0") == 0) inizio += 2;
        else break;
    }
    for (;;) {
        if (fine > inizio && std::strchr(" \t\r\n", testo[fine - 1]) && testo[fine - 1]) --fine;
        else if (fine - inizio >= 2 && testo.compare(fine - 2, 2, "\xC2\xA0") == 0) fine -= 2;
        else break;
    }
    return testo.substr(inizio, fine - inizio);
}

// A number from a numeric cell, or from a text with a point or a comma.
int NumeroDellaCella(const CellaFoglio& cella, double* valore) {
    if (cella.tipo != CELLA_NUMERO && cella.tipo != CELLA_TESTO) return 0;
    std::string testo = TestoRipulito(cella.testo);
    if (cella.tipo == CELLA_TESTO) {
        const std::size_t virgola = testo.find(',');
        // One comma is the decimal one; with a point too the text is no number.
        if (virgola != std::string::npos && testo.find(',', virgola + 1) == std::string::npos)
            testo[virgola] = '.';
    }
    const char* cursore = testo.c_str();
    if (!ScandisciReale(&cursore, valore)) return 0;
    return *cursore == '\0';
}

namespace {
// The character of "_xHHHH_" at `testo[i]`, or -1 when no such escape stands there.
long Escape(const std::string& testo, std::size_t i) {
    if (testo.compare(i, 2, "_x") != 0 || i + 6 >= testo.size() || testo[i + 6] != '_') return -1;
    long codice = 0;
    for (std::size_t k = i + 2; k < i + 6; ++k) {
        const char c = testo[k];
        const char* cifre = "0123456789ABCDEFabcdef";
        const char* dove = c ? std::strchr(cifre, c) : nullptr;
        if (!dove) return -1;
        const long cifra = dove - cifre;
        codice = codice * 16 + (cifra < 16 ? cifra : cifra - 6);
    }
    // Halves of a surrogate pair are no character of their own.
    return codice >= 0xD800 && codice <= 0xDFFF ? -1 : codice;
}

void AggiungiUtf8(std::string* testo, long codice) {
    if (codice < 0x80) {
        *testo += static_cast<char>(codice);
    } else if (codice < 0x800) {
        *testo += static_cast<char>(0xC0 | (codice >> 6));
        *testo += static_cast<char>(0x80 | (codice & 0x3F));
    } else {
        *testo += static_cast<char>(0xE0 | (codice >> 12));
        *testo += static_cast<char>(0x80 | ((codice >> 6) & 0x3F));
        *testo += static_cast<char>(0x80 | (codice & 0x3F));
    }
}
}  // namespace

std::string TestoSenzaEscape(const std::string& testo) {
    if (testo.find("_x") == std::string::npos) return testo;
    std::string risultato;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        const long codice = Escape(testo, i);
        if (codice < 0) {
            risultato += testo[i];
            continue;
        }
        AggiungiUtf8(&risultato, codice);
        i += 6;
    }
    return risultato;
}
