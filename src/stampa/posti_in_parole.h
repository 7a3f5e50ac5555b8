// A place in Italian words, as a certificate writes it: "primo", "terzo",
// "ventitreesimo", "centunesimo". The ordinal agrees with "posto", never with
// the person awarded.
#pragma once

#include <cstddef>
#include <cstdint>

// Room for the longest ordinal of a 32-bit place.
constexpr std::size_t LUNG_ORDINALE = 160;

// The ordinal of `posto` (from 1) into `testo`; for 0 or less, the figures.
void OrdinaleInParole(std::int32_t posto, char* testo);
