// The check of a season (--controlla --circuito): the season file, every
// event's file with the event check, the near matches between the events'
// players, and one closing line of counts, all on standard output.
#pragma once

// 1 when nothing in the season is a fault.
int ControllaCircuito(const char* nomeStagione);
