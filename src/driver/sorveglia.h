// --sorveglia: the program stays running and makes its output again whenever
// the results file changes, so that a page on the hall's screen follows the
// results as they are typed.
#pragma once

// Polls the size and time of `risultati` every second; the first time, and
// once a change has stayed the same for a whole poll (a save finished), runs
// `esegui` (one whole run that writes `uscita` through a temporary file, and
// leaves it as it was on any fault; 1 when it wrote). Each outcome is one
// console line with the time. Returns when Ctrl-C or SIGTERM asks.
void Sorveglia(const char* risultati, const char* uscita, int (*esegui)(void*), void* contesto);
