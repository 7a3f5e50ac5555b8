// Text saved in two bytes a character (what Windows' Notepad calls "Unicode"),
// recognised at the start of a file and turned into UTF-8 as it is read.
#pragma once

#include <cstddef>

enum CodificaTesto { CODIFICA_UTF8, CODIFICA_UTF16_LE, CODIFICA_UTF16_BE };

// What the start of a file shows: UTF-16 by its byte-order mark, or without
// one by Latin text with every other byte a zero. *saltare is the byte-order
// mark's length, to skip.
CodificaTesto RiconosciUtf16(const unsigned char* inizio, std::size_t quanti, std::size_t* saltare);

// Turns the whole characters of `da` into UTF-8 in `a`, as long as room is
// left for a character of four bytes; an unpaired half of a surrogate pair
// becomes U+FFFD. Stops before a lone last byte, or before a first half whose
// second is not given yet unless `fine` (nothing follows). Returns the bytes
// written; *usati is what it took of `da`.
std::size_t Utf16InUtf8(const unsigned char* da, std::size_t quanti, CodificaTesto codifica, int fine,
                        unsigned char* a, std::size_t spazio, std::size_t* usati);
