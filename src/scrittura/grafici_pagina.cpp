#include "scrittura/grafici_pagina.h"

#include "grafici/svg.h"
#include "piattaforma/uscita.h"

// A drawing is at most as tall as a printed page holds (A4 less its margins),
// shrunk to fit when taller, so that it is never cut.
const char* const STILE_GRAFICI =
    ".grafico{margin:1rem 0 2.5rem;break-inside:avoid}\n"
    ".grafico svg{display:block;width:100%;max-width:1000px;height:auto}\n"
    ".grafico p.nome-tabella{display:none}\n"
    "@media print{\n"
    ".grafico{margin:5mm 0 0}\n"
    ".grafico p.nome-tabella{display:block;font-weight:bold;margin:0 0 2mm}\n"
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

void ScriviGraficiNellaPagina(RaccoltaGrafici* raccolta, int* numero, const char* nomeTabella,
                              std::size_t lunghezza) {
    Grafico grafici[MAX_GRAFICI_PER_TABELLA];
    int quanti = ConcludiRaccolta(raccolta, grafici);
    for (int g = 0; g < quanti; ++g) {
        Scrivi(USCITA, "<div class=\"grafico\">\n");
        if (lunghezza) {
            Scrivi(USCITA, "<p class=\"nome-tabella\">");
            ScriviBlocco(USCITA, nomeTabella, lunghezza);
            Scrivi(USCITA, "</p>\n");
        }
        DisegnaSvg(&grafici[g], ++*numero, VIRGOLA, DestinazioneTesto{ScriviNellaPagina, nullptr});
        Scrivi(USCITA, "</div>\n");
    }
}
