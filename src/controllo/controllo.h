// The check of a whole results file (--controlla): every fault that a normal
// run would stop at, each with the normal run's own text, and warnings for
// lines that are legal but almost certainly typing mistakes, in line order on
// standard output, closed by one line of counts.
#pragma once

// Checks the file and prints the report. Returns the exit status: 20 when
// the report holds a fault (or the file cannot be opened), 0 otherwise.
int EseguiControllo(const char* nome);
