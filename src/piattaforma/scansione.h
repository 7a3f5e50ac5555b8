// The field scanner of the results file and of the numbers in table arguments.
//
// It reads whitespace-separated fields from a text, moving a cursor along it.
// Each function skips the whitespace before its field; when the field cannot
// be read it returns 0 and the scan of that text is over. Only plain decimal
// numbers are numbers: words like inf, nan or 0x1p3 are not, so that no mark
// can escape the range checks.
#pragma once

#include <cstdint>

int EUnoSpazio(char carattere);

// A word of at most `larghezza` bytes; a longer word leaves its rest under the
// cursor, where the next field begins. `parola` needs larghezza + 1 bytes.
int ScandisciParola(const char** cursore, char* parola, int larghezza);

// What each byte of a word becomes when it is copied.
struct TabellaParola {
    unsigned char byte[256];
};
extern const TabellaParola PAROLA_IDENTICA;  // every byte as it is
// As ScandisciParola, writing every byte as `tabella` maps it (the word still
// ends where the bytes as read end it), and *lunghezza is the word's length.
int ScandisciParolaCome(const char** cursore, char* parola, int larghezza,
                        const TabellaParola& tabella, int* lunghezza);
// Optional sign and decimal digits, stopping at the first other byte. A value
// beyond the 32-bit range is held at the nearest limit.
int ScandisciIntero(const char** cursore, std::int32_t* valore);
// Optional sign, digits with an optional full stop, optional exponent.
int ScandisciReale(const char** cursore, double* valore);
