// A hash index from character classes to one value each, so that the tables
// by class find a class in constant time however many classes a tournament has.
// Classes are equal when they are equal ignoring the case of a to z.
//
// The index is sized by the classes it holds, not by the players: a tournament
// has a handful of classes however many players play them, and room for one
// class per player would cost a large tournament more memory than its table.
#pragma once

#include <cstddef>
#include <cstdint>

// One slot: the class with its hash, so that a probe reads the text of a
// class, in its record, only when the hashes agree.
struct PostoClasse {
    std::uint64_t dispersione;
    const char* classe;  // null in a free slot
    void* valore;
};

struct IndiceClassi {
    PostoClasse* posti;
    std::size_t capacita;  // a power of two, at least twice the classes held
    std::size_t occupati;  // classes held
};

// Room for the classes of a common tournament; 0 when the heap is exhausted.
int CreaIndiceClassi(IndiceClassi* indice);
void LiberaIndiceClassi(IndiceClassi* indice);
// The value slot of a class, taking a new slot holding null for a class not
// yet seen. `classe` must outlive the index. Null when a new class needs more
// room and the heap is exhausted; the index then stays as it was.
void** ValoreDiClasse(IndiceClassi* indice, const char* classe);
// Asks the processor for the slot where a lookup of `classe` starts: with a
// class for each of a million players the slots lie all over memory.
void AnticipaClasse(const IndiceClassi* indice, const char* classe);
