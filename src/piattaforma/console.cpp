#include "piattaforma/console.h"

#ifdef _WIN32

#include <io.h>
#include <windows.h>

#include <cstring>

#include "piattaforma/testo_windows.h"

namespace {
// A console gets whole lines, each decoded on its own (valid UTF-8 or the
// ANSI code page): a line cut in two could cut a letter in two. A line
// longer than this goes in pieces.
constexpr std::size_t CAPACITA_RIGA = 8192;

struct RigaInSospeso {
    HANDLE console;
    char byte[CAPACITA_RIGA];
    std::size_t quanti;
};
RigaInSospeso rigaUscita, rigaErrori;
wchar_t larga[CAPACITA_RIGA];

HANDLE ConsoleDi(std::FILE* flusso) {
    intptr_t maniglia = _get_osfhandle(_fileno(flusso));
    DWORD modo;
    if (maniglia == -1 || !GetConsoleMode(reinterpret_cast<HANDLE>(maniglia), &modo))
        return nullptr;
    return reinterpret_cast<HANDLE>(maniglia);
}

int SvuotaRiga(RigaInSospeso* riga) {
    if (riga->quanti == 0) return 1;
    int unita = LargoDaTesto(riga->byte, static_cast<int>(riga->quanti), larga, CAPACITA_RIGA);
    riga->quanti = 0;
    const wchar_t* resto = larga;
    while (unita > 0) {
        DWORD scritte = 0;
        if (!WriteConsoleW(riga->console, resto, static_cast<DWORD>(unita), &scritte, nullptr) ||
            scritte == 0)
            return 0;
        resto += scritte;
        unita -= static_cast<int>(scritte);
    }
    return 1;
}
}  // namespace

std::size_t ScriviFlusso(std::FILE* flusso, const char* dati, std::size_t lunghezza) {
    HANDLE console = ConsoleDi(flusso);
    if (!console) return std::fwrite(dati, 1, lunghezza, flusso);
    RigaInSospeso& riga = flusso == stderr ? rigaErrori : rigaUscita;
    // what the other stream began stays before this
    if (!SvuotaRiga(flusso == stderr ? &rigaUscita : &rigaErrori)) return 0;
    riga.console = console;
    for (std::size_t i = 0; i < lunghezza; ++i) {
        riga.byte[riga.quanti++] = dati[i];
        if ((dati[i] == '\n' || riga.quanti == CAPACITA_RIGA) && !SvuotaRiga(&riga)) return 0;
    }
    return lunghezza;
}

void ConcludiConsole() {
    SvuotaRiga(&rigaUscita);
    SvuotaRiga(&rigaErrori);
}

// A prompt or a script shares its console with the program; a pipe or a
// file takes its input or output away from it.
int SoloNellaConsole() {
    if (!ConsoleDi(stdin) || !ConsoleDi(stdout)) return 0;
    DWORD processi[2];
    return GetConsoleProcessList(processi, 2) == 1;
}

void AttendiInvio() {
    int carattere;
    do carattere = std::fgetc(stdin);
    while (carattere != '\n' && carattere != EOF);
}

#else

std::size_t ScriviFlusso(std::FILE* flusso, const char* dati, std::size_t lunghezza) {
    return std::fwrite(dati, 1, lunghezza, flusso);
}

void ConcludiConsole() {}

int SoloNellaConsole() { return 0; }

void AttendiInvio() {}

#endif
