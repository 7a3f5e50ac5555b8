// The classes of a results file and how many players use each, to find a
// class used once that is most likely a misspelling of a common one.
#pragma once

#include <cstddef>
#include <cstdint>

#include "torneo/torneo.h"

struct VoceClasse {
    std::uint64_t impronta;  // 0: empty slot
    char classe[LUNG_CLASSE + 1];  // as stored: capitals, spaces for underscores
    long long linea;  // of its first player
    long conta;
};

struct ElencoClassi {
    VoceClasse* voci;
    std::size_t posti;  // a power of two, or 0
    std::size_t usati;
};

// Counts one more player of the class (as read, at most LUNG_CLASSE bytes).
// 0 when memory ran out.
int RegistraClasse(ElencoClassi* elenco, const char* classe, long long linea);
void LiberaClassi(ElencoClassi* elenco);

// Calls `avvisa` for every class of one player within two edits of a class of
// at least two, with the likeliest such class. The work is bounded, so that
// a file of a million classes still ends in time. 0 when memory ran out.
int CercaClassiSimili(const ElencoClassi* elenco,
                       void (*avvisa)(void* contesto, const VoceClasse& sola, const VoceClasse& probabile),
                       void* contesto);

// Edits (a byte put in, taken out or changed) that turn one text into the
// other, or massimo + 1 when they are more than massimo.
int DistanzaModifiche(const char* primo, const char* secondo, int massimo);
