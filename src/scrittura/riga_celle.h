// A row handed value by value, as RigaDiretta (riga_diretta.h) takes one,
// made into the row's cells for the table sink: the way a row goes to every
// writer, and to the tab-separated one when its quick line refuses it. A
// printer writes its row once, as a function of either kind of row.
#pragma once

#include <cstddef>
#include <cstring>

#include "scrittura/cella.h"
#include "scrittura/tabella.h"

// The most values a row takes, and the room for the names it puts together.
inline constexpr int VALORI_RIGA_CELLE = 32;
inline constexpr std::size_t LUNG_NOMI_RIGA_CELLE = 4096;

struct RigaDiCelle {
    Cella celle[VALORI_RIGA_CELLE];
    int quante;
    std::size_t usati;  // of `nomi`
    char nomi[LUNG_NOMI_RIGA_CELLE + 1];  // and a last terminator
};

inline void IniziaRigaDiCelle(RigaDiCelle* riga) {
    riga->quante = 0;
    riga->usati = 0;
}

inline void ScriviRigaDiCelle(TipoRiga tipo, const RigaDiCelle* riga) {
    ScriviRiga(tipo, riga->celle, riga->quante);
}

inline void AggiungiCella(RigaDiCelle* riga, const Cella& cella) {
    if (riga->quante < VALORI_RIGA_CELLE) riga->celle[riga->quante++] = cella;
}

inline void AggiungiTesto(RigaDiCelle* riga, const char* testo) {
    AggiungiCella(riga, CellaTesto(testo));
}

inline void AggiungiIntero(RigaDiCelle* riga, long long valore) {
    AggiungiCella(riga, CellaIntero(valore));
}

inline void AggiungiReale(RigaDiCelle* riga, double valore, int cifre) {
    AggiungiCella(riga, CellaReale(valore, cifre));
}

// A part of a name, cut to the room left (the room holds every name a row of
// the reader's records makes, which the printers check beforehand).
inline void ParteDelNome(RigaDiCelle* riga, const char* parte) {
    const std::size_t resto = LUNG_NOMI_RIGA_CELLE - riga->usati;
    std::size_t lunghezza = std::strlen(parte);
    if (lunghezza > resto) lunghezza = resto;
    std::memcpy(riga->nomi + riga->usati, parte, lunghezza);
    riga->usati += lunghezza;
}

// A person's name: `primo`, a space, `secondo`, as one text.
inline void AggiungiNome(RigaDiCelle* riga, const char* primo, const char* secondo) {
    char* nome = riga->nomi + riga->usati;
    ParteDelNome(riga, primo);
    ParteDelNome(riga, " ");
    ParteDelNome(riga, secondo);
    riga->nomi[riga->usati] = '\0';
    if (riga->usati < LUNG_NOMI_RIGA_CELLE) ++riga->usati;
    AggiungiTesto(riga, nome);
}
