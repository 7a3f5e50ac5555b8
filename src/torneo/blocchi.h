// Records of one kind, taken from the heap a block at a time and given back
// all together. A large tournament holds a million records: one allocation
// and one release for each would cost more than reading them, and the
// allocator's bookkeeping would sit between the records in memory.
//
// The first block holds RECORD_PER_BLOCCO records and each next one twice
// the one before, then, from half a huge page on, the blocks are whole huge
// pages (see memoria.h): a small file takes little memory, a large one few
// blocks of the system's largest pages.
#pragma once

#include <cstddef>
#include <cstdint>

#include "piattaforma/memoria.h"

struct BloccoRecord;

struct BlocchiRecord {
    // Of one record, a multiple of its alignment; for records of varying
    // size, of a typical one, by which blocks are sized.
    std::size_t dimensione;
    std::size_t dimensioneMassima;  // of the largest record, by which test blocks are sized
    std::size_t allineamento;       // of one record, a power of two
    BloccoRecord* ultimo;           // the newest block, which links to the older ones
    std::size_t byteLiberi;         // still free in the newest block
    std::int32_t liberiUltimo;      // records the newest block may still give
    std::int32_t recordUltimo;      // records the newest block was made for
    // Many records are coming: the first block is already of the largest size.
    int grandiSubito;
    char* inizioRecord;  // where the newest block's records start
};

constexpr std::int32_t RECORD_PER_BLOCCO = 256;
// Bytes of the largest block: one huge page. A block is touched at both
// ends from its first record on (the header at its start, the records
// taken from its end), and the last one is seldom full: in one page it
// takes no more than it uses.
constexpr std::size_t BYTE_BLOCCO_MASSIMO = BLOCCO_GRANDE;

// The newest block full or too short: a new one with room for `byte` bytes
// at least; 0 when the heap is exhausted.
int NuovoBloccoRecord(BlocchiRecord* blocchi, std::size_t byte);

// A zero-filled record of `byte` bytes, a multiple of the alignment; null
// when the heap is exhausted. Taken from the end of the block down, the
// records of a block stand in memory in the order of the lists, newest
// first. In line, as the reader takes one for each line.
inline void* NuovoRecordDi(BlocchiRecord* blocchi, std::size_t byte) {
    if ((blocchi->liberiUltimo == 0 || blocchi->byteLiberi < byte) && !NuovoBloccoRecord(blocchi, byte))
        return nullptr;
    blocchi->byteLiberi -= byte;
    --blocchi->liberiUltimo;
    return blocchi->inizioRecord + blocchi->byteLiberi;
}

// Whether the blocks to come start at the largest size (a large file) or
// small (see RECORD_PER_BLOCCO).
void ImpostaBlocchiGrandiSubito(BlocchiRecord* blocchi, int grandi);
// Gives back every block and every record in them.
void LiberaBlocchi(BlocchiRecord* blocchi);

// For tests: blocks of `quanti` records each from now on, whatever their
// sizes, so that a small file needs several; 0 restores the growing blocks.
void ImpostaRecordPerBlocco(std::int32_t quanti);
