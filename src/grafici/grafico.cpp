#include "grafici/grafico.h"

#include <cstdio>

namespace {
void ImpostaTesti(Grafico* grafico, TipoGrafico tipo) {
    grafico->tipo = tipo;
    if (tipo == GRAFICO_GIOCATORI) {
        grafico->titolo = "Giocatori per classe";
        grafico->titoloCategorie = "Classe";
        grafico->titoloValori = "Giocatori";
        grafico->serie = 1;
        grafico->nomiSerie[0] = "Giocatori";
        grafico->cifre[0] = 0;
    } else if (tipo == GRAFICO_MEDIE) {
        grafico->titolo = "Medie per classe";
        grafico->titoloCategorie = "Classe";
        grafico->titoloValori = "Media";
        grafico->serie = 3;
        grafico->nomiSerie[0] = "Interpretazione (In)";
        grafico->nomiSerie[1] = "Qualita' di gioco (Qu)";
        grafico->nomiSerie[2] = "Comportamento (Co)";
        grafico->cifre[0] = 5;
        grafico->cifre[1] = 5;
        grafico->cifre[2] = 4;
    } else {
        grafico->titolo = "Totali delle squadre";
        grafico->titoloCategorie = "Squadra";
        grafico->titoloValori = "Totale";
        grafico->serie = 1;
        grafico->nomiSerie[0] = "Totale";
        grafico->cifre[0] = 5;
    }
}

void ScriviNota(Grafico* grafico, const SceltaBarre* scelta) {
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
    ImpostaTesti(grafico, tipo);
    for (int b = 0; b < scelta->usate; ++b) {
        grafico->etichette[b] = scelta->barre[b].etichetta;
        CopiaValori(grafico->valori[b], scelta->barre[b], grafico);
    }
    grafico->barre = scelta->usate;
    if (!HaAltre(scelta) || grafico->barre == MAX_BARRE) return;  // not concluded: no room
    ScriviNota(grafico, scelta);
    grafico->etichette[grafico->barre] = ETICHETTA_ALTRE;
    CopiaValoriDelResto(grafico->valori[grafico->barre], scelta, grafico);
    ++grafico->barre;
    grafico->ultimaAltre = 1;
}
