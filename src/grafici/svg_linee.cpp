/*
 * Builds a line chart as one SVG string. DisegnaLineeSvg finds the greatest value, derives from it
 * the step and the top of the value axis, and passes these to the functions that append the grid,
 * the lines and the legend in turn. SVG paints in document order, so the lines cover the grid.
 * Colours, dashes and markers are picked by a line's index, which is what ties each legend row to
 * its line.
 */
#include "grafici/svg_linee.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
constexpr int LARGHEZZA = 1000;
// Margins around the plot, which spans x from 80 to 700 and y from 60 to 460; the wide right
// margin holds the legend.
constexpr int SINISTRA = 80, DESTRA = 300, ALTO = 60, BASSO = 70;
constexpr int ALTEZZA_AREA = 400;
constexpr int CORPO = 18;
// The empty first pattern stands for a solid line: Linee and Legenda then leave the dash attribute
// out.
const char* const TRATTI[MAX_LINEE] = {"", "12 6", "4 4", "12 4 4 4", "2 6",
                                       "16 8", "8 4 2 4", "6 2", "20 4 4 4 4 4", "1 3"};
const char* const COLORI[MAX_LINEE] = {"#1f4e79", "#c55a11", "#548235", "#7030a0", "#bf9000",
                                       "#2e75b6", "#a50021", "#3a3a3a", "#00827f", "#8f5f00"};

// The bytes are read as unsigned so that those of multi-byte UTF-8 characters, 0x80 and up, are
// copied through; as signed values they would be negative and fall under the control character
// test. Control characters, tabs and newlines included, become the replacement character U+FFFD,
// since XML 1.0 forbids most of them.
std::string Escapato(const std::string& testo) {
    std::string fuori;
    for (unsigned char c : testo) {
        if (c == '&') fuori += "&amp;";
        else if (c == '<') fuori += "&lt;";
        else if (c == '>') fuori += "&gt;";
        else if (c == '"') fuori += "&quot;";
        else if (c < 0x20) fuori += "\xEF\xBF\xBD";
        else fuori += static_cast<char>(c);
    }
    return fuori;
}

std::string Numero(double valore, int decimali, char virgola) {
    char testo[64];
    std::snprintf(testo, sizeof testo, "%.*f", decimali, valore);
    std::string fuori = testo;
    // Zeros are stripped only after a decimal point, so "2.50" becomes "2.5" and "200.00" becomes
    // "200", while a "200" printed with no decimals keeps its zeros. The point itself goes last,
    // when nothing follows it.
    if (fuori.find('.') != std::string::npos) {
        while (fuori.back() == '0') fuori.pop_back();
        if (fuori.back() == '.') fuori.pop_back();
    }
    std::replace(fuori.begin(), fuori.end(), '.', virgola);
    return fuori;
}

std::string Coord(double v) {
    char testo[32];
    std::snprintf(testo, sizeof testo, "%.1f", v);
    return testo;
}

std::string Punto(double x, double y) {
    char testo[64];
    std::snprintf(testo, sizeof testo, "%.1f,%.1f", x, y);
    return testo;
}

