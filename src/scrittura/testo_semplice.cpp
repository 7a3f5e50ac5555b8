#include "scrittura/testo_semplice.h"

#include "scrittura/utf8.h"

namespace {
int veloci = 1;
}

std::size_t LunghezzaSemplice(const char* testo, const ByteTrattati& tabella) {
    int alti = 0;  // a byte from 0x80 up was seen
    const char* p = testo;
    for (;; ++p) {
        unsigned char k = tabella.trattato[static_cast<unsigned char>(*p)];
        if (k == 0) continue;
        if (*p == '\0') break;  // the terminator, a control character to the table
        if (k == 1) return NON_SEMPLICE;
        alti = 1;
    }
    if (alti && !Utf8Valido(testo)) return NON_SEMPLICE;
    return static_cast<std::size_t>(p - testo);
}

void ImpostaRigheVeloci(int nuove) { veloci = nuove; }
int RigheVeloci() { return veloci; }
