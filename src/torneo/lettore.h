// The results file reader: builds the teams and players of datiTorneo from the
// file, checking every line, and stops at the first fault with one message on
// standard error.
#pragma once

#include "piattaforma/file_testo.h"
#include "torneo/torneo.h"

// 1 when the whole file was accepted, 0 after the message of the first fault.
// Whatever the result, the lists hold every record created, for LiberaDati.
int LeggiDati(FileTesto* file);

// Closes a team once its players are all read: checks its size and computes its
// averages and total from the sums over its players. 1 when the team stands.
int ChiudiSquadra(Squadra* squadra, double sommaParziali, double sommaInterpretazione,
                  double sommaQualita, double sommaComportamento);