// A marker at (x, y): a different shape for every line, drawn in its colour.
std::string Segno(int linea, double x, double y) {
    const std::string colore = COLORI[linea];
    char testo[256];
    const int forma = linea % 5;
    const bool pieno = linea < 5;
    const std::string riempimento = pieno ? colore : std::string("#ffffff");
    if (forma == 0)
        std::snprintf(testo, sizeof testo, "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"5\" fill=\"%s\" stroke=\"%s\"/>",
                      x, y, riempimento.c_str(), colore.c_str());
    else if (forma == 1)
        std::snprintf(testo, sizeof testo, "<rect x=\"%.1f\" y=\"%.1f\" width=\"10\" height=\"10\" fill=\"%s\" stroke=\"%s\"/>",
                      x - 5, y - 5, riempimento.c_str(), colore.c_str());
    else if (forma == 2)
        std::snprintf(testo, sizeof testo, "<path d=\"M%.1f,%.1fl6,10h-12z\" fill=\"%s\" stroke=\"%s\"/>", x,
                      y - 6, riempimento.c_str(), colore.c_str());
    else if (forma == 3)
        std::snprintf(testo, sizeof testo, "<path d=\"M%.1f,%.1fl6,6l-6,6l-6,-6z\" fill=\"%s\" stroke=\"%s\"/>", x,
                      y - 6, riempimento.c_str(), colore.c_str());
    else
        std::snprintf(testo, sizeof testo, "<path d=\"M%.1f,%.1fl10,10M%.1f,%.1fl-10,10\" stroke=\"%s\" stroke-width=\"2\"/>",
                      x - 5, y - 5, x + 5, y - 5, colore.c_str());
    return testo;
}

// Starting from 0 means that a chart with no values, or with negative ones only, gives 0;
// PassoAsse answers that with a step of 1.
double Massimo(const GraficoLinee& g) {
    double massimo = 0;
    for (const LineaGrafico& l : g.linee)
        for (double v : l.valori) massimo = std::max(massimo, v);
    return massimo;
}

std::string Assi(const GraficoLinee& g, double passo, double cima, char virgola) {
    std::string s;
    const int destra = LARGHEZZA - DESTRA;
    // Half a step of slack keeps the top line when repeated adding of a step such as 0.2 leaves v
    // a hair above cima.
    for (double v = 0; v <= cima + passo / 2; v += passo) {
        // SVG's y grows downwards, so 0 lies at 460 and cima at 60: with cima at 1000, the line
        // for 200 is drawn at 380.
        const double y = ALTO + ALTEZZA_AREA - v / cima * ALTEZZA_AREA;
        s += "<line x1=\"" + std::to_string(SINISTRA) + "\" x2=\"" + std::to_string(destra) + "\" y1=\"" +
             Coord(y) + "\" y2=\"" + Coord(y) + "\" stroke=\"#d0d0d0\"/>\n";
        s += "<text x=\"" + std::to_string(SINISTRA - 8) + "\" y=\"" + Coord(y + 6) +
             "\" text-anchor=\"end\">" + Numero(v, 2, virgola) + "</text>\n";
    }
    const std::size_t n = g.categorie.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A single category stands in the middle, as n - 1 would be a division by zero. Otherwise
        // the first and last sit on the plot's edges: five categories fall at 80, 235, 390, 545
        // and 700.
        const double x = n == 1 ? (SINISTRA + destra) / 2.0
                                : SINISTRA + (destra - SINISTRA) * static_cast<double>(i) / static_cast<double>(n - 1);
        s += "<text x=\"" + Coord(x) + "\" y=\"" +
             std::to_string(ALTO + ALTEZZA_AREA + 26) + "\" text-anchor=\"middle\">" + Escapato(g.categorie[i]) +
             "</text>\n";
    }
    s += "<text x=\"" + std::to_string((SINISTRA + destra) / 2) + "\" y=\"" +
         std::to_string(ALTO + ALTEZZA_AREA + 56) + "\" text-anchor=\"middle\">" + Escapato(g.titoloCategorie) +
         "</text>\n";
    return s;
}

