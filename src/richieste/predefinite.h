// The catalogue of predefined tables, asked for by name.
#pragma once

#include "richieste/colonne.h"

struct TabellaPredefinita {
    const char* nome;
    const char* titolo;
    const char* sottotitolo;  // a second line under the title, or null
    const char* specifica;    // as it would follow the "-" of a custom table
    const int* colonne;
};

// Nine entries, then one with a null name.
extern const TabellaPredefinita TABELLE_PREDEFINITE[];

// The entry of a name in the catalogue (whole, ignoring case); otherwise a
// warning on standard error and null.
const TabellaPredefinita* CercaPredefinita(const char* argomento);
// The table's title lines, to the table sink.
void IntitolaPredefinita(const TabellaPredefinita* tabella);
