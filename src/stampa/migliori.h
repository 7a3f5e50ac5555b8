// The best player of each character class, in the current player order,
// leaving out the standard positions up to the number after M: the rows of
// the best-per-class table, chosen before it is printed.
#pragma once

#include <cstdint>

#include "richieste/richiesta.h"

struct MiglioriPerClasse {
    Giocatore** giocatori;  // taken from the heap; LiberaMiglioriPerClasse gives it back
    std::int32_t quanti;
};

// 0 when the heap is exhausted; nothing is then left allocated.
int ScegliMiglioriPerClasse(const RichiestaTabella* richiesta, MiglioriPerClasse* migliori);
void LiberaMiglioriPerClasse(MiglioriPerClasse* migliori);
