// Texts in UTF-8 for the writers whose formats require it (csv, xlsx, html).
//
// The results file carries bytes in whatever code page it was typed in. A text
// whose bytes form valid UTF-8 is kept as it is; any other text is read as
// Windows-1252, the code page of the machines most results files come from,
// so that an accented letter typed on an old Windows machine shows as itself.
// The five bytes that code page leaves undefined become U+FFFD.
#pragma once

#include <cstddef>

// Receives the UTF-8 form of a text, piece by piece.
using EmettiTesto = void (*)(void* contesto, const char* pezzo, std::size_t lunghezza);

void ConvertiInUtf8(const char* testo, EmettiTesto emetti, void* contesto);

// The same for a text bound for XML (the workbook's parts, the charts):
// every character XML forbids (a control character other than tab, line feed
// and carriage return, U+FFFE, U+FFFF) becomes U+FFFD, so that no text of the
// file can make a part malformed.
void ConvertiInUtf8PerXml(const char* testo, EmettiTesto emetti, void* contesto);

// 1 when the bytes form valid UTF-8 (no overlong forms, no surrogates, none
// above U+10FFFF).
int Utf8Valido(const char* testo);

// The characters (not bytes) of a text once in UTF-8.
std::size_t CaratteriUtf8(const char* testo);
