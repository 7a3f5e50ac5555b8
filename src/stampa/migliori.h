// The best player of each character class, in the current player order,
// leaving out the standard positions up to the number after M.
#pragma once

#include "richieste/colonne.h"
#include "richieste/richiesta.h"

void StampaMigliorPerClasse(const RichiestaTabella* richiesta, std::int32_t righe,
                            const ElencoColonne* colonne);
