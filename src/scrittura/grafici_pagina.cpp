#include "scrittura/grafici_pagina.h"

#include "grafici/svg.h"
#include "piattaforma/uscita.h"

// A drawing is at most as tall as a printed page holds (A4 less its margins),
// shrunk to fit when taller, so that it is never cut.
const char* const STILE_GRAFICI =
    ".grafico{margin:1rem 0 2.5rem;break-inside:avoid}\n"
    ".grafico svg{display:block;width:100%;max-width:1000px;height:auto}\n"
    "@media print{\n"
    ".grafico{margin:5mm 0 0}\n"
    ".grafico svg{max-width:100%;max-height:255mm}\n"
    "section.larga .grafico svg,section.larghissima .grafico svg{max-height:180mm}\n"
    "}\n";

namespace {
// The page's decimal separator, as its tables write numbers.
constexpr char VIRGOLA = ',';

void ScriviNellaPagina(void*, const char* dati, std::size_t lunghezza) {
    ScriviBlocco(USCITA, dati, lunghezza);
}
}  // namespace

void ScriviGraficiNellaPagina(RaccoltaGrafici* raccolta, int* numero) {
    Grafico grafici[MAX_GRAFICI_PER_TABELLA];
    int quanti = ConcludiRaccolta(raccolta, grafici);
    for (int g = 0; g < quanti; ++g) {
        Scrivi(USCITA, "<div class=\"grafico\">\n");
        DisegnaSvg(&grafici[g], ++*numero, VIRGOLA, DestinazioneTesto{ScriviNellaPagina, nullptr});
        Scrivi(USCITA, "</div>\n");
    }
}
