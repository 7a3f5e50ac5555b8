/*
 * Checks the SVG charts by searching the text they produce, with no parser or picture comparison.
 * Rows of data pass through Scegli, which fills a SceltaBarre, and then through Disegna, which
 * collects the drawing into one string. The tests count or look for fragments of that string, and
 * most also pass it to BenFormato. A SceltaBarre must be started, offered its rows and concluded,
 * in that order, before it is drawn.
 */
#include "grafici/svg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// The context must point to a std::string. The length is passed on explicitly, so a piece needs no
// terminating zero.
void Accoda(void* contesto, const char* dati, std::size_t lunghezza) {
    static_cast<std::string*>(contesto)->append(dati, lunghezza);
}

int Conta(const std::string& testo, const std::string& cercato) {
    int volte = 0;
    for (std::size_t p = testo.find(cercato); p != std::string::npos; p = testo.find(cercato, p + 1))
        ++volte;
    return volte;
}

// Every element opened is closed, in order, and no '<' or '&' stands loose:
// what a browser needs to read the drawing as markup.
bool BenFormato(const std::string& svg) {
    // Names of the elements still open, innermost last.
    std::vector<std::string> aperti;
    for (std::size_t p = 0; p < svg.size(); ++p) {
        if (svg[p] == '&') {
            std::size_t fine = svg.find(';', p);
            // The limit stops a loose '&' from pairing with a distant semicolon: in &quot; the
            // distance is 5, in &#39; it is 4.
            if (fine == std::string::npos || fine - p > 6) return false;
            continue;
        }
        if (svg[p] != '<') continue;
        std::size_t fine = svg.find('>', p);
        if (fine == std::string::npos) return false;
        std::string tag = svg.substr(p + 1, fine - p - 1);
        // A second '<' before the '>' means that the first one was loose text.
        if (tag.find('<') != std::string::npos) return false;
        if (tag[0] == '/') {
            // A closing tag must name the innermost open element: "/g" is compared as "g" with the
            // top of the stack.
            if (aperti.empty() || aperti.back() != tag.substr(1)) return false;
            aperti.pop_back();
        } else if (tag.back() != '/') {
            // Attributes are cut at the first space, so that the name alone can match the closing
            // tag. With no space, find gives npos and the whole tag is kept.
            aperti.push_back(tag.substr(0, tag.find(' ')));
        }
        p = fine;
    }
    return aperti.empty();
}

struct Classe {
    std::string nome;
    int giocatori;
    double medie[3];
};

// The player count is passed twice, as the value that ranks the row and as its number of players.
SceltaBarre Scegli(const std::vector<Classe>& classi) {
    SceltaBarre scelta;
    IniziaScelta(&scelta);
    for (const Classe& c : classi)
        OffriRiga(&scelta, c.nome.c_str(), c.giocatori, c.giocatori, c.medie, 3);
    ConcludiScelta(&scelta);
    return scelta;
}

// The number ends up in the ids inside the drawing, such as g7-punti for 7, and virgola is the
// decimal mark.
std::string Disegna(const SceltaBarre& scelta, TipoGrafico tipo, int numero = 1,
                    char virgola = '.') {
    Grafico grafico;
    PreparaGrafico(&grafico, &scelta, tipo);
    std::string svg;
    DisegnaSvg(&grafico, numero, virgola, DestinazioneTesto{Accoda, &svg});
    return svg;
}

// Player counts cycle through 1, 2, 3, so 300 classes hold 600 players, 100 classes of each size.
std::vector<Classe> MoltiClassi(int quante) {
    std::vector<Classe> classi;
    for (int i = 0; i < quante; ++i)
        classi.push_back({"CLASSE " + std::to_string(i), 1 + i % 3, {10, 11, 3}});
    return classi;
}

// LADRO has the most players but comes last, so a drawing in input order would fail. The other
// three tie at 3.
const std::vector<Classe> ESEMPIO = {{"GUERRIERO", 3, {11.833, 13.167, 3.333}},
                                     {"MAGO", 3, {18.167, 16.583, 4.667}},
                                     {"CAVALIERE NERO", 3, {13.167, 11.583, 3.833}},
                                     {"LADRO", 4, {12.562, 12.062, 3.312}}};

