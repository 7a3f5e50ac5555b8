// Near matches between the season's players: spellings of different events
// that are likely one person typed two ways. They are never merged; each is
// a warning naming both spellings and the STESSO line that would merge them.
//
// Only players who share a folded surname, a folded first name, or their
// letters without spaces are compared, and swapped names are looked up: no
// pair of unrelated names is ever looked at.
#pragma once

#include <string>
#include <string_view>

#include "circuito/tappe.h"

// Whether two folded spellings of players are a near match, as a warning
// would name them.
int NomiVicini(const std::string& cognome1, const std::string& nome1, const std::string& cognome2,
               const std::string& nome2);

// Edit distance between two texts, counted in bytes; `limite` + 1 once it
// is past `limite`.
int DistanzaModifica(std::string_view a, std::string_view b, int limite);

// Hands every warning, its lines ended, to `emetti`, in a fixed order;
// returns how many.
long CercaSomiglianze(const Circuito& circuito, void (*emetti)(void*, const std::string&),
                      void* contesto);
