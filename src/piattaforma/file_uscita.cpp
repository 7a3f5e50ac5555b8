#include "piattaforma/file_uscita.h"

#include <cerrno>
#include <csignal>
#include <cstring>

#include "piattaforma/motivo_errore.h"
#include "piattaforma/nomi_uscita.h"
#include "piattaforma/numeri.h"
#include "piattaforma/percorsi.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
// At most two output files at once (the workbook on its way to a stream is
// made in temporary space): their temporary names, for the signal handler.
constexpr int MAX_PROTETTI = 2;
FileUscita* protetti[MAX_PROTETTI];
volatile std::sig_atomic_t conNome[MAX_PROTETTI];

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
unsigned ProcessoCorrente() { return static_cast<unsigned>(GetCurrentProcessId()); }
void RimuoviNelSegnale(const char* nome) { CancellaFile(nome); }
#else
std::FILE* CreaEsclusivo(const char* nome) {
    int descrittore = open(nome, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descrittore < 0) return nullptr;
    std::FILE* file = fdopen(descrittore, "w");
    if (!file) {
        int errore = errno;
        close(descrittore);
        unlink(nome);
        errno = errore;
    }
    return file;
}
unsigned ProcessoCorrente() { return static_cast<unsigned>(getpid()); }
void RimuoviNelSegnale(const char* nome) { unlink(nome); }
#endif

// Every signal whose default ends the run and that a handler may catch.
const int SEGNALI[] = {
    SIGINT, SIGTERM,
#ifndef _WIN32
    SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU,
#endif
};
constexpr int QUANTI_SEGNALI = static_cast<int>(sizeof SEGNALI / sizeof SEGNALI[0]);
void (*precedenti[QUANTI_SEGNALI])(int);
int gestiti = 0;

void RimuoviNominati() {
    for (int i = 0; i < MAX_PROTETTI; ++i)
        if (conNome[i]) RimuoviNelSegnale(protetti[i]->nomeTemporaneo);
}

extern "C" void RimuoviEInterrompi(int segnale) {
    RimuoviNominati();
    std::signal(segnale, SIG_DFL);
    std::raise(segnale);
}

void GestisciSegnali() {
    if (gestiti++) return;
    for (int i = 0; i < QUANTI_SEGNALI; ++i) {
        precedenti[i] = std::signal(SEGNALI[i], RimuoviEInterrompi);
        // A signal the run was told to ignore stays ignored, and one that
        // the process already handles (a program that runs this one inside
        // it, with a timer of its own) stays its own.
        if (precedenti[i] != SIG_DFL && precedenti[i] != SIG_ERR) std::signal(SEGNALI[i], precedenti[i]);
    }
}

void RilasciaSegnali() {
    if (gestiti == 0 || --gestiti) return;
    for (int i = 0; i < QUANTI_SEGNALI; ++i)
        if (precedenti[i] != SIG_ERR) std::signal(SEGNALI[i], precedenti[i]);
}

// The temporary name `uscita->nomeTemporaneo` exists from now on: a signal
// removes it.
void ProteggiNome(FileUscita* uscita) {
    for (int i = 0; i < MAX_PROTETTI; ++i)
        if (protetti[i] == uscita || !protetti[i]) {
            protetti[i] = uscita;
            conNome[i] = 1;
            return;
        }
}

void LasciaNome(FileUscita* uscita) {
    for (int i = 0; i < MAX_PROTETTI; ++i)
        if (protetti[i] == uscita) {
            conNome[i] = 0;
            protetti[i] = nullptr;
        }
}

// Creates the first free temporary name beside the target.
int CreaConNome(FileUscita* uscita) {
    for (unsigned tentativo = 0; tentativo < 100; ++tentativo) {
        NomeTemporaneoAccanto(uscita->bersaglio, ProcessoCorrente(), tentativo,
                              uscita->nomeTemporaneo);
        ProteggiNome(uscita);
        uscita->file = CreaEsclusivo(uscita->nomeTemporaneo);
        if (uscita->file) {
            uscita->nome = uscita->nomeTemporaneo;
            return 1;
        }
        LasciaNome(uscita);
        if (errno != EEXIST) break;
    }
    uscita->errore = errno;
    return 0;
}