TEST(Svg, OneBarPerClassLongestFirst) {
    SceltaBarre scelta = Scegli(ESEMPIO);
    std::string giocatori = Disegna(scelta, GRAFICO_GIOCATORI);
    EXPECT_EQ(Conta(giocatori, "<g class=\"categoria\">"), 4);
    EXPECT_EQ(Conta(giocatori, "<rect class=\"barra\""), 4);
    std::size_t ladro = giocatori.find(">LADRO<"), guerriero = giocatori.find(">GUERRIERO<");
    ASSERT_NE(ladro, std::string::npos);
    EXPECT_LT(ladro, guerriero);
    // Equal counts keep the order in which they were offered; alphabetical order would put
    // CAVALIERE NERO first.
    EXPECT_LT(guerriero, giocatori.find(">CAVALIERE NERO<"));
    EXPECT_NE(giocatori.find(">Giocatori per classe<"), std::string::npos);
    EXPECT_EQ(Conta(giocatori, "altre"), 0);
    // Counts have no ticks between whole numbers, even when every class has one player.
    std::string uno = Disegna(Scegli({{"A", 1, {1, 1, 1}}}), GRAFICO_GIOCATORI);
    EXPECT_EQ(Conta(uno, "<line"), 2);
    EXPECT_NE(uno.find("middle\">1</text>"), std::string::npos);
    EXPECT_TRUE(BenFormato(giocatori)) << giocatori;
}

TEST(Svg, ClusteredBarsTellTheirSeriesApartByFillAndNumber) {
    std::string medie = Disegna(Scegli(ESEMPIO), GRAFICO_MEDIE, 7, ',');
    EXPECT_EQ(Conta(medie, "<g class=\"categoria\">"), 4);
    EXPECT_EQ(Conta(medie, "<rect class=\"barra\""), 12);
    // Each fill once per class and once in the legend.
    EXPECT_EQ(Conta(medie, "fill=\"#1f4e79\""), 5);
    EXPECT_EQ(Conta(medie, "fill=\"url(#g7-tratteggio)\""), 5);
    EXPECT_EQ(Conta(medie, "fill=\"url(#g7-punti)\""), 5);
    // The pattern is defined once, however many bars refer to it.
    EXPECT_EQ(Conta(medie, "id=\"g7-tratteggio\""), 1);
    // The numbers as the table prints them: 5 digits, 4 for behaviour.
    EXPECT_NE(medie.find(">18,167</text>"), std::string::npos);
    EXPECT_NE(medie.find(">4,667</text>"), std::string::npos);
    EXPECT_NE(medie.find(">Qualita&#39; di gioco (Qu)<"), std::string::npos);
    EXPECT_TRUE(BenFormato(medie)) << medie;
}

TEST(Svg, MarkupInNamesIsDrawnAsText) {
    // The last name is split into two literals because "\x01b" would be read as the single byte
    // 0x1B.
    std::vector<Classe> classi = {{"<b>", 2, {1, 2, 3}},
                                  {"A&B \"x\" 'y'", 1, {1, 2, 3}},
                                  {"a\x01" "b", 1, {1, 2, 3}}};
    for (TipoGrafico tipo : {GRAFICO_GIOCATORI, GRAFICO_MEDIE}) {
        std::string svg = Disegna(Scegli(classi), tipo);
        EXPECT_EQ(svg.find("<b>"), std::string::npos);
        EXPECT_NE(svg.find(">&lt;b&gt;</text>"), std::string::npos);
        EXPECT_NE(svg.find(">A&amp;B &quot;x&quot; &#39;y&#39;</text>"), std::string::npos);
        // XML 1.0 does not allow the character U+0001, so U+FFFD, three bytes in UTF-8, takes its
        // place.
        EXPECT_NE(svg.find(">a\xEF\xBF\xBD" "b</text>"), std::string::npos);
        EXPECT_TRUE(BenFormato(svg)) << svg;
    }
}

