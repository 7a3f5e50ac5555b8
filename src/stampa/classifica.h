// The ranking table printer: tab-separated players or teams in the current
// order of their reference array, one column per code of the layout.
#pragma once

#include "richieste/colonne.h"
#include "richieste/richiesta.h"

// Room for a team's class list: six classes of 20 characters and five commas.
constexpr int LUNG_CLASSI_SQUADRA = MAX_GIOCATORI * LUNG_CLASSE + MAX_GIOCATORI - 1;

void StampaClassifica(const RichiestaTabella* richiesta, std::int32_t righe,
                      const ElencoColonne* colonne);
// The classes of a team's players joined by ",", its last player line first.
void ElencoClassiSquadra(const Squadra* squadra, char* elenco);
