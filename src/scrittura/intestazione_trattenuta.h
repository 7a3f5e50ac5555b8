// The header row of a table, held back by the writers that write it only
// once the table's first data row has come: its cells tell which columns hold
// numbers, whose headers then stand to the right as the numbers do.
#pragma once

#include <cstddef>

#include "scrittura/cella.h"

constexpr int MAX_INTESTAZIONI = 64;

struct IntestazioneTrattenuta {
    char testi[1 << 12];  // each header's text as the program holds it, ended by a NUL
    std::size_t inizio[MAX_INTESTAZIONI];
    int campo[MAX_INTESTAZIONI];  // what each column holds (Cella::campo)
    int colonne;
};

// Keeps the row's headers, as many as there is room for.
void TrattieniIntestazione(IntestazioneTrattenuta* t, const Cella* celle, int quante);

inline const char* TestoIntestazione(const IntestazioneTrattenuta& t, int colonna) {
    return t.testi + t.inizio[colonna];
}

// Whether the header of `colonna` stands over numbers, as the row after it has
// them; `dopo` null when no row came.
inline int SopraNumeri(const Cella* dopo, int quante, int colonna) {
    return dopo && colonna < quante && dopo[colonna].tipo != CELLA_TESTO;
}
