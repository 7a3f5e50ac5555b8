// The classes of a results file and how many players use each, to find a
// class used once that is most likely a misspelling of a common one.
//
// A tournament has tens of classes: a small table counts them as the lines
// are read. Classes beyond what it holds are gathered and counted once at the
// end, by sorting: a table looked up at every line would cost a cache miss a
// player in a file of a class a player.
#pragma once

#include <cstddef>
#include <cstdint>

#include "piattaforma/crescente.h"
#include "torneo/tavola_classi.h"
#include "torneo/torneo.h"

struct ClasseLetta {
    std::uint64_t impronta;
    long long linea;
    const char* classe;  // in the player's record, as read
};

struct VoceClasse {
    char classe[LUNG_CLASSE + 1];  // as stored: capitals, spaces for underscores
    long long linea;  // of its first player
    long conta;
};

constexpr std::size_t POSTI_CLASSI = 2048;  // a power of two
constexpr std::size_t CLASSI_IN_TAVOLA = POSTI_CLASSI / 2;

struct ElencoClassi {
    // The small table over its own slots, set up by the first class; its
    // values point into `nellaTavola`.
    TavolaClassi tavola;
    PostoClasse posti[POSTI_CLASSI];
    VoceClasse nellaTavola[CLASSI_IN_TAVOLA];
    Crescente<ClasseLetta> lette;  // the players of classes beyond the table
    VoceClasse* voci;  // the distinct classes, once counted
    std::size_t usati;
};

// Keeps one more player's class (at most LUNG_CLASSE bytes), which must live
// as long as the list. 0 when memory ran out.
int RegistraClasse(ElencoClassi* elenco, const char* classe, long long linea);
// Counts the players of each distinct class. 0 when memory ran out.
int ContaClassi(ElencoClassi* elenco);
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
