// The text of "%.<cifre>g" for the values the rankings really print, without
// the general conversion.
#pragma once

// Writes into buf (at least NUMERI_BUFFER bytes) the text that
// printf("%.<cifre>g", v) would give, with the terminator, and returns its
// length; returns 0, writing nothing, for every value that is not an ordinary
// number (zero, or finite between 1e-4 and 1e15 and written without an
// exponent) or asks for more than 15 digits: FormattaReale converts those the
// general way.
int FormattaRealeOrdinario(char* buf, double v, int cifre);
