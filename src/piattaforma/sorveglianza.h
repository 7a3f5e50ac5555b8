// What following a file takes from the system: the file's size and time of
// its last change, read by polling (the same on Linux and Windows), a pause,
// the local time for the console, and a request to stop (Ctrl-C, or SIGTERM)
// that ends the wait instead of the process.
#pragma once

#include <cstddef>

struct ImprontaFile {
    int letta;  // 0 when the file could not be opened
    long long dimensione;
    long long secondi;  // the last change, from the epoch
    long nanosecondi;
};

ImprontaFile ImprontaDelFile(const char* nome);
int StesseImpronte(const ImprontaFile& a, const ImprontaFile& b);

// From now on SIGINT and SIGTERM only set the request, which FermataChiesta
// then reports. Handlers installed for a while later (those that remove a
// temporary output file) come back to these.
void PreparaFermata();
int FermataChiesta();

// Waits `millisecondi`, or less when a stop is asked for.
void Attendi(int millisecondi);

// The local time now, "21:34:05", in `testo` (at least 16 bytes).
void OraLocale(char* testo, std::size_t capacita);
// A time from the epoch as local date and time, "02/01/2027 21:34".
void DataOraLocale(long long secondi, char* testo, std::size_t capacita);