// The x and y formulas here repeat those of Assi and must change together with them, or the points
// would no longer match the grid and the category labels.
std::string Linee(const GraficoLinee& g, double cima) {
    std::string s;
    const int destra = LARGHEZZA - DESTRA;
    const std::size_t n = g.categorie.size();
    auto x = [&](std::size_t i) {
        return n == 1 ? (SINISTRA + destra) / 2.0
                      : SINISTRA + (destra - SINISTRA) * static_cast<double>(i) / static_cast<double>(n - 1);
    };
    auto y = [&](double v) { return ALTO + ALTEZZA_AREA - v / cima * ALTEZZA_AREA; };
    // COLORI and TRATTI have MAX_LINEE entries, so lines past that number are not drawn; Legenda
    // stops at the same place.
    for (std::size_t l = 0; l < g.linee.size() && l < MAX_LINEE; ++l) {
        std::string punti;
        // A series shorter than the categories ends early, and values beyond the last category are
        // ignored.
        for (std::size_t i = 0; i < n && i < g.linee[l].valori.size(); ++i)
            punti += (i ? " " : "") + Punto(x(i), y(g.linee[l].valori[i]));
        s += "<polyline fill=\"none\" stroke=\"" + std::string(COLORI[l]) + "\" stroke-width=\"2.5\"";
        if (*TRATTI[l]) s += " stroke-dasharray=\"" + std::string(TRATTI[l]) + "\"";
        s += " points=\"" + punti + "\"/>\n";
        // The markers follow the polyline so that they are painted over it.
        for (std::size_t i = 0; i < n && i < g.linee[l].valori.size(); ++i)
            s += Segno(static_cast<int>(l), x(i), y(g.linee[l].valori[i])) + "\n";
    }
    return s;
}

std::string Legenda(const GraficoLinee& g) {
    std::string s;
    const int x = LARGHEZZA - DESTRA + 24;
    for (std::size_t l = 0; l < g.linee.size() && l < MAX_LINEE; ++l) {
        // Rows are 34 units apart from y 80, so the tenth is at 386, still beside the plot.
        const double y = ALTO + 20 + 34.0 * static_cast<double>(l);
        s += "<line x1=\"" + std::to_string(x) + "\" x2=\"" + std::to_string(x + 40) + "\" y1=\"" +
             Coord(y) + "\" y2=\"" + Coord(y) + "\" stroke=\"" + COLORI[l] +
             "\" stroke-width=\"2.5\"";
        if (*TRATTI[l]) s += " stroke-dasharray=\"" + std::string(TRATTI[l]) + "\"";
        s += "/>" + Segno(static_cast<int>(l), x + 20, y) + "\n";
        std::string nome = g.linee[l].nome;
        s += "<text x=\"" + std::to_string(x + 50) + "\" y=\"" + Coord(y + 6) + "\">" +
             Escapato(nome.size() > 60 ? nome.substr(0, 60) : nome) + "</text>\n";
    }
    return s;
}
}  // namespace

std::string DisegnaLineeSvg(const GraficoLinee& g, char virgola) {
    const double massimo = Massimo(g);
    const double passo = PassoAsse(massimo, 5);
    // The top is the maximum rounded up to a whole step: 870 has step 200 and top 1000. When the
    // maximum is 0 the top is one step, which keeps the divisions by cima away from zero.
    const double cima = std::max(passo, std::ceil(massimo / passo) * passo);
    const int altezza = ALTO + ALTEZZA_AREA + BASSO;
    std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(LARGHEZZA) + " " +
                    std::to_string(altezza) + "\" role=\"img\" font-family=\"sans-serif\" font-size=\"" +
                    std::to_string(CORPO) + "\">\n";
    s += "<title>" + Escapato(g.titolo) + "</title>\n";
    s += "<text x=\"" + std::to_string(SINISTRA) + "\" y=\"30\" font-size=\"24\" font-weight=\"bold\">" +
         Escapato(g.titolo) + "</text>\n";
    // The title is turned about its own anchor point, so it reads upwards and stays centred on the
    // plot's height.
    s += "<text x=\"16\" y=\"" + std::to_string(ALTO + ALTEZZA_AREA / 2) + "\" transform=\"rotate(-90 16 " +
         std::to_string(ALTO + ALTEZZA_AREA / 2) + ")\" text-anchor=\"middle\">" + Escapato(g.titoloValori) +
         "</text>\n";
    s += Assi(g, passo, cima, virgola);
    s += Linee(g, cima);
    s += Legenda(g);
    s += "</svg>\n";
    return s;
}
