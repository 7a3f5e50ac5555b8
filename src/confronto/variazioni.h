// The column Var of the ranking tables by total: each record's change of
// standard position since the earlier file (+2, -1, =, nuovo).
#pragma once

#include "torneo/torneo.h"

// The text for a record of the current file, whose standard position is
// written; it lasts until the next call. Empty when no earlier file was read.
const char* VariazioneGiocatore(const Giocatore* giocatore);
const char* VariazioneSquadra(const Squadra* squadra);

// The longest of those texts: a change of a 32-bit position, its sign.
constexpr int LUNG_VARIAZIONE = 12;
