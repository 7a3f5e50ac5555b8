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
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "piattaforma/numeri.h"
#include "piattaforma/uscita.h"
#include "scrittura/cella.h"
#include "scrittura/numeri_cella.h"

struct RigaDiretta {
    char* inizio;
    char* fine;  // after the last value's tab
    // Bytes left for texts and their tabs, beyond what every number of the
    // row may take; a text that does not fit refuses the row.
    std::size_t restoTesti;
    int rifiutata;
};

// The most a number takes in a line, with its tab.
inline constexpr std::size_t NUMERO_IN_RIGA = NUMERI_BUFFER_IN_RIGA + 1;
// What a text's copy may write beyond its end (CopiaInRiga).
inline constexpr std::size_t MARGINE_TESTI = 16;

// The sink's (tabella.cpp): room for a line of at most `byte` bytes straight
// in the output, null when the writer in use takes rows only as cells (or
// has no room); and the line's end, once written.
char* RiservaRigaDiretta(std::size_t byte);
void ConfermaRigaDiretta(const char* fine);

// Room in the output for a row of `valori` values; 0 when the writer in use
// takes rows only as cells. Inline, as the Aggiungi functions are, so that
// the row's place stays in the printer's registers.
inline int IniziaRigaDiretta(RigaDiretta* riga, int valori) {
    const std::size_t numeri = NUMERO_IN_RIGA * static_cast<std::size_t>(valori) + 1;
    if (valori < 0 || numeri + MARGINE_TESTI > RISERVA_MASSIMA) return 0;
    char* inizio = RiservaRigaDiretta(RISERVA_MASSIMA);
    if (!inizio) return 0;
    *riga = RigaDiretta{inizio, inizio, RISERVA_MASSIMA - numeri - MARGINE_TESTI, 0};
    return 1;
}

// 1 once the row is in the output, its last tab become a line feed; 0 when a
// text had no room, and the row is still to be written, as cells.
inline int ConcludiRigaDiretta(RigaDiretta* riga) {
    if (riga->rifiutata) return 0;
    if (riga->fine == riga->inizio) *riga->fine++ = '\n';
    else riga->fine[-1] = '\n';
    ConfermaRigaDiretta(riga->fine);
    return 1;
}

// Copies `testo` to `destinazione` when it is shorter than `resto`; returns
// its length either way (`resto` or more: it has no room). Sixteen bytes at a
// time, its end found in the same loads, where the text's page holds them:
// up to sixteen bytes beyond the text's end are written too (the line keeps
// room for them) and read, which the sanitizer is told are not the text's.
#if defined(__SSE2__) && (defined(__clang__) || defined(__GNUC__))
__attribute__((no_sanitize_address))
#endif
inline std::size_t CopiaInRiga(char* destinazione, const char* testo, std::size_t resto) {
#if defined(__SSE2__)
    for (std::size_t fatti = 0; fatti < resto; fatti += 16) {
        if ((reinterpret_cast<std::uintptr_t>(testo + fatti) & 4095) > 4096 - 16) break;
        const __m128i blocco = _mm_loadu_si128(reinterpret_cast<const __m128i*>(testo + fatti));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(destinazione + fatti), blocco);
        const auto fine = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_cmpeq_epi8(blocco, _mm_setzero_si128())));
        if (fine) return fatti + static_cast<std::size_t>(__builtin_ctz(fine));
    }
#endif
    const std::size_t lunghezza = std::strlen(testo);
    if (lunghezza < resto) std::memcpy(destinazione, testo, lunghezza);
    return lunghezza;
}

// A text and the byte after it (a tab, or the space inside a name); a text
// with no room left marks the row refused.
inline void CopiaConSeparatore(RigaDiretta* riga, const char* testo, char separatore) {
    const std::size_t lunghezza = CopiaInRiga(riga->fine, testo, riga->restoTesti);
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
    riga->fine += FormattaIntero(riga->fine, valore);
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
