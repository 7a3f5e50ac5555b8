// The check of a whole results file (--controlla): every fault that a normal
// run would stop at, each with the normal run's own text, and warnings for
// lines that are legal but almost certainly typing mistakes, in line order on
// standard output, closed by one line of counts.
#pragma once

// Checks the file and prints the report. 1 when the report holds no fault;
// 0 when it holds one, or the file cannot be opened or checked whole.
int EseguiControllo(const char* nome);

// The counts of the report's closing line, for a check of many files (a
// season's) that adds them up.
struct ConteggiReport {
    long errori, avvisi;
};
// The same check, its counts in *conteggi (a file that cannot be opened
// counts as one fault).
int EseguiControlloContando(const char* nome, ConteggiReport* conteggi);
