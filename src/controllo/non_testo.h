// Whether the start of a file shows it is no plain-text results file at all:
// a workbook or a document saved in its own format, or other binary data
// (a text in UTF-16 is read as UTF-8 before this look). Such a file deserves one clear message,
// not a fault for every line of garbage.
#pragma once

#include <cstddef>

#include "torneo/diagnosi.h"

// How many bytes no text holds (controls other than the blanks, Ctrl-Z and
// Escape, and DEL): the quick count and the byte loop it must agree with.
std::size_t ContaByteDiControllo(const unsigned char* inizio, std::size_t quanti);
std::size_t ContaByteDiControlloUnoAllaVolta(const unsigned char* inizio, std::size_t quanti);

// What the file looks like, as a phrase for the message; null for text.
const char* DescriviNonTesto(const unsigned char* inizio, std::size_t quanti);

// What the file looks like when it is a web page or an XML document (a page
// this program wrote, opened by mistake where the system hides extensions);
// null otherwise.
const char* DescriviPagina(const unsigned char* inizio, std::size_t quanti);

// The one message for such a file, in the normal run and in the check alike.
// 0 when the file looks like a results file.
int ComponiErroreNonRisultati(TestoDiagnosi* t, const char* nome, const unsigned char* inizio,
                              std::size_t quanti);
