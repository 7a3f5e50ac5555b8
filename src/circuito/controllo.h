// The check of a season (--controlla --circuito): the season file, every
// event's file with the event check, the near matches between the events'
// players, and one closing line of counts, all on standard output.
#pragma once

#include "controllo/controllo.h"

// 1 when nothing in the season is a fault; the closing line's counts in
// *conteggi when given.
int ControllaCircuito(const char* nomeStagione, ConteggiReport* conteggi = nullptr);
