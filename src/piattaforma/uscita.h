// Output to the two console streams.
//
// Standard output is buffered here and written in large blocks; standard error
// is gathered a message at a time and written out, in one piece, as soon as
// the message ends with its last line feed, after whatever standard output
// already held, so that the two stay in order on a terminal. Texts are written as data, never used as a format. The layer
// remembers whether anything written to either stream was lost (a full disk,
// a closed pipe), so that the run can stop and end as a failure.
#pragma once

#include <cstddef>
#include <cstdio>

enum Flusso { USCITA, ERRORI };

// The bytes standard output holds before they are written.
constexpr std::size_t CAPACITA_USCITA = std::size_t{1} << 16;

void Scrivi(Flusso flusso, const char* testo);
void ScriviBlocco(Flusso flusso, const char* dati, std::size_t lunghezza);
void ScriviCarattere(Flusso flusso, char carattere);
void ScriviIntero(Flusso flusso, long long valore);
// The general conversion with `cifre` significant digits, as "%.<cifre>g".
void ScriviReale(Flusso flusso, double valore, int cifre);

// For a writer that puts a whole line together in place: room for `byte`
// bytes (at most RISERVA_MASSIMA) at the end of what standard output holds,
// null when standard output is lost or the room is more than that. The bytes
// count once ConfermaRiservato gets the end of those written; anything else
// written to either stream in between loses them.
constexpr std::size_t RISERVA_MASSIMA = 1 << 12;
char* RiservaUscita(std::size_t byte);
void ConfermaRiservato(const char* fine);
// The text ScriviReale writes, and its length; valid until the next call.
const char* TestoReale(double valore, int cifre, std::size_t* lunghezza);

// 1 once something written to standard output has been lost: nothing more
// reaches it, and the run need make nothing more.
int UscitaPersa();

// Standard output's bytes go to `file` from now on (an output file chosen by
// the user), or to standard output again when it is null. What the layer
// held goes first to where it was headed. Returns 1 when everything written
// since the last change reached its destination; the record starts anew.
int DirigiUscita(std::FILE* file);

// A CR LF line end, as written through the layer: on Windows standard output
// and output files are text streams, which put the CR before the LF themselves.
#ifdef _WIN32
constexpr const char* A_CAPO_CRLF = "\n";
#else
constexpr const char* A_CAPO_CRLF = "\r\n";
#endif

// Writes out what both streams still hold. Returns 1 when everything ever
// written to it reached the stream, 0 when something was lost.
int ChiudiUscita();
// The system's reason (an errno value) for the first loss since the last
// DirigiUscita, 0 when unknown.
int MotivoPerdita();
// The program began with standard output or standard error closed (the
// descriptor now leads to the null device): anything written there counts as
// lost, as it would have been.
void FlussiChiusiAllAvvio(int uscita, int errori);
// 1 when something written to standard error was lost.
int MessaggiPersi();
// Forgets what an earlier run left: for running the program more than once in
// one process.
void AzzeraUscita();
