// Each player's place among the players of its class, in the standard
// ranking: the best MAGO is first among the MAGO whatever its place among all.
//
// Worked out once, when a table first shows it, and read afterwards by
// record, through its standard position, whatever order the arrays have been
// sorted into since.
#pragma once

#include <cstdint>

#include "torneo/torneo.h"

// `standard` holds every player in standard order. With `pariMerito`, two
// players of a class who share a place on merit share their place in the
// class too (1, 2, 2, 4). 1 when done; 0, keeping nothing, when the heap is
// exhausted.
int CalcolaPostiClasse(Giocatore* const* standard, std::int32_t quanti, int pariMerito);
int PostiClasseCalcolati();
void LiberaPostiClasse();

// The place in its class, from 1; 0 when nothing was worked out.
std::int32_t PostoInClasse(const Giocatore* giocatore);
