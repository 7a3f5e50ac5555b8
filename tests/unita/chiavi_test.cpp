/*
 * Checks the comparison functions that ConfrontoPerGiocatori and ConfrontoPerSquadre return for a
 * sort key, by changing one field at a time in a pair of otherwise equal records. A result of -1
 * means the first record comes before the second, 1 the opposite, 0 a tie. The comparisons also
 * depend on the global datiTorneo.spareggioOrdine, which decides whether records still equal fall
 * back on their ordine; the fixture sets it before each test and resets it afterwards.
 */
#include "ordinamento/chiavi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "ordinamento/campi.h"
#include "torneo_in_memoria.h"

namespace {
// The tests rely only on the sign of a comparison, so a comparison may return a value of whatever
// size.
int Segno(int x) { return (x > 0) - (x < 0); }

struct Coppia {
    Squadra squadre[2];
    Giocatore giocatori[2];
    TestiDiProva testi[2];
    TestiSquadraDiProva testiSquadre[2];
};

// Two players, alike in everything, each in a team of his own that is alike too.
Coppia CoppiaUguale() {
    Coppia c{};
    for (int i = 0; i < 2; ++i) {
        Squadra& s = c.squadre[i];
        DaiTesti(s, c.testiSquadre[i]);
        std::strcpy(s.nome, "Draghi");
        std::strcpy(s.provenienza, "Roma");
        std::strcpy(s.master, "Anna");
        std::strcpy(s.aiutomaster, "Bruno");
        s.avanzamento = 10;
        s.totale = 40;
        s.mediaInterpretazione = s.mediaQualita = 12;
        // Among the compared values only ordine differs, here and in the players, so an untouched
        // pair gives -1 through the tie-break.
        s.ordine = i;
        Giocatore& g = c.giocatori[i];
        DaiTesti(g, c.testi[i]);
        std::strcpy(g.cognome, "Rossi");
        std::strcpy(g.nome, "Mario");
        std::strcpy(g.classe, "MAGO");
        // Player i belongs to team i of the same pair, so changing c.squadre[1] is enough to move
        // the second player under the team, provenance and master keys.
        g.squadra = &s;
        g.interpretazione = 15;
        g.qualita = 12;
        g.comportamento = 4;
        g.avanzamento = 7;
        g.parziale = 31;
        g.totale = 32.4;
        g.ordine = i;
    }
    return c;
}

// The returned pointer is called without a check, so chiave must be a key that has a comparison
// for players.
int ConfrontaGiocatori(int chiave, const Coppia& c) {
    return Segno(ConfrontoPerGiocatori(chiave)(&c.giocatori[0], &c.giocatori[1]));
}

int ConfrontaSquadre(int chiave, const Coppia& c) {
    return Segno(ConfrontoPerSquadre(chiave)(&c.squadre[0], &c.squadre[1]));
}

class Chiavi : public ::testing::Test {
  protected:
    // With the tie-break on, "no difference seen" reads as -1 rather than 0, and a change in
    // favour of the second record has to turn it into 1.
    void SetUp() override { datiTorneo.spareggioOrdine = 1; }
    void TearDown() override { datiTorneo = DatiTorneo{}; }
};

// The changes pile up, each on a field that ranks above the previous one and in favour of the
// other player, so the sign flips at every step. Read from the bottom, the chain is totale,
// interpretazione, qualita, avanzamento, cognome, nome, ordine; higher numbers and alphabetically
// earlier names come first.
TEST_F(Chiavi, TotalChainOfPlayersStepByStep) {
    Coppia c = CoppiaUguale();
    EXPECT_EQ(ConfrontaGiocatori(CAMPO_TOTALE, c), -1);  // previous order last
    datiTorneo.spareggioOrdine = 0;
    EXPECT_EQ(ConfrontaGiocatori(CAMPO_TOTALE, c), 0);
    c.giocatori[1].nome[0] = 'L';  // Luca before Mario
    EXPECT_EQ(ConfrontaGiocatori(CAMPO_TOTALE, c), 1);
    std::strcpy(c.giocatori[0].cognome, "ROSS");  // a prefix first, case ignored
    EXPECT_EQ(ConfrontaGiocatori(CAMPO_TOTALE, c), -1);
    c.giocatori[1].avanzamento = 8;
    EXPECT_EQ(ConfrontaGiocatori(CAMPO_TOTALE, c), 1);
    c.giocatori[0].qualita = 12.5;
    EXPECT_EQ(ConfrontaGiocatori(CAMPO_TOTALE, c), -1);
    c.giocatori[1].interpretazione = 16;
    EXPECT_EQ(ConfrontaGiocatori(CAMPO_TOTALE, c), 1);
    c.giocatori[0].totale = std::nextafter(32.4, 100.0);  // the last bit decides
    EXPECT_EQ(ConfrontaGiocatori(CAMPO_TOTALE, c), -1);
}

// Same method as for players, but the chain differs: for teams avanzamento comes right after
// totale, ahead of mediaInterpretazione, mediaQualita and nome, while for players it follows
// qualita.
TEST_F(Chiavi, TotalChainOfTeamsStepByStep) {
    Coppia c = CoppiaUguale();
    EXPECT_EQ(ConfrontaSquadre(CAMPO_TOTALE, c), -1);
    std::strcpy(c.squadre[0].nome, "lupi");
    EXPECT_EQ(ConfrontaSquadre(CAMPO_TOTALE, c), 1);
    c.squadre[0].mediaQualita = 13;
    EXPECT_EQ(ConfrontaSquadre(CAMPO_TOTALE, c), -1);
    c.squadre[1].mediaInterpretazione = 12.25;
    EXPECT_EQ(ConfrontaSquadre(CAMPO_TOTALE, c), 1);
    c.squadre[0].avanzamento = 11;
    EXPECT_EQ(ConfrontaSquadre(CAMPO_TOTALE, c), -1);
    c.squadre[1].totale = std::nextafter(40.0, 100.0);
    EXPECT_EQ(ConfrontaSquadre(CAMPO_TOTALE, c), 1);
}

// Both changes would favour the second player if the key looked at them; -1 shows that the
// decision still falls to ordine.
TEST_F(Chiavi, TotalKeyIgnoresBehaviourAndPartial) {
    Coppia c = CoppiaUguale();
    c.giocatori[1].comportamento = 5;
    c.giocatori[1].parziale = 32;
    EXPECT_EQ(ConfrontaGiocatori(CAMPO_TOTALE, c), -1);
}

// Every single-field key: a difference in its field decides, and the fields of
// the other keys do not.
TEST_F(Chiavi, EachKeyLooksAtItsOwnFieldOnly) {
    struct Caso {
        int chiave;
        void (*cambia)(Coppia&);  // makes the second record come first
    };
    // Numbers are raised and texts replaced by alphabetically earlier ones, such as LADRO for MAGO
    // or Pisa for Roma, since those are the directions that sort first.
    const Caso giocatori[] = {
        {CAMPO_INTERPRETAZIONE, [](Coppia& c) { c.giocatori[1].interpretazione = 16; }},
        {CAMPO_QUALITA, [](Coppia& c) { c.giocatori[1].qualita = 13; }},
        {CAMPO_COMPORTAMENTO, [](Coppia& c) { c.giocatori[1].comportamento = 5; }},
        {CAMPO_PARZIALE, [](Coppia& c) { c.giocatori[1].parziale = 32; }},
        {CAMPO_CLASSE, [](Coppia& c) { std::strcpy(c.giocatori[1].classe, "LADRO"); }},
        {CAMPO_NOME, [](Coppia& c) { std::strcpy(c.giocatori[1].nome, "Luca"); }},
        {CAMPO_SQUADRA, [](Coppia& c) { std::strcpy(c.squadre[1].nome, "Aquile"); }},
        {CAMPO_PROVENIENZA, [](Coppia& c) { std::strcpy(c.squadre[1].provenienza, "Pisa"); }},
        {CAMPO_AVANZAMENTO, [](Coppia& c) { c.giocatori[1].avanzamento = 8; }},
        {CAMPO_MASTER, [](Coppia& c) { std::strcpy(c.squadre[1].master, "Al"); }},
        {CAMPO_AIUTOMASTER, [](Coppia& c) { std::strcpy(c.squadre[1].aiutomaster, "Bi"); }},
    };
    // Each key starts from a fresh pair, and the -1 before the change proves that the later 1
    // comes from that change alone.
    for (const Caso& caso : giocatori) {
        Coppia c = CoppiaUguale();
        EXPECT_EQ(ConfrontaGiocatori(caso.chiave, c), -1) << caso.chiave;
        caso.cambia(c);
        EXPECT_EQ(ConfrontaGiocatori(caso.chiave, c), 1) << caso.chiave;
        // A change that belongs to another key leaves this one tied.
        Coppia altra = CoppiaUguale();
        altra.giocatori[1].totale = 99;
        EXPECT_EQ(ConfrontaGiocatori(caso.chiave, altra), -1) << caso.chiave;
    }
    // For teams CAMPO_NOME and CAMPO_SQUADRA both compare the team's nome, hence the same change
    // twice.
    const Caso squadre[] = {
        {CAMPO_INTERPRETAZIONE, [](Coppia& c) { c.squadre[1].mediaInterpretazione = 13; }},
        {CAMPO_QUALITA, [](Coppia& c) { c.squadre[1].mediaQualita = 13; }},
        {CAMPO_COMPORTAMENTO, [](Coppia& c) { c.squadre[1].mediaComportamento = 1; }},
        {CAMPO_PARZIALE, [](Coppia& c) { c.squadre[1].mediaParziale = 1; }},
        {CAMPO_NOME, [](Coppia& c) { std::strcpy(c.squadre[1].nome, "Aquile"); }},
        {CAMPO_SQUADRA, [](Coppia& c) { std::strcpy(c.squadre[1].nome, "Aquile"); }},
        {CAMPO_PROVENIENZA, [](Coppia& c) { std::strcpy(c.squadre[1].provenienza, "Pisa"); }},
        {CAMPO_AVANZAMENTO, [](Coppia& c) { c.squadre[1].avanzamento = 11; }},
        {CAMPO_MASTER, [](Coppia& c) { std::strcpy(c.squadre[1].master, "Al"); }},
        {CAMPO_AIUTOMASTER, [](Coppia& c) { std::strcpy(c.squadre[1].aiutomaster, "Bi"); }},
    };
    for (const Caso& caso : squadre) {
        Coppia c = CoppiaUguale();
        EXPECT_EQ(ConfrontaSquadre(caso.chiave, c), -1) << caso.chiave;
        caso.cambia(c);
        EXPECT_EQ(ConfrontaSquadre(caso.chiave, c), 1) << caso.chiave;
    }
}

TEST_F(Chiavi, NoComparisonOutsideTheKeys) {
    for (int chiave : {0, 13, 14, 15, 99, -1}) {
        EXPECT_EQ(ConfrontoPerGiocatori(chiave), nullptr) << chiave;
        EXPECT_EQ(ConfrontoPerSquadre(chiave), nullptr) << chiave;
    }
    // The class key is valid for players only, so a caller must test the result for null before
    // sorting teams.
    EXPECT_EQ(ConfrontoPerSquadre(CAMPO_CLASSE), nullptr);
}
}  // namespace
