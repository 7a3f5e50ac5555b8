#include "ordinamento/spazio.h"

#include "piattaforma/memoria.h"

namespace {
// The room for the entries, kept from one pass to the next. A fresh block for
// every pass would come, on a large tournament, as fresh pages of memory from
// the system, each paid for again at its first touch.
struct SpazioVoci {
    void* blocco;
    std::size_t byte;
};
SpazioVoci spazio{};
}  // namespace

void* SpazioOrdinamento(std::size_t posti, std::size_t dimensione) {
    if (posti * dimensione <= spazio.byte) return spazio.blocco;
    Libera(spazio.blocco);
    spazio = SpazioVoci{};
    spazio.blocco = AllocaDenso(posti, dimensione);
    if (spazio.blocco) spazio.byte = posti * dimensione;
    return spazio.blocco;
}

void LiberaSpazio() {
    Libera(spazio.blocco);
    spazio = SpazioVoci{};
}
