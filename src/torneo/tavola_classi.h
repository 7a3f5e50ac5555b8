// A hash table from character classes to one value each, so that whoever
// counts or gathers by class finds a class in constant time however many
// classes a tournament has. Classes are equal when they are equal ignoring
// the case of a to z.
//
// A table either grows on the heap, sized by the classes it holds (a
// tournament has a handful of classes however many players play them, and
// room for one class per player would cost a large tournament more memory
// than its table), or lives in slots its caller gives it and holds at most
// half as many classes as slots, saying so when it is full.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "torneo/testo.h"

// One slot: the class with its print, so that a probe reads the text of a
// class only when the prints agree.
struct PostoClasse {
    std::uint64_t impronta;  // 0 in a free slot
    const char* classe;
    void* valore;  // the caller's; null in a slot just taken
};

struct TavolaClassi {
    PostoClasse* posti;
    std::size_t capacita;  // a power of two, at least twice the classes held
    std::size_t occupati;  // classes held
    int fissa;  // the slots are the caller's: the table never grows
};

// Room on the heap for the classes of a common tournament; 0 when the heap
// is exhausted.
int CreaTavolaClassi(TavolaClassi* tavola);
// A table over the caller's `capacita` zero-filled slots (a power of two).
void TavolaClassiFissa(TavolaClassi* tavola, PostoClasse* posti, std::size_t capacita);
// Gives back the slots of a table from CreaTavolaClassi.
void LiberaTavolaClassi(TavolaClassi* tavola);

// The print of a class, never 0, the same for classes equal ignoring case.
std::uint64_t ImprontaClasse(const char* classe);
// The same print of a class whose letters are already capitals, made faster.
std::uint64_t ImprontaMaiuscole(const char* classe);

// Takes `libero`, the free slot where a class not found belongs, or another
// once the table has grown; null when there is no room. For PostoDiClasse.
PostoClasse* NuovoPostoClasse(TavolaClassi* tavola, PostoClasse* libero, std::uint64_t impronta,
                              const char* classe);

// Classes mostly stand in the same case, their letters as capitals: the
// library's comparison of bytes settles them, the slower one only the rest.
inline bool ClassiUguali(const char* a, const char* b) {
    return std::strcmp(a, b) == 0 || ConfrontaSenzaMaiuscole(a, b) == 0;
}

// The slot of a class whose print is `impronta`, taking a new one holding
// `classe` and a null value for a class not yet seen. The text pointed to
// must outlive the table; its holder may point the new slot to an equal copy.
// Null when a new class finds no room (the table is fixed and full, or the
// heap is exhausted); the table then stays as it was. Here, so that a caller
// looking up a class a line finds it without a call.
inline PostoClasse* PostoDiClasse(TavolaClassi* tavola, std::uint64_t impronta, const char* classe) {
    const std::size_t maschera = tavola->capacita - 1;
    for (std::size_t i = static_cast<std::size_t>(impronta) & maschera;; i = (i + 1) & maschera) {
        PostoClasse* posto = &tavola->posti[i];
        if (posto->impronta == 0) return NuovoPostoClasse(tavola, posto, impronta, classe);
        if (posto->impronta == impronta && ClassiUguali(posto->classe, classe)) return posto;
    }
}

// The value slot of a class in a growing table, as above.
void** ValoreDiClasse(TavolaClassi* tavola, const char* classe);
// Asks the processor for the slot where a lookup of `classe` starts: with a
// class for each of a million players the slots lie all over memory.
void AnticipaClasse(const TavolaClassi* tavola, const char* classe);
