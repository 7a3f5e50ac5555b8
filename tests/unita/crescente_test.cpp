// The one growable array: it keeps every element as its room doubles, takes
// each room through the program's allocator, and stays as it was when the
// heap refuses more.
#include "piattaforma/crescente.h"

#include <gtest/gtest.h>

#include <string>

namespace {
struct Coppia {
    long numero;
    char lettera;
};

TEST(Crescente, TheRoomDoublesFromTheFirstAndKeepsEveryElement) {
    Crescente<Coppia> schiera{};
    std::size_t capienze[] = {0, 0, 0, 0};
    for (long i = 0; i < 1000; ++i) {
        Coppia* nuova = NuovoElemento(&schiera, 64);
        ASSERT_NE(nuova, nullptr);
        *nuova = Coppia{i, static_cast<char>('a' + i % 26)};
        if (i == 0) capienze[0] = schiera.capienza;
        if (i == 64) capienze[1] = schiera.capienza;
        if (i == 128) capienze[2] = schiera.capienza;
    }
    capienze[3] = schiera.capienza;
    EXPECT_EQ(capienze[0], 64u);
    EXPECT_EQ(capienze[1], 128u);
    EXPECT_EQ(capienze[2], 256u);
    EXPECT_EQ(capienze[3], 1024u);
    ASSERT_EQ(schiera.quanti, 1000u);
    for (long i = 0; i < 1000; ++i) {
        EXPECT_EQ(schiera.elementi[i].numero, i);
        EXPECT_EQ(schiera.elementi[i].lettera, 'a' + i % 26);
    }
    // Room asked for many at once: doubled until they fit.
    ASSERT_TRUE(FaiPosto(&schiera, 5000, 64));
    EXPECT_EQ(schiera.capienza, 8192u);
    EXPECT_EQ(schiera.elementi[999].numero, 999);
    LiberaCrescente(&schiera);
    EXPECT_EQ(schiera.elementi, nullptr);
    EXPECT_EQ(schiera.quanti, 0u);
    EXPECT_EQ(schiera.capienza, 0u);
}

TEST(Crescente, ARefusedGrowthLeavesTheArrayAsItWas) {
    Crescente<char> testi{};
    ImpostaFallimentoAllocazioni(1, false);
    EXPECT_EQ(NuovoElemento(&testi, 4), nullptr);
    EXPECT_EQ(testi.elementi, nullptr);
    EXPECT_EQ(testi.capienza, 0u);
    for (char c : {'a', 'b', 'c', 'd'}) *NuovoElemento(&testi, 4) = c;
    char* prima = testi.elementi;
    // The next allocation attempted is the growth: refused.
    ImpostaFallimentoAllocazioni(1, false);
    EXPECT_EQ(NuovoElemento(&testi, 4), nullptr);
    EXPECT_EQ(AllocazioniTentate(), 1);
    ImpostaFallimentoAllocazioni(0, false);
    EXPECT_EQ(testi.elementi, prima);
    EXPECT_EQ(testi.quanti, 4u);
    EXPECT_EQ(testi.capienza, 4u);
    EXPECT_EQ(std::string(testi.elementi, 4), "abcd");
    ASSERT_NE(NuovoElemento(&testi, 4), nullptr);
    EXPECT_EQ(testi.capienza, 8u);
    EXPECT_EQ(std::string(testi.elementi, 4), "abcd");
    LiberaCrescente(&testi);
}
}  // namespace
