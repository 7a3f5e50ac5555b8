// A workbook as a results file: the teams of its Squadre sheet and the
// players of its Giocatori sheet become the records the text reader makes,
// under every rule of the results file, each fault naming the sheet, the row
// and the column it is about.
#pragma once

#include <cstddef>
#include <string>

#include "torneo/diagnosi.h"

// 1 when the file, by its first bytes, is a workbook to read here and not
// a text (a zip archive: an xlsx or an ods).
int ECartellaDiLavoro(const unsigned char* inizio, std::size_t lunghezza);

struct ConteggiCartella {
    long squadre, giocatori;  // rows read as such, accepted or not
    std::string foglioSquadre, foglioGiocatori;  // the sheets' names as the workbook has them
};

// Reads the workbook `nome` into datiTorneo, each fault and warning handed
// to `diagnostica` (as LeggiDatiCon does; its Esamina, which looks at the
// lines of a text, is never called). `esamina`, when given, gets every
// record once made, `numero` being the record's row in its sheet: the
// check's look at names and classes. Rows with faults still get their
// records, unless the sink stopped the reading. 1 when no fault was found.
using EsaminaRecord = void (*)(void* contesto, const LineaLetta& riga);
int LeggiCartellaRisultati(const char* nome, Diagnostica* diagnostica, ConteggiCartella* conteggi,
                           EsaminaRecord esamina = nullptr, void* contesto = nullptr);
