#include "ordinamento/campi.h"

#include <gtest/gtest.h>

namespace {
// Every field's letter names that field and no other, in layouts and requests.
TEST(Campi, EachLetterNamesItsOwnField) {
    for (int codice = CAMPO_TOTALE; codice <= CAMPO_VUOTA; ++codice) {
        const DefinizioneCampo& campo = DefinizioneDi(codice);
        EXPECT_EQ(campo.codice, codice);
        EXPECT_EQ(CampoDellaLettera(campo.lettera), codice) << campo.lettera;
    }
    EXPECT_EQ(CampoDellaLettera('K'), CAMPO_ERRATO);
    EXPECT_EQ(CampoDellaLettera('\0'), CAMPO_ERRATO);
    EXPECT_STREQ(DefinizioneDi(CAMPO_ERRATO).intestazione, "ERR!");
}
}  // namespace
