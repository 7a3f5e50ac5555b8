/*
 * Turns a concluded choice of bars into the plain arrays that a drawing reads. PreparaGrafico
 * clears the chart, takes its texts from TESTI, copies the kept bars and, when rows were left out,
 * appends one more bar with a note that explains it. The kind of chart decides where the numbers
 * come from: the weights for GRAFICO_GIOCATORI, the values or their means for the others.
 */
#include "grafici/grafico.h"

#include <cstdio>

namespace {
// What each kind of chart says, in the order of TipoGrafico.
struct TestiGrafico {
    const char* titolo;
    const char* titoloCategorie;
    const char* titoloValori;
    int serie;
    const char* nomiSerie[MAX_SERIE];
    int cifre[MAX_SERIE];
};

// The shorter lists leave the series beyond `serie` with null names and zero digits, so a loop
// over the names must stop at `serie`.
constexpr TestiGrafico TESTI[] = {
    {"Giocatori per classe", "Classe", "Giocatori", 1, {"Giocatori"}, {0}},
    {"Medie per classe", "Classe", "Media", 3,
     {"Interpretazione (In)", "Qualita' di gioco (Qu)", "Comportamento (Co)"}, {5, 5, 4}},
    {"Totali delle squadre", "Squadra", "Totale", 1, {"Totale"}, {5}},
};

void ImpostaTesti(Grafico* grafico, TipoGrafico tipo) {
    const TestiGrafico& testi = TESTI[tipo];
    grafico->tipo = tipo;
    grafico->titolo = testi.titolo;
    grafico->titoloCategorie = testi.titoloCategorie;
    grafico->titoloValori = testi.titoloValori;
    grafico->serie = testi.serie;
    for (int s = 0; s < MAX_SERIE; ++s) {
        grafico->nomiSerie[s] = testi.nomiSerie[s];
        grafico->cifre[s] = testi.cifre[s];
    }
}

void ScriviNota(Grafico* grafico, const SceltaBarre* scelta) {
    // Read from the choice, so "altre" is not counted among the bars shown: 40 rows give 29 shown
    // and 11 summed.
    int mostrate = scelta->usate;
    long altre = scelta->righeNelResto;
    if (grafico->tipo == GRAFICO_GIOCATORI)
        std::snprintf(grafico->nota, sizeof grafico->nota,
                      "le %d classi con piu' giocatori; \"%s\": le altre %ld, sommate", mostrate,
                      ETICHETTA_ALTRE, altre);
    else if (grafico->tipo == GRAFICO_MEDIE)
        std::snprintf(grafico->nota, sizeof grafico->nota,
                      "le %d classi con piu' giocatori; \"%s\": media delle altre %ld", mostrate,
                      ETICHETTA_ALTRE, altre);
    else
        std::snprintf(grafico->nota, sizeof grafico->nota,
                      "le %d squadre con il totale piu' alto; \"%s\": media delle altre %ld",
                      mostrate, ETICHETTA_ALTRE, altre);
}

// The players of a class are the bar of its count; the rest's count is the
// sum of its players, its averages and totals the means over the rest.
void CopiaValori(double* valori, const Barra& barra, const Grafico* grafico) {
    // In a statistics choice `valori` holds the averages, so the count comes from the weight,
    // which is the number of players.
    if (grafico->tipo == GRAFICO_GIOCATORI) {
        valori[0] = barra.peso;
        return;
    }
    for (int s = 0; s < grafico->serie; ++s) valori[s] = barra.valori[s];
}

void CopiaValoriDelResto(double* valori, const SceltaBarre* scelta, const Grafico* grafico) {
    if (grafico->tipo == GRAFICO_GIOCATORI) {
        valori[0] = scelta->resto.peso;
        return;
    }
    for (int s = 0; s < grafico->serie; ++s) valori[s] = MediaDelResto(scelta, s);
}
}  // namespace

void PreparaGrafico(Grafico* grafico, const SceltaBarre* scelta, TipoGrafico tipo) {
    *grafico = Grafico{};
    // Must precede the copying, because CopiaValori and ScriviNota read the kind and the number of
    // series set here.
    ImpostaTesti(grafico, tipo);
    for (int b = 0; b < scelta->usate; ++b) {
        // A pointer, not a copy: changing or reusing the choice changes the labels of the chart.
        grafico->etichette[b] = scelta->barre[b].etichetta;
        CopiaValori(grafico->valori[b], scelta->barre[b], grafico);
    }
    grafico->barre = scelta->usate;
    if (!HaAltre(scelta) || grafico->barre == MAX_BARRE) return;  // not concluded: no room
    ScriviNota(grafico, scelta);
    // Until it is incremented below, `barre` is the index of the added bar.
    grafico->etichette[grafico->barre] = ETICHETTA_ALTRE;
    CopiaValoriDelResto(grafico->valori[grafico->barre], scelta, grafico);
    ++grafico->barre;
    grafico->ultimaAltre = 1;
}
