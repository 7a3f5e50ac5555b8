// The certificates of the prize-giving: one for each of the first players of
// the standard ranking, first place first, then one for each class award of
// MINIATURE, each a page of its own in the page.
//
// They are chosen while the places are known, inside the table loop, and
// written after the tables and their credits.
#pragma once

#include <cstdint>

// The first `quanti` players of the standard ranking (all for 0), and those
// after them who share the last one's place; with `pariMerito` the places are
// those shared on merit, as the position column prints them. 1 when done; 0,
// keeping nothing, when the heap is exhausted.
int ScegliAttestati(std::int32_t quanti, int pariMerito);
// How many were chosen.
std::int32_t AttestatiScelti();
// Each chosen certificate to the table sink, under the tournament's name (or none).
void StampaAttestati(const char* torneo);
void LiberaAttestati();
