// What a drop target's window shows and reads. Texts go out through the
// program's console layer (piattaforma/console.h): a console shows any letter
// whatever its code page, a file or a pipe gets the bytes. Answers are lines of
// standard input, so that a script can give them as a person types them.
#pragma once

#include <string>

// A text of the window: UTF-8, or the bytes tabulon.exe wrote.
void Mostra(const std::string& testo);
void Mostra(const char* testo);
// A name (a file, a folder) as Windows gives it, in UTF-16.
std::string TestoDi(const std::wstring& nome);
// Everything shown so far reaches the window before another program writes
// into it.
void SvuotaFinestra();

enum Risposta { RISPOSTA_SI, RISPOSTA_NO };
// Asks `domanda` until a line answers S or N (in either case); the end of
// standard input answers N, which writes nothing.
Risposta ChiediSiNo(const char* domanda);

// "Premete un tasto...": a console waits for any key, as the command
// interpreter's pause does; other input for a line or its end.
void AttendiTasto();
