// Without the workbook library the program writes no workbook; the table
// sink says so when one is asked for.
#include "scrittura/scrittori.h"

#ifndef TABULON_XLSX
const Scrittore* const SCRITTORE_XLSX = nullptr;
void PreparaPilaCartella() {}
#endif
