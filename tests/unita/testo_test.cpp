#include "torneo/testo.h"

#include <gtest/gtest.h>

namespace {
int Segno(int x) { return (x > 0) - (x < 0); }

TEST(ConfrontaSenzaMaiuscole, FoldsOnlyAsciiLettersAndPutsPrefixesFirst) {
    struct Caso {
        const char* primo;
        const char* secondo;
        int segno;
    };
    const Caso casi[] = {
        {"rossi", "ROSSI", 0},
        {"Ross", "Rossi", -1},
        {"Rossi", "Ross", 1},
        {"O'Neil", "ONeil", -1},        // an apostrophe lies below the letters
        {"Zeta", "\xC8lla", -1},         // bytes from 128 up come after ASCII
        {"\xE8", "\xC8", 1},             // and are not folded
        {"[", "a", 1},                   // 'a' folds to 'A', below '['
        {"", "", 0},
        {"", "a", -1},
        {"NASCONDI", "nascondi", 0},
    };
    for (const Caso& caso : casi)
        EXPECT_EQ(Segno(ConfrontaSenzaMaiuscole(caso.primo, caso.secondo)), caso.segno)
            << caso.primo << " ~ " << caso.secondo;
}

TEST(TestoInPlace, UnderscoresAndCapitals) {
    char classe[] = "cavaliere_nero \xe8_x";
    TogliSottolineature(classe);
    RendiMaiuscolo(classe);
    EXPECT_STREQ(classe, "CAVALIERE NERO \xe8 X");
}
}  // namespace