#if !defined(_WIN32) && defined(O_TMPFILE)
// The name under which the nameless file can be opened again (by the library
// that writes a workbook by name) and linked into its folder once complete.
void NomeDelDescrittore(int descrittore, char* nome) {
    std::strcpy(nome, "/proc/self/fd/");
    FormattaIntero(nome + std::strlen(nome), descrittore);
}

// A file with no name in the target's folder. 0 when the system or the file
// system has none (the named way is then taken), -1 on a real failure.
int CreaSenzaNome(FileUscita* uscita) {
    int anonimo = open(uscita->cartella, O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (anonimo < 0) {
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) return 0;
        uscita->errore = errno;
        return -1;
    }
    static char nomi[MAX_PROTETTI][32];
    char* nome = nomi[protetti[0] && protetti[0] != uscita ? 1 : 0];
    NomeDelDescrittore(anonimo, nome);
    int scrittura = open(nome, O_WRONLY | O_CLOEXEC);
    std::FILE* file = scrittura >= 0 ? fdopen(scrittura, "w") : nullptr;
    if (!file) {
        if (scrittura >= 0) close(scrittura);
        close(anonimo);
        return 0;  // no /proc to open it by: the named way
    }
    uscita->anonimo = anonimo;
    uscita->file = file;
    uscita->nome = nome;
    return 1;
}

// Gives the complete nameless file its temporary name beside the target.
int DaiNome(FileUscita* uscita) {
    char nome[32];
    NomeDelDescrittore(uscita->anonimo, nome);
    for (unsigned tentativo = 0; tentativo < 100; ++tentativo) {
        NomeTemporaneoAccanto(uscita->bersaglio, ProcessoCorrente(), tentativo,
                              uscita->nomeTemporaneo);
        ProteggiNome(uscita);
        if (linkat(AT_FDCWD, nome, AT_FDCWD, uscita->nomeTemporaneo, AT_SYMLINK_FOLLOW) == 0)
            return 1;
        LasciaNome(uscita);
        if (errno != EEXIST) break;
    }
    uscita->errore = errno;
    return 0;
}
#else
int CreaSenzaNome(FileUscita*) { return 0; }
int DaiNome(FileUscita*) { return 0; }
#endif

int CreaTemporaneo(FileUscita* uscita) {
    GestisciSegnali();
    int senzaNome = CreaSenzaNome(uscita);
    if (senzaNome == 0) senzaNome = CreaConNome(uscita);
    if (senzaNome <= 0) {
        RilasciaSegnali();
        return 0;
    }
    uscita->temporaneo = 1;
    return 1;
}

#ifndef _WIN32
// A replacement keeps the mode and, where it may, the owner of the file.
void CopiaProtezione(FileUscita* uscita, const struct stat& stato) {
    int descrittore = fileno(uscita->file);
    if (fchown(descrittore, stato.st_uid, stato.st_gid) != 0) {
        // Another owner cannot be given: the mode alone, without set-id bits.
    }
    fchmod(descrittore, stato.st_mode & 07777);
}

// A descriptor of the run, as a stream of its own.
int ApriDescrittore(FileUscita* uscita, int descrittore) {
    int copia = fcntl(descrittore, F_DUPFD_CLOEXEC, 3);
    uscita->file = copia >= 0 ? fdopen(copia, "w") : nullptr;
    if (!uscita->file) {
        uscita->errore = errno;
        if (copia >= 0) close(copia);
        return 0;
    }
    return 1;
}
#endif

#ifndef _WIN32
int ApriDiretto(FileUscita* uscita) {
    uscita->file = ApriFile(uscita->bersaglio, "w");
    if (!uscita->file) uscita->errore = errno;
    return uscita->file != nullptr;
}
#endif

// The data on the disk before the name points at it.
int SulDisco(FileUscita* uscita) {
#ifdef _WIN32
    (void)uscita;
    return 1;
#else
    int descrittore = uscita->anonimo;
    if (descrittore < 0) descrittore = open(uscita->nomeTemporaneo, O_RDONLY | O_CLOEXEC);
    int riuscita = descrittore >= 0 && fsync(descrittore) == 0;
    if (!riuscita) uscita->errore = errno;
    if (descrittore >= 0 && descrittore != uscita->anonimo) close(descrittore);
    return riuscita;
#endif
}

