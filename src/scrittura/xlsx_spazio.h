// The workbook library's temporary space: what it needs, and whether it got it.
//
// The library writes every sheet to temporary files (in the folder its
// `tmpdir` option names) before packing them into the archive, and ignores
// the failure of those writes: a full disk gives a workbook cut short that it
// reports as made. Every temporary file it packs is rewound first, and the
// library's calls of rewind() come to a check of the stream (xlsx_libreria.h):
// a stream that lost a write marks the workbook as failed.
//
// While the sheets are written, the writer counts what their XML will take,
// so that a failure can say how much free space the workbook needs.
#pragma once

#include <cstddef>

// The count starts anew, and so does the record of the temporary files.
void IniziaSpazioXlsx();
// A text cell of `byte` bytes, a number cell, a row.
void ContaTestoXlsx(std::size_t byte);
void ContaNumeroXlsx();
void ContaRigaXlsx();

// The system's reason for the first write lost there (an errno value); when
// the system gave none, ENOSPC if `cartella` has less free space than the
// workbook needs; 0 when nothing tells.
int MotivoTemporaneiXlsx(const char* cartella);
// The bytes the workbook's temporary files and archive need, about.
unsigned long long SpazioXlsxNecessario();
// The message that says how much free space `cartella` needs.
void SegnalaSpazioXlsx(const char* cartella);
