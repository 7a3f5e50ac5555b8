// The charts of one table, gathered from its rows as the table sink hands
// them to a writer that draws them (the page, the workbook).
//
// A statistics table gets two charts, players per class and the averages of
// In, Qu and Co per class; a team table one, the teams' totals, when its
// columns hold the teams' names and totals; any other table none. The
// columns are found by the codes their header cells carry, so a team table
// printed with any column layout is charted from the columns it has.
#pragma once

#include "grafici/grafico.h"
#include "scrittura/cella.h"

constexpr int MAX_GRAFICI_PER_TABELLA = 2;

struct RaccoltaGrafici {
    int contenuto;  // TipoTabella of the rows, from the header row on; -1 before
    // Columns, from 0: -1 when the table has none such.
    int colonnaEtichetta;
    int colonnaLunghezza;  // what orders the bars: the players, or the total
    int colonneValori[MAX_SERIE];
    // The significant digits of those columns' numbers (0 for whole ones), as
    // the table's first row has them.
    int cifreLunghezza;
    int cifreValori[MAX_SERIE];
    SceltaBarre scelta;
};

void IniziaRaccolta(RaccoltaGrafici* raccolta);
// One row of the table. `contenuto` is what the table holds (TipoTabella),
// read when the header row comes.
void RaccogliRiga(RaccoltaGrafici* raccolta, int contenuto, TipoRiga tipo, const Cella* celle,
                  int quante);
// Ends the table: the labels of the bars shown become UTF-8 (texts of the
// results file may be in Windows-1252), and it fills `grafici` (room for MAX_GRAFICI_PER_TABELLA) with its
// charts, in the order they stand beside it, and returns how many. They refer
// to the collection, which must stay as it is while they are drawn.
int ConcludiRaccolta(RaccoltaGrafici* raccolta, Grafico* grafici);
