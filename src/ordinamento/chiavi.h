// Ranking keys: how two players, or two teams, compare under each key code.
//
// A comparison is negative when the first record comes first, positive when it
// comes after, zero for a tie. Every chain ends, when datiTorneo.spareggioOrdine
// is set, with the order the records had before the pass.
#pragma once

#include "torneo/torneo.h"

typedef int (*ConfrontoGiocatori)(const Giocatore* primo, const Giocatore* secondo);
typedef int (*ConfrontoSquadre)(const Squadra* primo, const Squadra* secondo);

// Null for a key code outside 1 to 12 (and for the class key on teams).
ConfrontoGiocatori ConfrontoPerGiocatori(int chiave);
ConfrontoSquadre ConfrontoPerSquadre(int chiave);
