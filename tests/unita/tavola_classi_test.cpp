// The class table shared by the printers and the check: classes equal
// ignoring case share a slot, a growing table keeps every value as it grows
// and stays as it was when the heap runs out, a fixed one says when it is full.
#include "torneo/tavola_classi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "piattaforma/memoria.h"

namespace {
TEST(TavolaClassi, ClassesEqualIgnoringCaseShareOneSlot) {
    struct Caso {
        const char* prima;
        const char* seconda;
        bool stessa;
    };
    const Caso casi[] = {
        {"GUERRIERO", "GUERRIERO", true}, {"Guerriero", "GUERRIERO", true}, {"mago nero", "MAGO NERO", true},
        {"MAGO", "MAGA", false},          {"MAGO", "MAGO ", false},         {"ÈLFO", "èLFO", false},
        {"MAGO_NERO", "MAGO NERO", false}, {"", "", true},
    };
    for (const Caso& caso : casi) {
        TavolaClassi tavola;
        ASSERT_TRUE(CreaTavolaClassi(&tavola));
        int uno = 1;
        *ValoreDiClasse(&tavola, caso.prima) = &uno;
        void** seconda = ValoreDiClasse(&tavola, caso.seconda);
        ASSERT_NE(seconda, nullptr);
        EXPECT_EQ(*seconda == &uno, caso.stessa) << caso.prima << " / " << caso.seconda;
        EXPECT_EQ(tavola.occupati, caso.stessa ? 1u : 2u) << caso.prima << " / " << caso.seconda;
        if (caso.stessa) {
            EXPECT_EQ(ImprontaClasse(caso.prima), ImprontaClasse(caso.seconda));
        }
        LiberaTavolaClassi(&tavola);
    }
}

TEST(TavolaClassi, TheFastPrintOfCapitalsIsThePrint) {
    for (const char* classe : {"", "GUERRIERO", "MAGO NERO", "ÈLFO 2"})
        EXPECT_EQ(ImprontaMaiuscole(classe), ImprontaClasse(classe)) << classe;
    EXPECT_NE(ImprontaClasse(""), 0u);
}

// Ten thousand classes: the table doubles many times; every class keeps its
// value, and a growth the heap refuses leaves the table as it was.
TEST(TavolaClassi, GrowingKeepsEveryValueAndAFailedGrowthChangesNothing) {
    std::vector<std::string> classi;
    for (int i = 0; i < 10000; ++i) classi.push_back("Classe " + std::to_string(i));
    TavolaClassi tavola;
    ASSERT_TRUE(CreaTavolaClassi(&tavola));
    for (std::size_t i = 0; i < classi.size(); ++i) {
        void** valore = ValoreDiClasse(&tavola, classi[i].c_str());
        ASSERT_NE(valore, nullptr);
        ASSERT_EQ(*valore, nullptr);
        *valore = &classi[i];
    }
    EXPECT_EQ(tavola.occupati, classi.size());
    for (std::size_t i = 0; i < classi.size(); ++i) {
        std::string maiuscola = "CLASSE " + std::to_string(i);
        EXPECT_EQ(*ValoreDiClasse(&tavola, maiuscola.c_str()), &classi[i]) << maiuscola;
    }
    // Filled to the brim, so that the next new class needs twice the room.
    std::vector<std::string> altre;
    const std::size_t restano = tavola.capacita / 2 - tavola.occupati;
    for (std::size_t i = 0; i < restano; ++i) altre.push_back("Altra " + std::to_string(i));
    for (const std::string& altra : altre) ASSERT_NE(ValoreDiClasse(&tavola, altra.c_str()), nullptr);
    const TavolaClassi prima = tavola;
    ImpostaFallimentoAllocazioni(1, false);
    EXPECT_EQ(ValoreDiClasse(&tavola, "Nuova"), nullptr);
    ImpostaFallimentoAllocazioni(0, false);
    EXPECT_EQ(tavola.posti, prima.posti);
    EXPECT_EQ(tavola.capacita, prima.capacita);
    EXPECT_EQ(tavola.occupati, prima.occupati);
    EXPECT_EQ(*ValoreDiClasse(&tavola, "classe 17"), &classi[17]);
    EXPECT_NE(ValoreDiClasse(&tavola, "Nuova"), nullptr);
    LiberaTavolaClassi(&tavola);
}

// Over the caller's slots: half of them hold classes, the next new class
// finds no room, a class already held is still found.
TEST(TavolaClassi, AFixedTableHoldsHalfItsSlots) {
    PostoClasse posti[8] = {};
    TavolaClassi tavola;
    TavolaClassiFissa(&tavola, posti, 8);
    const char* classi[] = {"A", "B", "C", "D", "E"};
    for (int i = 0; i < 4; ++i) {
        PostoClasse* posto = PostoDiClasse(&tavola, ImprontaClasse(classi[i]), classi[i]);
        ASSERT_NE(posto, nullptr) << classi[i];
        posto->valore = &classi[i];
    }
    EXPECT_EQ(PostoDiClasse(&tavola, ImprontaClasse("E"), "E"), nullptr);
    EXPECT_EQ(tavola.occupati, 4u);
    PostoClasse* c = PostoDiClasse(&tavola, ImprontaClasse("c"), "c");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->valore, &classi[2]);
    LiberaTavolaClassi(&tavola);
}
}  // namespace
