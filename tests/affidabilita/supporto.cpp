/*
 * Runs the program under test in two ways and hands back its status and both output streams as an
 * Esito. EseguiQui calls EseguiTabulon inside this process with descriptors 1 and 2 moved to
 * files, then puts them back; AvviaFiglio forks and executes a binary, and AttendiFiglio collects
 * it. In-process captures share one process-wide folder, while a child's captures go to the folder
 * the caller passes, under fixed names, so that folder serves one child at a time and both calls
 * must get the same one.
 */
#include "supporto.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <fcntl.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "driver/esecuzione.h"

namespace {
bool contandoNew = false;
long chiamateNew = 0;
std::string programma;

// A TMPDIR that is set but empty counts as unset and gives /tmp.
std::string CartellaDiBase() {
    const char* tmp = std::getenv("TMPDIR");
    return tmp && *tmp ? tmp : "/tmp";
}

// Aborts on failure, so callers can use the descriptor unchecked. EseguiQui opens both files
// before moving either stream, so the failure message still goes to the real output.
int ApriPerScrivere(const std::string& percorso) {
    int fd = open(percorso.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) {
        ADD_FAILURE() << "cannot open " << percorso << ": " << std::strerror(errno);
        std::abort();
    }
    return fd;
}

// The captures of EseguiQui: one pair of files for the whole process.
const CartellaTemporanea& CartellaCatture() {
    // Made at the first call and removed at normal exit. A forked child that leaves through _exit
    // skips the removal, so its parent's folder survives.
    static CartellaTemporanea cartella;
    return cartella;
}

// The argument texts of a run, owned here, with the program name in front.
class RigaDiComando {
public:
    RigaDiComando(const std::string& programma, const std::vector<std::string>& argomenti)
        : testi_(argomenti) {
        testi_.insert(testi_.begin(), programma);
        // Pointers are taken only once the vector is complete, since an insertion can move the
        // strings. One argument "a" gives a count of 2 and three pointers, the last one null as
        // execv requires.
        for (std::string& testo : testi_) puntatori_.push_back(&testo[0]);
        puntatori_.push_back(nullptr);
    }
    int Conteggio() const { return static_cast<int>(testi_.size()); }
    char** Valori() { return puntatori_.data(); }

private:
    std::vector<std::string> testi_;
    std::vector<char*> puntatori_;
};
}  // namespace

void ContaChiamataNew() {
    if (contandoNew) ++chiamateNew;
}

// Called before any fork, it lets the children inherit one folder instead of each making its own.
void PreparaCatture() { CartellaCatture(); }

long long HeapInUso() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long long>(heap.uordblks + heap.hblkhd);  // big blocks are mapped apart
}

const std::string& Programma() { return programma; }
void ImpostaProgramma(const std::string& percorso) { programma = percorso; }

CartellaTemporanea::CartellaTemporanea() {
    // mkdtemp replaces the six X in place, so the text must be writable and afterwards holds the
    // real path.
    std::string modello = CartellaDiBase() + "/tabulon-affidabilita-XXXXXX";
    if (!mkdtemp(&modello[0])) {
        ADD_FAILURE() << "mkdtemp: " << std::strerror(errno);
        std::abort();
    }
    percorso_ = modello;
}

CartellaTemporanea::~CartellaTemporanea() {
    std::error_code ignorato;
    // The error_code form reports a failed removal without throwing, which in a destructor would
    // end the process.
    std::filesystem::remove_all(percorso_, ignorato);
}

void ScriviFile(const std::string& percorso, const std::string& contenuto) {
    std::ofstream file(percorso, std::ios::binary);
    file.write(contenuto.data(), static_cast<std::streamsize>(contenuto.size()));
    if (!file) ADD_FAILURE() << "cannot write " << percorso;
}

