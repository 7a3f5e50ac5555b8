// A row of a large table written straight into the output as a
// tab-separated line, value by value: the tab-separated writer's quick path.
// A printer that prints millions of rows hands each value to the row with
// one of the Aggiungi functions below; the same calls on a RigaDiCelle
// (riga_celle.h) make the row's cells instead, which every writer takes.
// The line's bytes are exactly those the writer makes of those cells
// (tsv.cpp, which writes its cells through these same functions).
//
//     RigaDiretta riga;
//     if (IniziaRigaDiretta(&riga, valori)) {
//         AggiungiIntero(&riga, 1);  // ... one call per value
//         if (ConcludiRigaDiretta(&riga)) return;  // written
//     }
//     // else: the row goes as cells
#pragma once

#include <cstddef>
#include <cstring>

#include "piattaforma/copia_testo.h"
#include "piattaforma/numeri.h"
#include "piattaforma/uscita.h"
#include "scrittura/cella.h"
#include "scrittura/numeri_cella.h"

struct RigaDiretta {
    char* inizio;
    char* fine;  // after the last value's tab
    // Bytes left for texts and their tabs, beyond what every number of the
    // row may take and a text's copy may write past its end (MARGINE_COPIA);
    // a text that does not fit refuses the row.
    std::size_t restoTesti;
    int rifiutata;
};

// The most a number takes in a line, with its tab.
inline constexpr std::size_t NUMERO_IN_RIGA = NUMERI_BUFFER_IN_RIGA + 1;

// The sink's (tabella.cpp): room for a line of at most `byte` bytes straight
// in the output, null when the writer in use takes rows only as cells (or
// has no room); and the line's end, once written.
char* RiservaRigaDiretta(std::size_t byte);
void ConfermaRigaDiretta(const char* fine);

// The writer's side of the two below: a line of `valori` values in the room
// `riserva` gives (0 when it gives none, or the numbers alone could take
// more), and the line's end (null when a text had no room).
inline int ApriRigaDiretta(RigaDiretta* riga, int valori, char* (*riserva)(std::size_t)) {
    const std::size_t numeri = NUMERO_IN_RIGA * static_cast<std::size_t>(valori) + 1;
    if (valori < 0 || numeri + MARGINE_COPIA > RISERVA_MASSIMA) return 0;
    char* inizio = riserva(RISERVA_MASSIMA);
    if (!inizio) return 0;
    *riga = RigaDiretta{inizio, inizio, RISERVA_MASSIMA - numeri - MARGINE_COPIA, 0};
    return 1;
}

// Its last tab become a line feed.
inline char* FineRigaDiretta(RigaDiretta* riga) {
    if (riga->rifiutata) return nullptr;
    if (riga->fine == riga->inizio) *riga->fine++ = '\n';
    else riga->fine[-1] = '\n';
    return riga->fine;
}

// Room in the output for a row of `valori` values; 0 when the writer in use
// takes rows only as cells. Inline, as the Aggiungi functions are, so that
// the row's place stays in the printer's registers.
inline int IniziaRigaDiretta(RigaDiretta* riga, int valori) {
    return ApriRigaDiretta(riga, valori, RiservaRigaDiretta);
}

// 1 once the row is in the output; 0 when a text had no room, and the row
// is still to be written, as cells.
inline int ConcludiRigaDiretta(RigaDiretta* riga) {
    const char* fine = FineRigaDiretta(riga);
    if (!fine) return 0;
    ConfermaRigaDiretta(fine);
    return 1;
}

// A text and the byte after it (a tab, or the space inside a name); a text
// with no room left marks the row refused.
inline void CopiaConSeparatore(RigaDiretta* riga, const char* testo, char separatore) {
    const std::size_t lunghezza = CopiaTestoABlocchi(riga->fine, testo, riga->restoTesti);
    if (lunghezza >= riga->restoTesti) {
        riga->rifiutata = 1;
        return;
    }
    riga->restoTesti -= lunghezza + 1;
    riga->fine += lunghezza;
    *riga->fine++ = separatore;
}

inline void AggiungiTesto(RigaDiretta* riga, const char* testo) {
    CopiaConSeparatore(riga, testo, '\t');
}

// A person's name: `primo`, a space, `secondo`, as one value.
inline void AggiungiNome(RigaDiretta* riga, const char* primo, const char* secondo) {
    CopiaConSeparatore(riga, primo, ' ');
    CopiaConSeparatore(riga, secondo, '\t');
}

inline void AggiungiIntero(RigaDiretta* riga, long long valore) {
    riga->fine = ScriviInteroInRiga(riga->fine, valore);
    *riga->fine++ = '\t';
}

// `valore` with `cifre` significant digits, as "%.<cifre>g".
inline void AggiungiReale(RigaDiretta* riga, double valore, int cifre) {
    riga->fine = ScriviRealeInRiga(riga->fine, valore, cifre);
    *riga->fine++ = '\t';
}

// Any cell, as its kind says (cella.h).
inline void AggiungiCella(RigaDiretta* riga, const Cella& cella) {
    switch (cella.tipo) {
    case CELLA_TESTO: AggiungiTesto(riga, cella.testo); return;
    case CELLA_INTERO: AggiungiIntero(riga, cella.intero); return;
    case CELLA_PERCENTUALE:
        AggiungiReale(riga, cella.reale, cella.cifre);
        riga->fine[-1] = '%';
        *riga->fine++ = '\t';
        return;
    case CELLA_TRA_PARENTESI:
        *riga->fine++ = '(';
        AggiungiReale(riga, cella.reale, cella.cifre);
        riga->fine[-1] = ')';
        *riga->fine++ = '\t';
        return;
    case CELLA_REALE: AggiungiReale(riga, cella.reale, cella.cifre); return;
    default: *riga->fine++ = '\t'; return;  // a kind it does not know: an empty cell
    }
}
