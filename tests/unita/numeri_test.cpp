// FormattaReale and FormattaIntero must give exactly snprintf's text: every
// value is compared byte for byte with snprintf itself.
#include "piattaforma/numeri.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cinttypes>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

// The precisions the program prints scores and messages with.
constexpr int kPrecisioniStampa[] = {4, 5, 6};

// Counts the mismatches to report only the first ones: when the conversion
// breaks, millions of identical lines help nobody.
struct Confronto {
    int difetti = 0;
};

void SegnalaDifetto(Confronto& c, const std::string& dettaglio) {
    if (++c.difetti <= 10) ADD_FAILURE() << dettaglio;
}

void ConfrontaReale(Confronto& c, double v, int cifre) {
    char atteso[64];
    const int lunghezza_attesa = std::snprintf(atteso, sizeof atteso, "%.*g", cifre, v);
    // Exactly NUMERI_BUFFER bytes: AddressSanitizer sees a write past the
    // stated limit.
    char buf[NUMERI_BUFFER];
    std::memset(buf, 'x', sizeof buf);
    const int lunghezza = FormattaReale(buf, v, cifre);
    if (lunghezza == lunghezza_attesa && lunghezza < NUMERI_BUFFER &&
        std::memcmp(buf, atteso, static_cast<size_t>(lunghezza) + 1) == 0) {
        return;
    }
    char valore[64];
    std::snprintf(valore, sizeof valore, "%a", v);
    const int mostrabili = (lunghezza >= 0 && lunghezza < NUMERI_BUFFER) ? lunghezza : 0;
    SegnalaDifetto(c, std::string("%.") + std::to_string(cifre) + "g di " + valore +
                          ": atteso \"" + atteso + "\", ottenuto \"" +
                          std::string(buf, static_cast<size_t>(mostrabili)) + "\" (" +
                          std::to_string(lunghezza) + " byte)");
}

void ConfrontaRealeStampa(Confronto& c, double v) {
    for (int cifre : kPrecisioniStampa) ConfrontaReale(c, v, cifre);
}

void ConfrontaIntero(Confronto& c, long long v) {
    char atteso[64];
    const int lunghezza_attesa = std::snprintf(atteso, sizeof atteso, "%lld", v);
    char buf[NUMERI_BUFFER];
    std::memset(buf, 'x', sizeof buf);
    const int lunghezza = FormattaIntero(buf, v);
    if (lunghezza == lunghezza_attesa &&
        std::memcmp(buf, atteso, static_cast<size_t>(lunghezza) + 1) == 0) {
        return;
    }
    SegnalaDifetto(c, std::string("atteso \"") + atteso + "\", ottenuto " +
                          std::to_string(lunghezza) + " byte");
}

// A fixed-seed generator; none of the library's distributions, which may
// differ between implementations: the values stay the same everywhere.
using Generatore = std::mt19937_64;

uint64_t EstraiTra(Generatore& g, uint64_t minimo, uint64_t massimo) {
    return minimo + g() % (massimo - minimo + 1);
}

double EstraiUniforme(Generatore& g, double massimo) {
    return static_cast<double>(g() >> 11) * 0x1p-53 * massimo;
}

double DaBit(uint64_t bit) {
    double v;
    std::memcpy(&v, &bit, sizeof v);
    return v;
}

double DaTesto(const std::string& testo) { return std::strtod(testo.c_str(), nullptr); }

// Marks as a person types them, with two or three decimals: k/100 and k/1000
// are exactly the double that reading that text gives. The behaviour marks
// from 1 to 5 are among them.
std::vector<double> VotiDigitati() {
    std::vector<double> voti;
    for (int k = 100; k <= 2000; ++k) voti.push_back(k / 100.0);
    for (int k = 1000; k <= 20000; ++k) voti.push_back(k / 1000.0);
    return voti;
}

double EstraiVoto(Generatore& g, const std::vector<double>& voti) {
    return voti[EstraiTra(g, 0, voti.size() - 1)];
}

double EstraiParziale(Generatore& g, const std::vector<double>& voti) {
    const double a = EstraiVoto(g, voti);
    const double b = EstraiVoto(g, voti);
    return a + b + EstraiVoto(g, voti);
}

