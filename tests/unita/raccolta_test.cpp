/*
 * Feeds the rows of a table to a RaccoltaGrafici and checks the charts drawn from them. A
 * collection is started with IniziaRaccolta, takes the rows in table order through RaccogliRiga,
 * the header before the data, and is closed by ConcludiRaccolta, which fills the array of charts
 * and returns how many there are. The codes in the header cells tell which columns hold names and
 * values, while the table's content and the type of each row decide what is charted.
 */
#include "scrittura/raccolta_grafici.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ordinamento/campi.h"

namespace {
std::vector<Cella> Testi(const std::vector<const char*>& testi) {
    std::vector<Cella> celle;
    for (const char* t : testi) celle.push_back(CellaTesto(t));
    return celle;
}

// A header row of columns by their codes, each headed as the printers head it.
std::vector<Cella> Intestazione(const std::vector<int>& codici) {
    // Players and share get their headings here; every other code must be one that DefinizioneDi
    // knows.
    std::vector<Cella> celle;
    for (int c : codici) {
        const char* testo = c == COLONNA_GIOCATORI ? "num"
                            : c == COLONNA_QUOTA   ? "%"
                                                   : DefinizioneDi(c).intestazione;
        celle.push_back(CellaIntestazione(testo, c));
    }
    return celle;
}

// The same order as the cells of RigaStatistiche, which the collection matches by position: the
// class is column 0, the three averages are columns 3 to 5.
const std::vector<int> COLONNE_STATISTICHE = {
    CAMPO_CLASSE,        COLONNA_GIOCATORI, COLONNA_QUOTA, CAMPO_INTERPRETAZIONE, CAMPO_QUALITA,
    CAMPO_COMPORTAMENTO, CAMPO_AVANZAMENTO, CAMPO_TOTALE};

void Riga(RaccoltaGrafici* raccolta, int contenuto, TipoRiga tipo, const std::vector<Cella>& celle) {
    RaccogliRiga(raccolta, contenuto, tipo, celle.data(), static_cast<int>(celle.size()));
}

// The last argument of a real cell is its count of significant digits: with 5 the first average
// shows as 18.167, with 4 the behaviour shows as 4.667. The share is made up, ten times the
// players, and the last two cells are the same in every row.
std::vector<Cella> RigaStatistiche(const char* classe, int giocatori, double in, double qu,
                                   double co) {
    return {CellaTesto(classe), CellaIntero(giocatori), CellaPercentuale(giocatori * 10.0, 4),
            CellaReale(in, 5),  CellaReale(qu, 5),       CellaReale(co, 4),
            CellaIntero(12),    CellaReale(30, 5)};
}

TEST(Raccolta, StatisticsGiveTwoChartsOfTheClassRowsOnly) {
    RaccoltaGrafici raccolta;
    IniziaRaccolta(&raccolta);
    Riga(&raccolta, TIPO_STATISTICHE, RIGA_TITOLO, Testi({"Statistiche sui personaggi"}));
    Riga(&raccolta, TIPO_STATISTICHE, RIGA_INTESTAZIONE, Intestazione(COLONNE_STATISTICHE));
    // Numbers as the table shows them: 18.1666... is 18.167, 12.5625 is 12.562.
    Riga(&raccolta, TIPO_STATISTICHE, RIGA_DATI,
         RigaStatistiche("MAGO", 3, 18.5 - 1 / 3.0, 12.5625, 14 / 3.0));
    // A class may well be called TOT: only the total row is left out.
    Riga(&raccolta, TIPO_STATISTICHE, RIGA_DATI, RigaStatistiche("TOT", 4, 12.5, 12, 3.25));
    // Same label as the class before it, so only the type RIGA_TOTALE can keep these 7 players out
    // of the chart.
    Riga(&raccolta, TIPO_STATISTICHE, RIGA_TOTALE, RigaStatistiche("TOT", 7, 15, 14, 3.9));
    Grafico grafici[MAX_GRAFICI_PER_TABELLA];
    ASSERT_EQ(ConcludiRaccolta(&raccolta, grafici), 2);
    EXPECT_EQ(grafici[0].tipo, GRAFICO_GIOCATORI);
    ASSERT_EQ(grafici[0].barre, 2);
    // Bars go from the largest value down: TOT with 4 players comes before MAGO with 3, though its
    // row was added later.
    EXPECT_STREQ(grafici[0].etichette[0], "TOT");
    EXPECT_EQ(grafici[0].valori[0][0], 4);
    EXPECT_EQ(grafici[0].valori[1][0], 3);
    EXPECT_EQ(grafici[1].tipo, GRAFICO_MEDIE);
    // The first index is the bar, the second the series. MAGO is bar 1 here too, and its averages
    // can be compared exactly because they are already rounded. 12.5625 is exact in binary and
    // lies halfway, so it goes to the even digit, 12.562.
    EXPECT_EQ(grafici[1].valori[1][0], 18.167);
    EXPECT_EQ(grafici[1].valori[1][1], 12.562);
    EXPECT_EQ(grafici[1].valori[1][2], 4.667);
    // The digits of the third series come from its cells, written with 4, so that a chart can show
    // its values as the table does.
    EXPECT_EQ(raccolta.cifreValori[2], 4);
    // Where each bar's row stands among the table's data rows, for the workbook.
    EXPECT_EQ(raccolta.scelta.barre[0].riga, 1);
    EXPECT_EQ(raccolta.colonnaEtichetta, 0);
    EXPECT_EQ(raccolta.colonneValori[2], 5);
}

TEST(Raccolta, TeamTablesAreChartedFromTheirNameAndTotalColumns) {
    // The expected columns count from 0. A team's name may stand under CAMPO_NOME or
    // CAMPO_SQUADRA; where both are present CAMPO_NOME is taken, and of two total columns the
    // first.
    struct Caso {
        std::vector<int> intestazione;
        int grafici;
        int etichetta, totale;
    } casi[] = {
        {{CAMPO_POSIZIONE, CAMPO_NOME, CAMPO_PROVENIENZA, CAMPO_INTERPRETAZIONE, CAMPO_QUALITA,
          CAMPO_COMPORTAMENTO, CAMPO_AVANZAMENTO, CAMPO_TOTALE},
         1, 1, 7},
        {{CAMPO_TOTALE, CAMPO_VUOTA, CAMPO_SQUADRA}, 1, 2, 0},
        {{CAMPO_NOME, CAMPO_SQUADRA, CAMPO_TOTALE, CAMPO_TOTALE}, 1, 0, 2},
        {{CAMPO_POSIZIONE, CAMPO_NOME, CAMPO_AVANZAMENTO}, 0, 0, 0},  // no totals: nothing to chart
        {{CAMPO_TOTALE, CAMPO_AVANZAMENTO}, 0, 0, 0},                 // no names
    };
    for (const Caso& caso : casi) {
        RaccoltaGrafici raccolta;
        IniziaRaccolta(&raccolta);
        Riga(&raccolta, TIPO_SQUADRE, RIGA_INTESTAZIONE, Intestazione(caso.intestazione));
        for (int r = 0; r < 3; ++r) {
            // Every other cell holds "?", so a label or total taken from the wrong column would
            // not match.
            std::vector<Cella> celle(caso.intestazione.size(), CellaTesto("?"));
            if (caso.grafici) {
                celle[caso.etichetta] = CellaTesto(r == 1 ? "Draghi" : "Altri");
                // The totals rise from 40 to 42 down the table, so the chart must turn them round:
                // 42 comes first, and Draghi, with 41, stays in the middle.
                celle[caso.totale] = CellaReale(40 + r, 5);
            }
            Riga(&raccolta, TIPO_SQUADRE, RIGA_DATI, celle);
        }
        Grafico grafici[MAX_GRAFICI_PER_TABELLA];
        ASSERT_EQ(ConcludiRaccolta(&raccolta, grafici), caso.grafici) << caso.intestazione[0];
        // Without a chart the array holds nothing to look at.
        if (!caso.grafici) continue;
        EXPECT_EQ(grafici[0].tipo, GRAFICO_TOTALI);
        ASSERT_EQ(grafici[0].barre, 3);
        EXPECT_EQ(grafici[0].valori[0][0], 42);
        EXPECT_STREQ(grafici[0].etichette[1], "Draghi");
    }
}

TEST(Raccolta, PlayerTablesAndEmptyTablesHaveNoChart) {
    // Players and the content -1 have a data row and still give no chart; the team table, which
    // could have one, gets its header only.
    for (int contenuto : {int(TIPO_GIOCATORI), -1, int(TIPO_SQUADRE)}) {
        RaccoltaGrafici raccolta;
        IniziaRaccolta(&raccolta);
        Riga(&raccolta, contenuto, RIGA_INTESTAZIONE,
             Intestazione({CAMPO_POSIZIONE, CAMPO_NOME, CAMPO_SQUADRA, CAMPO_TOTALE}));
        if (contenuto != TIPO_SQUADRE)
            Riga(&raccolta, contenuto, RIGA_DATI,
                 {CellaIntero(1), CellaTesto("Mario Rossi"), CellaTesto("Draghi"), CellaReale(40, 5)});
        Grafico grafici[MAX_GRAFICI_PER_TABELLA];
        EXPECT_EQ(ConcludiRaccolta(&raccolta, grafici), 0) << contenuto;
    }
}
// The columns are what their header cells say they hold, whatever their text:
// a header reworded keeps its chart, and a text alone makes none.
TEST(Raccolta, ColumnsAreFoundByTheirCodesNotTheirTexts) {
    // The first case has the right codes under other words, the second the usual words with code
    // 0, the third the same words in plain text cells.
    struct Caso {
        std::vector<Cella> intestazione;
        int grafici;
    } casi[] = {
        {{CellaIntestazione("Squadra", CAMPO_NOME), CellaIntestazione("Punti", CAMPO_TOTALE)}, 1},
        {{CellaIntestazione("Nome", 0), CellaIntestazione("TOT", 0)}, 0},
        {{CellaTesto("Nome"), CellaTesto("TOT")}, 0},
    };
    for (const Caso& caso : casi) {
        RaccoltaGrafici raccolta;
        IniziaRaccolta(&raccolta);
        Riga(&raccolta, TIPO_SQUADRE, RIGA_INTESTAZIONE, caso.intestazione);
        // The data row is the same for every case, so the header alone decides the outcome.
        Riga(&raccolta, TIPO_SQUADRE, RIGA_DATI, {CellaTesto("Draghi"), CellaReale(41, 5)});
        Grafico grafici[MAX_GRAFICI_PER_TABELLA];
        EXPECT_EQ(ConcludiRaccolta(&raccolta, grafici), caso.grafici) << caso.intestazione[0].testo;
    }
}
}  // namespace
