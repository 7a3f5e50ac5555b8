/*
 * Checks the arithmetic of the circuit's points, which are kept as whole hundredths, so 100 stands
 * for 1.00. The first two tests put a weight and a block of places p to q, shared by tied entries,
 * through the position formula and through the table. The third covers the way in and out of text:
 * parsing, printing and counting digits.
 */
#include "circuito/punti.h"

#include <gtest/gtest.h>

#include <vector>

TEST(CircuitoPunti, PerPosizione) {
    struct Caso {
        Centesimi peso;
        std::int64_t n, p, q;
        Centesimi atteso;
    };
    // Points are 100 x (n + 1 - mean place) / n x weight. Places 4-6 of 8 have mean place 5, so
    // 100 x 4/8 = 50.00, stored as 5000.
    const Caso casi[] = {
        {100, 1, 1, 1, 10000},    // alone: the winner's 100
        {100, 37, 1, 1, 10000},   // first of 37
        {100, 37, 2, 2, 9730},    // 100 x 36/37 = 97.297...
        {100, 37, 37, 37, 270},   // last: 100/37 = 2.7027...
        {100, 8, 4, 6, 5000},     // places 4-6 of 8: mean place 5, 100 x 4/8
        {200, 8, 1, 1, 20000},    // weight 2
        {150, 8, 2, 2, 13125},    // weight 1.5: 150 x 7/8 = 131.25
        {100, 3, 2, 2, 6667},     // 66.666...
        {100, 3, 3, 3, 3333},     // 33.333...
        {1, 8, 1, 1, 100},        // weight 0.01: one point
        {100, 400, 2, 3, 9963},   // 100 x 398.5/400 = 99.625: the half rounds up
    };
    for (const Caso& c : casi)
        EXPECT_EQ(PuntiPosizione(c.peso, c.n, c.p, c.q), c.atteso) << c.peso << " " << c.n << " " << c.p << "-" << c.q;
}

TEST(CircuitoPunti, PerTabella) {
    const std::vector<Centesimi> tabella = {2500, 1800, 1500, 1200};
    struct Caso {
        Centesimi peso;
        std::int64_t p, q;
        Centesimi atteso;
    };
    // The table values of places p to q are averaged, with 0 for places past the end, then
    // multiplied by the weight: 4-6 at weight 0.5 gives (12 + 0 + 0) / 3 x 0.5 = 2.00, stored as
    // 200.
    const Caso casi[] = {
        {100, 1, 1, 2500},
        {100, 4, 4, 1200},
        {100, 5, 5, 0},      // past the end
        {100, 4, 6, 400},    // a block past the end: (12 + 0 + 0) / 3
        {100, 1, 2, 2150},   // shared 1-2
        {150, 2, 2, 2700},
        {100, 3, 5, 900},    // (15 + 12 + 0) / 3
        {50, 4, 6, 200},
        {100, 2, 4, 1500},   // (18 + 15 + 12) / 3
    };
    for (const Caso& c : casi) EXPECT_EQ(PuntiTabella(c.peso, tabella, c.p, c.q), c.atteso) << c.p << "-" << c.q;
    // halves away from zero: 0.01 x 0.5 / ... = 0.005 rounds to 0.01
    EXPECT_EQ(PuntiTabella(50, {1}, 1, 1), 1);
    EXPECT_EQ(PuntiTabella(100, {1, 0}, 1, 2), 1);  // 0.005
    EXPECT_EQ(PuntiTabella(100, {1, 0, 0}, 1, 3), 0);  // 0.0033
}

TEST(CircuitoPunti, NumeriLettiEScritti) {
    struct Caso {
        const char* parola;
        int valido;
        Centesimi valore;
    };
    const Caso casi[] = {
        {"1", 1, 100},     {"1.5", 1, 150}, {"1,5", 1, 150}, {"0.01", 1, 1}, {"100", 1, 10000},
        {"100.01", 0, 0},  {"1.234", 0, 0}, {"1.", 0, 0},    {".5", 0, 0},   {"-1", 0, 0},
        {"1e2", 0, 0},     {"", 0, 0},      {"12a", 0, 0},   {"99.99", 1, 9999},
    };
    for (const Caso& c : casi) {
        Centesimi v = -7;
        // The limit is in whole units and is itself allowed: "100" passes and "100.01" does not.
        EXPECT_EQ(LeggiCentesimi(c.parola, 100, &v), c.valido) << c.parola;
        if (c.valido) {
            EXPECT_EQ(v, c.valore) << c.parola;
        }
    }
    EXPECT_EQ(TestoCentesimi(10000), "100");
    EXPECT_EQ(TestoCentesimi(4550), "45.5");
    EXPECT_EQ(TestoCentesimi(3333), "33.33");
    EXPECT_EQ(TestoCentesimi(5), "0.05");
    EXPECT_EQ(TestoCentesimi(0), "0");
    EXPECT_EQ(TestoCentesimi(4550, ','), "45,5");
    // The count is of digits as printed, leading zeros included: 5 prints as 0.05 and counts 3.
    EXPECT_EQ(CifreCentesimi(10000), 3);
    EXPECT_EQ(CifreCentesimi(4550), 3);
    EXPECT_EQ(CifreCentesimi(3333), 4);
    EXPECT_EQ(CifreCentesimi(5), 3);
}