TEST(FormattaReale, VotiEPunteggiCalcolati) {
    Confronto c;
    Generatore g(20240611);
    const std::vector<double> voti = VotiDigitati();
    for (double voto : voti) {
        ConfrontaRealeStampa(c, voto);
        ConfrontaRealeStampa(c, -voto);
    }
    for (int i = 0; i < 60000; ++i) {
        const double parziale = EstraiParziale(g, voti);
        ConfrontaRealeStampa(c, parziale);
        // Total: the partial plus a fifth of the advancement.
        const int avanzamento = static_cast<int>(EstraiTra(g, 1, 20));
        ConfrontaRealeStampa(c, parziale + avanzamento / 5.0);
    }
    for (int avanzamento = 1; avanzamento <= 20; ++avanzamento) {
        for (int i = 0; i < 2000; ++i) {
            ConfrontaRealeStampa(c, EstraiParziale(g, voti) + avanzamento / 5.0);
        }
    }
    // Team averages: sums of 4, 5 or 6 partials divided by their count.
    for (int componenti = 4; componenti <= 6; ++componenti) {
        for (int i = 0; i < 30000; ++i) {
            double somma = 0;
            for (int j = 0; j < componenti; ++j) somma += EstraiParziale(g, voti);
            ConfrontaRealeStampa(c, somma / componenti);
        }
    }
}

TEST(FormattaReale, StatisticheSuiGiocatori) {
    Confronto c;
    Generatore g(77);
    // Percentage shares n*100/N: all for N up to 1000, a sample up to 5000.
    // Unreduced fractions are skipped: the correctly rounded division gives
    // the same double as the reduced fraction.
    for (int totale = 1; totale <= 5000; ++totale) {
        const bool tutte = totale <= 1000;
        for (int n = 1; n <= totale; n += tutte ? 1 : static_cast<int>(EstraiTra(g, 1, 200))) {
            if (tutte && std::gcd(n, totale) != 1) continue;
            ConfrontaRealeStampa(c, n * 100.0 / totale);
        }
    }
    // Averages of advancements (1..20 each): every possible sum for groups of
    // up to 150 players, some sums for groups of up to 100000.
    for (int giocatori = 1; giocatori <= 150; ++giocatori) {
        for (int somma = giocatori; somma <= 20 * giocatori; ++somma) {
            if (std::gcd(somma, giocatori) != 1) continue;
            ConfrontaRealeStampa(c, static_cast<double>(somma) / giocatori);
        }
    }
    for (int i = 0; i < 50000; ++i) {
        const int giocatori = static_cast<int>(EstraiTra(g, 151, 100000));
        const int somma = static_cast<int>(EstraiTra(g, giocatori, 20 * giocatori));
        ConfrontaRealeStampa(c, static_cast<double>(somma) / giocatori);
    }
}

// Around every point where the text changes: the halves between two rounded
// values (d.dd..d5), the 9.99..95 that climbs an order of magnitude, and the
// powers of ten, where %g moves from the fixed form to the one with an
// exponent (below 1e-4 and from 10^cifre up). Every exponent of the doubles
// is tried, with the neighbouring doubles on both sides.
TEST(FormattaReale, BordiDiArrotondamento) {
    Confronto c;
    Generatore g(5);
    for (int cifre = 1; cifre <= 17; ++cifre) {
        for (int esponente = -324; esponente <= 308; ++esponente) {
            const std::string coda = "5e" + std::to_string(esponente);
            std::string medio = std::to_string(EstraiTra(g, 1, 9)) + ".";
            for (int i = 1; i < cifre; ++i) medio += static_cast<char>('0' + EstraiTra(g, 0, 9));
            const std::string bordi[] = {
                "1e" + std::to_string(esponente),
                "9." + std::string(static_cast<size_t>(cifre - 1), '9') + coda,
                medio + coda,
            };
            for (const std::string& bordo : bordi) {
                const double centro = DaTesto(bordo);
                double sotto = centro;
                double sopra = centro;
                ConfrontaReale(c, centro, cifre);
                for (int passo = 0; passo < 3; ++passo) {
                    sotto = std::nextafter(sotto, 0.0);
                    sopra = std::nextafter(sopra, HUGE_VAL);
                    ConfrontaReale(c, sotto, cifre);
                    ConfrontaReale(c, sopra, cifre);
                    ConfrontaReale(c, -sopra, cifre);
                }
            }
        }
    }
}

