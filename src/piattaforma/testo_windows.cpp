/*
 * Converts between UTF-16 and bytes by trying one encoding and, when that gives 0, the other; the
 * order of the attempts decides how a text that fits both is treated.
 */
#include "piattaforma/testo_windows.h"

#ifdef _WIN32

#include <windows.h>

#include "piattaforma/memoria.h"

namespace {
// The text in the ANSI code page when it holds every letter; 0 otherwise.
int InCodepageAnsi(const wchar_t* largo, int unita, char* testo, int capacita) {
    // WideCharToMultiByte accepts neither the best-fit flag nor the substitution pointer for
    // UTF-8, so 0 sends the caller to its plain UTF-8 conversion.
    if (GetACP() == CP_UTF8) return 0;
    BOOL sostituito = FALSE;
    int scritti = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, largo, unita, testo,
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
    // Lack of room says nothing about the encoding, so only other failures, such as a lone
    // accented byte 0xE8 before a space, are read again as ANSI.
    if (GetLastError() == ERROR_INSUFFICIENT_BUFFER) return 0;
    return MultiByteToWideChar(CP_ACP, 0, testo, lunghezza, largo, capacita);
}

#endif
