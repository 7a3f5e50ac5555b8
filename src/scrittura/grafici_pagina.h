// The charts on the page: under a statistics or a team table, each in a block
// of its own that printing keeps whole, its title with it on one page.
#pragma once

#include "scrittura/raccolta_grafici.h"

// The page's rules for the blocks, for its stylesheet.
extern const char* const STILE_GRAFICI;

// Ends the collection of the table just written and writes its charts, if
// any, on standard output (the page). `numero` counts the page's charts.
void ScriviGraficiNellaPagina(RaccoltaGrafici* raccolta, int* numero);