TEST(FormattaReale, ValoriParticolari) {
    Confronto c;
    const double inf = std::numeric_limits<double>::infinity();
    const double particolari[] = {
        0.0, -0.0, 9.99995, 99999.5, 999995, 9999950, 1e-5, 1e-4, 9.99995e-5, 1e5, 1e6,
        DBL_MIN, DBL_MAX, std::numeric_limits<double>::denorm_min(),
        std::nextafter(DBL_MIN, 0.0), DBL_MIN / 3, 1e-310, DBL_EPSILON,
        // The longest texts: they must fit in NUMERI_BUFFER.
        2.2250738585072014e-308, 1.2345678901234567e-300, 0.00012345678901234567,
        1.2345678901234567e16,
        inf,
        // NaN: plain, negative (as 0.0/0.0 on x86), with a payload, signalling.
        std::numeric_limits<double>::quiet_NaN(), DaBit(0xfff8000000000000u),
        DaBit(0x7ff8000000abcdefu), DaBit(0x7ff0000000000001u), DaBit(0x7ff4000000000000u),
    };
    for (double v : particolari) {
        for (int cifre = 1; cifre <= 17; ++cifre) {
            ConfrontaReale(c, v, cifre);
            ConfrontaReale(c, -v, cifre);
        }
    }
    // The NaN the program really gets from a division by zero.
    volatile double zero = 0.0;
    ConfrontaRealeStampa(c, zero / zero);
}

TEST(FormattaReale, ValoriCasuali) {
    Confronto c;
    Generatore g(1234567);
    // Each value at one of the printing precisions, in turn: in the same time
    // more different values are tried.
    for (int i = 0; i < 1200000; ++i) {
        // Any bit pattern: negatives, denormals, NaNs, infinities; one in four
        // also at any precision.
        const double v = DaBit(g());
        ConfrontaReale(c, v, kPrecisioniStampa[i % 3]);
        if (i % 4 == 0) ConfrontaReale(c, v, static_cast<int>(EstraiTra(g, 1, 17)));
    }
    for (int i = 0; i < 1200000; ++i) {
        ConfrontaReale(c, EstraiUniforme(g, 100.0), kPrecisioniStampa[i % 3]);
    }
    // Denormals on their own: they are rare among random bit patterns.
    for (int i = 0; i < 20000; ++i) {
        ConfrontaRealeStampa(c, DaBit(g() & 0x800fffffffffffffu));
    }
}

TEST(FormattaIntero, ComeLld) {
    Confronto c;
    const long long particolari[] = {
        0, 1, 9, 10, 99, 100, INT32_MAX, INT32_MAX + 1LL, INT32_MIN + 1LL, INT32_MIN,
        INT32_MIN - 1LL, LLONG_MAX, LLONG_MAX - 1, LLONG_MIN + 1, LLONG_MIN,
    };
    for (long long v : particolari) {
        ConfrontaIntero(c, v);
        if (v != LLONG_MIN) ConfrontaIntero(c, -v);
    }
    // Powers of ten and their neighbours: where the number of digits changes.
    for (long long potenza = 1; potenza <= LLONG_MAX / 10; potenza *= 10) {
        for (long long v : {potenza - 1, potenza, potenza + 1}) {
            ConfrontaIntero(c, v);
            ConfrontaIntero(c, -v);
        }
    }
    // Every small one, which the quick digits write, and past their bound.
    for (long long v = -1100000; v <= 1100000; ++v) ConfrontaIntero(c, v);
    // Random ones of every length: the high bits cleared at random.
    Generatore g(99);
    for (int i = 0; i < 200000; ++i) {
        const uint64_t casuale = g();
        const uint64_t bit = casuale >> EstraiTra(g, 0, 63);
        ConfrontaIntero(c, static_cast<long long>(bit));
        ConfrontaIntero(c, static_cast<long long>(bit | (uint64_t{1} << 63)));
    }
}

}  // namespace
