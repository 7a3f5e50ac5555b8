// The text of "%.<cifre>g" for the reals a table prints most: marks and
// totals that are a whole number of eighths (18.75, 5.5, 3.25, 44), copied
// from a table below 128 and worked out from the value's integer part and its
// eighths above, where any other value costs a lookup in the cache of
// converted reals or a conversion.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

// Writes into buf (at least NUMERI_BUFFER bytes) the text, with its
// terminator, that printf("%.<cifre>g", v) gives, and returns its length, when
// v is a whole number of eighths from 0 to below 16384 whose digits all fit in
// `cifre` (1 to 17): nothing is rounded and no exponent is written. Returns 0,
// writing nothing, for every other value (negatives and -0.0 included).
int FormattaRealeInOttavi(char* buf, double v, int cifre);

// The texts of the eighths below 128, which take nearly every mark and total,
// written once: a row then copies each of its numbers in one move.
inline constexpr std::uint32_t OTTAVI_IN_TABELLA = 128 * 8;
struct TestoOttavi {
    char testo[8];      // with its terminator: "127.875" is the longest
    int lunghezza;
    int significative;  // the digits that "%.<cifre>g" must keep
};
struct TabellaOttavi {
    TestoOttavi voci[OTTAVI_IN_TABELLA];
};
extern const TabellaOttavi TABELLA_OTTAVI;

// The same as FormattaRealeInOttavi for the values of the table, inline for
// the rows of a large table: writes 8 bytes at buf and returns the end of the
// text, without a terminator; null, writing nothing, for any other value.
inline char* ScriviOttaviDellaTabella(char* buf, double v, int cifre) {
    const double ottavi = v * 8.0;
    if (!(ottavi >= 0.0 && ottavi < static_cast<double>(OTTAVI_IN_TABELLA))) return nullptr;
    const auto intero = static_cast<std::uint32_t>(ottavi);
    if (static_cast<double>(intero) != ottavi || std::signbit(v)) return nullptr;
    const TestoOttavi& voce = TABELLA_OTTAVI.voci[intero];
    if (voce.significative > cifre) return nullptr;
    std::memcpy(buf, voce.testo, sizeof voce.testo);
    return buf + voce.lunghezza;
}
