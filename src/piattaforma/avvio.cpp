/*
 * Opens the null device on the standard descriptors found closed, tells FlussiChiusiAllAvvio which
 * output streams those were, then ignores two signals; on Windows it instead builds the argument
 * texts, each its own block.
 */
#include "piattaforma/avvio.h"

#include "piattaforma/uscita.h"

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace {
// 1 when the descriptor was closed and is now open on the null device.
int RendiValido(int descrittore) {
    if (fcntl(descrittore, F_GETFD) >= 0 || errno != EBADF) return 0;
    // The lower descriptors are open: the null device gets this one.
    int aperto = open("/dev/null", descrittore == 0 ? O_RDONLY : O_WRONLY);
    if (aperto >= 0 && aperto != descrittore) {
        dup2(aperto, descrittore);
        close(aperto);
    }
    return 1;
}
}  // namespace

void PreparaProcesso() {
    // Rising order matters: open returns the lowest free number, so with 0 and 1 both closed the
    // first call gets 0 and the second 1.
    RendiValido(0);
    int uscita = RendiValido(1);
    int errori = RendiValido(2);
    FlussiChiusiAllAvvio(uscita, errori);
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}
#else
void PreparaProcesso() {}
#endif

#ifdef _WIN32

#include <cwchar>

#include "piattaforma/memoria.h"
#include "piattaforma/testo_windows.h"

char** ArgomentiDaWindows(int argc, wchar_t** argv) {
    char** argomenti =
        static_cast<char**>(Alloca(static_cast<std::size_t>(argc) + 1, sizeof(char*)));
    if (!argomenti) return nullptr;
    for (int i = 0; i < argc; ++i) {
        argomenti[i] = TestoDaLargo(argv[i], static_cast<int>(std::wcslen(argv[i])));
        if (!argomenti[i]) {
            // The slot that failed holds null, so the release stops there and frees just the texts
            // made before it.
            LiberaArgomenti(argomenti);
            return nullptr;
        }
    }
    return argomenti;
}

void LiberaArgomenti(char** argomenti) {
    for (char** argomento = argomenti; *argomento; ++argomento) Libera(*argomento);
    Libera(argomenti);
}

#endif
