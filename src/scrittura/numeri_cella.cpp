/*
 * Formats a numeric cell through the number layer, then swaps the point for a comma in place, so
 * the length stands.
 */
#include "scrittura/numeri_cella.h"

int TestoNumero(const Cella& cella, char* testo) {
    if (cella.tipo == CELLA_INTERO) return FormattaIntero(testo, cella.intero);
    return FormattaReale(testo, cella.reale, cella.cifre);
}

int TestoNumeroConVirgola(const Cella& cella, char* testo) {
    int lunghezza = TestoNumero(cella, testo);
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] == '.') testo[i] = ',';
    return lunghezza;
}
