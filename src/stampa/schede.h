// The team sheets: one block for each team, in the standard order of the
// teams, to hand to its master: the team's row (place, name, origin,
// masters, averages, total), then its players in standard order with their
// marks, their place among all the players and among those of their class.
//
// Each team is a table of its own in the table sink, named after the team:
// a block under its title in the tab-separated output, a worksheet in the
// workbook, a printed page on the page.
#pragma once

#include "richieste/richiesta.h"

// The argument that asks for the sheets, whole, ignoring case.
int ChiedeSchede(const char* argomento);

// Prints every team's sheet; the request lends the run's options (the tie-break
// column, the places on merit). The arrays and the current layout are left as
// they were. Team positions must be written. 0, with nothing printed, when
// the heap is exhausted.
int StampaSchede(const RichiestaTabella* richiesta);
// What StampaSchede keeps from one call to the next (the places in class).
void LiberaSchede();
