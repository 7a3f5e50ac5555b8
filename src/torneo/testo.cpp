#include "torneo/testo.h"

#include <cstring>

char Maiuscola(char carattere) {
    return (carattere >= 'a' && carattere <= 'z') ? static_cast<char>(carattere - 'a' + 'A')
                                                  : carattere;
}

int ConfrontaSenzaMaiuscole(const char* primo, const char* secondo) {
    for (;; ++primo, ++secondo) {
        unsigned char a = static_cast<unsigned char>(Maiuscola(*primo));
        unsigned char b = static_cast<unsigned char>(Maiuscola(*secondo));
        if (a != b) return a < b ? -1 : 1;
        if (a == '\0') return 0;
    }
}

void TogliSottolineature(char* testo) {
    for (char* p = std::strchr(testo, '_'); p; p = std::strchr(p + 1, '_')) *p = ' ';
}

void RendiMaiuscolo(char* testo) {
    for (; *testo; ++testo) *testo = Maiuscola(*testo);
}
