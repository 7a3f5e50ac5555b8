// The charts on the page: under a statistics or a team table, each in a block
// of its own that printing keeps whole, its title with it on one page.
#pragma once

#include <cstddef>

#include "scrittura/raccolta_grafici.h"

// The page's rules for the blocks, for its stylesheet.
extern const char* const STILE_GRAFICI;

// Ends the collection of the table just written and writes its charts, if
// any, on standard output (the page). `numero` counts the page's charts.
// `nomeTabella` (escaped already, `lunghezza` bytes) stands over each chart
// where the page is printed, as over each printed page of the table.
void ScriviGraficiNellaPagina(RaccoltaGrafici* raccolta, int* numero, const char* nomeTabella,
                              std::size_t lunghezza);
