/*
 * Checks the scanners that take a real number, an integer or a word from the front of a text. Each
 * receives the address of a cursor, returns 1 and leaves the cursor just after what it read, or
 * returns 0 when nothing fits. Calls can therefore follow one another along the same line, as the
 * word tests do. The number tests run through tables giving the text, the result, the value and
 * what remains.
 */
#include "piattaforma/scansione.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {
// When letto is 0 the value and the rest are not compared, which is why resto may be null there.
struct CasoReale {
    const char* testo;
    int letto;
    double valore;
    const char* resto;  // what the next field starts from
};

TEST(ScandisciReale, AcceptsOnlyPlainDecimalNumbers) {
    // The longest beginning that forms a number is taken. Blanks before it are skipped but those
    // after it stay, so the second case leaves the blank in front of MAGO. Digits may be missing
    // on one side of the point, not on both.
    const CasoReale casi[] = {
        {"15", 1, 15, ""},
        {"  12.5 MAGO", 1, 12.5, " MAGO"},
        {"-3", 1, -3, ""},
        {"+4.", 1, 4, ""},
        {".5", 1, 0.5, ""},
        {"1e1", 1, 10, ""},
        {"1.5E-1x", 1, 0.15, "x"},
        {"2e", 1, 2, "e"},      // an exponent needs digits
        {"2e+", 1, 2, "e+"},
        {"12,5", 1, 12, ",5"},  // a comma is no decimal separator
        {",5", 0, 0, nullptr},
        {".", 0, 0, nullptr},
        {"-", 0, 0, nullptr},
        {"+.e1", 0, 0, nullptr},
        {"nan", 0, 0, nullptr},
        {"inf", 0, 0, nullptr},
        {"-infinity", 0, 0, nullptr},
        {"NAN(1)", 0, 0, nullptr},
        {"0x10", 1, 0, "x10"},  // hexadecimal is read as 0 followed by a word
        {"", 0, 0, nullptr},
        {" \t\n", 0, 0, nullptr},
    };
    for (const CasoReale& caso : casi) {
        const char* cursore = caso.testo;
        double valore = -1;
        ASSERT_EQ(ScandisciReale(&cursore, &valore), caso.letto) << caso.testo;
        if (!caso.letto) continue;
        // The equality is exact: 1.5E-1 has to give the very double that the literal 0.15 gives.
        EXPECT_EQ(valore, caso.valore) << caso.testo;
        EXPECT_STREQ(cursore, caso.resto) << caso.testo;
    }
}

TEST(ScandisciReale, ConvertsLikeTheCompilerDoes) {
    const char* cursore = "0.1";
    double valore = 0;
    ASSERT_EQ(ScandisciReale(&cursore, &valore), 1);
    EXPECT_EQ(valore, 0.1);
    cursore = "1e999";
    // A number too large still counts as read, so a caller that needs a finite value has to test
    // for infinity itself.
    ASSERT_EQ(ScandisciReale(&cursore, &valore), 1);
    EXPECT_TRUE(std::isinf(valore));  // out of every range, and said so
}

// Up to 15 significant digits a number is converted without the C library,
// beyond them with it: both sides of that edge read as their values.
TEST(ScandisciReale, FifteenDigitsAndMoreReadAsTheirValues) {
    // Leading zeros count among the digits: the fourth text has one before the point and 14 after
    // it, and is worth 1 divided by 10 to the 14th.
    const char* testi[] = {
        "3.00000000000000",      // 15 digits
        "12.5000000000000",      // 15
        "999999999999999",       // 15, no decimals
        "0.00000000000001",      // 15, the smallest power the quick way divides by
        "12.5000000000000001",   // 18
        "3.000000000000000",     // 16
        "19.9999999999999999",   // 18, rounds to 20
        "1.23456789012345678",   // 18
    };
    for (const char* testo : testi) {
        const char* cursore = testo;
        double valore = -1;
        ASSERT_EQ(ScandisciReale(&cursore, &valore), 1) << testo;
        EXPECT_EQ(valore, std::strtod(testo, nullptr)) << testo;
        EXPECT_STREQ(cursore, "") << testo;
    }
}

struct CasoIntero {
    const char* testo;
    int letto;
    std::int32_t valore;
    const char* resto;
};

TEST(ScandisciIntero, TakesSignAndDigitsAndSaturates) {
    // Digits beyond the range are still consumed, so 2147483648 gives 2147483647 with nothing left
    // over, just as the exact maximum does. The minimum is written as a subtraction because
    // 2147483648 alone does not fit a 32-bit int.
    const CasoIntero casi[] = {
        {"7", 1, 7, ""},
        {" 7abc", 1, 7, "abc"},
        {"5.5", 1, 5, ".5"},
        {"-12", 1, -12, ""},
        {"+3 x", 1, 3, " x"},
        {"99999", 1, 99999, ""},
        {"2147483647", 1, 2147483647, ""},
        {"2147483648", 1, 2147483647, ""},
        {"99999999999999999999999", 1, 2147483647, ""},
        {"-2147483648", 1, -2147483647 - 1, ""},
        {"-99999999999999999999", 1, -2147483647 - 1, ""},
        {"abc", 0, 0, nullptr},
        {"+", 0, 0, nullptr},
        {"- 3", 0, 0, nullptr},
        {"", 0, 0, nullptr},
    };
    for (const CasoIntero& caso : casi) {
        const char* cursore = caso.testo;
        std::int32_t valore = -1;
        ASSERT_EQ(ScandisciIntero(&cursore, &valore), caso.letto) << caso.testo;
        if (!caso.letto) continue;
        EXPECT_EQ(valore, caso.valore) << caso.testo;
        EXPECT_STREQ(cursore, caso.resto) << caso.testo;
    }
}

TEST(ScandisciParola, CutsAtItsWidthAndLeavesTheRest) {
    const char* cursore = "  abcdefgh\tzz";
    // Five characters and the terminator: the width passed to the scanner does not count the
    // latter.
    char parola[6];
    ASSERT_EQ(ScandisciParola(&cursore, parola, 5), 1);
    EXPECT_STREQ(parola, "abcde");
    // The cut word goes on where it stopped, so one long word is read as two.
    ASSERT_EQ(ScandisciParola(&cursore, parola, 5), 1);
    EXPECT_STREQ(parola, "fgh");
    ASSERT_EQ(ScandisciParola(&cursore, parola, 5), 1);
    EXPECT_STREQ(parola, "zz");
    // At the end of the text there is no word left and the result is 0, which ends loops like the
    // one in the next test.
    EXPECT_EQ(ScandisciParola(&cursore, parola, 5), 0);
}

TEST(ScandisciParola, EveryConsoleBlankSeparates) {
    // Vertical tab, form feed, carriage return and newline each part two letters. The bar added
    // after each word would expose an empty word or two that were not split.
    const char* cursore = "a\vb\fc\rd\ne";
    std::string letto;
    char parola[41];
    while (ScandisciParola(&cursore, parola, 40)) letto += std::string(parola) + "|";
    EXPECT_EQ(letto, "a|b|c|d|e|");
}
}  // namespace
