// The one place where the program takes memory from the heap.
//
// Every allocation goes through Alloca, so that an exhausted heap is a null
// result the caller reports, never an exception or a crash. Tests can make the
// Nth allocation fail (alone, or together with every later one) to walk each
// failure path.
#pragma once

#include <cstddef>

// Room for `quanti` elements of `dimensione` bytes each, zero-filled; null when
// the heap is exhausted or the size does not fit in memory.
void* Alloca(std::size_t quanti, std::size_t dimensione);
void Libera(void* blocco);

// Failure injection for tests: the allocation numbered `ennesima` (from 1,
// counted from this call on) fails; with `continuo` every later one fails too.
// 0 turns the injection off.
void ImpostaFallimentoAllocazioni(long ennesima, bool continuo);
// Allocations attempted since the last ImpostaFallimentoAllocazioni.
long AllocazioniTentate();

// What the program says, with its line end, when the heap runs out while a
// table is being made.
constexpr const char* MANCANZA_MEMORIA = "**** MANCANZA DI MEMORIA! ****\n";
