// The ranking table printer: players or teams in the current order of their
// reference array, one column per code of the layout, as rows of the table sink.
#pragma once

#include <cstddef>

#include "piattaforma/copia_testo.h"
#include "richieste/colonne.h"
#include "richieste/richiesta.h"

// A team's class list: six classes of 20 characters and five commas; the room
// for it, with its terminator and what the classes' copies write beyond.
constexpr int LUNG_CLASSI_SQUADRA = MAX_GIOCATORI * LUNG_CLASSE + MAX_GIOCATORI - 1;
constexpr std::size_t POSTO_CLASSI_SQUADRA = LUNG_CLASSI_SQUADRA + 1 + MARGINE_COPIA;

// The header row, then the first `righe` records of the request's array.
void StampaClassifica(const RichiestaTabella* richiesta, std::int32_t righe,
                      const ElencoColonne* colonne);
// The classes of a team's players joined by ",", its last player line first,
// in `elenco` of POSTO_CLASSI_SQUADRA bytes.
void ElencoClassiSquadra(const Squadra* squadra, char* elenco);
