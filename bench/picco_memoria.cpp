// Runs a command once and reports its peak address space and its peak
// resident memory, as read just before it exits:
//
//   picco_memoria -- COMANDO [ARGOMENTI...]
//   virtuale_kib=305024 residente_kib=302588 stato=0
//
// The address space is what a limit such as `ulimit -v` holds a program to,
// and what rusage does not report: a large block taken zero-filled and
// touched in a few places costs little resident memory but all of its
// address space. The kernel forgets both figures once the process is gone,
// so the command runs traced and is stopped on its way out. Its standard
// output and standard error go to /dev/null.
#include <fcntl.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

long Campo(const char* righe, const char* nome) {
    const char* riga = std::strstr(righe, nome);
    return riga ? std::strtol(riga + std::strlen(nome), nullptr, 10) : -1;
}

// VmPeak and VmHWM of a process that has not yet let go of its memory.
void LeggiPicchi(pid_t figlio, long* virtuale, long* residente) {
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/proc/%d/status", static_cast<int>(figlio));
    static char righe[16384];
    std::FILE* stato = std::fopen(percorso, "r");
    if (!stato) return;
    std::size_t letti = std::fread(righe, 1, sizeof righe - 1, stato);
    righe[letti] = '\0';
    std::fclose(stato);
    *virtuale = Campo(righe, "VmPeak:");
    *residente = Campo(righe, "VmHWM:");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || std::strcmp(argv[1], "--") != 0) {
        std::fprintf(stderr, "uso: picco_memoria -- COMANDO [ARGOMENTI...]\n");
        return 2;
    }
    const pid_t figlio = fork();
    if (figlio == 0) {
        const int nulla = open("/dev/null", O_WRONLY);
        if (nulla < 0 || dup2(nulla, 1) < 0 || dup2(nulla, 2) < 0) _exit(126);
        ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
        raise(SIGSTOP);
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    int stato = 0;
    if (figlio < 0 || waitpid(figlio, &stato, 0) != figlio) return 1;
    const long opzioni = PTRACE_O_TRACEEXIT | PTRACE_O_TRACEEXEC;
    if (ptrace(PTRACE_SETOPTIONS, figlio, nullptr, reinterpret_cast<void*>(opzioni)) != 0) {
        std::perror("picco_memoria: ptrace");
        return 1;
    }
    long virtuale = -1;
    long residente = -1;
    ptrace(PTRACE_CONT, figlio, nullptr, nullptr);
    while (waitpid(figlio, &stato, 0) == figlio && WIFSTOPPED(stato)) {
        long segnale = WSTOPSIG(stato);
        if (stato >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) LeggiPicchi(figlio, &virtuale, &residente);
        if (segnale == SIGTRAP) segnale = 0;  // the tracing's own stops
        ptrace(PTRACE_CONT, figlio, nullptr, reinterpret_cast<void*>(segnale));
    }
    if (!WIFEXITED(stato)) {
        std::fprintf(stderr, "picco_memoria: the command did not exit\n");
        return 1;
    }
    std::printf("virtuale_kib=%ld residente_kib=%ld stato=%d\n", virtuale, residente,
                WEXITSTATUS(stato));
    return 0;
}
