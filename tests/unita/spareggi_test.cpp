/*
 * Checks the answers on ties, for players and for teams, against a second, plain reckoning of the
 * chain of comparisons. Each test builds a Torneo from a seed, which fills datiTorneo and leaves
 * the reference arrays in standard order; the tie calculation then runs before Risposte asks about
 * a record. PrimaDifferenza, applied to two neighbours in that order, gives the expected answer.
 * datiTorneo is shared by the whole program, so one Torneo lives at a time and its destructor
 * clears it.
 */
#include "ordinamento/spareggi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ordinamento/campi.h"
#include "ordinamento/ordina.h"
#include "piattaforma/memoria.h"
#include "torneo_in_memoria.h"

namespace {
// A tournament in datiTorneo, built in memory, whose players and teams tie
// on every step of the chains: few values per field, names that differ only
// in case.
struct Torneo {
    std::vector<Squadra> squadre;
    std::vector<Giocatore> giocatori;
    std::vector<TestiDiProva> testi;
    std::vector<TestiSquadraDiProva> testiSquadre;
    // These arrays point into the vectors above, so squadre and giocatori must keep their size
    // once the pointers are taken.
    std::vector<Squadra*> rifSquadre;
    std::vector<Giocatore*> rifGiocatori;

    explicit Torneo(unsigned seme) {
        std::mt19937 caso(seme);
        auto scegli = [&caso](std::size_t quanti) { return caso() % quanti; };
        const char* const cognomi[] = {"Rossi", "ROSSI", "Bianchi", "rossi"};
        const char* const nomi[] = {"Mario", "mario", "Luca"};
        const char* const squadreNomi[] = {"Draghi", "DRAGHI", "Lupi"};
        // From 1 to 12 teams and from 1 to 50 players. There is at least one of each because the
        // choice of a player's team takes a remainder by squadre.size(), and the checks read the
        // first reference without asking.
        squadre.resize(1 + scegli(12));
        giocatori.resize(1 + scegli(50));
        // The names in a record are pointers: each record gets its room here, after the resize and
        // before any text is printed into it.
        DaiTesti(giocatori, testi);
        DaiTesti(squadre, testiSquadre);
        for (std::size_t i = 0; i < squadre.size(); ++i) {
            Squadra& s = squadre[i];
            // nome is a pointer, so sizeof would give the size of the pointer; the bound is the
            // capacity of the room in TestiSquadraDiProva.
            std::snprintf(s.nome, LUNG_TESTO + 1, "%s", squadreNomi[scegli(3)]);
            // Now and then a total a little above another that prints alike.
            s.totale = 40 + 0.5 * static_cast<double>(scegli(2)) + (scegli(4) == 0 ? 1e-9 : 0);
            s.avanzamento = 10 + static_cast<int>(scegli(2));
            s.mediaInterpretazione = 12 + 1.0 / 3 * static_cast<double>(scegli(2));
            s.mediaQualita = 11 + static_cast<double>(scegli(2));
        }
        for (std::size_t i = 0; i < giocatori.size(); ++i) {
            Giocatore& g = giocatori[i];
            std::snprintf(g.cognome, LUNG_TESTO + 1, "%s", cognomi[scegli(4)]);
            std::snprintf(g.nome, LUNG_TESTO + 1, "%s", nomi[scegli(3)]);
            std::snprintf(g.classe, LUNG_CLASSE + 1, "C%u", static_cast<unsigned>(scegli(3)));
            g.squadra = &squadre[scegli(squadre.size())];
            g.totale = 30 + 0.2 * static_cast<double>(scegli(3)) + (scegli(4) == 0 ? 1e-9 : 0);
            g.interpretazione = 14 + static_cast<double>(scegli(2));
            g.qualita = 12 + static_cast<double>(scegli(2));
            g.avanzamento = 5 + static_cast<int>(scegli(2));
        }
        CollegaTorneo(squadre, giocatori);
        for (Giocatore& g : giocatori) rifGiocatori.push_back(&g);
        for (Squadra& s : squadre) rifSquadre.push_back(&s);
        // From here on the reference arrays are in standard order, which the tests rely on when
        // they compare neighbours.
        ClassificaStandard(rifGiocatori.data(), rifSquadre.data());
    }
    // The body runs before the vectors are destroyed, so datiTorneo never points to records that
    // are gone.
    ~Torneo() {
        LiberaSpareggi();
        LiberaSpazioOrdinamento();
        datiTorneo = DatiTorneo{};
    }
};

bool UgualiSenzaMaiuscole(const char* a, const char* b) {
    auto piega = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    for (; *a && *b; ++a, ++b)
        if (piega(*a) != piega(*b)) return false;
    // At least one text has ended here: they are equal only if both have, so "Ross" and "Rossi"
    // differ.
    return *a == *b;
}

// What the column says where the totals differ: nothing, unless they print
// alike.
std::string DifferenzaDiTotale(double a, double b) {
    char testoA[32], testoB[32];
    // Five significant digits: 40.5 and 40.500000001 both print as 40.5 and give "TOT*", while 40
    // and 40.5 print differently and give an empty string.
    std::snprintf(testoA, sizeof testoA, "%.5g", a);
    std::snprintf(testoB, sizeof testoB, "%.5g", b);
    return std::string(testoA) == testoB ? "TOT*" : "";
}

// The first field of the chain on which the two records differ.
std::string PrimaDifferenza(const Giocatore& a, const Giocatore& b) {
    // The comparison is exact, so a gap of 1e-9 already settles the matter and the later fields
    // are not looked at.
    if (a.totale != b.totale) return DifferenzaDiTotale(a.totale, b.totale);
    if (a.interpretazione != b.interpretazione) return "In";
    if (a.qualita != b.qualita) return "Qu";
    if (a.avanzamento != b.avanzamento) return "Av";
    if (!UgualiSenzaMaiuscole(a.cognome, b.cognome)) return "Cognome";
    if (!UgualiSenzaMaiuscole(a.nome, b.nome)) return "Nome";
    return "=";
}

// The chain for teams is not the players' one: progress comes before the two averages, and there
// is a single name.
std::string PrimaDifferenza(const Squadra& a, const Squadra& b) {
    if (a.totale != b.totale) return DifferenzaDiTotale(a.totale, b.totale);
    if (a.avanzamento != b.avanzamento) return "Av";
    if (a.mediaInterpretazione != b.mediaInterpretazione) return "In";
    if (a.mediaQualita != b.mediaQualita) return "Qu";
    if (!UgualiSenzaMaiuscole(a.nome, b.nome)) return "Nome";
    return "=";
}

// True when nothing but names, or nothing at all, separates two records, which then share a place.
// The empty string and "TOT*" are differences of total and do not count.
bool SoloNomi(const std::string& differenza) {
    return differenza == "Cognome" || differenza == "Nome" || differenza == "=";
}

// Both answers go in one pair, so that a single comparison covers them; the overloads let the
// templates below serve players and teams alike.
std::pair<std::string, std::int32_t> Risposte(const Giocatore* g) {
    return {SpareggioGiocatore(g), PosizionePariMeritoGiocatore(g)};
}
std::pair<std::string, std::int32_t> Risposte(const Squadra* s) {
    return {SpareggioSquadra(s), PosizionePariMeritoSquadra(s)};
}

// Checks the records of one kind in standard order; returns the differences
// met, so that the caller can see that the tournaments reach every step.
template <typename Record>
std::set<std::string> ControllaInOrdineStandard(const std::vector<Record*>& riferimenti) {
    std::set<std::string> viste;
    // The first record has no neighbour above it: no step to name, and place 1.
    EXPECT_EQ(Risposte(riferimenti[0]), std::make_pair(std::string(), std::int32_t{1}));
    for (std::size_t i = 1; i < riferimenti.size(); ++i) {
        std::string differenza = PrimaDifferenza(*riferimenti[i - 1], *riferimenti[i]);
        viste.insert(differenza);
        auto [spareggio, posto] = Risposte(riferimenti[i]);
        EXPECT_EQ(spareggio, differenza) << "posizione " << i + 1;
        // A shared place is the neighbour's own, so a whole run repeats the place of its first
        // record. If the third and fourth records differ only in name both have place 3, and a
        // fifth that differs on merit has place 5, not 4.
        if (SoloNomi(differenza))
            EXPECT_EQ(posto, Risposte(riferimenti[i - 1]).second) << "posizione " << i + 1;
        else
            EXPECT_EQ(posto, static_cast<std::int32_t>(i + 1));
    }
    return viste;
}

// The answers are keyed by the record's address, so two maps compare equal whatever order the
// references are in.
template <typename Record>
std::map<const Record*, std::pair<std::string, std::int32_t>> TutteLeRisposte(
    const std::vector<Record*>& riferimenti) {
    std::map<const Record*, std::pair<std::string, std::int32_t>> risposte;
    for (const Record* r : riferimenti) risposte[r] = Risposte(r);
    return risposte;
}

TEST(Spareggi, EachPlaceNamesTheFirstStepOnWhichItDiffersAndSharesOnlyOverNames) {
    std::set<std::string> vistiGiocatori, vistiSquadre;
    for (unsigned seme = 1; seme <= 300; ++seme) {
        SCOPED_TRACE("torneo " + std::to_string(seme));
        Torneo torneo(seme);
        ASSERT_EQ(CalcolaSpareggi(torneo.rifGiocatori.data(), torneo.rifSquadre.data()), 1);
        for (const std::string& d : ControllaInOrdineStandard(torneo.rifGiocatori)) vistiGiocatori.insert(d);
        for (const std::string& d : ControllaInOrdineStandard(torneo.rifSquadre)) vistiSquadre.insert(d);

        // Tables sorted by other keys ask about the same records.
        auto giocatori = TutteLeRisposte(torneo.rifGiocatori);
        auto squadre = TutteLeRisposte(torneo.rifSquadre);
        for (int chiave : {CAMPO_CLASSE, CAMPO_NOME, CAMPO_AVANZAMENTO}) {
            Ordina(TIPO_GIOCATORI, torneo.rifGiocatori.data(), chiave, 1, 1);
            // Teams are left out of the sort by class: their records are given no class text.
            if (chiave != CAMPO_CLASSE) Ordina(TIPO_SQUADRE, torneo.rifSquadre.data(), chiave, 1, 1);
        }
        EXPECT_EQ(TutteLeRisposte(torneo.rifGiocatori), giocatori);
        EXPECT_EQ(TutteLeRisposte(torneo.rifSquadre), squadre);
    }
    // Equality of the sets, not mere inclusion: over the 300 seeds every step of the chain must
    // have decided at least one pair, or the checks above would have passed without trying it.
    EXPECT_EQ(vistiGiocatori,
              (std::set<std::string>{"", "TOT*", "In", "Qu", "Av", "Cognome", "Nome", "="}));
    EXPECT_EQ(vistiSquadre, (std::set<std::string>{"", "TOT*", "Av", "In", "Qu", "Nome", "="}));
}

TEST(Spareggi, WithoutMemoryNothingIsKeptAndThePlacesAreTheStandardOnes) {
    Torneo torneo(5);
    // Guards the choice of seed: with too few players the places below the first would hardly be
    // tried.
    ASSERT_GT(torneo.rifGiocatori.size(), 2u);
    for (long ennesima : {1L, 2L}) {
        // Each round makes a different allocation fail, the first and then the second; the
        // calculation must report 0 both times. The call with 0 then lets allocations succeed
        // again.
        ImpostaFallimentoAllocazioni(ennesima, false);
        EXPECT_EQ(CalcolaSpareggi(torneo.rifGiocatori.data(), torneo.rifSquadre.data()), 0);
        ImpostaFallimentoAllocazioni(0, false);
        // Without the tie data the answer falls back to the plain position, i + 1, with no step
        // named, even for players who would otherwise share a place.
        for (std::size_t i = 0; i < torneo.rifGiocatori.size(); ++i)
            EXPECT_EQ(Risposte(torneo.rifGiocatori[i]),
                      std::make_pair(std::string(), static_cast<std::int32_t>(i + 1)));
        EXPECT_EQ(Risposte(torneo.rifSquadre[0]), std::make_pair(std::string(), std::int32_t{1}));
    }
}
// The places on merit worked out from the players in the order of their
// file, with no standard ranking, against those the ranking's chain gives:
// the first place of each block, and its last.
TEST(Spareggi, PlacesOnMeritWithoutTheRankingAreTheChainsOnes) {
    for (unsigned seme = 1; seme <= 300; ++seme) {
        SCOPED_TRACE("torneo " + std::to_string(seme));
        Torneo torneo(seme);
        ASSERT_EQ(CalcolaSpareggi(torneo.rifGiocatori.data(), torneo.rifSquadre.data()), 1);
        // For each shared place, the position of the last player who holds it. The references run
        // in standard order, so later players overwrite earlier ones: if positions 2 and 3 share
        // place 2, the entry for 2 ends as 3.
        std::map<std::int32_t, std::int32_t> ultimoDelPosto;
        for (const Giocatore* g : torneo.rifGiocatori)
            ultimoDelPosto[PosizionePariMeritoGiocatore(g)] = g->posizione;
        std::vector<const Giocatore*> inLettura;
        for (const Giocatore& g : torneo.giocatori) inLettura.push_back(&g);
        std::mt19937 caso(seme);
        // The shuffle gives the function an order unrelated to the ranking, so it cannot lean on
        // neighbours being tied.
        std::shuffle(inLettura.begin(), inLettura.end(), caso);
        const auto n = static_cast<std::int32_t>(inLettura.size());
        std::vector<std::int32_t> primo(inLettura.size()), ultimo(inLettura.size());
        // The results follow the order of the input: primo[i] and ultimo[i] belong to
        // inLettura[i].
        ASSERT_EQ(PostiPerMeritoGiocatori(inLettura.data(), n, primo.data(), ultimo.data()), 1);
        for (std::size_t i = 0; i < inLettura.size(); ++i) {
            const std::int32_t posto = PosizionePariMeritoGiocatore(inLettura[i]);
            EXPECT_EQ(primo[i], posto) << "posizione " << inLettura[i]->posizione;
            EXPECT_EQ(ultimo[i], ultimoDelPosto[posto]) << "posizione " << inLettura[i]->posizione;
        }

        // The teams' alone answer as they did beside the players'.
        auto squadre = TutteLeRisposte(torneo.rifSquadre);
        // The answers are saved before this call, since it works out the teams' ties anew.
        ASSERT_EQ(CalcolaSpareggiSquadre(torneo.rifSquadre.data()), 1);
        EXPECT_EQ(TutteLeRisposte(torneo.rifSquadre), squadre);
    }
}
}  // namespace
