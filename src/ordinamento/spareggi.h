// What separated each place of the standard ranking from the one above it,
// and the places shared on merit.
//
// Worked out once, right after the standard ranking, while the reference
// arrays still stand in its order; read afterwards by record, through its
// standard position, whatever order the arrays have been sorted into since.
#pragma once

#include <cstdint>

#include "torneo/torneo.h"

// 1 when done; 0, keeping nothing, when the heap is exhausted. The arrays
// hold every player and every team in standard order.
int CalcolaSpareggi(Giocatore* const* rifGiocatori, Squadra* const* rifSquadre);
// The teams' alone, when the players need no standard ranking.
int CalcolaSpareggiSquadre(Squadra* const* rifSquadre);
void LiberaSpareggi();

// The step of the total chain that put a record below the record one
// standard position above it: empty when the total did, "TOT*" when the
// total did though both print with the same digits, else "In", "Qu", "Av",
// "Cognome" or "Nome" for players, "Av", "In", "Qu" or "Nome" for teams; "="
// when no step separated them; empty for standard position 1, or when
// nothing was worked out.
const char* SpareggioGiocatore(const Giocatore* giocatore);
const char* SpareggioSquadra(const Squadra* squadra);

// The place on merit: records that only their names, or nothing, separated
// from the record above share its place, so that the places run 1, 2, 2, 4.
// The standard position when nothing was worked out.
std::int32_t PosizionePariMeritoGiocatore(const Giocatore* giocatore);
std::int32_t PosizionePariMeritoSquadra(const Squadra* squadra);

// The places on merit of `quanti` players taken in any order, without the
// standard ranking: players equal in total, interpretation, quality and
// personal advancement share the places primo..ultimo of their block, as the
// standard ranking and PosizionePariMeritoGiocatore would place them. primo
// and ultimo are indexed as `giocatori`. 0 when the heap is exhausted.
int PostiPerMeritoGiocatori(const Giocatore* const* giocatori, std::int32_t quanti, std::int32_t* primo,
                            std::int32_t* ultimo);
