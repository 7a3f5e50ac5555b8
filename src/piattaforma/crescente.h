// A growable array on the program's allocator: its room doubles when it is
// full, every block taken through Alloca, so that an exhausted heap is a null
// result the caller reports and the array stays as it was.
//
// The elements are moved by copying their bytes when the room grows: they
// must be plain records. A zero-filled array is an empty one.
#pragma once

#include <cstddef>
#include <type_traits>

#include "piattaforma/memoria.h"

template <typename T>
struct Crescente {
    static_assert(std::is_trivially_copyable<T>::value, "the elements are moved by their bytes");
    T* elementi;
    std::size_t quanti;    // in use
    std::size_t capienza;  // elements the room holds
};

// Room for at least `serve` elements of `dimensione` bytes in `*elementi`,
// of which `quanti` are in use: the room doubles from `iniziale` until they
// fit. 0 when the heap is exhausted; the block is then as it was.
int CresciBlocco(void** elementi, std::size_t* capienza, std::size_t quanti, std::size_t serve,
                 std::size_t dimensione, std::size_t iniziale);

// Room for at least `serve` elements, the first room holding `iniziale`.
// 0 when the heap is exhausted.
template <typename T>
int FaiPosto(Crescente<T>* schiera, std::size_t serve, std::size_t iniziale) {
    if (serve <= schiera->capienza) return 1;
    void* elementi = schiera->elementi;
    const int fatto = CresciBlocco(&elementi, &schiera->capienza, schiera->quanti, serve, sizeof(T), iniziale);
    schiera->elementi = static_cast<T*>(elementi);
    return fatto;
}

// One more element at the end; null when the heap is exhausted.
template <typename T>
T* NuovoElemento(Crescente<T>* schiera, std::size_t iniziale) {
    if (!FaiPosto(schiera, schiera->quanti + 1, iniziale)) return nullptr;
    return &schiera->elementi[schiera->quanti++];
}

template <typename T>
void LiberaCrescente(Crescente<T>* schiera) {
    Libera(schiera->elementi);
    *schiera = Crescente<T>{};
}
