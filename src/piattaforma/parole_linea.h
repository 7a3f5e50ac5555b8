// A line split into its words at once, for the reader's quick path.
//
// The field scanner (scansione.h) walks a line a byte at a time, and on the
// padded columns of a results file each word's length and each run of blanks
// is a branch the processor guesses wrong. Here the blanks of the whole line
// are found together, sixteen bytes at a time, and the words are read off the
// bits. The words are the scanner's: runs of bytes other than the blanks of
// the console, up to the first '\0'.
#pragma once

#include <cstdint>

constexpr int MAX_CAMPI_RAPIDI = 8;
// The quick path takes lines shorter than this; a longer one is left to the
// scanner. The line's buffer must hold this many bytes, whatever its length.
constexpr int LINEA_RAPIDA = 128;

struct CampiLinea {
    int quanti;  // words kept, at most MAX_CAMPI_RAPIDI
    int altri;   // more words follow the last one kept
    std::uint8_t inizio[MAX_CAMPI_RAPIDI];
    std::uint8_t lunghezza[MAX_CAMPI_RAPIDI];
};

// 0 when the line runs on to LINEA_RAPIDA bytes with no '\0'.
int DividiInCampi(const char* linea, CampiLinea* campi);

// The whole word as a plain decimal number (digits with at most one full
// stop, no sign, no exponent, at most eight bytes), as ScandisciReale reads
// it to the last bit; 0 for any other word, which the scanner is left to read.
int RealeDellaParola(const char* parola, int lunghezza, double* valore);
// The whole word as one to eight decimal digits, as ScandisciIntero reads it.
int InteroDellaParola(const char* parola, int lunghezza, std::int32_t* valore);

// Copies a word of at most 48 bytes with '_' as a blank and, when `maiuscole`,
// small letters as capitals, as the reader's tables map them, and ends it
// with '\0'. It moves sixteen bytes at a time: the word's buffer must hold 48
// bytes from its start, and `destinazione` 48 bytes.
void CopiaParolaMappata(char* destinazione, const char* parola, int lunghezza, int maiuscole);
