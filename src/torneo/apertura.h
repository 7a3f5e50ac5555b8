// Opening the results file, for a run and for a check alike.
#pragma once

#include "piattaforma/file_testo.h"

// 1 when the file is open for LeggiDati; otherwise 0, after saying so on
// standard error with the name as the user typed it.
int ApriFileRisultati(FileTesto* file, const char* nome);
