#include "richieste/richiesta.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ordinamento/campi.h"

namespace {
// The steps of a request as short texts, and the request they leave.
std::vector<std::string> Passi(const char* specifica, RichiestaTabella* richiesta,
                               int silenzioso = 0) {
    LetturaRichiesta lettura;
    IniziaLetturaRichiesta(&lettura, specifica, richiesta, silenzioso);
    std::vector<std::string> passi;
    PassoRichiesta passo;
    while (ProssimoPasso(&lettura, &passo)) {
        switch (passo.genere) {
        case PASSO_RIGA_VUOTA: passi.push_back("vuota"); break;
        case PASSO_TITOLO: passi.push_back(std::string("titolo ") + passo.testo); break;
        case PASSO_DESCRIZIONE:
            passi.push_back(passo.testo + (passo.conNumero ? std::to_string(passo.numero) : "") +
                            passo.dopo);
            break;
        case PASSO_ORDINAMENTO: passi.push_back("ordina " + std::to_string(passo.chiave)); break;
        case PASSO_AVVISO:
            passi.push_back("avviso " + std::to_string(passo.avviso) + " " + passo.lettera);
            break;
        }
    }
    return passi;
}

TEST(Richiesta, StepsComeInTheOrderOfTheLetters) {
    RichiestaTabella richiesta{};
    EXPECT_EQ(Passi("GtX3=", &richiesta),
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
    EXPECT_EQ(Passi("%TK", &richiesta),
              (std::vector<std::string>{"vuota", "titolo STATISTICHE", "vuota",
                                        "Ordinamento: punteggio totale",
                                        "avviso " + std::to_string(AVVISO_INDICE_INUTILE) + " T",
                                        "avviso " + std::to_string(AVVISO_INDICE_SCONOSCIUTO) +
                                            " K"}));
    EXPECT_EQ(Passi("SL", &richiesta),
              (std::vector<std::string>{"vuota", "titolo CLASSIFICA SQUADRE",
                                        "avviso " +
                                            std::to_string(AVVISO_CLASSE_SOLO_GIOCATORI) + " L",
                                        "Ordinamento: classe"}));
}

TEST(Richiesta, APredefinedTableSortsAndWarnsButDescribesNothing) {
    RichiestaTabella richiesta{};
    EXPECT_EQ(Passi("GAQIM3", &richiesta, 1),
              (std::vector<std::string>{"ordina " + std::to_string(CAMPO_NOME),
                                        "ordina " + std::to_string(CAMPO_QUALITA),
                                        "ordina " + std::to_string(CAMPO_INTERPRETAZIONE)}));
    EXPECT_EQ(richiesta.primiPerClasse, 1);
    EXPECT_EQ(richiesta.esclusi, 3);
    // A request's options never carry over to the next one.
    Passi("G", &richiesta);
    EXPECT_EQ(richiesta.primiPerClasse, 0);
    EXPECT_EQ(richiesta.esclusi, 0);
}
// The request is read whole before its first step: its type and every option
// stand as soon as the reading is readied, whatever letter sets them.
TEST(Richiesta, TheWholeRequestIsReadBeforeItsSteps) {
    RichiestaTabella richiesta{};
    LetturaRichiesta lettura;
    IniziaLetturaRichiesta(&lettura, "StX3=@", &richiesta, 0);
    EXPECT_EQ(richiesta.tipo, TIPO_SQUADRE);
    EXPECT_EQ(richiesta.limite, 3);
    EXPECT_EQ(richiesta.senzaPosizione, 1);
    EXPECT_EQ(richiesta.cognomePrima, 1);
    IniziaLetturaRichiesta(&lettura, "%M2*", &richiesta, 1);
    EXPECT_EQ(richiesta.tipo, TIPO_STATISTICHE);
    EXPECT_EQ(richiesta.limite, 0);
    EXPECT_EQ(richiesta.primiPerClasse, 1);
    EXPECT_EQ(richiesta.esclusi, 2);
    EXPECT_EQ(richiesta.senzaClasse, 1);
}
}  // namespace
