// What an output file's name stands for: a stream of the run, or a file
// reached through any symbolic links, in a folder, beside which a temporary
// name is made.
#pragma once

#include <cstddef>

// The descriptor a name means the stream of: 0, 1 and 2 for /dev/stdin,
// /dev/stdout and /dev/stderr, N for /dev/fd/N and /proc/self/fd/N; 1 for
// "-". -1 for any other name.
int DescrittoreDelNome(const char* nome);

// The file `nome` leads to through its symbolic links, at most `capacita`
// bytes with the terminator, into `bersaglio`: `nome` itself when it is no
// link; the name a dangling link points at, which writing then creates. 0,
// with errno set, when the links go round or the name does not fit.
int RisolviCollegamenti(const char* nome, char* bersaglio, std::size_t capacita);

// The folder part of `nome` ("." when it has none), into `cartella`, which
// holds at least as many bytes as `nome` and two more.
void CartellaDi(const char* nome, char* cartella);

// A temporary name beside `bersaglio`, taken by no other run:
// "BERSAGLIO.tabulon-PID-N", or "FOLDER/.tabulon-PID-N" when that would be a
// longer name than a file system takes. `nome` holds the length of
// `bersaglio` and 64 bytes more.
void NomeTemporaneoAccanto(const char* bersaglio, unsigned processo, unsigned tentativo,
                           char* nome);
