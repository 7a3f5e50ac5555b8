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

// Every byte against the plain rule: an underscore is a space, and in a class
// a to z are capitals; nothing else changes, bytes from 128 up included.
TEST(ParoleTenute, NamesLoseUnderscoresAndClassesAreCapitals) {
    for (int c = 0; c < 256; ++c) {
        const char byte = static_cast<char>(c);
        const char nome = byte == '_' ? ' ' : byte;
        EXPECT_EQ(static_cast<char>(PAROLA_NOME.byte[c]), nome) << c;
        EXPECT_EQ(static_cast<char>(PAROLA_CLASSE.byte[c]), Maiuscola(nome)) << c;
    }
}

TEST(ParoleTenute, AWordIsMappedAsItIsScanned) {
    const char* cursore = "  cavaliere_nero\xe8_x ultimo";
    char classe[21];
    int lunghezza = -1;
    ASSERT_EQ(ScandisciParolaCome(&cursore, classe, 20, PAROLA_CLASSE, &lunghezza), 1);
    EXPECT_STREQ(classe, "CAVALIERE NERO\xe8 X");
    EXPECT_EQ(lunghezza, 17);
    EXPECT_STREQ(cursore, " ultimo");
}
}  // namespace
