/*
 * Starts a program as a child process, waits for its end and returns its exit status, or the
 * system error that kept it from starting. Esegui ties the pieces together: an optional pipe for
 * standard error, one quoted command line, a flush of the window's text, the start, the reading of
 * the pipe and last the wait. Paths come from the running executable, not from the current
 * directory. MotivoDiSistema turns the error number kept in Esito into text.
 */
#include "figlio.h"

#include <windows.h>

#include "finestra.h"

std::wstring PercorsoDelBersaglio() {
    std::wstring percorso(32768, L'\0');  // the longest path Windows has
    DWORD lunghezza = GetModuleFileNameW(nullptr, &percorso[0], static_cast<DWORD>(percorso.size()));
    // Cuts the buffer to the length written; a failed call returns 0 and leaves an empty path.
    percorso.resize(lunghezza);
    return percorso;
}

std::wstring CartellaDelBersaglio() {
    std::wstring percorso = PercorsoDelBersaglio();
    std::wstring::size_type barra = percorso.find_last_of(L"\\/");
    return barra == std::wstring::npos ? std::wstring(L".") : percorso.substr(0, barra);
}

std::wstring ProgrammaAccanto() { return CartellaDelBersaglio() + L"\\tabulon.exe"; }

namespace {
// One argument as the C runtime reads it back: in quotes, a quote escaped by
// a backslash, and the backslashes that precede a quote (or the closing
// one) doubled.
void AggiungiArgomento(std::wstring* riga, const std::wstring& argomento) {
    riga->push_back(L'"');
    // Backslashes seen but not yet written: how many are needed depends on the character that
    // follows them.
    std::wstring::size_type barre = 0;
    for (wchar_t c : argomento) {
        if (c == L'\\') {
            ++barre;
            continue;
        }
        // Before a quote, one backslash becomes 2 * 1 + 1 = 3; before any other character the
        // count stays as it was.
        riga->append(c == L'"' ? 2 * barre + 1 : barre, L'\\');
        barre = 0;
        riga->push_back(c);
    }
    // Doubled, so that a final backslash, as in C:\gare\, does not escape the closing quote.
    riga->append(2 * barre, L'\\');
    riga->push_back(L'"');
}

// Reads a pipe to its end into `testo`.
void LeggiTutto(HANDLE tubo, std::string* testo) {
    char blocco[4096];
    DWORD letti;
    while (ReadFile(tubo, blocco, sizeof blocco, &letti, nullptr) && letti > 0)
        testo->append(blocco, letti);
}

struct Avvio {
    STARTUPINFOW avvio;
    HANDLE lettura = nullptr, scrittura = nullptr;
};

// The child's standard error into a pipe whose reading end stays here.
bool PreparaTubo(Avvio* a) {
    SECURITY_ATTRIBUTES ereditabile{sizeof ereditabile, nullptr, TRUE};
    if (!CreatePipe(&a->lettura, &a->scrittura, &ereditabile, 0)) return false;
    // Both ends were created inheritable; the child must get only the writing one.
    SetHandleInformation(a->lettura, HANDLE_FLAG_INHERIT, 0);
    a->avvio.dwFlags |= STARTF_USESTDHANDLES;
    a->avvio.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    a->avvio.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    a->avvio.hStdError = a->scrittura;
    return true;
}
}  // namespace

std::wstring RigaDiComando(const std::wstring& programma, const std::vector<std::wstring>& argomenti) {
    std::wstring riga;
    AggiungiArgomento(&riga, programma);
    for (const std::wstring& argomento : argomenti) {
        riga.push_back(L' ');
        AggiungiArgomento(&riga, argomento);
    }
    return riga;
}

Esito Esegui(const std::wstring& programma, const std::vector<std::wstring>& argomenti,
             bool tieniErrori) {
    Esito esito{NON_AVVIATO, 0, 0, {}};
    Avvio a;
    ZeroMemory(&a.avvio, sizeof a.avvio);
    a.avvio.cb = sizeof a.avvio;
    if (tieniErrori && !PreparaTubo(&a)) {
        esito.errore = GetLastError();
        return esito;
    }
    // CreateProcessW may write into the command line, so it needs a modifiable string of its own.
    std::wstring riga = RigaDiComando(programma, argomenti);
    PROCESS_INFORMATION processo;
    SvuotaFinestra();
    BOOL partito = CreateProcessW(programma.c_str(), &riga[0], nullptr, nullptr, TRUE, 0, nullptr,
                                  nullptr, &a.avvio, &processo);
    // Read before CloseHandle, which could replace the last error.
    if (!partito) esito.errore = GetLastError();
    // While this copy stays open, LeggiTutto would never see the end of the pipe.
    if (a.scrittura) CloseHandle(a.scrittura);  // the child holds its own copy
    if (!partito) {
        if (a.lettura) CloseHandle(a.lettura);
        return esito;
    }
    if (a.lettura) {
        // Read before the wait: a child that fills the pipe blocks until someone empties it, and
        // would never end.
        LeggiTutto(a.lettura, &esito.errori);
        CloseHandle(a.lettura);
    }
    WaitForSingleObject(processo.hProcess, INFINITE);
    DWORD stato = 0;
    GetExitCodeProcess(processo.hProcess, &stato);
    CloseHandle(processo.hThread);
    CloseHandle(processo.hProcess);
    esito.come = FINITO;
    esito.stato = stato;
    return esito;
}

std::string MotivoDiSistema(unsigned long errore) {
    wchar_t* testo = nullptr;
    DWORD unita = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                     FORMAT_MESSAGE_IGNORE_INSERTS,
                                 nullptr, errore, 0, reinterpret_cast<wchar_t*>(&testo), 0, nullptr);
    std::wstring motivo = unita && testo ? std::wstring(testo, unita) : std::wstring();
    if (testo) LocalFree(testo);
    // The final stop goes too, since callers put the text inside a sentence of their own.
    while (!motivo.empty() && (motivo.back() == L'\n' || motivo.back() == L'\r' ||
                               motivo.back() == L' ' || motivo.back() == L'.'))
        motivo.pop_back();
    if (motivo.empty()) return "errore " + std::to_string(errore);
    return TestoDi(motivo);
}
