/*
 * Turns numeric cells into text in two ways: into a caller's buffer, returning the length, or
 * straight into a row, returning the end pointer. The comma forms first write the number with a
 * point, then replace the point in the bytes just written.
 */
#include "scrittura/numeri_cella.h"

#include <cstring>

#include "piattaforma/reale_ottavi.h"
#include "piattaforma/uscita.h"

int TestoNumero(const Cella& cella, char* testo) {
    if (cella.tipo == CELLA_INTERO) return FormattaIntero(testo, cella.intero);
    // Percentages and values in parentheses come here too, without their marks.
    return FormattaReale(testo, cella.reale, cella.cifre);
}

int TestoNumeroConVirgola(const Cella& cella, char* testo) {
    int lunghezza = TestoNumero(cella, testo);
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] == '.') testo[i] = ',';
    return lunghezza;
}

char* ScriviRealeFuoriTabella(char* destinazione, double valore, int cifre) {
    // Below 128 the table held every value the eighths' form writes.
    if (valore >= static_cast<double>(OTTAVI_IN_TABELLA / 8)) {
        const int lunghezza = FormattaRealeInOttavi(destinazione, valore, cifre);
        // A length of 0 leaves the value to the general conversion below.
        if (lunghezza > 0) return destinazione + lunghezza;
    }
    std::size_t lunghezza;
    const char* testo = TestoReale(valore, cifre, &lunghezza);
    // The whole buffer, a copy of known size: the room after `destinazione` holds it.
    std::memcpy(destinazione, testo, NUMERI_BUFFER);
    return destinazione + lunghezza;
}

char* ScriviNumeroConVirgola(char* destinazione, const Cella& cella) {
    if (cella.tipo == CELLA_INTERO) return destinazione + FormattaIntero(destinazione, cella.intero);
    if (cella.tipo == CELLA_TRA_PARENTESI) *destinazione++ = '(';
    char* fine = ScriviRealeInRiga(destinazione, cella.reale, cella.cifre);
    // Starts after any opening parenthesis and stops at `fine`, so no terminator is needed.
    for (char* p = destinazione; p < fine; ++p)
        if (*p == '.') *p = ',';
    if (cella.tipo == CELLA_PERCENTUALE) *fine++ = '%';
    if (cella.tipo == CELLA_TRA_PARENTESI) *fine++ = ')';
    return fine;
}
