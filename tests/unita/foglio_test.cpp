// The values of workbook cells as the results reader takes them.
#include <gtest/gtest.h>

#include "foglio/cartella.h"
#include "foglio/valori.h"

TEST(Foglio, TheColumnAndRowOfACellReference) {
    struct Caso {
        const char* riferimento;
        int colonna;
        long riga;
    };
    // Columns count from 0 and rows from 1. The letters work as digits from 1 to 26, so AA is 1 x
    // 26 + 1 - 1 = 26. Without letters the column is -1, but the row is still read.
    const Caso casi[] = {{"A1", 0, 1}, {"H12", 7, 12}, {"Z3", 25, 3}, {"AA7", 26, 7}, {"AB1048576", 27, 1048576},
                         {"12", -1, 12}};
    for (const Caso& c : casi) {
        long riga = 0;
        EXPECT_EQ(ColonnaDelRiferimento(c.riferimento, &riga), c.colonna) << c.riferimento;
        EXPECT_EQ(riga, c.riga) << c.riferimento;
    }
}

TEST(Foglio, NumbersFromNumericCellsAndFromTextsWithAPointOrAComma) {
    struct Caso {
        TipoCella tipo;
        const char* testo;
        int numero;
        double valore;
    };
    // A text may hold one separator, point or comma, and blanks around the number, the
    // non-breaking space included. Words such as nan and hex forms, which strtod would accept, are
    // refused, and a cell of another type gives no number even when its text is 1.
    const Caso casi[] = {
        {CELLA_NUMERO, "12.5", 1, 12.5},   {CELLA_NUMERO, "1E-3", 1, 0.001},  {CELLA_TESTO, "12,5", 1, 12.5},
        {CELLA_TESTO, " 7.25 ", 1, 7.25},  {CELLA_TESTO, "14", 1, 14},        {CELLA_TESTO, "1,2,3", 0, 0},
        {CELLA_TESTO, "1.5,0", 0, 0},      {CELLA_TESTO, "12 punti", 0, 0},   {CELLA_TESTO, "", 0, 0},
        {CELLA_TESTO, "nan", 0, 0},        {CELLA_TESTO, "0x10", 0, 0},       {CELLA_ALTRO, "1", 0, 0},
        {CELLA_TESTO, "\xC2\xA0" "3,5", 1, 3.5},
    };
    for (const Caso& c : casi) {
        double valore = 0;
        EXPECT_EQ(NumeroDellaCella(CellaFoglio{c.tipo, c.testo}, &valore), c.numero) << c.testo;
        if (c.numero) {
            EXPECT_EQ(valore, c.valore) << c.testo;
        }
    }
}

TEST(Foglio, TextsTrimmedAndTheirEscapesUndone) {
    EXPECT_EQ(TestoRipulito("  De Luca\t\n"), "De Luca");
    EXPECT_EQ(TestoRipulito("\xC2\xA0" "Forl\xC3\xAC" "\xC2\xA0"), "Forl\xC3\xAC");
    EXPECT_EQ(TestoRipulito(" \t "), "");
    EXPECT_EQ(TestoSenzaEscape("a_x000D_b"), "a\rb");
    // _x005F_ is an escaped underscore. The result is not read a second time, or it would turn
    // into A.
    EXPECT_EQ(TestoSenzaEscape("_x005F_x0041_"), "_x0041_");
    EXPECT_EQ(TestoSenzaEscape("_x00E8_"), "\xC3\xA8");
    EXPECT_EQ(TestoSenzaEscape("_x20AC_"), "\xE2\x82\xAC");
    // Half of a surrogate pair, a digit that is not hex and a code too short all stay as written.
    EXPECT_EQ(TestoSenzaEscape("_xD800_ _x12G4_ _x12_"), "_xD800_ _x12G4_ _x12_");
}
