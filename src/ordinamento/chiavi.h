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

// The steps of the total chains, in the order in which they are taken; the
// last value of each stands for "no step found a difference".
enum PassoGiocatori {
    PASSO_G_TOTALE,
    PASSO_G_INTERPRETAZIONE,
    PASSO_G_QUALITA,
    PASSO_G_AVANZAMENTO,
    PASSO_G_COGNOME,
    PASSO_G_NOME,
    PASSI_GIOCATORI,
};
enum PassoSquadre {
    PASSO_S_TOTALE,
    PASSO_S_AVANZAMENTO,
    PASSO_S_INTERPRETAZIONE,
    PASSO_S_QUALITA,
    PASSO_S_NOME,
    PASSI_SQUADRE,
};

// The total chain without the previous order: the result of the first step
// that finds a difference, 0 when none does, and in *passo that step, or
// PASSI_GIOCATORI (PASSI_SQUADRE) when none does. The total key is this chain
// followed by the previous order.
int CatenaTotaleGiocatori(const Giocatore* primo, const Giocatore* secondo, int* passo);
int CatenaTotaleSquadre(const Squadra* primo, const Squadra* secondo, int* passo);
