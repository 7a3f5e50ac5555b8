// The eighths' formatter must give snprintf("%.*g")'s text for every value it
// takes, take every mark and total whose digits fit, and leave the rest alone.
#include "piattaforma/reale_ottavi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "confronto_reali.h"
#include "piattaforma/numeri.h"

namespace {

using Esito = EsitoConfronti;

// Checks one value; true when the formatter took it.
bool Confronta(Esito& esito, double v, int cifre) {
    return ConfrontaConPrintf(FormattaRealeInOttavi, esito, v, cifre, true);
}

// The digits a whole number of eighths shows written without an exponent,
// a lone leading zero not counted: those %g must have room for.
int CifreMostrate(std::uint32_t ottavi) {
    char testo[64];
    std::snprintf(testo, sizeof testo, "%.3f", ottavi / 8.0);
    std::string cifre(testo);
    while (cifre.back() == '0') cifre.pop_back();
    if (cifre.back() == '.') cifre.pop_back();
    if (cifre.rfind("0", 0) == 0) cifre.erase(0, 1);
    return static_cast<int>(cifre.size() - (cifre.find('.') == std::string::npos ? 0 : 1));
}

// The whole grid at every precision, with the doubles just beside each point,
// which are off the grid.
TEST(FormattaRealeInOttavi, TuttaLaGrigliaAOgniPrecisione) {
    Esito esito;
    long mancati = 0;
    for (std::uint32_t ottavi = 0; ottavi < 16384 * 8; ++ottavi) {
        const double v = ottavi / 8.0;
        const int significative = CifreMostrate(ottavi);
        for (int cifre = 1; cifre <= 17; ++cifre) {
            const bool accettato = Confronta(esito, v, cifre);
            if (accettato != (significative <= cifre)) ++mancati;
            EXPECT_FALSE(Confronta(esito, std::nextafter(v, 0.0), cifre) && v > 0);
            EXPECT_FALSE(Confronta(esito, std::nextafter(v, HUGE_VAL), cifre));
        }
    }
    EXPECT_EQ(esito.difetti, 0);
    EXPECT_EQ(mancati, 0);
}

// What the formatter leaves to the general conversion: negatives, -0.0, values
// from 16384 on, non-finite values and any bit pattern off the grid.
TEST(FormattaRealeInOttavi, LasciaIlRestoAllaViaGenerale) {
    Esito esito;
    const double rifiutati[] = {-0.0, -0.5, -18.75, 16384.0, 16384.5, 1e300,
                                std::numeric_limits<double>::infinity(),
                                -std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::denorm_min(), 0.1, 13.938, 44.4};
    for (double v : rifiutati)
        for (int cifre = 1; cifre <= 17; ++cifre) EXPECT_FALSE(Confronta(esito, v, cifre)) << v;
    std::mt19937_64 g(8);
    for (int i = 0; i < 1000000; ++i) {
        std::uint64_t bit = g();
        double qualsiasi;
        std::memcpy(&qualsiasi, &bit, sizeof qualsiasi);
        Confronta(esito, qualsiasi, static_cast<int>(1 + g() % 17));
    }
    EXPECT_EQ(esito.difetti, 0);
}

}  // namespace
