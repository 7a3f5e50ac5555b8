// Records of one kind, taken from the heap a block at a time and given back
// all together. A large tournament holds a million records: one allocation
// and one release for each would cost more than reading them, and the
// allocator's bookkeeping would sit between the records in memory.
#pragma once

#include <cstddef>
#include <cstdint>

struct BloccoRecord;

struct BlocchiRecord {
    std::size_t dimensione;    // of one record, a multiple of its alignment
    std::size_t allineamento;  // of one record, a power of two
    BloccoRecord* ultimo;      // the newest block, which links to the older ones
    std::int32_t liberiUltimo; // records still free in the newest block
};

constexpr std::int32_t RECORD_PER_BLOCCO = 256;

// A zero-filled record of the kind; null when the heap is exhausted.
void* NuovoRecord(BlocchiRecord* blocchi);
// Gives back every block and every record in them.
void LiberaBlocchi(BlocchiRecord* blocchi);

// For tests: blocks of `quanti` records from now on, so that a small file
// needs several; 0 restores RECORD_PER_BLOCCO.
void ImpostaRecordPerBlocco(std::int32_t quanti);
