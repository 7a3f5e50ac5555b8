// Files by name. On Windows a name goes through the wide-character
// interfaces, read as testo_windows.h says (the command line gives names in
// the ANSI code page, or in UTF-8 when they hold letters outside it), so
// that a name holding any letter opens. Elsewhere the bytes go to the C
// library as they are.
#pragma once

#include <cstdio>

// As std::fopen; null when the file cannot be opened.
std::FILE* ApriFile(const char* nome, const char* modo);
// As std::rename, replacing `nuovo` if it exists (as std::rename does on
// POSIX, and not on Windows). 1 on success.
int RinominaFile(const char* vecchio, const char* nuovo);
// 1 when the existing file `nome` could be opened for writing now; 0, with
// errno set, when not (on Windows ERRORE_CONDIVISIONE, motivo_errore.h, when
// another program holds it open). Nothing is changed.
int ScrivibileAlPosto(const char* nome);
// As std::remove. 1 on success.
int CancellaFile(const char* nome);

// The name under which a library that opens files with the C library's own
// fopen (the workbook's) finds the existing file `nome`. On Windows that
// fopen reads names in the ANSI code page: a name with letters outside it
// becomes the file's short name, and null when the volume keeps none.
// Elsewhere `nome` itself. The result lasts until the next call.
const char* NomePerLibreriaC(const char* nome);

enum TipoFile { FILE_ASSENTE, FILE_REGOLARE, FILE_ALTRO };
// What stands under a name: nothing, a regular file, or something else (a
// folder, a device, a pipe).
TipoFile TipoDelFile(const char* nome);
// 1 when standard output is the existing file `nome` (on POSIX systems).
int UscitaEIlFile(const char* nome);
// 1 when both names are one and the same existing file (a link to it too).
int StessoFile(const char* primo, const char* secondo);
