// Whether the start of a file shows it is no plain-text results file at all:
// a workbook or a document saved in its own format, or other binary data
// (a text in UTF-16 is read as UTF-8 before this look). Such a file deserves one clear message,
// not a fault for every line of garbage.
#pragma once

#include <cstddef>

// What the file looks like, as a phrase for the message; null for text.
const char* DescriviNonTesto(const unsigned char* inizio, std::size_t quanti);
