// The workbook library's own calls of the C library that the program checks.
//
// The build links a copy of the static library in which its calls of
// rewind, malloc, calloc and realloc are renamed to the functions below
// (objcopy --redefine-sym, cmake/xlsxwriter.cmake). With the shared library
// nothing is renamed, and nothing of this is called.
//
// - TabulonRiavvolgiXlsx: the library rewinds every temporary file before it
//   packs it; a stream that lost a write marks the workbook as failed
//   (xlsx_spazio.h).
// - The allocations: the library does not survive its own (it crashes
//   freeing half-made sheets), so the heap running out inside it ends the
//   run at once, as a failed run: the memory message on standard error, the
//   output's temporary file removed, status 20. The old output file stays.
#pragma once

#include <cstddef>
#include <cstdio>

// The record of the temporary files' writes starts anew.
void AzzeraTemporaneiXlsx();
// 1 when every temporary file the library rewound since then had lost no write.
int TemporaneiXlsxScritti();
// The system's reason for the first write lost there (an errno value), 0 if
// it gave none.
int ErroreTemporaneiXlsx();

extern "C" {
void TabulonRiavvolgiXlsx(std::FILE* flusso);
void* TabulonMallocXlsx(std::size_t byte);
void* TabulonCallocXlsx(std::size_t quanti, std::size_t byte);
void* TabulonReallocXlsx(void* blocco, std::size_t byte);
}
