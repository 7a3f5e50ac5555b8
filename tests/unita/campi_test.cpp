#include "ordinamento/campi.h"

#include <gtest/gtest.h>

#include "ordinamento/chiavi.h"
#include "ordinamento/riassunti.h"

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

// The ordering passes hold a comparison and a summary for every key code in
// arrays indexed by code: walking every code holds them to the field table,
// so that a field gained or moved there cannot leave a pass behind.
TEST(Campi, EveryKeyOfTheFieldTableHasItsComparisonAndSummary) {
    for (int codice = 0; codice <= CAMPO_ERRATO + 1; ++codice) {
        const bool chiave = ChiaveDiOrdinamento(codice);
        const bool ordinabile = codice >= CAMPO_TOTALE && codice <= CAMPO_VUOTA &&
                                DefinizioneDi(codice).ordinamento != nullptr;
        EXPECT_EQ(chiave, ordinabile) << codice;
        EXPECT_EQ(ConfrontoPerGiocatori(codice) != nullptr, chiave) << codice;
        EXPECT_EQ(RiassuntoPerGiocatori(codice) != nullptr, chiave) << codice;
        // A team has no class of its own to be sorted by.
        const bool diSquadra = chiave && codice != CAMPO_CLASSE;
        EXPECT_EQ(ConfrontoPerSquadre(codice) != nullptr, diSquadra) << codice;
        EXPECT_EQ(RiassuntoPerSquadre(codice) != nullptr, diSquadra) << codice;
    }
}
}  // namespace
