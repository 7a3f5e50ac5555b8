// Bytes to an output stream. A stream that is a Windows console gets them as
// text, a line at a time, through the console's wide-character interface
// (decoded as testo_windows.h says), so that accented letters show as they
// are whatever the console's own code page; a file or a pipe, and every
// stream elsewhere, gets the bytes unchanged.
#pragma once

#include <cstddef>
#include <cstdio>

// As std::fwrite of `lunghezza` bytes: the number of bytes written.
std::size_t ScriviFlusso(std::FILE* flusso, const char* dati, std::size_t lunghezza);
// Writes out a last line that has no line end yet.
void ConcludiConsole();

// 1 when the program runs alone in a console window of its own: started from
// Explorer, not from a prompt, a script or a pipe, which share the console
// or take the output. Always 0 elsewhere than on Windows.
int SoloNellaConsole();
// Waits until Enter is pressed (or standard input ends).
void AttendiInvio();
