#include "finestra.h"

#include <windows.h>

#include <cstdio>

#include "piattaforma/console.h"
#include "piattaforma/memoria.h"
#include "piattaforma/testo_windows.h"

void Mostra(const std::string& testo) { ScriviFlusso(stdout, testo.data(), testo.size()); }

void Mostra(const char* testo) { Mostra(std::string(testo)); }

std::string TestoDi(const std::wstring& nome) {
    char* testo = TestoDaLargo(nome.c_str(), static_cast<int>(nome.size()));
    if (!testo) return "?";
    std::string risultato(testo);
    Libera(testo);
    return risultato;
}

void SvuotaFinestra() {
    ConcludiConsole();
    std::fflush(stdout);
    std::fflush(stderr);
}

namespace {
// A line of standard input, without its line end; 0 at the end of input.
int LeggiRiga(std::string* riga) {
    riga->clear();
    int carattere;
    while ((carattere = std::fgetc(stdin)) != EOF && carattere != '\n')
        if (carattere != '\r') riga->push_back(static_cast<char>(carattere));
    return carattere != EOF || !riga->empty();
}

// The first letter that is not a space, in upper case; 0 for none.
char PrimaLettera(const std::string& riga) {
    for (char c : riga) {
        if (c == ' ' || c == '\t') continue;
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return 0;
}

HANDLE ConsoleDiIngresso() {
    HANDLE ingresso = GetStdHandle(STD_INPUT_HANDLE);
    DWORD modo;
    return ingresso != INVALID_HANDLE_VALUE && GetConsoleMode(ingresso, &modo) ? ingresso : nullptr;
}
}  // namespace

Risposta ChiediSiNo(const char* domanda) {
    std::string riga;
    for (;;) {
        Mostra(domanda);
        SvuotaFinestra();
        if (!LeggiRiga(&riga)) {
            Mostra("\n");
            return RISPOSTA_NO;
        }
        // a console echoes what is typed; an answer from a file shows the same
        if (!ConsoleDiIngresso()) Mostra(riga + "\n");
        char lettera = PrimaLettera(riga);
        if (lettera == 'S') return RISPOSTA_SI;
        if (lettera == 'N') return RISPOSTA_NO;
        Mostra("Rispondete S oppure N.\n");
    }
}

void AttendiTasto() {
    Mostra("Premete un tasto per chiudere la finestra.\n");
    SvuotaFinestra();
    HANDLE console = ConsoleDiIngresso();
    if (!console) {
        std::string riga;
        LeggiRiga(&riga);
        return;
    }
    // what was typed while the work ran is not the key that closes
    FlushConsoleInputBuffer(console);
    INPUT_RECORD evento;
    DWORD letti;
    while (ReadConsoleInputW(console, &evento, 1, &letti) && letti == 1)
        if (evento.EventType == KEY_EVENT && evento.Event.KeyEvent.bKeyDown) return;
}
