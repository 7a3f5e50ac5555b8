/*
 * Checks how a request string becomes options in a RichiestaTabella and a sequence of
 * instructions. The helper starts a reading, pulls instructions until none is left and turns them
 * into short texts, so one list comparison covers both content and order. The options are then
 * read from the same RichiestaTabella. The last test skips the helper, to look at the options
 * before any instruction is pulled.
 */
#include "richieste/richiesta.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ordinamento/campi.h"

namespace {
// The instructions of a request as short texts, and the request they leave.
std::vector<std::string> Istruzioni(const char* specifica, RichiestaTabella* richiesta,
                               int silenzioso = 0) {
    LetturaRichiesta lettura;
    IniziaLetturaRichiesta(&lettura, specifica, richiesta, silenzioso);
    std::vector<std::string> istruzioni;
    IstruzioneTabella istruzione;
    // The same istruzione is refilled on each turn, so its content goes into a string before the
    // next call. The switch has no default: a new kind needs its own case to show up in the lists.
    while (ProssimaIstruzione(&lettura, &istruzione)) {
        switch (istruzione.genere) {
        case ISTRUZIONE_RIGA_VUOTA: istruzioni.push_back("vuota"); break;
        case ISTRUZIONE_TITOLO: istruzioni.push_back(std::string("titolo ") + istruzione.testo); break;
        case ISTRUZIONE_DESCRIZIONE:
            istruzioni.push_back(istruzione.testo +
                                 (istruzione.conNumero ? std::to_string(istruzione.numero) : "") +
                                 istruzione.dopo);
            break;
        case ISTRUZIONE_ORDINAMENTO:
            istruzioni.push_back("ordina " + std::to_string(istruzione.chiave));
            break;
        case ISTRUZIONE_AVVISO:
            istruzioni.push_back("avviso " + std::to_string(istruzione.avviso) + " " + istruzione.lettera);
            break;
        }
    }
    return istruzioni;
}

TEST(Richiesta, StepsComeInTheOrderOfTheLetters) {
    RichiestaTabella richiesta{};
    // G gives the blank line and the title, t the description and then its sort step, X3 the limit
    // of 3. The key comes from CAMPO_TOTALE, so renumbering the fields does not break the test.
    EXPECT_EQ(Istruzioni("GtX3=", &richiesta),
              (std::vector<std::string>{"vuota", "titolo CLASSIFICA GIOCATORI",
                                        "Ordinamento: punteggio totale",
                                        "ordina " + std::to_string(CAMPO_TOTALE),
                                        "Opzione: stampa limitata a 3 elementi",
                                        "Opzione: stampa senza posizione"}));
    EXPECT_EQ(richiesta.tipo, TIPO_GIOCATORI);
    EXPECT_EQ(richiesta.limite, 3);
    EXPECT_EQ(richiesta.senzaPosizione, 1);
}

TEST(Richiesta, WarningsStandWhereTheirLetterIs) {
    RichiestaTabella richiesta{};
    EXPECT_EQ(Istruzioni("%TK", &richiesta),
              (std::vector<std::string>{"vuota", "titolo STATISTICHE", "vuota",
                                        "Ordinamento: punteggio totale",
                                        "avviso " + std::to_string(AVVISO_INDICE_INUTILE) + " T",
                                        "avviso " + std::to_string(AVVISO_INDICE_SCONOSCIUTO) +
                                            " K"}));
    // L on the team ranking warns first and still describes the order by class, but no sort step
    // follows.
    EXPECT_EQ(Istruzioni("SL", &richiesta),
              (std::vector<std::string>{"vuota", "titolo CLASSIFICA SQUADRE",
                                        "avviso " +
                                            std::to_string(AVVISO_CLASSE_SOLO_GIOCATORI) + " L",
                                        "Ordinamento: classe"}));
}

TEST(Richiesta, APredefinedTableSortsAndWarnsButDescribesNothing) {
    RichiestaTabella richiesta{};
    EXPECT_EQ(Istruzioni("GAQIM3", &richiesta, 1),
              (std::vector<std::string>{"ordina " + std::to_string(CAMPO_NOME),
                                        "ordina " + std::to_string(CAMPO_QUALITA),
                                        "ordina " + std::to_string(CAMPO_INTERPRETAZIONE)}));
    EXPECT_EQ(richiesta.primiPerClasse, 1);
    EXPECT_EQ(richiesta.esclusi, 3);
    // A request's options never carry over to the next one.
    Istruzioni("G", &richiesta);
    EXPECT_EQ(richiesta.primiPerClasse, 0);
    EXPECT_EQ(richiesta.esclusi, 0);
}
// The request is read whole before its first instruction: its type and every option
// stand as soon as the reading is readied, whatever letter sets them.
TEST(Richiesta, TheWholeRequestIsReadBeforeItsSteps) {
    RichiestaTabella richiesta{};
    LetturaRichiesta lettura;
    IniziaLetturaRichiesta(&lettura, "StX3=@", &richiesta, 0);
    EXPECT_EQ(richiesta.tipo, TIPO_SQUADRE);
    EXPECT_EQ(richiesta.limite, 3);
    EXPECT_EQ(richiesta.senzaPosizione, 1);
    EXPECT_EQ(richiesta.cognomePrima, 1);
    // Restarts a reading that was never drained, on a request still holding the first one's
    // values: limite must fall from 3 to 0, as the 2 after M goes to esclusi.
    IniziaLetturaRichiesta(&lettura, "%M2*", &richiesta, 1);
    EXPECT_EQ(richiesta.tipo, TIPO_STATISTICHE);
    EXPECT_EQ(richiesta.limite, 0);
    EXPECT_EQ(richiesta.primiPerClasse, 1);
    EXPECT_EQ(richiesta.esclusi, 2);
    EXPECT_EQ(richiesta.senzaClasse, 1);
}
}  // namespace
