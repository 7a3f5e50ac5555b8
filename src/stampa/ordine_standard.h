// The records of a list in standard order, whatever order the reference
// arrays have been sorted into since the standard ranking.
#pragma once

#include <cstdint>

#include "piattaforma/memoria.h"

// Every record of a list at its standard position less one, in an array
// taken from the heap (Libera gives it back); null when the heap is exhausted.
template <typename Record>
Record** InOrdineStandard(Record* lista, std::int32_t quanti) {
    auto** standard = static_cast<Record**>(Alloca(static_cast<std::size_t>(quanti), sizeof(Record*)));
    if (!standard) return nullptr;
    for (Record* r = lista; r; r = r->successivo)
        if (r->posizione >= 1 && r->posizione <= quanti) standard[r->posizione - 1] = r;
    return standard;
}
