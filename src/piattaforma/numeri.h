// Numbers to text, byte for byte as printf writes them.
//
// The rankings print millions of scores: snprintf costs a lot (parsing the
// format, the locale), while std::to_chars is defined as "printf in the C
// locale" and is much faster. Only what to_chars leaves open against glibc's
// printf is added here.
#pragma once

// 25 bytes would do: the longest real is 24 characters (sign, 17 digits,
// point, "e-308", for instance "-2.2250738585072014e-308"; without an exponent
// at most 23, "-0.00012345678901234567"), the longest integer 20
// ("-9223372036854775808"), plus the terminator. 32 leaves a margin and is a
// round size.
inline constexpr int NUMERI_BUFFER = 32;

// Writes into buf the text that printf("%.<cifre>g", v) would give, followed by
// a terminator; returns its length. buf must hold at least NUMERI_BUFFER bytes.
// 1 <= cifre <= 17.
int FormattaReale(char* buf, double v, int cifre);

// Writes the decimal text of v ("%d" / "%lld") with a terminator; returns the
// length. buf must hold at least NUMERI_BUFFER bytes.
int FormattaIntero(char* buf, long long v);
// "00" to "99": the digits of each pair, for the quick forms of integers.
extern const char COPPIE_DI_CIFRE[201];
