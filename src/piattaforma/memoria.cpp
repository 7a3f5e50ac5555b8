#include "piattaforma/memoria.h"

#include <cstdlib>

namespace {
long tentate = 0;
long fallisciDa = 0;
bool fallisciSempre = false;

bool DeveFallire() {
    ++tentate;
    if (fallisciDa == 0) return false;
    return fallisciSempre ? tentate >= fallisciDa : tentate == fallisciDa;
}
}  // namespace

void* Alloca(std::size_t quanti, std::size_t dimensione) {
    if (DeveFallire()) return nullptr;
    // calloc checks quanti * dimensione for overflow; a zero size still gets a
    // real block so that null always means failure.
    return std::calloc(quanti ? quanti : 1, dimensione ? dimensione : 1);
}

void Libera(void* blocco) { std::free(blocco); }

void ImpostaFallimentoAllocazioni(long ennesima, bool continuo) {
    tentate = 0;
    fallisciDa = ennesima;
    fallisciSempre = continuo;
}

long AllocazioniTentate() { return tentate; }
