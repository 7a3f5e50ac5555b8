#include "piattaforma/sorveglianza.h"

#include <csignal>
#include <cstdio>
#include <ctime>

#include "piattaforma/percorsi.h"

#ifdef _WIN32
#include <sys/stat.h>
#include <sys/types.h>
#include <windows.h>
#else
#include <sys/stat.h>
#include <time.h>
#endif

namespace {
volatile std::sig_atomic_t fermata = 0;

extern "C" void ChiediFermata(int) { fermata = 1; }

constexpr int INTERVALLO_ATTESA = 100;  // milliseconds between looks at the request

void Dorme(int millisecondi) {
#ifdef _WIN32
    Sleep(static_cast<DWORD>(millisecondi));
#else
    timespec pausa{millisecondi / 1000, static_cast<long>(millisecondi % 1000) * 1000000L};
    nanosleep(&pausa, nullptr);
#endif
}

void Formatta(std::time_t quando, const char* formato, char* testo, std::size_t capacita) {
    const std::tm* locale = std::localtime(&quando);
    if (!locale || std::strftime(testo, capacita, formato, locale) == 0) testo[0] = '\0';
}
}  // namespace

// The file is opened and asked through its descriptor: the one way that
// reads a name of any letters on Windows as on Linux.
ImprontaFile ImprontaDelFile(const char* nome) {
    ImprontaFile impronta{};
    std::FILE* file = ApriFile(nome, "rb");
    if (!file) return impronta;
#ifdef _WIN32
    struct _stat64 stato;
    if (_fstat64(_fileno(file), &stato) == 0) {
        impronta = ImprontaFile{1, static_cast<long long>(stato.st_size),
                                static_cast<long long>(stato.st_mtime), 0};
    }
#else
    struct stat stato;
    if (fstat(fileno(file), &stato) == 0) {
        impronta = ImprontaFile{1, static_cast<long long>(stato.st_size),
                                static_cast<long long>(stato.st_mtim.tv_sec), stato.st_mtim.tv_nsec};
    }
#endif
    std::fclose(file);
    return impronta;
}

int StesseImpronte(const ImprontaFile& a, const ImprontaFile& b) {
    return a.letta == b.letta && a.dimensione == b.dimensione && a.secondi == b.secondi &&
           a.nanosecondi == b.nanosecondi;
}

void PreparaFermata() {
    fermata = 0;
    // Ctrl-C that the run was told to ignore (started in the background)
    // stays ignored; SIGTERM always ends the wait.
    if (std::signal(SIGINT, ChiediFermata) == SIG_IGN) std::signal(SIGINT, SIG_IGN);
    std::signal(SIGTERM, ChiediFermata);
}

int FermataChiesta() { return fermata != 0; }

void Attendi(int millisecondi) {
    for (; millisecondi > 0 && !fermata; millisecondi -= INTERVALLO_ATTESA)
        Dorme(millisecondi < INTERVALLO_ATTESA ? millisecondi : INTERVALLO_ATTESA);
}

void OraLocale(char* testo, std::size_t capacita) {
    Formatta(std::time(nullptr), "%H:%M:%S", testo, capacita);
}

void DataOraLocale(long long secondi, char* testo, std::size_t capacita) {
    Formatta(static_cast<std::time_t>(secondi), "%d/%m/%Y %H:%M", testo, capacita);
}
