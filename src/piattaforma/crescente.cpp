/*
 * Moves a growable block to larger room, changing the caller's pointer and capacity only after the
 * allocation succeeds.
 */
#include "piattaforma/crescente.h"

#include <cstring>

int CresciBlocco(void** elementi, std::size_t* capienza, std::size_t quanti, std::size_t serve,
                 std::size_t dimensione, std::size_t iniziale) {
    if (serve <= *capienza) return 1;
    // From 8, a need of 20 gives 32; iniziale must not be 0, which doubling never raises.
    std::size_t nuova = *capienza ? *capienza : iniziale;
    while (nuova < serve) nuova *= 2;
    void* altro = Alloca(nuova, dimensione);
    if (!altro) return 0;
    if (quanti) std::memcpy(altro, *elementi, quanti * dimensione);
    Libera(*elementi);
    *elementi = altro;
    *capienza = nuova;
    return 1;
}
