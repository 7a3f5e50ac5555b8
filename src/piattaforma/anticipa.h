// A hint to the processor that a record will soon be read. Walking a large
// tournament in the order of a ranking visits its records all over memory;
// asking for the next few while printing the current one lets the waits for
// memory overlap. Only a hint: without the compiler's builtin it does nothing.
#pragma once

#include <cstddef>
#include <cstdint>

// The bytes of one line of the processor's cache.
constexpr std::size_t RIGA_CACHE = 64;

// How many records ahead of the one in hand are asked for: enough for the
// waits to overlap, few enough that they are still in the cache when used.
// A loop that does little with each record, as an ordering pass, looks four
// times as far. Measured on a million players, whose records are far beyond
// every cache: 8 and 16 left the nine tables waiting 10% longer; looking
// further than this gains nothing.
constexpr int ANTICIPO_RECORD = 16;
constexpr int ANTICIPO_LUNGO = 4 * ANTICIPO_RECORD;

// Always written out in place: g++ takes a function that only prefetches for
// one without effects, and drops its calls.
#if defined(__GNUC__) || defined(__clang__)
#define TABULON_IN_LINEA __attribute__((always_inline)) inline
#else
#define TABULON_IN_LINEA inline
#endif

// The line that holds `*dato`, which is about to be written.
template <typename Dato>
TABULON_IN_LINEA void AnticipaScrittura(const Dato* dato) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(dato, 1);
#else
    (void)dato;
#endif
}

// Only the first line of a record, where the program keeps its numbers.
TABULON_IN_LINEA void AnticipaInizio(const void* record) {
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(record);
#else
    (void)record;
#endif
}

// The bytes from a record's start that a row or a pass reads: the record
// itself, unless a kind keeps more after it (see the players' texts).
template <typename Record>
struct ByteDaAnticipare {
    static constexpr std::size_t byte = sizeof(Record);
};

// The line `byte` bytes after `dato`, which may lie beyond its object: the
// address is worked out as a number, and a hint for memory that is not there
// is ignored.
TABULON_IN_LINEA void AnticipaPiuAvanti(const void* dato, std::size_t byte) {
    AnticipaInizio(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(dato) + byte));
}

// A record's lines past its first may lie beyond the record's own type (the
// players' texts follow it), so they are reached as addresses.
template <typename Record>
TABULON_IN_LINEA void AnticipaRecord(const Record* record) {
    for (std::size_t scarto = 0; scarto < ByteDaAnticipare<Record>::byte; scarto += RIGA_CACHE)
        AnticipaPiuAvanti(record, scarto);
}

// The bytes ahead of a record of a list that a walk along the list asks for:
// the record blocks keep a list's records one after the other in memory, in
// the list's order, so these are the records a few steps on, which the walk
// would otherwise learn of only by waiting for each record in turn.
constexpr std::size_t ANTICIPO_LISTA = 32 * RIGA_CACHE;

TABULON_IN_LINEA void AnticipaNellaLista(const void* record) {
    AnticipaPiuAvanti(record, ANTICIPO_LISTA);
}
