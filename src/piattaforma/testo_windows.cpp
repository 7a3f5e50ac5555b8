#include "piattaforma/testo_windows.h"

#ifdef _WIN32

#include <windows.h>

#include "piattaforma/memoria.h"

namespace {
// The machine's ANSI code page (1252 on an Italian Windows): the one Notepad's
// "ANSI" files and older programs' texts are in. The manifest makes UTF-8 the
// process's own code page (CP_ACP) where Windows allows it, which does not
// change what those texts are: this asks the system's locale instead. 0 when
// the machine has none but UTF-8.
UINT CodepageDelSistema() {
    static UINT codepage = 1;
    if (codepage == 1) {
        DWORD valore = 0;
        if (!GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT, LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                            reinterpret_cast<LPWSTR>(&valore), sizeof valore / sizeof(wchar_t)))
            valore = GetACP();
        codepage = valore == CP_UTF8 ? 0 : valore;
    }
    return codepage;
}

// The text in the ANSI code page when it holds every letter; 0 otherwise.
int InCodepageAnsi(const wchar_t* largo, int unita, char* testo, int capacita) {
    if (CodepageDelSistema() == 0) return 0;
    BOOL sostituito = FALSE;
    int scritti = WideCharToMultiByte(CodepageDelSistema(), WC_NO_BEST_FIT_CHARS, largo, unita, testo,
                                      capacita, nullptr, &sostituito);
    return sostituito ? 0 : scritti;
}
}  // namespace

char* TestoDaLargo(const wchar_t* largo, int unita) {
    // a UTF-16 unit gives at most three bytes in either encoding
    int capacita = 3 * unita + 1;
    char* testo = static_cast<char*>(Alloca(static_cast<std::size_t>(capacita), 1));
    if (!testo) return nullptr;
    int scritti = InCodepageAnsi(largo, unita, testo, capacita);
    if (scritti == 0)
        scritti = WideCharToMultiByte(CP_UTF8, 0, largo, unita, testo, capacita, nullptr, nullptr);
    testo[scritti] = '\0';
    return testo;
}

int LargoDaTesto(const char* testo, int lunghezza, wchar_t* largo, int capacita) {
    if (lunghezza == 0) return 0;
    int unita = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, testo, lunghezza, largo,
                                    capacita);
    if (unita > 0) return unita;
    if (GetLastError() == ERROR_INSUFFICIENT_BUFFER) return 0;
    // a machine with no ANSI code page: the one of western Windows
    UINT codepage = CodepageDelSistema() ? CodepageDelSistema() : 1252;
    return MultiByteToWideChar(codepage, 0, testo, lunghezza, largo, capacita);
}

#endif
