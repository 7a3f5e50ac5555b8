#include "driver/esecuzione.h"

#include "piattaforma/avvio.h"

#ifdef _WIN32
#include "driver/messaggi_console.h"
#include "piattaforma/console.h"
#include "piattaforma/mancanza_memoria.h"
#include "piattaforma/uscita.h"

// Windows gives the command line in UTF-16 here: a file named with any
// letter reaches the program, not only with those of the ANSI code page.
// Double-clicked in Explorer, the program is alone in a console window that
// closes when it ends: the usage screen then waits for Enter to be read.
int wmain(int argc, wchar_t** argv) {
    PreparaProcesso();
    char** argomenti = ArgomentiDaWindows(argc, argv);
    if (!argomenti) {
        MessaggiSuErrori();
        SegnalaMancanzaMemoria();
        ChiudiUscita();
        return STATO_ERRORE;
    }
    int stato = EseguiTabulon(argc, argomenti);
    if (argc < 2 && SoloNellaConsole()) {
        Scrivi(USCITA, "\nPremere Invio per chiudere la finestra.");
        ChiudiUscita();
        AttendiInvio();
    }
    LiberaArgomenti(argomenti);
    return stato;
}
#else
int main(int argc, char** argv) {
    PreparaProcesso();
    return EseguiTabulon(argc, argv);
}
#endif
