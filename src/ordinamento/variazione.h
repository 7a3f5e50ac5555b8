// The change of a competitor's position between two standings, as the
// column Var shows it: "+2" (up two places), "-1" (down one), "=" (the same
// place), "nuovo" (not ranked in the earlier standings), and nothing when the
// competitor has no position now.
#pragma once

#include <cstdint>
#include <string>

// A position that is not there: the competitor is listed without a place, or
// was not in the earlier standings at all.
constexpr std::int64_t kSenzaPosizione = 0;

// The text of Var for a competitor at place `ora` who was at place `prima`
// (each 1 or more, or kSenzaPosizione).
std::string TestoVariazione(std::int64_t prima, std::int64_t ora);
