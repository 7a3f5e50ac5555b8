// The bars of a chart, chosen from the rows of a table as they go by.
//
// A chart shows at most MAX_BARRE bars, the longest first: a tournament may
// have hundreds of classes or teams (one class per player, at worst), and a
// chart of all of them would be neither readable nor of bounded size. When
// the rows are more, the longest MAX_BARRE - 1 are kept and every other row is
// summed into one last bar, "altre". Rows are seen once, in table order, so a
// table of a million rows is charted in fixed memory.
#pragma once

constexpr int MAX_BARRE = 30;
constexpr int MAX_SERIE = 3;
// Bytes of a label with its terminator: forty characters of the longest text
// of a record, each up to three bytes of UTF-8, with room to spare.
constexpr int LUNG_ETICHETTA = 128;

// One row of a table as a chart sees it.
struct Barra {
    double lunghezza;  // what orders the bars, longest first
    // What the row weighs in the "altre" bar: the players of a class, whose
    // averages are then weighed by them; 1 for a team.
    double peso;
    double valori[MAX_SERIE];
    long riga;  // the row's place among the table's rows, from 0
    char etichetta[LUNG_ETICHETTA];  // UTF-8, cut at a whole character
};

struct SceltaBarre {
    Barra barre[MAX_BARRE];  // longest first; equal lengths in table order
    int usate;
    long righe;  // rows seen
    // The rows left out, summed: `peso` is the sum of their weights and each
    // of `valori` the sum of weight times value.
    Barra resto;
    long righeNelResto;
};

void IniziaScelta(SceltaBarre* scelta);
// Offers one row; `etichetta` is UTF-8, and a longer one is cut. The row's
// place, `riga`, is counted here.
void OffriRiga(SceltaBarre* scelta, const char* etichetta, double lunghezza, double peso,
               const double* valori, int quantiValori);
// Ends the choice: when the rows were more than MAX_BARRE, the shortest of
// the kept ones joins the rest, leaving room for the "altre" bar.
void ConcludiScelta(SceltaBarre* scelta);

// Copies a label into a bar's room, cut at a whole character when longer.
void CopiaEtichetta(char* destinazione, const char* etichetta);

// Whether the chart has an "altre" bar after its `usate` bars.
inline bool HaAltre(const SceltaBarre* scelta) { return scelta->righeNelResto > 0; }
// The weighted mean of the rest's values (an average over its players, or
// over its teams when each weighs 1).
double MediaDelResto(const SceltaBarre* scelta, int serie);
