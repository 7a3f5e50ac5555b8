// The check shared by the tests of the quick ways to write a real: each must
// write exactly the text of printf's "%.*g", or refuse the value by returning
// 0 and leave the rest to the general conversion.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "piattaforma/numeri.h"

using FormattaRealeVeloce = int (*)(char* buf, double v, int cifre);

struct EsitoConfronti {
    long accettati = 0;
    long difetti = 0;  // only the first few are reported
};

// True when `formatta` took the value. `rifiutoPulito`: a refusal must also
// leave the buffer untouched.
inline bool ConfrontaConPrintf(FormattaRealeVeloce formatta, EsitoConfronti& esito, double v,
                               int cifre, bool rifiutoPulito) {
    char buf[NUMERI_BUFFER];
    std::memset(buf, 'x', sizeof buf);
    const int lunghezza = formatta(buf, v, cifre);
    if (lunghezza == 0) {
        if (rifiutoPulito && buf[0] != 'x' && ++esito.difetti <= 10)
            ADD_FAILURE() << "wrote while refusing " << v;
        return false;
    }
    ++esito.accettati;
    char atteso[64];
    const int lunghezzaAttesa = std::snprintf(atteso, sizeof atteso, "%.*g", cifre, v);
    if (lunghezza == lunghezzaAttesa &&
        std::memcmp(buf, atteso, static_cast<std::size_t>(lunghezza) + 1) == 0)
        return true;
    if (++esito.difetti <= 10) {
        char valore[64];
        std::snprintf(valore, sizeof valore, "%a", v);
        const std::size_t scritti =
            lunghezza > 0 && lunghezza < NUMERI_BUFFER ? static_cast<std::size_t>(lunghezza) : 0;
        ADD_FAILURE() << "%." << cifre << "g of " << valore << ": expected \"" << atteso
                      << "\", got \"" << std::string(buf, scritti) << "\"";
    }
    return true;
}
