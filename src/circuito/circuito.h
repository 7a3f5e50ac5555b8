// A run over a season file (--circuito): the season read, every event read
// and ranked, the near-match warnings, and the tables asked for.
#pragma once

#include "scrittura/tabella.h"

struct RichiestaCircuito {
    const char* stagione;  // the season file's name, as typed
    int quante;            // table arguments
    char** tabelle;
    DestinazioneScrittura destinazione;
    int spareggi;  // the column of what decided each place
};

// The tables named by the table arguments (none: both, the players first).
// 1 when every table was written; 0 after the message of a fault.
int EseguiCircuito(const RichiestaCircuito& richiesta);
