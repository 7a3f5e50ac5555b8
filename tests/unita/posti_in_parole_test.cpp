/*
 * Compares the Italian ordinals that OrdinaleInParole writes into a buffer of LUNG_ORDINALE
 * characters with their exact spelling. One test goes through the joins between parts of a number,
 * the other through a long ordinal and the places written in digits.
 */
#include "stampa/posti_in_parole.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
struct Caso {
    std::int32_t posto;
    const char* parole;
};

TEST(PostiInParole, OrdinaliDiOgniForma) {
    // The cases sit where spelling changes: "venti" loses its vowel in "ventesimo", "tre" and
    // "sei" keep theirs in "ventitreesimo" and "ventiseiesimo", and 2000 is "duemillesimo" but
    // 2001 "duemilaunesimo".
    const Caso casi[] = {
        {1, "primo"},          {2, "secondo"},          {3, "terzo"},
        {10, "decimo"},        {11, "undicesimo"},      {17, "diciassettesimo"},
        {20, "ventesimo"},     {21, "ventunesimo"},     {23, "ventitreesimo"},
        {26, "ventiseiesimo"}, {28, "ventottesimo"},    {33, "trentatreesimo"},
        {99, "novantanovesimo"}, {100, "centesimo"},    {101, "centunesimo"},
        {108, "centottesimo"}, {148, "centoquarantottesimo"}, {180, "centottantesimo"},
        {200, "duecentesimo"}, {999, "novecentonovantanovesimo"}, {1000, "millesimo"},
        {1001, "milleunesimo"}, {1008, "milleottesimo"}, {2000, "duemillesimo"},
        {2001, "duemilaunesimo"}, {2003, "duemilatreesimo"}, {21000, "ventunomillesimo"},
        {1000000, "milionesimo"}, {1000001, "unmilioneunesimo"}, {3000000, "tremilionesimo"},
    };
    for (const Caso& caso : casi) {
        char testo[LUNG_ORDINALE];
        OrdinaleInParole(caso.posto, testo);
        EXPECT_STREQ(testo, caso.parole) << caso.posto;
    }
}

TEST(PostiInParole, OgniPostoStaNelloSpazio) {
    char testo[LUNG_ORDINALE];
    OrdinaleInParole(777777777, testo);
    // Strictly less, to leave room for the '\0': this ordinal has 84 letters.
    EXPECT_LT(std::strlen(testo), LUNG_ORDINALE);
    EXPECT_STREQ(testo, "settecentosettantasettemilionisettecentosettantasettemilasettecentosettantasettesimo");
    // Zero and two thousand million come out as plain digits.
    OrdinaleInParole(0, testo);
    EXPECT_STREQ(testo, "0");
    OrdinaleInParole(2000000000, testo);
    EXPECT_STREQ(testo, "2000000000");
}
}  // namespace
