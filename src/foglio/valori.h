// The values of a workbook's cells as the results reader takes them: texts
// trimmed, numbers from numeric cells or from texts with a point or a comma,
// and the escapes of an xlsx's texts undone.
#pragma once

#include <string>

#include "foglio/cartella.h"

// Without the spaces, tabs, line ends and no-break spaces (U+00A0) around it.
std::string TestoRipulito(const std::string& testo);

// 1 when the cell holds a number: a numeric cell, or a text that is one
// number with a full stop or a decimal comma (the text reader's own digits,
// nothing after them); its value in *valore.
int NumeroDellaCella(const CellaFoglio& cella, double* valore);

// An xlsx text with each "_xHHHH_" (a character XML cannot hold) as the
// character itself, in UTF-8.
std::string TestoSenzaEscape(const std::string& testo);
