// A run over a season file (--circuito): the season read, every event read
// and ranked, the near-match warnings, and the tables asked for.
#pragma once

// The tables named by `tabelle` (none: both, the players first), or with
// --controlla the check of the season. Returns the exit status.
int EseguiCircuito(const char* nomeStagione, int quante, char** tabelle);
