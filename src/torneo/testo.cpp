/*
 * Folds a to z to capitals for comparing texts, and fills two lookup tables, indexed by byte
 * value, with the same folding optional.
 */
#include "torneo/testo.h"

char Maiuscola(char carattere) {
    return (carattere >= 'a' && carattere <= 'z') ? static_cast<char>(carattere - 'a' + 'A')
                                                  : carattere;
}

int ConfrontaSenzaMaiuscole(const char* primo, const char* secondo) {
    for (;; ++primo, ++secondo) {
        // Where char is signed, byte 200 would otherwise be negative and sort before 'A'.
        unsigned char a = static_cast<unsigned char>(Maiuscola(*primo));
        unsigned char b = static_cast<unsigned char>(Maiuscola(*secondo));
        if (a != b) return a < b ? -1 : 1;
        // Both bytes are equal here, so one test ends both texts.
        if (a == '\0') return 0;
    }
}

namespace {
constexpr TabellaParola CreaTabella(int maiuscole) {
    TabellaParola tabella{};
    for (int c = 0; c < 256; ++c) {
        char byte = c == '_' ? ' ' : static_cast<char>(c);
        if (maiuscole && byte >= 'a' && byte <= 'z') byte = static_cast<char>(byte - 'a' + 'A');
        // Undoes the cast to char: 200 stays 200.
        tabella.byte[c] = static_cast<unsigned char>(byte);
    }
    return tabella;
}
}  // namespace

const TabellaParola PAROLA_NOME = CreaTabella(0);
const TabellaParola PAROLA_CLASSE = CreaTabella(1);