TEST(Svg, HundredsOfClassesStayBoundedWithAnAltreBar) {
    std::string trecento = Disegna(Scegli(MoltiClassi(300)), GRAFICO_GIOCATORI);
    // One place of MAX_BARRE goes to "altre", which leaves 29 classes with bars of their own.
    EXPECT_EQ(Conta(trecento, "<g class=\"categoria\">"), MAX_BARRE - 1);
    EXPECT_EQ(Conta(trecento, "<g class=\"categoria altre\">"), 1);
    EXPECT_EQ(Conta(trecento, "<rect class=\"barra\""), MAX_BARRE);
    // 300 classes of 1, 2 or 3 players: the 29 kept have 3 each, "altre" the rest.
    EXPECT_NE(trecento.find("font-style=\"italic\">altre</text>"), std::string::npos);
    // 600 players less 87 in the kept classes gives 513.
    EXPECT_NE(trecento.find(">" + std::to_string(600 - 29 * 3) + "</text>"), std::string::npos);
    EXPECT_NE(trecento.find("&quot;altre&quot;: le altre 271, sommate"), std::string::npos);
    EXPECT_TRUE(BenFormato(trecento));

    std::string medie = Disegna(Scegli(MoltiClassi(300)), GRAFICO_MEDIE);
    // "altre" has three bars too, one for each average.
    EXPECT_EQ(Conta(medie, "<rect class=\"barra\""), 3 * MAX_BARRE);
    EXPECT_NE(medie.find("media delle altre 271"), std::string::npos);
    EXPECT_TRUE(BenFormato(medie));

    // Ten times the classes, the same drawing but for a few digits.
    std::string tremila = Disegna(Scegli(MoltiClassi(3000)), GRAFICO_MEDIE);
    // The 64 bytes leave room for longer numbers, such as 2971 classes summed up instead of 271.
    EXPECT_LT(tremila.size(), medie.size() + 64);
    EXPECT_LT(tremila.size(), 32000u);
}

TEST(Svg, TeamTotalsWithLongNamesFitTheDrawing) {
    SceltaBarre scelta;
    IniziaScelta(&scelta);
    std::string quaranta(40, 'W');
    double totali[] = {48.05, 46.417, 44.8};
    // A team's total both ranks the row and is its single value.
    OffriRiga(&scelta, "I Guardiani della Laguna", totali[0], 1, &totali[0], 1);
    OffriRiga(&scelta, quaranta.c_str(), totali[1], 1, &totali[1], 1);
    std::string lunghissima(60, 'x');
    OffriRiga(&scelta, lunghissima.c_str(), totali[2], 1, &totali[2], 1);
    ConcludiScelta(&scelta);
    std::string svg = Disegna(scelta, GRAFICO_TOTALI);
    EXPECT_EQ(Conta(svg, "<rect class=\"barra\""), 3);
    EXPECT_NE(svg.find(">" + quaranta + "</text>"), std::string::npos);
    // A name of 60 letters is cut to 40 and followed by an ellipsis, U+2026, while the one of
    // exactly 40 above stays whole.
    EXPECT_NE(svg.find(">" + std::string(40, 'x') + "\xE2\x80\xA6</text>"), std::string::npos);
    EXPECT_NE(svg.find(">46.417</text>"), std::string::npos);
    EXPECT_NE(svg.find(">Totali delle squadre<"), std::string::npos);
    // No bar reaches past the drawing's width.
    for (std::size_t p = svg.find("<rect class=\"barra\""); p != std::string::npos;
         p = svg.find("<rect class=\"barra\"", p + 1)) {
        // The 3 skips the characters x=" and stoi stops at the first character that is not part of
        // a whole number.
        int x = std::stoi(svg.substr(svg.find("x=\"", p) + 3));
        int larghezza = std::stoi(svg.substr(svg.find("width=\"", p) + 7));
        EXPECT_GT(x, 40 * 10);  // right of a forty-letter label
        EXPECT_LE(x + larghezza, 1000);
    }
}
}  // namespace