// A file that cannot be opened reads as an empty string, with no test failure.
std::string LeggiFile(const std::string& percorso) {
    std::ifstream file(percorso, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

Esito EseguiQui(const std::vector<std::string>& argomenti, const char* destinazione) {
    // Named by process, so that a forked child does not write over its parent's.
    const std::string processo = std::to_string(getpid());
    const std::string fileUscita = CartellaCatture().Percorso("uscita." + processo);
    const std::string fileErrori = CartellaCatture().Percorso("errori." + processo);
    RigaDiComando riga("tabulon", argomenti);

    // Text still buffered by the tests must leave now, or it would land in the run's capture.
    std::fflush(stdout);
    std::fflush(stderr);
    const int vecchiaUscita = dup(1);
    const int vecchiErrori = dup(2);
    const int uscita = ApriPerScrivere(destinazione ? destinazione : fileUscita);
    const int errori = ApriPerScrivere(fileErrori);
    dup2(uscita, 1);
    dup2(errori, 2);
    close(uscita);
    close(errori);

    Esito esito;
    chiamateNew = 0;
    // Counting covers the call alone, so the strings built for the setup and the captures stay out
    // of newDurante.
    contandoNew = true;
    esito.stato = EseguiTabulon(riga.Conteggio(), riga.Valori());
    contandoNew = false;
    esito.newDurante = chiamateNew;

    // The run's buffered text must be flushed while 1 and 2 still lead to the captures; after the
    // dup2 calls it would reach the tests' own output.
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(vecchiaUscita, 1);
    dup2(vecchiErrori, 2);
    close(vecchiaUscita);
    close(vecchiErrori);
    // With a destinazione given, uscita stays empty.
    if (!destinazione) esito.uscita = LeggiFile(fileUscita);
    esito.errori = LeggiFile(fileErrori);
    return esito;
}

namespace {
// In the child, between fork and exec: the stream `descrittore` sent where
// it is asked. 0 when that cannot be done.
int ApriDestinazione(Destinazione destinazione, int descrittore, const std::string& cattura) {
    int aperto = -1;
    switch (destinazione) {
    case CATTURATA: aperto = open(cattura.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600); break;
    case DISPOSITIVO_PIENO: aperto = open("/dev/full", O_WRONLY); break;
    case TUBO_CHIUSO: {
        int tubo[2];
        if (pipe(tubo) != 0) return 0;
        // With no reader left, and SIGPIPE ignored, the program's writes fail with EPIPE instead
        // of killing it.
        close(tubo[0]);
        signal(SIGPIPE, SIG_IGN);  // kept across exec
        aperto = tubo[1];
        break;
    }
    case CHIUSA: close(descrittore); return 1;
    }
    if (aperto < 0 || dup2(aperto, descrittore) < 0) return 0;
    // If stream 1 was just closed on request, the file for stream 2 can open as descriptor 1; it
    // is copied to 2 and closed here, leaving 1 closed as asked.
    if (aperto != descrittore) close(aperto);
    return 1;
}
}  // namespace

// Returns the child's pid without waiting, or -1 if fork fails. Setup errors in the child show up
// only as exit status 126, and a failed exec as 127.
int AvviaFiglio(const std::string& programma, const std::vector<std::string>& argomenti,
                const CartellaTemporanea& cartella, const Condizioni& condizioni) {
    const std::string fileUscita = cartella.Percorso("figlio.uscita");
    const std::string fileErrori = cartella.Percorso("figlio.errori");
    // Both captures exist from the start, for a test that reads them early.
    ScriviFile(fileUscita, "");
    ScriviFile(fileErrori, "");
    RigaDiComando riga(programma, argomenti);

    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t figlio = fork();
    if (figlio < 0) {
        ADD_FAILURE() << "fork: " << std::strerror(errno);
        return -1;
    }
    if (figlio == 0) {
        const int ingresso = open("/dev/null", O_RDONLY);
        if (ingresso < 0 || dup2(ingresso, 0) < 0) _exit(126);
        if (!ApriDestinazione(condizioni.uscita, 1, fileUscita) ||
            !ApriDestinazione(condizioni.errori, 2, fileErrori))
            _exit(126);
        if (condizioni.limiteMemoriaKb > 0) {
            // RLIMIT_AS counts bytes: 65536 KB becomes 67108864. The limit survives exec, and zero
            // or less sets none.
            const rlim_t byte = static_cast<rlim_t>(condizioni.limiteMemoriaKb) * 1024;
            const rlimit limite{byte, byte};
            if (setrlimit(RLIMIT_AS, &limite) != 0) _exit(126);
        }
        execv(programma.c_str(), riga.Valori());
        // Reached only when execv fails. _exit keeps the child from running the parent's exit
        // handlers and flushing its copied buffers.
        _exit(127);
    }
    return figlio;
}

Esito EseguiFiglio(const std::string& programma, const std::vector<std::string>& argomenti,
                   const CartellaTemporanea& cartella, const Condizioni& condizioni) {
    const int figlio = AvviaFiglio(programma, argomenti, cartella, condizioni);
    if (figlio < 0) return Esito{};
    return AttendiFiglio(figlio, cartella);
}

Esito AttendiFiglio(int figlio, const CartellaTemporanea& cartella) {
    int stato = 0;
    rusage risorse{};
    // wait4 also returns this child's own resource usage, whose ru_maxrss is in kilobytes on
    // Linux.
    if (wait4(figlio, &stato, 0, &risorse) != figlio) {
        ADD_FAILURE() << "wait4: " << std::strerror(errno);
        return Esito{};
    }
    Esito esito;
    // A child either exits or is killed, so one field is filled and the other keeps its default:
    // exit 3 sets stato to 3, SIGKILL sets segnale to 9.
    if (WIFEXITED(stato)) esito.stato = WEXITSTATUS(stato);
    if (WIFSIGNALED(stato)) esito.segnale = WTERMSIG(stato);
    esito.piccoMemoriaKb = risorse.ru_maxrss;
    esito.uscita = LeggiFile(cartella.Percorso("figlio.uscita"));
    esito.errori = LeggiFile(cartella.Percorso("figlio.errori"));
    return esito;
}
