// Ordering passes over the reference arrays of players and teams.
#pragma once

#include <cstddef>

#include "torneo/torneo.h"

// Sorts the reference array of one kind (TIPO_SQUADRE for teams, players
// otherwise) by a key code, 1 to 12; any other code leaves it alone. The
// tie-break flag becomes datiTorneo.spareggioOrdine for the pass. With
// aggiornaIndici every record then gets its place in the array as `ordine`:
// the next pass over the same array knows the places from the array itself,
// and they are written into the records when a pass needs them there, by
// the standard ranking, or by ScriviPostiRinviati.
void Ordina(int tipo, void* riferimenti, int chiave, int spareggio, int aggiornaIndici);
void ScriviPostiRinviati();
// Gives the passes' room back (ordinamento/spazio.h), after the last pass,
// and forgets places not yet written.
void LiberaSpazioOrdinamento();

// The standard ranking of each kind: its array by total, and the standard
// positions. The teams' may come after any passes over the players, as long
// as it comes before the first pass over the teams.
void ClassificaStandardGiocatori(Giocatore** rifGiocatori);
void ClassificaStandardSquadre(Squadra** rifSquadre);
// Both, the players first.
void ClassificaStandard(Giocatore** rifGiocatori, Squadra** rifSquadre);
