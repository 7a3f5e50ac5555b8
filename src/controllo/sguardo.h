// The check's quick look in a run that writes files (--formato, --uscita):
// the warnings about single lines, which a workbook would otherwise hide, on
// standard error before the files are written, with their count and the way
// to the full report. The duplicate names and the likely misspelt classes are
// left to the full report: they cost memory and time a player.
#pragma once

#include "torneo/diagnosi.h"

// The normal run's sink, its faults and warnings as ever, with a look at
// every line read.
Diagnostica* IniziaSguardo();
// Says what the look found, if anything; `nome` is the results file's name
// for the hint to the full report.
void ConcludiSguardo(const char* nome);
