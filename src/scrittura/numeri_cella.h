// The text of a numeric cell, the tab-separated output's own, for the writers
// that present it otherwise.
#pragma once

#include "piattaforma/numeri.h"
#include "scrittura/cella.h"

// The digits of an integer, real or percentage cell (a percentage without its
// "%"), with a terminator; returns the length. `testo` holds NUMERI_BUFFER bytes.
int TestoNumero(const Cella& cella, char* testo);
// The same with a decimal comma, as an Italian reader writes it.
int TestoNumeroConVirgola(const Cella& cella, char* testo);
