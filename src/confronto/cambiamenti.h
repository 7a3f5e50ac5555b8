// What changed between the earlier results file and the current one, said on
// standard error before the tables: marks changed (player, field, old and new
// value), players and teams added or removed, players who changed team.
#pragma once

// Compares the tournament just read (datiTorneo) with the earlier one taken
// by FotografaPrecedente; `precedente` is the earlier file's name as given.
void RiferisciCambiamenti(const char* precedente);
