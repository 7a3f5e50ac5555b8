// Output files that appear whole or not at all.
//
// The tables are written to a temporary file beside the final name, which
// is renamed to it only when everything was written: an unwritable path, a
// full disk or an interrupted run never leaves a truncated file under the
// final name, nor the temporary one behind. On Linux the temporary file has
// no name at all until it is complete (O_TMPFILE), so that not even a killed
// run leaves it; elsewhere, and where the file system cannot, it has a name
// that every catchable signal removes.
//
// A symbolic link is written through, to the file it points at (which
// keeps its place, its mode and its owner); a file that cannot be written
// (read-only, or open in another program) is refused, as it would be when
// written in place. A final name that exists and is no regular file (a
// device, a pipe) is written straight to, since it cannot be replaced; so are
// the names of a descriptor of the run (/dev/stderr, /dev/fd/N,
// /proc/self/fd/N), which mean the stream itself.
#pragma once

#include <cstdio>

constexpr int LUNG_NOME_USCITA = 4096;

struct FileUscita {
    std::FILE* file;          // open for writing; null once closed
    const char* nome;         // the name a library opens to write it
    const char* finale;       // the name given
    int temporaneo;           // the file becomes `bersaglio` once complete
    int errore;               // why the last step failed (an errno value), 0 if unknown
    int anonimo;              // descriptor of a nameless temporary file, or -1
    char bersaglio[LUNG_NOME_USCITA + 1];   // the file a link leads to, or `finale`
    char cartella[LUNG_NOME_USCITA + 1];    // the folder that holds it
    char nomeTemporaneo[LUNG_NOME_USCITA + 64];
};

// Makes the file that will become `finale`, open for writing (as text on
// Windows, where text streams end lines with CR LF). 0, with nothing made
// and `errore` set, when it cannot be created.
int CreaFileUscita(FileUscita* uscita, const char* finale);
// A temporary file in `cartella` that is never put in place, open for
// writing: for a file made whole before it is copied elsewhere. 0, with
// `errore` set, when it cannot be made.
int CreaFileTemporaneo(FileUscita* uscita, const char* cartella);
// Closes the stream, keeping the file: for a library that writes to it by
// `nome`. 0 when something written through the stream was lost.
int ChiudiFlussoUscita(FileUscita* uscita);
// Closes the file (if still open) and puts it under its final name. 0 when
// anything failed: the temporary file is then removed, and the final name
// left as it was.
int ConsegnaFileUscita(FileUscita* uscita);
// Closes and removes the file: the run is abandoned.
void ScartaFileUscita(FileUscita* uscita);

// Removes at once every temporary file of an output in the making, for a run
// that ends here and now (its memory exhausted where it cannot go on).
void RimuoviTemporaneiUscita();

// 1 when `nome` means the run's own standard output: "-", /dev/stdout,
// /dev/fd/1, /proc/self/fd/1.
int NomeUscitaStandard(const char* nome);

// 1 when standard output is a terminal.
int UscitaSuTerminale();
// Standard output as a stream of bytes, for a binary file (on Windows it
// is a text stream).
void UscitaBinaria();
