/*
 * Converts the wide arguments of wmain into heap texts, one block each plus one for the pointers.
 */
#include "piattaforma/avvio.h"

#ifdef _WIN32

#include <cwchar>

#include "piattaforma/memoria.h"
#include "piattaforma/testo_windows.h"

char** ArgomentiDaWindows(int argc, wchar_t** argv) {
    // Alloca zero-fills, so the array ends in null at every moment and LiberaArgomenti can free a
    // half-built one.
    char** argomenti =
        static_cast<char**>(Alloca(static_cast<std::size_t>(argc) + 1, sizeof(char*)));
    if (!argomenti) return nullptr;
    for (int i = 0; i < argc; ++i) {
        argomenti[i] = TestoDaLargo(argv[i], static_cast<int>(std::wcslen(argv[i])));
        if (!argomenti[i]) {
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
