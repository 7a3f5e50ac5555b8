// A line chart: a few series of values over the same categories, such as
// the running totals of a season's leaders event by event. The drawings (the
// page's SVG, the workbook's native chart) read it and decide nothing of what
// is shown. Texts are UTF-8.
#pragma once

#include <string>
#include <vector>

constexpr int MAX_LINEE = 10;

struct LineaGrafico {
    std::string nome;
    std::vector<double> valori;  // one per category
};

struct GraficoLinee {
    std::string titolo;
    std::string titoloCategorie;
    std::string titoloValori;
    std::vector<std::string> categorie;
    std::vector<LineaGrafico> linee;  // at most MAX_LINEE
    int decimali;                     // of the values, as the table prints them at most
};

// A step between the value axis's lines for values up to `massimo`: 1, 2 or
// 5 times a power of ten, giving at most about `linee` lines.
double PassoAsse(double massimo, int linee);
