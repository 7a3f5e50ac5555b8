// Reading a results file as a text stream.
//
// The file is opened in binary and read here with the rules of a text-mode
// stream on the consoles the program was made for: every carriage return is
// dropped, a byte 26 (Ctrl-Z) ends the file, and a line is read in pieces of
// at most capacita - 1 bytes, ending after its line feed. A UTF-8 byte-order
// mark at the very start of the file is skipped, as editors on Windows write one.
// A file in UTF-16 is read as the same text in UTF-8.
#pragma once

#include <cstdio>

#include "piattaforma/utf16.h"

struct FileTesto {
    std::FILE* flusso;
    const char* nome;  // as the user typed it, for messages
    unsigned char blocco[16384];
    std::size_t posizione;
    std::size_t riempiti;
    int semplice;  // the block holds neither a carriage return nor a Ctrl-Z
    int finito;  // end of file or Ctrl-Z reached
    int ctrlZ;   // a Ctrl-Z ended the file
    std::size_t dopoCtrlZ;  // where the block goes on after that Ctrl-Z
    int errore;  // a read failed
    long blocchiLetti;
    // Bytes of the file when the system knows them (a regular file); -1 for a
    // pipe, a terminal, or where the size is not asked for.
    long long dimensione;
    // UTF-16 is read into `grezzo` and turned into UTF-8 in `blocco`.
    CodificaTesto codifica;
    unsigned char grezzo[16384];
    std::size_t grezzoUsati, grezzoRiempiti;
    int grezzoFinito;
};

// Opens the file and reads its first block. Returns 1 on success; 0 when the
// file cannot be opened or read at all (a directory, for instance).
int ApriFileTesto(FileTesto* file, const char* nome);
// Reads the next piece of a line into testo, closed by a terminator; returns
// the number of bytes stored, 0 at the end of the file or after a read error.
int LeggiLineaTesto(FileTesto* file, char* testo, int capacita);
void ChiudiFileTesto(FileTesto* file);

// After a Ctrl-Z has ended the file: the number of lines after it that hold
// anything but blanks, counting the rest of the Ctrl-Z's own line as one.
long ContaRigheDopoCtrlZ(FileTesto* file);

// Failure injection for tests: from now on, reading the block numbered
// `blocco` (from 1, counted per opened file) fails as a disk error would.
// 0 turns it off.
void ImpostaErroreLettura(long blocco);

// For tests: 0 reads every line by the general way, which is what the quick
// copy of a usual line must give; 1 (the default) takes it.
void ImpostaLineeIntere(int attive);
