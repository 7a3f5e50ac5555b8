// The text of a numeric cell, the tab-separated output's own, for the writers
// that present it otherwise.
#pragma once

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
// A numeric cell's text with a decimal comma, a percentage's "%" and the
// parentheses around a value that does not count included.
char* ScriviNumeroConVirgola(char* destinazione, const Cella& cella);
