// The warnings about one line that need nothing but the line: words after its
// last field, a decimal comma, a word longer than its field, a UTF-8
// character cut by a field's capacity, an advancement with a fraction, a
// class that is a number, a character that looks like another or like nothing.
#pragma once

#include "torneo/diagnosi.h"

// What the warnings about a line found, beyond their texts.
enum {
    AVVISI_VIRGOLA = 1,      // a mark written with a decimal comma
    AVVISI_INGANNEVOLI = 2,  // a byte that may start a character looking like another
};

// Calls `avvisa` with the whole text of every warning about the line, and
// returns the AVVISI_* of what it found.
int CercaAvvisiLinea(const LineaLetta& linea, void (*avvisa)(void* contesto, const TestoDiagnosi& testo),
                      void* contesto);

// 0: every line is looked through a byte at a time, as the quick look must
// agree with; for tests.
void ImpostaEsameRapido(int rapido);

// "Avviso alla linea N: " and, to close, a line end and the line as read
// followed by one more line end, as the reader's own messages show it.
void IniziaAvviso(TestoDiagnosi* t, long long linea);
void ChiudiAvviso(TestoDiagnosi* t, const char* lineaLetta);
