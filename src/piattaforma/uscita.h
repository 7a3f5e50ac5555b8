// Output to the two console streams.
//
// Standard output is buffered here and written in large blocks; standard error
// is held a few messages at a time and written out before anything more goes
// to standard output, after whatever standard output already held, so that
// the two stay in order on a terminal. Texts are written as data, never used as a
// format. The layer remembers whether anything written to standard output was
// lost (a full disk), so that the run can end as a failure.
#pragma once

#include <cstddef>

enum Flusso { USCITA, ERRORI };

void Scrivi(Flusso flusso, const char* testo);
void ScriviBlocco(Flusso flusso, const char* dati, std::size_t lunghezza);
void ScriviCarattere(Flusso flusso, char carattere);
void ScriviIntero(Flusso flusso, long long valore);
// The general conversion with `cifre` significant digits, as "%.<cifre>g".
void ScriviReale(Flusso flusso, double valore, int cifre);

// Writes out what both streams still hold. Returns 1 when everything ever
// written to it reached the stream, 0 when something was lost.
int ChiudiUscita();
// Forgets what an earlier run left: for running the program more than once in
// one process.
void AzzeraUscita();
