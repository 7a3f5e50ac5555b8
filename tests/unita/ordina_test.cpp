#include "ordinamento/ordina.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <random>
#include <vector>

#include "ordinamento/campi.h"
#include "ordinamento/chiavi.h"
#include "torneo_in_memoria.h"

namespace {
// A tournament in datiTorneo, built in memory, with many ties on every key.
class Passi : public ::testing::Test {
  protected:
    std::vector<Squadra> squadre;
    std::vector<Giocatore> giocatori;
    std::vector<TestiDiProva> testi;
    std::vector<TestiSquadraDiProva> testiSquadre;

    void SetUp() override { Costruisci(60, 300); }
    void Costruisci(std::size_t quanteSquadre, std::size_t quantiGiocatori) {
        std::mt19937 caso(7);
        auto cifra = [&caso](unsigned quante) { return static_cast<unsigned>(caso() % quante); };
        squadre.resize(quanteSquadre);
        giocatori.resize(quantiGiocatori);
        DaiTesti(giocatori, testi);
        DaiTesti(squadre, testiSquadre);
        for (std::size_t i = 0; i < squadre.size(); ++i) {
            Squadra& s = squadre[i];
            std::snprintf(s.nome, LUNG_TESTO + 1, "%c%u", "abAB"[caso() % 4], cifra(5));
            std::snprintf(s.provenienza, LUNG_TESTO + 1, "P%u", cifra(3));
            std::snprintf(s.master, LUNG_TESTO + 1, "M%u", cifra(3));
            std::snprintf(s.aiutomaster, LUNG_TESTO + 1, "U%u", cifra(3));
            s.avanzamento = 1 + static_cast<int>(cifra(3));
            s.totale = s.mediaInterpretazione = s.mediaQualita = 1 + (caso() % 3) * 0.5;
            s.mediaComportamento = s.mediaParziale = 1 + (caso() % 3) * 0.25;
        }
        for (std::size_t i = 0; i < giocatori.size(); ++i) {
            Giocatore& g = giocatori[i];
            std::snprintf(g.cognome, LUNG_TESTO + 1, "%c%u", "rRsS"[caso() % 4], cifra(4));
            std::snprintf(g.nome, LUNG_TESTO + 1, "n%u", cifra(3));
            std::snprintf(g.classe, LUNG_CLASSE + 1, "C%u", cifra(4));
            g.squadra = &squadre[caso() % squadre.size()];
            g.interpretazione = g.qualita = 1 + (caso() % 3) * 0.5;
            g.comportamento = g.parziale = 1 + (caso() % 3) * 0.25;
            g.totale = 3 + (caso() % 4) * 0.1;
            g.avanzamento = 1 + static_cast<int>(cifra(3));
        }
        CollegaTorneo(squadre, giocatori);
    }
    void TearDown() override {
        LiberaSpazioOrdinamento();
        datiTorneo = DatiTorneo{};
    }
};

// The order a pass must give: a stable sort of the current order by the key.
template <typename Record, typename Confronto>
void OrdinaComeDeveEssere(std::vector<Record*>& riferimenti, Confronto confronto) {
    datiTorneo.spareggioOrdine = 0;
    std::stable_sort(riferimenti.begin(), riferimenti.end(),
                     [confronto](const Record* a, const Record* b) { return confronto(a, b) < 0; });
    for (std::size_t i = 0; i < riferimenti.size(); ++i)
        riferimenti[i]->ordine = static_cast<std::int32_t>(i);
}

// The standard ranking, then letters after letters, as tables ask for them,
// the alphabetical one both before and after the names are ranked; each pass
// against a plain stable sort.
void ConfrontaPassiConUnOrdinamentoStabile(std::vector<Giocatore>& giocatori,
                                           std::vector<Squadra>& squadre) {
    std::vector<Giocatore*> rifGiocatori;
    for (Giocatore& g : giocatori) rifGiocatori.push_back(&g);
    std::vector<Squadra*> rifSquadre;
    for (Squadra& s : squadre) rifSquadre.push_back(&s);
    ClassificaStandard(rifGiocatori.data(), rifSquadre.data());

    const int chiavi[] = {10, 2, 7, 4, 1, 6, 8, 9, 3, 11, 12, 5, 7, 1, 6, 10, 10, 2, 1};
    std::vector<Giocatore*> attesiGiocatori = rifGiocatori;
    std::vector<Squadra*> attesiSquadre = rifSquadre;
    for (int chiave : chiavi) {
        Ordina(TIPO_GIOCATORI, rifGiocatori.data(), chiave, 1, 1);
        OrdinaComeDeveEssere(attesiGiocatori, ConfrontoPerGiocatori(chiave));
        ASSERT_EQ(rifGiocatori, attesiGiocatori) << "chiave " << chiave;
        ScriviPostiRinviati();
        for (std::size_t i = 0; i < rifGiocatori.size(); ++i)
            ASSERT_EQ(rifGiocatori[i]->ordine, static_cast<std::int32_t>(i));
        if (chiave == CAMPO_CLASSE) continue;
        Ordina(TIPO_SQUADRE, rifSquadre.data(), chiave, 1, 1);
        OrdinaComeDeveEssere(attesiSquadre, ConfrontoPerSquadre(chiave));
        ASSERT_EQ(rifSquadre, attesiSquadre) << "chiave " << chiave;
    }
}

// Names that tie apart from letter case, and equal marks: records that tie
// on the whole total chain, whose order only the previous one decides.
TEST_F(Passi, EveryPassIsAStableSortOfTheCurrentOrder) {
    ConfrontaPassiConUnOrdinamentoStabile(giocatori, squadre);
}

// Every name different, the marks as tied as before: the total chain and the
// names tell every two records apart, and the passes by them give the
// standard and the alphabetical order back. Nearly every class different.
TEST_F(Passi, WithoutFullTiesTheTotalAndNamePassesGiveTheirOwnOrders) {
    for (std::size_t i = 0; i < giocatori.size(); ++i) {
        std::snprintf(giocatori[i].nome, LUNG_TESTO + 1, "n%zu", i);
        // More classes than a pass counts one by one, a few of them shared.
        std::snprintf(giocatori[i].classe, LUNG_CLASSE + 1, "C%zu", i % 290);
    }
    for (std::size_t i = 0; i < squadre.size(); ++i)
        std::snprintf(squadre[i].nome, LUNG_TESTO + 1, "%c%zu", "abAB"[i % 4], i);
    ConfrontaPassiConUnOrdinamentoStabile(giocatori, squadre);
}

// As many players as make a pass by a one-word key count its digits some
// eleven bits at a time rather than a byte: marks in quarters over their whole
// range, and behaviours of any thousandth, whose words differ in most of their
// bits, must give the order a plain stable sort gives.
class PassiGrandi : public Passi {
  protected:
    void SetUp() override {
        Costruisci(1000, 5000);
        std::mt19937 caso(11);
        for (Giocatore& g : giocatori) {
            g.interpretazione = 1 + (caso() % 77) * 0.25;
            g.qualita = 1 + (caso() % 77) * 0.25;
            g.comportamento = 1 + (caso() % 4000) / 1000.0;
            g.parziale = g.interpretazione + g.qualita + g.comportamento;
            g.avanzamento = 1 + static_cast<int>(caso() % 20);
            g.totale = g.parziale + g.avanzamento / 5.0;
        }
    }
};

TEST_F(PassiGrandi, EveryPassIsAStableSortOfTheCurrentOrder) {
    ConfrontaPassiConUnOrdinamentoStabile(giocatori, squadre);
}

// Texts longer than a summary holds, alike in all it holds: the entries that
// tie on their summaries go to the comparison of the records.
TEST_F(Passi, TextsBeyondTheSummaryGoToTheRecords) {
    const std::string lungo = "Un nome piu' lungo di un sommario ";
    ASSERT_GT(lungo.size(), 32u);
    auto allunga = [&lungo](char* testo) {
        std::string lungoTesto = lungo + testo;
        ASSERT_LE(lungoTesto.size(), static_cast<std::size_t>(LUNG_TESTO));
        std::strcpy(testo, lungoTesto.c_str());
    };
    for (Giocatore& g : giocatori) allunga(g.cognome);
    for (Squadra& s : squadre) {
        allunga(s.nome);
        allunga(s.master);
    }
    ConfrontaPassiConUnOrdinamentoStabile(giocatori, squadre);
}

// A pass by the total takes the standard places from the records once the
// standard ranking found no two players tying; places that are not those of
// the array (two players sharing one, one out of range) must leave the pass
// to the comparison, every player still in the array once.
TEST_F(Passi, PlacesThatAreNotThoseOfTheArrayLeaveTheTotalPassToTheComparison) {
    for (std::size_t i = 0; i < giocatori.size(); ++i)
        std::snprintf(giocatori[i].nome, LUNG_TESTO + 1, "n%zu", i);
    struct Guasto {
        const char* caso;
        std::size_t giocatore;   // in the order of the pass before
        std::int32_t posizione;  // -1: the place of the player before it
        bool guasta;
    };
    const std::int32_t quanti = static_cast<std::int32_t>(giocatori.size());
    const Guasto guasti[] = {
        {"two players share a place", 17, -1, true},
        {"the first and the last share one", giocatori.size() - 1, 1, true},
        {"a place of 0", 40, 0, true},
        {"a place beyond the last", 3, quanti + 1, true},
        {"every place right", 0, 0, false},
    };
    for (const Guasto& guasto : guasti) {
        std::vector<Giocatore*> riferimenti;
        for (Giocatore& g : giocatori) riferimenti.push_back(&g);
        std::vector<Squadra*> rifSquadre;
        for (Squadra& s : squadre) rifSquadre.push_back(&s);
        ClassificaStandard(riferimenti.data(), rifSquadre.data());
        std::vector<Giocatore*> attesi = riferimenti;
        Ordina(TIPO_GIOCATORI, riferimenti.data(), CAMPO_INTERPRETAZIONE, 1, 1);
        Giocatore* guastato = riferimenti[guasto.giocatore];
        if (guasto.guasta)
            guastato->posizione = guasto.posizione < 0 ? riferimenti[guasto.giocatore - 1]->posizione
                                                       : guasto.posizione;
        Ordina(TIPO_GIOCATORI, riferimenti.data(), CAMPO_TOTALE, 1, 1);
        OrdinaComeDeveEssere(attesi, ConfrontoPerGiocatori(CAMPO_TOTALE));
        ASSERT_EQ(riferimenti, attesi) << guasto.caso;
        LiberaSpazioOrdinamento();
    }
}

// Two arrays of the same players: a pass over one takes as the previous
// order the places that the last pass over the other gave.
TEST_F(Passi, AnotherArrayTakesThePlacesOfTheLastPass) {
    for (Giocatore& g : giocatori) {  // chains end in ties, the previous order decides
        std::snprintf(g.cognome, LUNG_TESTO + 1, "R");
        std::snprintf(g.nome, LUNG_TESTO + 1, "n");
    }
    std::vector<Giocatore*> primo;
    for (Giocatore& g : giocatori) primo.push_back(&g);
    std::vector<Giocatore*> secondo(primo.rbegin(), primo.rend());
    std::vector<Squadra*> rifSquadre;
    for (Squadra& s : squadre) rifSquadre.push_back(&s);
    ClassificaStandard(primo.data(), rifSquadre.data());
    std::vector<Giocatore*> attesi = primo;
    const int chiavi[] = {2, 6, 3, 10, 4};
    for (std::size_t k = 0; k < std::size(chiavi); ++k) {
        std::vector<Giocatore*>& riferimenti = k % 2 ? secondo : primo;
        Ordina(TIPO_GIOCATORI, riferimenti.data(), chiavi[k], 1, 1);
        OrdinaComeDeveEssere(attesi, ConfrontoPerGiocatori(chiavi[k]));
        ASSERT_EQ(riferimenti, attesi) << "chiave " << chiavi[k];
    }
}
}  // namespace
