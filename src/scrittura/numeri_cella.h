// The text of a numeric cell, the tab-separated output's own, for the writers
// that present it otherwise.
#pragma once

#include <cstring>

#include "piattaforma/numeri.h"
#include "piattaforma/reale_ottavi.h"
#include "scrittura/cella.h"

// The digits of an integer, real or percentage cell (a percentage without its
// "%"), with a terminator; returns the length. `testo` holds NUMERI_BUFFER bytes.
int TestoNumero(const Cella& cella, char* testo);
// The same with a decimal comma, as an Italian reader writes it.
int TestoNumeroConVirgola(const Cella& cella, char* testo);

// The quick forms of the same texts, for rows put together in place: each
// writes at `destinazione`, which has room for NUMERI_BUFFER_IN_RIGA bytes,
// and returns the end of what it wrote.
inline constexpr int NUMERI_BUFFER_IN_RIGA = NUMERI_BUFFER + 2;  // and "%", or "(" and ")"
// A real's digits as the lines have them ("%.<cifre>g"); the marks and most
// totals come from the table of eighths, inline, the others from the call.
// ScriviRealeFuoriTabella: for a value the table does not hold.
char* ScriviRealeFuoriTabella(char* destinazione, double valore, int cifre);
inline char* ScriviRealeInRiga(char* destinazione, double valore, int cifre) {
    char* fine = ScriviOttaviDellaTabella(destinazione, valore, cifre);
    return fine ? fine : ScriviRealeFuoriTabella(destinazione, valore, cifre);
}
// An integer's digits as the lines have them ("%lld"); below 10,000,000
// (places and counts, the marks' advancements, even of the largest
// tournaments, whose places beyond 100,000 are most of their rows) inline,
// two at a time.
inline char* ScriviInteroInRiga(char* destinazione, long long valore) {
    if (valore < 0 || valore >= 10000000) return destinazione + FormattaIntero(destinazione, valore);
    auto u = static_cast<unsigned>(valore);
    if (u < 10) {
        *destinazione = static_cast<char>('0' + u);
        return destinazione + 1;
    }
    const int cifre = u < 100 ? 2 : u < 1000 ? 3 : u < 10000 ? 4 : u < 100000 ? 5 : u < 1000000 ? 6 : 7;
    char* fine = destinazione + cifre;
    for (char* p = fine; u >= 10; u /= 100) {
        p -= 2;
        std::memcpy(p, COPPIE_DI_CIFRE + 2 * (u % 100), 2);
        if (u < 100) return fine;
    }
    *destinazione = static_cast<char>('0' + u);
    return fine;
}
// A numeric cell's text with a decimal comma, a percentage's "%" and the
// parentheses around a value that does not count included.
char* ScriviNumeroConVirgola(char* destinazione, const Cella& cella);
