// The room the ordering passes work in: one block kept from each pass to the
// next and grown when needed.
#pragma once

#include <cstddef>

// Room for `posti` elements of `dimensione` bytes, not cleared, valid until
// the next call. Null when the heap is exhausted.
void* SpazioOrdinamento(std::size_t posti, std::size_t dimensione);
// Gives the block back.
void LiberaSpazio();
