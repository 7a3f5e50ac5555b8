// The writers behind the table sink (tabella.h), one per output format. Each
// receives the calls of the sink as they come; only the sink knows them.
#pragma once

#include "scrittura/tabella.h"

struct Scrittore {
    int (*apri)(const DestinazioneScrittura& destinazione);
    void (*inizia)(const char* nome);
    void (*riga)(TipoRiga tipo, const Cella* celle, int quante);
    void (*finisci)();
    int (*chiudi)();
};

extern const Scrittore SCRITTORE_TSV;

// What the sink was told the table in hand holds (DichiaraContenuto); -1
// when it was not told.
int ContenutoTabella();
