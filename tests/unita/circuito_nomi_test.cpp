#include "circuito/piega.h"
#include "circuito/somiglianze.h"

#include <gtest/gtest.h>

TEST(CircuitoNomi, Piegatura) {
    struct Caso {
        const char* testo;
        const char* piegato;
    };
    const Caso casi[] = {
        {"Nicol\xC3\xB2", "nicolo"},    // UTF-8
        {"Nicolo'", "nicolo"},
        {"NICOLO'", "nicolo"},
        {"Nicol\xF2", "nicolo"},         // Windows-1252
        {"D'Angelo", "dangelo"},
        {"D\xE2\x80\x99" "Angelo", "dangelo"},  // a typographic apostrophe
        {"D\x92" "Angelo", "dangelo"},          // the same in Windows-1252
        {"De_Luca", "de luca"},
        {"  De   Luca ", "de luca"},
        {"\xC3\x85sa \xC5\x81ukasz", "asa lukasz"},
        {"Stra\xC3\x9F" "e", "strasse"},
        {"M\xC3\xBCller", "muller"},
        {"\xE6\x9D\x8E", "\xE6\x9D\x8E"},  // a letter with no plain form stays
    };
    for (const Caso& c : casi) EXPECT_EQ(PiegaNome(c.testo), c.piegato) << c.testo;
}

TEST(CircuitoNomi, Vicini) {
    struct Caso {
        const char *cognome1, *nome1, *cognome2, *nome2;
        int vicini;
    };
    const Caso casi[] = {
        {"rossi", "mario", "rosi", "mario", 1},          // one letter
        {"bianchini", "luca", "bianchi", "luca", 1},     // two letters
        {"bianchini", "luca", "bianco", "luca", 0},      // three
        {"neri", "paolo", "nero", "paolo", 1},           // short: one letter
        {"neri", "paolo", "nora", "paolo", 0},           // short: two letters are too many
        {"rossi", "giulia", "rossi", "g.", 1},           // the initial
        {"rossi", "anna", "rossi", "anna maria", 1},     // the first word
        {"rossi", "mario", "rossi", "maria", 1},         // first names at distance 1
        {"rossi", "mario", "rossi", "luca", 0},
        {"mario", "rossi", "rossi", "mario", 1},         // swapped
        {"de luca", "anna", "deluca", "anna", 1},        // spaces
        {"rossi", "mario", "verdi", "mario", 0},
        {"rossi", "mario", "bianchi", "luca", 0},
        {"rossi", "mario", "rossi", "mario", 0},         // the same is no near match
    };
    for (const Caso& c : casi)
        EXPECT_EQ(NomiVicini(c.cognome1, c.nome1, c.cognome2, c.nome2), c.vicini)
            << c.cognome1 << " " << c.nome1 << " / " << c.cognome2 << " " << c.nome2;
    EXPECT_EQ(DistanzaModifica("kitten", "sitting", 5), 3);
    EXPECT_EQ(DistanzaModifica("kitten", "sitting", 2), 3);
    EXPECT_EQ(DistanzaModifica("", "abc", 5), 3);
}