void ChiudiAnonimo(FileUscita* uscita) {
#ifndef _WIN32
    if (uscita->anonimo >= 0) close(uscita->anonimo);
#endif
    uscita->anonimo = -1;
}
}  // namespace

void RimuoviTemporaneiUscita() { RimuoviNominati(); }

int NomeUscitaStandard(const char* nome) { return DescrittoreDelNome(nome) == 1; }

int ChiudiFlussoUscita(FileUscita* uscita) {
    if (!uscita->file) return 1;
    errno = 0;
    int riuscita = std::fflush(uscita->file) == 0 && !std::ferror(uscita->file);
    if (!riuscita) uscita->errore = errno;
    if (std::fclose(uscita->file) != 0 && riuscita) {
        riuscita = 0;
        uscita->errore = errno;
    }
    uscita->file = nullptr;
    return riuscita;
}

int CreaFileUscita(FileUscita* uscita, const char* finale) {
    *uscita = FileUscita{};
    uscita->nome = finale;
    uscita->finale = finale;
    uscita->anonimo = -1;
#ifndef _WIN32
    int descrittore = DescrittoreDelNome(finale);
    if (descrittore >= 0) return ApriDescrittore(uscita, descrittore);
#endif
    if (!RisolviCollegamenti(finale, uscita->bersaglio, sizeof uscita->bersaglio)) {
        uscita->errore = errno;
        return 0;
    }
    CartellaDi(uscita->bersaglio, uscita->cartella);
    uscita->nome = uscita->bersaglio;
#ifdef _WIN32
    // What stands there and is no file is a folder, on Windows.
    if (TipoDelFile(uscita->bersaglio) == FILE_ALTRO) {
        uscita->errore = EISDIR;
        return 0;
    }
    if (TipoDelFile(uscita->bersaglio) == FILE_REGOLARE && !ScrivibileAlPosto(uscita->bersaglio)) {
        uscita->errore = errno;
        return 0;
    }
    return CreaTemporaneo(uscita);
#else
    struct stat stato;
    int esiste = stat(uscita->bersaglio, &stato) == 0;
    if (esiste && !S_ISREG(stato.st_mode)) return ApriDiretto(uscita);
    // A file that cannot be written in place is not replaced either.
    if (esiste && !ScrivibileAlPosto(uscita->bersaglio)) {
        uscita->errore = errno;
        return 0;
    }
    if (!CreaTemporaneo(uscita)) return 0;
    if (esiste) CopiaProtezione(uscita, stato);
    return 1;
#endif
}

int CreaFileTemporaneo(FileUscita* uscita, const char* cartella) {
    *uscita = FileUscita{};
    uscita->anonimo = -1;
    if (std::strlen(cartella) + 16 > sizeof uscita->bersaglio) {
        uscita->errore = ENAMETOOLONG;
        return 0;
    }
    std::strcpy(uscita->cartella, cartella);
    std::strcpy(uscita->bersaglio, cartella);
    std::strcat(uscita->bersaglio, "/tabulon");
    uscita->finale = uscita->nome = uscita->bersaglio;
    return CreaTemporaneo(uscita);
}

int ConsegnaFileUscita(FileUscita* uscita) {
    int riuscita = ChiudiFlussoUscita(uscita);
    if (!uscita->temporaneo) return riuscita;
    if (riuscita) riuscita = SulDisco(uscita);
    if (riuscita && uscita->anonimo >= 0) riuscita = DaiNome(uscita);
    if (riuscita && !RinominaFile(uscita->nomeTemporaneo, uscita->bersaglio)) {
        uscita->errore = errno;
        riuscita = 0;
    }
    if (!riuscita) {
        ScartaFileUscita(uscita);
        return 0;
    }
    LasciaNome(uscita);
    ChiudiAnonimo(uscita);
    RilasciaSegnali();
    uscita->temporaneo = 0;
    return 1;
}

void ScartaFileUscita(FileUscita* uscita) {
    int errore = uscita->errore;
    ChiudiFlussoUscita(uscita);
    uscita->errore = errore;
    if (!uscita->temporaneo) return;
    for (int i = 0; i < MAX_PROTETTI; ++i)
        if (protetti[i] == uscita && conNome[i]) CancellaFile(uscita->nomeTemporaneo);
    LasciaNome(uscita);
    ChiudiAnonimo(uscita);
    RilasciaSegnali();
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
