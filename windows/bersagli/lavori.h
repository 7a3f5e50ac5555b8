// The works of the drop targets. One program is every target: it does the
// work its own file is named after ("Crea classifiche.exe", "Controlla
// risultati.exe", "Crea circuito.exe"), on every file dropped on it, in turn.
#pragma once

#include <string>
#include <vector>

struct Lavoro {
    const char* nome;  // the target's name, without ".exe"
    const char* uso;   // what a double click shows
    std::vector<std::wstring> controllo;  // tabulon.exe's options for the check
    bool scrive;                          // 0: the target only checks
    std::vector<std::wstring> scrittura;  // tabulon.exe's options for writing
    std::vector<std::wstring> tabelle;    // the tables written
    const char* cheCosa;  // what it writes, as the window names it
};

// The work of a target named `nome` (its file's name, with or without
// ".exe", in any case; a copy Explorer named "... - Copia" is still the
// same): null for a name that is none of them.
const Lavoro* LavoroDalNome(const std::wstring& nome);

// Does `lavoro` on each of `file` in turn; `titolo`, when not empty, names
// the tournament in place of each file's own name. The exit status: 0 when
// every file went through, 20 otherwise.
int EseguiLavoro(const Lavoro& lavoro, const std::vector<std::wstring>& file,
                 const std::wstring& titolo);
