// What one chart shows: its Italian texts, its series and its bars, taken
// from the bars chosen from a table. The drawings (the page's SVG, the
// workbook's native chart) read it and decide nothing of what is shown.
#pragma once

#include "grafici/barre.h"

enum TipoGrafico {
    GRAFICO_GIOCATORI,  // players per class, from a statistics table
    GRAFICO_MEDIE,      // averages of In, Qu, Co per class, clustered
    GRAFICO_TOTALI,     // the teams' totals, from a team table
};

constexpr const char* ETICHETTA_ALTRE = "altre";
constexpr int LUNG_NOTA = 128;

struct Grafico {
    int tipo;
    int serie;  // 1 to MAX_SERIE
    const char* titolo;
    char nota[LUNG_NOTA];  // what "altre" holds; empty when every row has its bar
    const char* titoloCategorie;
    const char* titoloValori;
    const char* nomiSerie[MAX_SERIE];
    // Significant digits of each series' numbers, as the table prints them;
    // 0 for whole numbers.
    int cifre[MAX_SERIE];
    int barre;  // "altre" included
    const char* etichette[MAX_BARRE];  // into the choice the chart was made from
    double valori[MAX_BARRE][MAX_SERIE];
    int ultimaAltre;  // the last bar is "altre"
};

// The chart of `tipo` over the bars of `scelta`, which must outlive it and be
// concluded. GRAFICO_GIOCATORI and GRAFICO_MEDIE take a choice made with the
// players of each class as length and weight, and the averages of In, Qu and
// Co as values; GRAFICO_TOTALI one made with the total as length and value.
void PreparaGrafico(Grafico* grafico, const SceltaBarre* scelta, TipoGrafico tipo);
