/*
 * Reports an exhausted heap on standard error and raises a flag that lasts until cleared.
 */
#include "piattaforma/mancanza_memoria.h"

#include "piattaforma/memoria.h"
#include "piattaforma/uscita.h"

namespace {
int mancata = 0;
}  // namespace

void SegnalaMancanzaMemoria() {
    Scrivi(ERRORI, MANCANZA_MEMORIA);
    mancata = 1;
}

int MemoriaMancata() { return mancata; }

void AzzeraMancanzaMemoria() { mancata = 0; }
