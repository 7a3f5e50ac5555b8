// The catalogue of predefined tables, asked for by name.
#pragma once

#include "richieste/colonne.h"

struct TabellaPredefinita {
    const char* nome;
    const char* titolo;
    const char* specifica;  // as it would follow the "-" of a custom table
    const int* colonne;
};

// Nine entries, then one with a null name.
extern const TabellaPredefinita TABELLE_PREDEFINITE[];

// For a name in the catalogue (whole, ignoring case): prints its title,
// installs its layout and returns its request text. Otherwise warns and
// returns an empty text.
const char* CercaPredefinita(const char* argomento, ElencoColonne* colonne);
