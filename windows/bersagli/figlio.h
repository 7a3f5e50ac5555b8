// tabulon.exe started by a drop target: from the target's own folder, with
// its arguments quoted so that every name reaches it whole, in the target's
// window; its exit status, or why it could not start, as values.
#pragma once

#include <string>
#include <vector>

// tabulon.exe beside the running target.
std::wstring ProgrammaAccanto();
// The running target's own file, and the folder it stands in (with no final
// separator).
std::wstring PercorsoDelBersaglio();
std::wstring CartellaDelBersaglio();

enum ComeFinito {
    FINITO,       // it ran to its end: `stato` is its exit status
    NON_AVVIATO,  // it never started: `errore` is Windows' reason
};

struct Esito {
    ComeFinito come;
    unsigned long stato;
    unsigned long errore;
    std::string errori;  // its standard error, when asked to keep it
};

// Runs `programma` with `argomenti`, its standard output in the window. Its
// standard error goes to the window too, or into Esito::errori when
// `tieniErrori` (shown by the caller when it matters).
Esito Esegui(const std::wstring& programma, const std::vector<std::wstring>& argomenti,
             bool tieniErrori);

// The command line that hands `argomenti` to a program whole (the rules by
// which the C runtime splits it again): exposed for its tests.
std::wstring RigaDiComando(const std::wstring& programma, const std::vector<std::wstring>& argomenti);

// Windows' own text for an error code, in the language of the system, with no
// line end; the code in figures when Windows has none.
std::string MotivoDiSistema(unsigned long errore);
