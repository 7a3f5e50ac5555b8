// Runs a command several times and reports its best wall time and its peak
// resident memory, as one line of key=value pairs:
//
//   misura [-r VOLTE] [-o USCITA] [-e ERRORI] [-a NOME=VALORE]... -- COMANDO [ARGOMENTI...]
//   tempo_ms=12.345 cpu_ms=12.001 picco_kib=5120
//
// The command's standard output and standard error go to /dev/null unless -o
// or -e name other files; each -a sets a variable of its environment (so that
// a command such as "LC_ALL=C sort ..." is timed without a shell in between).
// The wall time is the best of the runs, the one least disturbed by the rest
// of the machine; cpu_ms is user plus system time of that same run; the peak
// is the largest ru_maxrss over the runs. A run that fails or is killed makes
// the whole measure fail: a fast wrong answer is no figure.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Opzioni {
    int volte = 3;
    const char* uscita = "/dev/null";
    const char* errori = "/dev/null";
    char** comando = nullptr;
    char* ambiente[16] = {};
    int variabili = 0;
};

struct Esito {
    double tempoMs;
    double cpuMs;
    long piccoKib;
};

void Uso() {
    std::fprintf(stderr,
                 "uso: misura [-r VOLTE] [-o USCITA] [-e ERRORI] [-a NOME=VALORE]... "
                 "-- COMANDO [ARGOMENTI...]\n");
    std::exit(2);
}

Opzioni LeggiOpzioni(int argc, char** argv) {
    Opzioni opzioni;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (i + 1 >= argc) Uso();
        if (std::strcmp(argv[i], "-r") == 0) opzioni.volte = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "-o") == 0) opzioni.uscita = argv[++i];
        else if (std::strcmp(argv[i], "-e") == 0) opzioni.errori = argv[++i];
        else if (std::strcmp(argv[i], "-a") == 0 && opzioni.variabili < 16)
            opzioni.ambiente[opzioni.variabili++] = argv[++i];
        else Uso();
    }
    if (i + 1 >= argc || opzioni.volte < 1) Uso();
    opzioni.comando = argv + i + 1;
    return opzioni;
}

void Ridirigi(const char* percorso, int descrittore) {
    int f = open(percorso, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (f < 0 || dup2(f, descrittore) < 0) {
        std::perror(percorso);
        _exit(126);
    }
    close(f);
}

double Millisecondi(const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; }

// One run; false when the command could not be started or did not succeed.
bool EseguiUnaVolta(const Opzioni& opzioni, Esito* esito) {
    auto inizio = std::chrono::steady_clock::now();
    pid_t figlio = fork();
    if (figlio < 0) {
        std::perror("fork");
        return false;
    }
    if (figlio == 0) {
        Ridirigi(opzioni.uscita, STDOUT_FILENO);
        Ridirigi(opzioni.errori, STDERR_FILENO);
        for (int v = 0; v < opzioni.variabili; ++v) putenv(opzioni.ambiente[v]);
        execvp(opzioni.comando[0], opzioni.comando);
        _exit(127);
    }
    int stato = 0;
    rusage uso{};
    if (wait4(figlio, &stato, 0, &uso) < 0) {
        std::perror("wait4");
        return false;
    }
    auto fine = std::chrono::steady_clock::now();
    esito->tempoMs = std::chrono::duration<double, std::milli>(fine - inizio).count();
    esito->cpuMs = Millisecondi(uso.ru_utime) + Millisecondi(uso.ru_stime);
    esito->piccoKib = uso.ru_maxrss;  // kibibytes on Linux
    if (WIFEXITED(stato) && WEXITSTATUS(stato) == 0) return true;
    if (WIFEXITED(stato))
        std::fprintf(stderr, "misura: %s e' uscito con lo stato %d\n", opzioni.comando[0],
                     WEXITSTATUS(stato));
    else
        std::fprintf(stderr, "misura: %s e' stato interrotto dal segnale %d\n",
                     opzioni.comando[0], WTERMSIG(stato));
    return false;
}
}  // namespace

int main(int argc, char** argv) {
    Opzioni opzioni = LeggiOpzioni(argc, argv);
    Esito migliore{};
    long picco = 0;
    for (int volta = 0; volta < opzioni.volte; ++volta) {
        Esito esito{};
        if (!EseguiUnaVolta(opzioni, &esito)) return 1;
        if (volta == 0 || esito.tempoMs < migliore.tempoMs) migliore = esito;
        if (esito.piccoKib > picco) picco = esito.piccoKib;
    }
    std::printf("tempo_ms=%.3f cpu_ms=%.3f picco_kib=%ld\n", migliore.tempoMs, migliore.cpuMs,
                picco);
    return 0;
}
