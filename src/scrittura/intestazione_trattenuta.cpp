/*
 * Copies header texts end to end into one buffer and records where each starts; columns past the
 * room are dropped from the right.
 */
#include "scrittura/intestazione_trattenuta.h"

#include <cstring>

void TrattieniIntestazione(IntestazioneTrattenuta* t, const Cella* celle, int quante) {
    std::size_t occupati = 0;
    t->colonne = 0;
    for (int c = 0; c < quante && c < MAX_INTESTAZIONI; ++c) {
        const std::size_t lunghezza = std::strlen(celle[c].testo);
        // Stopping here, not skipping, keeps the column numbers aligned.
        if (occupati + lunghezza + 1 > sizeof t->testi) break;
        std::memcpy(t->testi + occupati, celle[c].testo, lunghezza + 1);
        t->inizio[t->colonne] = occupati;
        t->campo[t->colonne++] = celle[c].campo;
        occupati += lunghezza + 1;
    }
}
