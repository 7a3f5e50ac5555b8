// Season points, kept exactly as whole hundredths: an event's points are
// worked out as a fraction and rounded once, so that the printed numbers add
// up to the printed totals.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using Centesimi = std::int64_t;

// numeratore / denominatore in hundredths, rounded to the nearest, halves
// away from zero; the denominator is positive.
Centesimi ArrotondaCentesimi(__int128 numeratore, __int128 denominatore);

// PESO x 100 x (N + 1 - p̄) / N for a block holding places p..q of N, with
// p̄ = (p + q) / 2; `peso` in hundredths.
Centesimi PuntiPosizione(Centesimi peso, std::int64_t n, std::int64_t p, std::int64_t q);

// PESO x the mean of V_p .. V_q, a V past the table's end counting 0.
Centesimi PuntiTabella(Centesimi peso, const std::vector<Centesimi>& valori, std::int64_t p,
                       std::int64_t q);

// A number with at most two decimals (a point or a comma before them), at
// least 0 and at most `massimo`, into hundredths. 0 when the word is not one.
int LeggiCentesimi(const char* parola, Centesimi massimo, Centesimi* valore);

// The text of a number of hundredths: at most two decimals, no trailing
// zeros ("100", "45.5", "33.33"), `virgola` in place of the point.
std::string TestoCentesimi(Centesimi valore, char virgola = '.');

// The significant digits that "%.<cifre>g" needs to print the value exactly
// as TestoCentesimi does, for a real cell.
int CifreCentesimi(Centesimi valore);
