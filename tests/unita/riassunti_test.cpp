/*
 * Checks that the short summaries of sort keys agree with the full comparisons of the records.
 * Random players and teams with few distinct values are summarised, and every pair is compared
 * both ways, for each key from 1 to 12 that has a comparison. The same records go through this
 * twice, before and after ClassificaNomi ranks the names, since both states must give a consistent
 * order. A last test summarises pairs of texts directly.
 */
#include "ordinamento/riassunti.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "ordinamento/chiavi.h"
#include "ordinamento/ordina.h"
#include "ordinamento/ranghi.h"
#include "torneo_in_memoria.h"

namespace {
// Reduces a result to -1, 0 or 1, so that comparisons returning -7 and -1 count as agreeing.
int Segno(int x) { return (x > 0) - (x < 0); }

// Texts from few letters, so that prefixes, case differences, long common
// beginnings and bytes from 128 up are frequent.
void TestoCasuale(std::mt19937& caso, char* testo, int massimo) {
    // The array also holds a terminator, which the sizeof less one below keeps out of the draw;
    // drawn, it would cut texts short.
    static const char LETTERE[] = "aAbB'\xe8\xc8 ";
    // The length runs from 0 to massimo included, so empty texts occur and the buffer needs
    // massimo + 1 bytes.
    int lunghezza = static_cast<int>(caso() % (massimo + 1));
    // About one text in four begins with up to 20 X, so two of them can differ only far from their
    // start, where a short summary may no longer reach.
    bool lungo = caso() % 4 == 0;
    for (int i = 0; i < lunghezza; ++i)
        testo[i] = (lungo && i < 20) ? 'X' : LETTERE[caso() % (sizeof LETTERE - 1)];
    testo[lunghezza] = '\0';
}

// Six values from 1 to 2.25 in quarters, exact in binary, so that ties among 300 records are
// certain.
double MarcaCasuale(std::mt19937& caso) { return 1 + static_cast<double>(caso() % 6) / 4; }

template <typename Record>
void VerificaChiave(const std::vector<Record>& record,
                    int (*confronto)(const Record*, const Record*), Riassunto<Record> riassunto) {
    std::vector<SommarioChiave> sommari(record.size());
    for (std::size_t i = 0; i < record.size(); ++i) riassunto(&record[i], &sommari[i]);
    // All ordered pairs are tried, a record with itself included, so an order that holds in one
    // direction only is caught.
    for (std::size_t i = 0; i < record.size(); ++i)
        for (std::size_t j = 0; j < record.size(); ++j) {
            int completo = Segno(confronto(&record[i], &record[j]));
            int sommario = ConfrontaSommari(sommari[i], sommari[j]);
            // A difference between summaries must be final. Equal summaries prove a tie only if
            // both are whole; otherwise the full comparison may give any answer, and nothing is
            // checked.
            if (sommario != 0) {
                ASSERT_EQ(sommario, completo) << i << " " << j;
            } else if (sommari[i].intero && sommari[j].intero) {
                ASSERT_EQ(completo, 0) << i << " " << j;
            }
        }
}

void VerificaOgniChiave(const std::vector<Giocatore>& giocatori, const std::vector<Squadra>& squadre);

// The summaries must never contradict the comparison they stand for: where
// they differ they order as it does, and where they are equal and whole the
// records tie on the key's own fields.
TEST(Riassunti, AgreeWithTheComparisonOfEveryKey) {
    std::mt19937 caso(12345);
    constexpr int N = 300;
    std::vector<Squadra> squadre(N);
    std::vector<Giocatore> giocatori(N);
    std::vector<TestiDiProva> testi;
    std::vector<TestiSquadraDiProva> testiSquadre;
    // Comes before the loop that writes the names and the other texts into the records.
    DaiTesti(giocatori, testi);
    DaiTesti(squadre, testiSquadre);
    for (int i = 0; i < N; ++i) {
        Squadra& s = squadre[i];
        TestoCasuale(caso, s.nome, LUNG_TESTO);
        TestoCasuale(caso, s.provenienza, 3);
        TestoCasuale(caso, s.master, 30);
        TestoCasuale(caso, s.aiutomaster, LUNG_TESTO);
        s.avanzamento = 1 + static_cast<int>(caso() % 3);
        s.totale = MarcaCasuale(caso);
        s.mediaInterpretazione = MarcaCasuale(caso);
        s.mediaQualita = MarcaCasuale(caso);
        s.mediaComportamento = MarcaCasuale(caso);
        s.mediaParziale = MarcaCasuale(caso);
        Giocatore& g = giocatori[i];
        TestoCasuale(caso, g.cognome, 16);
        TestoCasuale(caso, g.nome, 12);
        TestoCasuale(caso, g.classe, LUNG_CLASSE);
        // The teams already have their final number, so this address stays valid for the whole
        // test.
        g.squadra = &squadre[caso() % N];
        g.totale = MarcaCasuale(caso);
        g.interpretazione = MarcaCasuale(caso);
        g.qualita = MarcaCasuale(caso);
        g.comportamento = MarcaCasuale(caso);
        g.parziale = MarcaCasuale(caso);
        g.avanzamento = 1 + static_cast<int>(caso() % 3);
    }
    datiTorneo.spareggioOrdine = 0;
    VerificaOgniChiave(giocatori, squadre);
    // And again once the names are ranked, as the first pass by them does.
    for (int i = 0; i + 1 < N; ++i) giocatori[i].successivo = &giocatori[i + 1];
    ClassificaNomi(&giocatori[0], N);
    LiberaSpazioOrdinamento();
    VerificaOgniChiave(giocatori, squadre);
}

void VerificaOgniChiave(const std::vector<Giocatore>& giocatori, const std::vector<Squadra>& squadre) {
    // Not every key applies to both kinds: where no comparison is given, that kind is skipped.
    for (int chiave = 1; chiave <= 12; ++chiave) {
        if (ConfrontoPerGiocatori(chiave))
            VerificaChiave(giocatori, ConfrontoPerGiocatori(chiave), RiassuntoPerGiocatori(chiave));
        if (ConfrontoPerSquadre(chiave))
            VerificaChiave(squadre, ConfrontoPerSquadre(chiave), RiassuntoPerSquadre(chiave));
    }
}

TEST(Riassunti, TextsOneAfterTheOther) {
    SommarioChiave ross, rossi, lungo;
    RiassumiTesti("ross", "Zeno", &ross);
    RiassumiTesti("ROSSI", "Anna", &rossi);
    EXPECT_LT(ConfrontaSommari(ross, rossi), 0);  // the surname decides before the name
    EXPECT_TRUE(ross.intero);
    RiassumiTesti("Abcdefghijklmnopqrstuvwxyz", "abcdefg", &lungo);
    EXPECT_FALSE(lungo.intero);  // 34 bytes do not fit
}
}  // namespace
