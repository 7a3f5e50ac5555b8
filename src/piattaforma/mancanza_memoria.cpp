/*
 * Sends the out-of-memory text to the message sink and sets a process-wide flag that stays until
 * cleared.
 */
#include "piattaforma/mancanza_memoria.h"

#include "piattaforma/memoria.h"
#include "piattaforma/messaggi.h"

namespace {
int mancata = 0;
}  // namespace

void SegnalaMancanzaMemoria() {
    RiferisciTesto(MESSAGGIO_ERRORE, ORIGINE_MEMORIA, MANCANZA_MEMORIA);
    mancata = 1;
}

int MemoriaMancata() { return mancata; }

void AzzeraMancanzaMemoria() { mancata = 0; }
