// The one place where the program takes memory from the heap.
//
// Every allocation goes through Alloca, so that an exhausted heap is a null
// result the caller reports, never an exception or a crash. Tests can make the
// Nth allocation fail (alone, or together with every later one), or a chosen
// set of them, to walk each failure path.
//
// A large block that will be written whole (the records, the reference
// arrays, the room of the ordering passes of a large tournament) comes from
// AllocaDenso: from half a huge page on it is mapped straight from the
// system, whole huge pages of it, and asked to be backed by them, since a million records in
// pages of 4 KiB cost tens of thousands of page faults and as many misses of
// the address cache. Where the system has no such pages (or no mapping, as on
// Windows) the block comes from the heap as any other. A block touched here
// and there, as a hash table, stays on the heap: each huge page it touched
// would be memory taken whole.
#pragma once

#include <cstddef>

// Room for `quanti` elements of `dimensione` bytes each, zero-filled, aligned
// for any standard type; null when the heap is exhausted or the size does not
// fit in memory.
void* Alloca(std::size_t quanti, std::size_t dimensione);
// The same, for a block the caller will fill from end to end.
void* AllocaDenso(std::size_t quanti, std::size_t dimensione);
// Gives back a block of either.
void Libera(void* blocco);

// The size of one huge page, and the bytes at the start of a mapped block
// that the layer keeps for itself: a caller that wants whole huge pages asks
// for a multiple of BLOCCO_GRANDE less MARGINE_BLOCCO.
constexpr std::size_t BLOCCO_GRANDE = std::size_t{2} << 20;
constexpr std::size_t MARGINE_BLOCCO = 64;

// Failure injection for tests: the allocation numbered `ennesima` (from 1,
// counted from this call on) fails; with `continuo` every later one fails too.
// 0 turns the injection off.
void ImpostaFallimentoAllocazioni(long ennesima, bool continuo);
// The same for a chosen set of allocations, numbered as above: those fail,
// every other succeeds. At most MAX_ALLOCAZIONI_SCELTE of them.
constexpr int MAX_ALLOCAZIONI_SCELTE = 16;
void ImpostaAllocazioniFallite(const long* numeri, int quanti);
// Allocations attempted since the last ImpostaFallimentoAllocazioni or
// ImpostaAllocazioniFallite.
long AllocazioniTentate();
// For tests: 0 keeps every block on the heap, as where huge pages are
// unavailable; 1 (the default) maps the large ones.
void ImpostaBlocchiMappati(int mappati);

// What the program says, with its line end, when the heap runs out while a
// table is being made.
constexpr const char* MANCANZA_MEMORIA = "**** MANCANZA DI MEMORIA! ****\n";
