// One whole run of the program, from the command line to the exit status.
// It leaves nothing behind, so that it can run many times in one process.
#pragma once

#include "piattaforma/stati.h"

// a check with warnings and no fault, when --stato-avvisi asks for it
constexpr int STATO_SOLO_AVVISI = 10;

int EseguiTabulon(int argc, char** argv);
