// FormattaReale's short way must give snprintf("%.*g")'s text for every value
// it takes, and take the scores the rankings print.
#include "piattaforma/reale_ordinario.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "confronto_reali.h"
#include "piattaforma/numeri.h"

namespace {

using Conteggio = EsitoConfronti;

bool Confronta(Conteggio& c, double v, int cifre) {
    return ConfrontaConPrintf(FormattaRealeOrdinario, c, v, cifre, false);
}

void ConfrontaOgniPrecisione(Conteggio& c, double v) {
    for (int cifre = 1; cifre <= 17; ++cifre) {
        Confronta(c, v, cifre);
        Confronta(c, -v, cifre);
    }
}

using Generatore = std::mt19937_64;

std::uint64_t EstraiTra(Generatore& g, std::uint64_t minimo, std::uint64_t massimo) {
    return minimo + g() % (massimo - minimo + 1);
}

// Marks lie on the grid of quarters and twentieths; partials, totals and team
// averages are their sums and quotients. With 4 and 5 digits, those of the
// field table, the short way must take them all.
TEST(FormattaRealeOrdinario, GrigliaDeiVotiESueMedie) {
    Conteggio c;
    long rifiutati = 0;
    auto ConfrontaPunteggio = [&](double v) {
        for (int cifre = 1; cifre <= 15; ++cifre) {
            for (double x : {v, -v}) {
                const bool accettato = Confronta(c, x, cifre);
                if (!accettato && (cifre == 4 || cifre == 5) && std::fabs(x) < 1000) ++rifiutati;
            }
        }
    };
    for (int k = 0; k <= 4000; ++k) {
        ConfrontaPunteggio(k / 4.0);
        ConfrontaPunteggio(k / 20.0);
        ConfrontaPunteggio(k / 100.0);
        ConfrontaPunteggio(k / 1000.0);
    }
    Generatore g(17);
    for (int i = 0; i < 40000; ++i) {
        const double griglia = EstraiTra(g, 0, 1) ? 4.0 : 20.0;
        double somma = 0;
        const int componenti = static_cast<int>(EstraiTra(g, 1, 7));
        for (int j = 0; j < componenti; ++j)
            somma += static_cast<double>(EstraiTra(g, 0, 400)) / griglia +
                     static_cast<double>(EstraiTra(g, 0, 400)) / griglia +
                     static_cast<double>(EstraiTra(g, 0, 100)) / griglia;
        ConfrontaPunteggio(somma);
        ConfrontaPunteggio(somma / componenti);
        ConfrontaPunteggio(somma + static_cast<double>(EstraiTra(g, 1, 20)) / 5.0);
    }
    EXPECT_EQ(c.difetti, 0);
    EXPECT_EQ(rifiutati, 0);
}

// Around every half between two neighbouring texts, every power of ten and
// the 9.99..95 that adds a digit, for every exponent of the form without an
// exponent and every precision: the value written in decimal and its three
// neighbours on each side.
TEST(FormattaRealeOrdinario, BordiDiArrotondamento) {
    Conteggio c;
    Generatore g(3);
    for (int cifre = 1; cifre <= 17; ++cifre) {
        for (int esponente = -6; esponente <= 16; ++esponente) {
            for (int prova = 0; prova < 40; ++prova) {
                std::string medio = std::to_string(EstraiTra(g, 1, 9)) + ".";
                for (int i = 1; i < cifre; ++i) medio += static_cast<char>('0' + EstraiTra(g, 0, 9));
                const std::string coda = "5e" + std::to_string(esponente);
                const std::string bordi[] = {
                    medio + coda,
                    "1e" + std::to_string(esponente),
                    "9." + std::string(static_cast<std::size_t>(cifre - 1), '9') + coda,
                };
                for (const std::string& bordo : bordi) {
                    double sotto = std::strtod(bordo.c_str(), nullptr);
                    double sopra = sotto;
                    ConfrontaOgniPrecisione(c, sotto);
                    for (int passo = 0; passo < 3; ++passo) {
                        sotto = std::nextafter(sotto, 0.0);
                        sopra = std::nextafter(sopra, HUGE_VAL);
                        ConfrontaOgniPrecisione(c, sotto);
                        ConfrontaOgniPrecisione(c, sopra);
                    }
                }
            }
        }
    }
    EXPECT_EQ(c.difetti, 0);
    EXPECT_GT(c.accettati, 0);
}

// Exact halves, where rounding to even matters: binary fractions of few
// digits (n / 2^k), as team averages are, at every precision.
TEST(FormattaRealeOrdinario, MetaEsatte) {
    Conteggio c;
    Generatore g(11);
    for (int i = 0; i < 150000; ++i) {
        const int bitFrazione = static_cast<int>(EstraiTra(g, 1, 30));
        const std::uint64_t numeratore = g() >> EstraiTra(g, 11, 63);
        const double v = std::ldexp(static_cast<double>(numeratore), -bitFrazione);
        Confronta(c, v, static_cast<int>(EstraiTra(g, 1, 15)));
        Confronta(c, -v, static_cast<int>(EstraiTra(g, 1, 15)));
    }
    EXPECT_EQ(c.difetti, 0);
    EXPECT_GT(c.accettati, 100000);
}

// Any doubles: uniform by order of magnitude between 1e-6 and 1e17, and any
// bit patterns (NaNs, infinities, denormals, which the short way must refuse
// or write right).
TEST(FormattaRealeOrdinario, ValoriCasuali) {
    Conteggio c;
    Generatore g(2026);
    for (int i = 0; i < 1500000; ++i) {
        const double esponente = static_cast<double>(g() >> 11) * 0x1p-53 * 23.0 - 6.0;
        Confronta(c, std::pow(10.0, esponente), static_cast<int>(EstraiTra(g, 1, 17)));
        std::uint64_t bit = g();
        double qualsiasi;
        std::memcpy(&qualsiasi, &bit, sizeof qualsiasi);
        Confronta(c, qualsiasi, static_cast<int>(EstraiTra(g, 1, 17)));
    }
    EXPECT_EQ(c.difetti, 0);
    EXPECT_GT(c.accettati, 500000);
}

}  // namespace
