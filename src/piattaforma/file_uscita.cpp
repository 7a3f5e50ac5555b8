/*
 * Writes a run's output under a temporary name and renames it once complete. CreaFileUscita picks
 * the name and arms the signal handlers; ConsegnaFileUscita closes, renames and disarms, falling
 * back on ScartaFileUscita, which removes the file, when anything fails. The temporary name, its
 * flag and the previous handlers are static, so only one temporary output can be open at a time,
 * and each creation must end in a delivery or a discard.
 */
#include "piattaforma/file_uscita.h"

#include <cerrno>
#include <csignal>
#include <cstring>

#include "piattaforma/percorsi.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
// One output file per run: its temporary name lives here, where the signal
// handler can find it.
constexpr std::size_t LUNG_NOME = 4096;
char nomeTemporaneo[LUNG_NOME + 64];
volatile std::sig_atomic_t temporaneoEsiste = 0;

#ifdef _WIN32
// Names go through the wide interfaces (percorsi.h); a name with this
// process's number in it is taken by nobody else, so looking first suffices.
std::FILE* CreaEsclusivo(const char* nome) {
    if (std::FILE* esistente = ApriFile(nome, "r")) {
        std::fclose(esistente);
        errno = EEXIST;
        return nullptr;
    }
    return ApriFile(nome, "w");
}
int ProcessoCorrente() { return static_cast<int>(GetCurrentProcessId()); }
void RimuoviNelSegnale(const char* nome) { CancellaFile(nome); }
#else
std::FILE* CreaEsclusivo(const char* nome) {
    int descrittore = open(nome, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descrittore < 0) return nullptr;
    std::FILE* file = fdopen(descrittore, "w");
    if (!file) {
        close(descrittore);
        unlink(nome);
    }
    return file;
}
int ProcessoCorrente() { return static_cast<int>(getpid()); }
void RimuoviNelSegnale(const char* nome) { unlink(nome); }
#endif

const int SEGNALI[] = {
    SIGINT, SIGTERM,
#ifndef _WIN32
    SIGHUP,
#endif
};
constexpr int QUANTI_SEGNALI = static_cast<int>(sizeof SEGNALI / sizeof SEGNALI[0]);
void (*precedenti[QUANTI_SEGNALI])(int);

// Puts back the default action and raises the signal again, so that the run still ends by that
// signal instead of going on after the clean-up.
extern "C" void RimuoviEInterrompi(int segnale) {
    if (temporaneoEsiste) RimuoviNelSegnale(nomeTemporaneo);
    std::signal(segnale, SIG_DFL);
    std::raise(segnale);
}

void ProteggiTemporaneo() {
    temporaneoEsiste = 1;
    for (int i = 0; i < QUANTI_SEGNALI; ++i) {
        precedenti[i] = std::signal(SEGNALI[i], RimuoviEInterrompi);
        // A signal the run was told to ignore stays ignored.
        if (precedenti[i] == SIG_IGN) std::signal(SEGNALI[i], SIG_IGN);
    }
}

// Puts back the handlers found by ProteggiTemporaneo; SIG_ERR marks one that could not be
// installed.
void LasciaTemporaneo() {
    for (int i = 0; i < QUANTI_SEGNALI; ++i)
        if (precedenti[i] != SIG_ERR) std::signal(SEGNALI[i], precedenti[i]);
    temporaneoEsiste = 0;
}

// Digits come out last first: 407 is stored as 7, 0, 4 and copied backwards. The do loop lets 0
// give one digit.
void ScriviNumero(char* dove, unsigned numero) {
    char cifre[16];
    int n = 0;
    do {
        cifre[n++] = static_cast<char>('0' + numero % 10);
        numero /= 10;
    } while (numero);
    while (n) *dove++ = cifre[--n];
    *dove = '\0';
}

// Creates "FINALE.tabulon-PID-N" for the first N that is free.
int CreaTemporaneo(FileUscita* uscita, const char* finale) {
    std::size_t lunghezza = std::strlen(finale);
    // What follows the name fits the 64 spare bytes: 9 for ".tabulon-", at most 10 for a 32-bit
    // process number, 1 dash, 2 for an attempt up to 99 and the terminator, 23 in all.
    if (lunghezza > LUNG_NOME) return 0;
    for (unsigned tentativo = 0; tentativo < 100; ++tentativo) {
        std::memcpy(nomeTemporaneo, finale, lunghezza);
        char* coda = nomeTemporaneo + lunghezza;
        std::strcpy(coda, ".tabulon-");
        coda += std::strlen(coda);
        ScriviNumero(coda, static_cast<unsigned>(ProcessoCorrente()));
        coda += std::strlen(coda);
        *coda++ = '-';
        ScriviNumero(coda, tentativo);
        // Armed before the file exists: a signal right after its creation would otherwise leave it
        // behind.
        ProteggiTemporaneo();
        uscita->file = CreaEsclusivo(nomeTemporaneo);
        if (!uscita->file) {
            LasciaTemporaneo();
            if (errno == EEXIST) continue;
            return 0;
        }
        uscita->nome = nomeTemporaneo;
        uscita->temporaneo = 1;
        return 1;
    }
    return 0;
}

}  // namespace

int ChiudiFlussoUscita(FileUscita* uscita) {
    // A stream closed earlier counts as success, so ConsegnaFileUscita can follow a
    // ChiudiFlussoUscita; the result of that first call is not kept.
    if (!uscita->file) return 1;
    // ferror catches a write that failed earlier, which a successful flush now would hide.
    int riuscita = std::fflush(uscita->file) == 0 && !std::ferror(uscita->file);
#ifndef _WIN32
    // The data on the disk before the name points at it.
    if (riuscita && uscita->temporaneo) riuscita = fsync(fileno(uscita->file)) == 0;
#endif
    if (std::fclose(uscita->file) != 0) riuscita = 0;
    uscita->file = nullptr;
    return riuscita;
}

// The structure keeps the pointer `finale`, not a copy, so the name must outlive the delivery.
int CreaFileUscita(FileUscita* uscita, const char* finale) {
    *uscita = FileUscita{nullptr, finale, finale, 0};
    if (TipoDelFile(finale) == FILE_ALTRO) {
        uscita->file = ApriFile(finale, "w");
        return uscita->file != nullptr;
    }
    return CreaTemporaneo(uscita, finale);
}

int ConsegnaFileUscita(FileUscita* uscita) {
    int riuscita = ChiudiFlussoUscita(uscita);
    if (!uscita->temporaneo) return riuscita;
    if (riuscita && RinominaFile(uscita->nome, uscita->finale)) {
        LasciaTemporaneo();
        uscita->temporaneo = 0;
        return 1;
    }
    ScartaFileUscita(uscita);
    return 0;
}

void ScartaFileUscita(FileUscita* uscita) {
    ChiudiFlussoUscita(uscita);
    if (!uscita->temporaneo) return;
    // Removed before disarming, so that a signal in between still finds the handler.
    CancellaFile(uscita->nome);
    LasciaTemporaneo();
    uscita->temporaneo = 0;
}

int UscitaSuTerminale() {
#ifdef _WIN32
    return _isatty(_fileno(stdout));
#else
    return isatty(STDOUT_FILENO);
#endif
}

void UscitaBinaria() {
#ifdef _WIN32
    // Text already waiting goes out under the old mode, before the switch.
    std::fflush(stdout);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
}
