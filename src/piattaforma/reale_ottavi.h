// The text of "%.<cifre>g" for the reals a table prints most: marks and
// totals that are a whole number of eighths (18.75, 5.5, 3.25, 44), copied
// from a table below 128 and worked out from the value's integer part and its
// eighths above, where any other value costs a lookup in the cache of
// converted reals or a conversion.
#pragma once

// Writes into buf (at least NUMERI_BUFFER bytes) the text, with its
// terminator, that printf("%.<cifre>g", v) gives, and returns its length, when
// v is a whole number of eighths from 0 to below 16384 whose digits all fit in
// `cifre` (1 to 17): nothing is rounded and no exponent is written. Returns 0,
// writing nothing, for every other value (negatives and -0.0 included).
int FormattaRealeInOttavi(char* buf, double v, int cifre);
