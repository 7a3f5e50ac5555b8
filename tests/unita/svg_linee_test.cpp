/*
 * Checks the step chosen for a chart's value axis, then the SVG text of a chart with two lines:
 * one polyline for each series, names and titles escaped, points placed to scale.
 */
#include "grafici/svg_linee.h"

#include <gtest/gtest.h>

#include <string>

namespace {
std::size_t Conta(const std::string& testo, const std::string& cercato) {
    std::size_t quante = 0;
    for (std::size_t p = testo.find(cercato); p != std::string::npos; p = testo.find(cercato, p + 1)) ++quante;
    return quante;
}
}  // namespace

TEST(SvgLinee, PassoAsse) {
    struct Caso {
        double massimo;
        int linee;
        double passo;
    };
    // Each expected step is at least massimo / linee: 252.5 over 5 is 50.5, which goes up to 100,
    // and 9 over 5 is 1.8, which goes up to 2. A maximum of 0 still gives a usable step, 1.
    const Caso casi[] = {{300, 5, 100}, {252.5, 5, 100}, {100, 5, 20}, {9, 5, 2}, {1, 5, 0.2}, {0, 5, 1}};
    for (const Caso& c : casi) EXPECT_DOUBLE_EQ(PassoAsse(c.massimo, c.linee), c.passo) << c.massimo;
}

TEST(SvgLinee, UnaLineaPerSerieENomiEscapati) {
    GraficoLinee g;
    g.titolo = "Andamento <dei> primi";
    g.titoloCategorie = "Tappa";
    g.titoloValori = "Punti";
    g.decimali = 2;
    g.categorie = {"Roma", "Milano & C"};
    // On an axis up to 200, y falls by 2 for each point: 100 lies at 260 and 187.5 at 260 - 175 =
    // 85.
    g.linee = {{"Anna \"Nina\" D'Ar", {100, 187.5}}, {"Luca", {87.5, 150}}};
    const std::string svg = DisegnaLineeSvg(g, ',');
    EXPECT_EQ(Conta(svg, "<polyline"), 2u);
    EXPECT_NE(svg.find("Anna &quot;Nina&quot; D'Ar"), std::string::npos);
    EXPECT_NE(svg.find("Milano &amp; C"), std::string::npos);
    EXPECT_NE(svg.find("Andamento &lt;dei&gt; primi"), std::string::npos);
    EXPECT_EQ(svg.find("<dei>"), std::string::npos);
    // the axis reaches 200 in steps of 50, written as the page writes numbers
    EXPECT_NE(svg.find(">200</text>"), std::string::npos);
    // the first line's two points: left edge at 100 of 200, right edge at 187.5
    EXPECT_NE(svg.find("points=\"80.0,260.0 700.0,85.0\""), std::string::npos);
}
