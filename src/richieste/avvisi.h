// The warnings about table arguments: they quote the argument as typed, and
// what the user typed is always written as data.
#pragma once

// The warning "<prima>X<dopo>ARGOMENTO<fine>", X being one byte.
void AvvisoSuCarattere(const char* prima, char carattere, const char* dopo,
                       const char* argomento, const char* fine);
