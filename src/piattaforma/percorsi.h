// Files by name: the program's names are UTF-8 bytes (as the command line
// gives them), and on Windows they go through the wide-character interfaces,
// so that a name holding any letter opens, not only those of the ANSI code
// page. Elsewhere the bytes go to the C library as they are.
#pragma once

#include <cstdio>

// As std::fopen; null when the file cannot be opened.
std::FILE* ApriFile(const char* nome, const char* modo);
// As std::rename, replacing `nuovo` if it exists (as std::rename does on
// POSIX, and not on Windows). 1 on success.
int RinominaFile(const char* vecchio, const char* nuovo);
// As std::remove. 1 on success.
int CancellaFile(const char* nome);

enum TipoFile { FILE_ASSENTE, FILE_REGOLARE, FILE_ALTRO };
// What stands under a name: nothing, a regular file, or something else (a
// folder, a device, a pipe).
TipoFile TipoDelFile(const char* nome);
