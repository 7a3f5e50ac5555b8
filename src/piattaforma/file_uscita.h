// Output files that appear whole or not at all.
//
// The tables are written to a temporary file beside the final name, which
// is renamed to it only when everything was written: an unwritable path, a
// full disk or an interrupted run never leaves a truncated file under the
// final name, nor the temporary one behind (Ctrl-C and termination remove it).
// A final name that exists and is no regular file (a device, a pipe) is
// written straight to, since it cannot be replaced.
#pragma once

#include <cstdio>

struct FileUscita {
    std::FILE* file;          // open for writing; null once closed
    const char* nome;         // the name being written to
    const char* finale;
    int temporaneo;           // `nome` is a temporary file to rename
};

// Makes the file that will become `finale`, open for writing (as text on
// Windows, where text streams end lines with CR LF). 0, with nothing made,
// when it cannot be created.
int CreaFileUscita(FileUscita* uscita, const char* finale);
// Closes the stream, keeping the file: for a library that writes to it by
// `nome`. 0 when something written through the stream was lost.
int ChiudiFlussoUscita(FileUscita* uscita);
// Closes the file (if still open) and puts it under its final name. 0 when
// anything failed: the temporary file is then removed, and the final name
// left as it was.
int ConsegnaFileUscita(FileUscita* uscita);
// Closes and removes the file: the run is abandoned.
void ScartaFileUscita(FileUscita* uscita);

// 1 when standard output is a terminal.
int UscitaSuTerminale();
// Standard output as a stream of bytes, for a binary file (on Windows it
// is a text stream).
void UscitaBinaria();
