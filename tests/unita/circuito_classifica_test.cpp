#include "circuito/classifica.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {
constexpr Centesimi X = NON_GIOCATA;

// Competitors "a", "b", ... with these points, one row each.
Registro Elenco(const std::vector<std::vector<Centesimi>>& punti) {
    Registro elenco;
    for (std::size_t i = 0; i < punti.size(); ++i) {
        TrovaConcorrente(&elenco, std::string(1, static_cast<char>('a' + i)), "", static_cast<int>(punti[i].size()));
        std::copy(punti[i].begin(), punti[i].end(), PuntiDi(&elenco, i));
    }
    return elenco;
}

// "chi:posizione:passo" for every row, in order.
std::string Righe(const Registro& elenco, const Regole& regole, int considerate) {
    std::string testo;
    for (const RigaCircuito& r : ClassificaCircuito(elenco, regole, considerate)) {
        testo += std::string(CognomePiegato(elenco, elenco.elenco[r.chi])) + ":" + std::to_string(r.posizione) + ":" +
                 std::to_string(r.passo);
        if (r.passo == PASSO_TAPPA) testo += "@" + std::to_string(r.tappaPasso);
        testo += " ";
    }
    return testo;
}
}  // namespace

TEST(CircuitoClassifica, RisultatiContati) {
    // MIGLIORI 2: equal lowest values, the earliest is dropped
    const auto e = Elenco({{50, 70, 50}, {30, X, X}});
    const Regole r{2, 500, 1, 3};
    const auto righe = ClassificaCircuito(e, r, 3);
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_EQ(righe[0].contata, (std::vector<char>{0, 1, 1}));
    EXPECT_EQ(righe[0].totale, 70 + 50 + 3 * 500);  // the bonus is never dropped
    EXPECT_EQ(righe[0].bonus, 1500);
    EXPECT_EQ(righe[1].contata, (std::vector<char>{1, 0, 0}));  // fewer events than MIGLIORI
    EXPECT_EQ(righe[1].totale, 30 + 500);
    EXPECT_EQ(righe[1].tappe, 1);
}

TEST(CircuitoClassifica, Spareggi) {
    struct Caso {
        const char* titolo;
        std::vector<std::vector<Centesimi>> punti;
        Regole regole;
        const char* atteso;
    };
    const Caso casi[] = {
        {"total", {{10, 20}, {40, X}}, {0, 0, 1, 2}, "b:1:3 a:2:0 "},
        // 60 = 50 + 10 against 30 + 30: the best counted result decides
        {"count-back", {{30, 30}, {50, 10}}, {0, 0, 1, 2}, "b:1:3 a:2:1 "},
        // both 40+20 counted, b's last event dropped but still compared
        {"last event, dropped", {{40, 20, 10}, {20, 40, 20}}, {2, 0, 1, 3}, "b:1:3 a:2:2@2 "},
        // an absence counts 0 in the last-event step
        {"absence", {{30, X}, {X, 30}}, {0, 0, 1, 2}, "b:1:3 a:2:2@1 "},
        // all equal: the same place, by name; the next place skips
        {"shared", {{30, 10}, {30, 10}, {5, 5}}, {0, 0, 1, 2}, "a:1:3 b:1:3 c:3:0 "},
        // MINIMO 2 without more events planned: one event is not enough
        {"minimo", {{100, X}, {10, 10}}, {0, 0, 2, 2}, "b:1:3 a:0:3 "},
        // with one more planned, the one who played one can still reach it
        {"minimo previste", {{100, X}, {10, 10}}, {0, 0, 2, 3}, "a:1:3 b:2:0 "},
    };
    for (const Caso& c : casi) EXPECT_EQ(Righe(Elenco(c.punti), c.regole, 2 + (c.punti[0].size() == 3)), c.atteso) << c.titolo;
}

TEST(CircuitoClassifica, PrimaDellUltimaTappa) {
    const auto e = Elenco({{10, 50}, {20, X}, {X, 5}});
    const Regole r{0, 0, 1, 2};
    const auto prima = PostiPerConcorrente(ClassificaCircuito(e, r, 1), e.elenco.size());
    EXPECT_EQ(prima, (std::vector<int>{2, 1, 0}));
}

TEST(CircuitoClassifica, TotaleEventoPerEvento) {
    // MIGLIORI 2 and 5 a played event: after one event 50 + 5, after two
    // 120 + 10, after three the 30 is dropped and the bonus still counts
    const Registro c = Elenco({{5000, 7000, 3000, NON_GIOCATA}});
    const Regole r{2, 500, 1, 4};
    const Centesimi attesi[] = {0, 5500, 13000, 13500, 13500};
    for (int t = 0; t <= 4; ++t) EXPECT_EQ(TotaleDopo(c, 0, r, t), attesi[t]) << t;
}
