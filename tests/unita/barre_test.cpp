/*
 * Offers made-up rows one at a time to the bar selection and checks which ones it keeps against a
 * plain stable sort of the same rows. Scegli wraps the order of calls: IniziaScelta, one OffriRiga
 * for each row, then ConcludiScelta. Up to MAX_BARRE rows each get a bar; beyond that MAX_BARRE -
 * 1 stay and the others are merged into resto, whose averages MediaDelResto gives weighted by
 * peso.
 */
#include "grafici/barre.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

namespace {
struct Riga {
    std::string etichetta;
    double lunghezza;
    double peso;
    double valori[MAX_SERIE];
};

SceltaBarre Scegli(const std::vector<Riga>& righe) {
    SceltaBarre scelta;
    IniziaScelta(&scelta);
    for (const Riga& r : righe)
        OffriRiga(&scelta, r.etichetta.c_str(), r.lunghezza, r.peso, r.valori, MAX_SERIE);
    ConcludiScelta(&scelta);
    return scelta;
}

// The rows' places, longest first, equal lengths in table order.
std::vector<long> OrdineAtteso(const std::vector<Riga>& righe) {
    std::vector<long> posti(righe.size());
    std::iota(posti.begin(), posti.end(), 0);
    std::stable_sort(posti.begin(), posti.end(),
                     [&](long a, long b) { return righe[a].lunghezza > righe[b].lunghezza; });
    return posti;
}

// Lengths are whole numbers from 1 to 11: 37 leaves 4 when divided by 11, so rows 0, 1, 2, 3 get
// 1, 5, 9, 2. The third value is the same in every row, so its mean must come out as 3.5 whatever
// the weights.
std::vector<Riga> Classi(int quante) {
    std::vector<Riga> righe;
    for (int i = 0; i < quante; ++i) {
        double giocatori = 1 + (i * 37) % 11;  // many ties, in no order
        righe.push_back({"C" + std::to_string(i), giocatori, giocatori, {10.0 + i % 7, 12, 3.5}});
    }
    return righe;
}

TEST(Barre, FewRowsAllKeptLongestFirstTiesInTableOrder) {
    for (int quante : {0, 1, 12, MAX_BARRE}) {
        std::vector<Riga> righe = Classi(quante);
        SceltaBarre scelta = Scegli(righe);
        std::vector<long> atteso = OrdineAtteso(righe);
        ASSERT_EQ(scelta.usate, quante);
        EXPECT_FALSE(HaAltre(&scelta));
        for (int b = 0; b < quante; ++b) {
            EXPECT_EQ(scelta.barre[b].riga, atteso[b]) << quante << " " << b;
            EXPECT_EQ(scelta.barre[b].etichetta, righe[atteso[b]].etichetta);
            EXPECT_EQ(scelta.barre[b].valori[0], righe[atteso[b]].valori[0]);
        }
    }
}

TEST(Barre, ManyRowsKeepTheLongestAndSumTheRest) {
    // One row too many already sends two to the rest, because the rest takes the place of a bar:
    // with MAX_BARRE + 1 rows, righeNelResto is 2.
    for (int quante : {MAX_BARRE + 1, 300, 5000}) {
        std::vector<Riga> righe = Classi(quante);
        SceltaBarre scelta = Scegli(righe);
        std::vector<long> atteso = OrdineAtteso(righe);
        ASSERT_EQ(scelta.usate, MAX_BARRE - 1);
        ASSERT_EQ(scelta.righeNelResto, quante - (MAX_BARRE - 1));
        EXPECT_EQ(scelta.righe, quante);
        for (int b = 0; b < scelta.usate; ++b) EXPECT_EQ(scelta.barre[b].riga, atteso[b]);
        double peso = 0, interpretazione = 0;
        for (std::size_t k = MAX_BARRE - 1; k < atteso.size(); ++k) {
            peso += righe[atteso[k]].peso;
            interpretazione += righe[atteso[k]].peso * righe[atteso[k]].valori[0];
        }
        // Exact equality holds because the weights are small whole numbers, which a double sums
        // without rounding in whatever order they are added.
        EXPECT_EQ(scelta.resto.peso, peso);
        EXPECT_DOUBLE_EQ(MediaDelResto(&scelta, 0), interpretazione / peso);
        EXPECT_DOUBLE_EQ(MediaDelResto(&scelta, 2), 3.5);
    }
}

TEST(Barre, RowsInRisingOrderEndWithTheLastOnes) {
    std::vector<Riga> righe;
    // Each row is longer than all those before it, so once the bars are full every new row has to
    // displace a kept one.
    for (int i = 0; i < 100; ++i) righe.push_back({"S" + std::to_string(i), double(i), 1, {double(i)}});
    SceltaBarre scelta = Scegli(righe);
    for (int b = 0; b < scelta.usate; ++b) EXPECT_EQ(scelta.barre[b].riga, 99 - b);
    // The mean of the teams left out, each weighing 1: rows 0 to 70.
    EXPECT_DOUBLE_EQ(MediaDelResto(&scelta, 0), 35);
}

TEST(Barre, LongLabelCutAtAWholeCharacter) {
    std::string lunga;
    for (int i = 0; i < 100; ++i) lunga += "\xC3\xA8";  // e grave
    SceltaBarre scelta;
    IniziaScelta(&scelta);
    double valore = 1;
    // A single offer already fills barre[0], so the label is read without ConcludiScelta.
    OffriRiga(&scelta, ("x" + lunga).c_str(), 1, 1, &valore, 1);
    std::size_t lunghezza = std::strlen(scelta.barre[0].etichetta);
    EXPECT_LT(lunghezza, static_cast<std::size_t>(LUNG_ETICHETTA));
    EXPECT_EQ(lunghezza % 2, 1u);  // "x" and whole two-byte letters
    EXPECT_EQ(std::string(scelta.barre[0].etichetta), ("x" + lunga).substr(0, lunghezza));
}
}  // namespace
