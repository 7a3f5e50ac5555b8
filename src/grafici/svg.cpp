/*
 * Writes one chart as an SVG drawing, piece by piece, to the destination it is given. Misura first
 * works out the whole layout, because the opening tag needs the height and the value axis needs
 * the widths of labels and numbers. The writers then only place things: background, titles,
 * legend, axis and categories, in that order, since SVG paints later elements over earlier ones.
 * Text widths are estimated from character counts, and markup ids carry the drawing's number so
 * that several drawings can share one page.
 */
#include "grafici/svg.h"

#include <cmath>
#include <cstring>

#include "piattaforma/numeri.h"

namespace {
constexpr int LARGHEZZA = 1000;
constexpr int MARGINE = 16;
// Type as large as a projected page's: the drawing is shown about 1000 pixels wide.
constexpr int CORPO_TITOLO = 28;
constexpr int CORPO_TESTO = 18;  // note, legend, axis titles, ticks
// Labels longer than this are cut, with an ellipsis: the longest text of a
// record is forty characters, so only a label from elsewhere ever is.
constexpr int MAX_CARATTERI_ETICHETTA = 40;
// A character's width as a share of its body: a generous average for a sans
// serif, so that the widths worked out here are never too narrow.
constexpr double LARGHEZZA_CARATTERE = 0.6;
// The three series, told apart by their fill also in black and white.
constexpr const char* COLORE_PIENO = "#1f4e79";
// A null name means the solid colour. The others end the pattern ids that ScriviRiempimenti
// writes, and the two spellings must agree or the fill finds no pattern.
constexpr const char* NOMI_RIEMPIMENTI[MAX_SERIE] = {nullptr, "tratteggio", "punti"};

// What the writers need besides the chart: where the text goes, the number that keeps ids apart,
// and the decimal separator.
struct Svg {
    DestinazioneTesto destinazione;
    int numero;
    char virgola;
};

void Testo(const Svg& svg, const char* testo) {
    svg.destinazione.scrivi(svg.destinazione.contesto, testo, std::strlen(testo));
}

void Intero(const Svg& svg, long valore) {
    char cifre[NUMERI_BUFFER];
    int lunghezza = FormattaIntero(cifre, valore);
    svg.destinazione.scrivi(svg.destinazione.contesto, cifre, static_cast<std::size_t>(lunghezza));
}

// ` nome="valore"`
void Attributo(const Svg& svg, const char* nome, long valore) {
    Testo(svg, " ");
    Testo(svg, nome);
    Testo(svg, "=\"");
    Intero(svg, valore);
    Testo(svg, "\"");
}

// In UTF-8 the bytes after the first of a character have 10 as their top bits; any other byte
// starts one.
bool InizioDiCarattere(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

// Counts characters, not bytes, since widths depend on what is seen: a two-byte accented letter
// counts once.
int ContaCaratteri(const char* testo) {
    int caratteri = 0;
    for (; *testo; ++testo) caratteri += InizioDiCarattere(*testo);
    return caratteri;
}

// The text with the five characters that markup reserves written as
// references, and control characters, which have no place in it, as U+FFFD;
// cut after `massimo` characters with an ellipsis.
void TestoEscapato(const Svg& svg, const char* testo, int massimo) {
    int caratteri = 0;
    // Start of the run not yet written. Ordinary bytes just lengthen it, and it goes out in one
    // piece when a replacement, the cut or the end is met.
    const char* tratto = testo;
    // The loop has no condition because the terminator too must pass through the body, to write
    // the last run.
    for (const char* c = testo;; ++c) {
        const char* sostituto = nullptr;
        // Counted at first bytes only, so the cut cannot split a character. A text of exactly
        // `massimo` characters stays whole; the next one triggers the cut.
        bool taglio = *c && InizioDiCarattere(*c) && caratteri++ == massimo;
        if (*c == '&') sostituto = "&amp;";
        if (*c == '<') sostituto = "&lt;";
        if (*c == '>') sostituto = "&gt;";
        if (*c == '"') sostituto = "&quot;";
        if (*c == '\'') sostituto = "&#39;";
        if (*c && static_cast<unsigned char>(*c) < 0x20) sostituto = "\xEF\xBF\xBD";
        if (!sostituto && *c && !taglio) continue;
        svg.destinazione.scrivi(svg.destinazione.contesto, tratto,
                                static_cast<std::size_t>(c - tratto));
        // The cut comes before the replacement, so a reserved character just past the limit is
        // dropped along with the rest.
        if (taglio) {
            Testo(svg, "\xE2\x80\xA6");
            return;
        }
        if (!*c) return;
        Testo(svg, sostituto);
        tratto = c + 1;
    }
}

int LarghezzaTesto(int caratteri, int corpo) {
    // Rounded up, to stay on the wide side: 9 characters at body 14 give 75.6, hence 76.
    return static_cast<int>(std::ceil(caratteri * corpo * LARGHEZZA_CARATTERE));
}

// A number as the table shows it, with the page's decimal separator.
void Numero(const Svg& svg, double valore, int cifre) {
    char testo[NUMERI_BUFFER];
    int lunghezza = cifre == 0 ? FormattaIntero(testo, std::llround(valore))
                               : FormattaReale(testo, valore, cifre);
    // The formatted number has a point; it is swapped in place, which leaves the length unchanged.
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] == '.') testo[i] = svg.virgola;
    svg.destinazione.scrivi(svg.destinazione.contesto, testo, static_cast<std::size_t>(lunghezza));
}

// Formats as Numero does, so that the room reserved fits the text later written; the separator
// does not matter, being one character either way.
int LunghezzaValore(double valore, int cifre) {
    char testo[NUMERI_BUFFER];
    if (cifre == 0) return FormattaIntero(testo, std::llround(valore));
    return FormattaReale(testo, valore, cifre);
}

// Where everything goes, in the drawing's units.
struct Misure {
    int altezzaBarra;
    int passoCategoria;  // from one category's bars to the next's
    int corpoEtichetta;
    int corpoValore;
    int caratteriEtichetta;
    int xEtichette;  // right edge of the labels
    int xSinistra;   // the value axis, from here...
    int xDestra;     // ...to here
    int yNota;
    int yLegenda;
    int yCategorie;  // the category axis's title
    int yGrafico;    // top of the bars
    int yFondo;      // bottom of the bars
    int altezza;
    double minimo;  // the value axis's ends and the step of its ticks
    double massimo;
    double passo;
};

double PassoTondo(double ampiezza) {
    double grezzo = ampiezza / 5;
    double scala = std::pow(10.0, std::floor(std::log10(grezzo)));
    double normale = grezzo / scala;
    double tondo = normale <= 1 ? 1 : normale <= 2 ? 2 : normale <= 5 ? 5 : 10;
    return tondo * scala;
}

void MisuraAsse(const Grafico* grafico, Misure* misure) {
    // Both ends start from zero, so the axis includes it even when the values all lie on one side:
    // bars are drawn from there.
    double minimo = 0, massimo = 0;
    for (int b = 0; b < grafico->barre; ++b)
        for (int s = 0; s < grafico->serie; ++s) {
            double v = grafico->valori[b][s];
            // A value that is not finite must not stretch the axis; X later places it at zero.
            if (!std::isfinite(v)) continue;
            if (v < minimo) minimo = v;
            if (v > massimo) massimo = v;
        }
    // When every bar is zero the range would be empty, and both PassoTondo and X would divide by
    // zero or take its logarithm.
    if (massimo - minimo <= 0) massimo = 1;
    misure->passo = PassoTondo(massimo - minimo);
    // Counts of players have no ticks between whole numbers.
    if (grafico->cifre[0] == 0 && misure->passo < 1) misure->passo = 1;
    // The ends move outwards to multiples of the step, which makes zero a tick: values from -3 to
    // 37 have a step of 10 and an axis from -10 to 40.
    misure->minimo = std::floor(minimo / misure->passo) * misure->passo;
    misure->massimo = std::ceil(massimo / misure->passo) * misure->passo;
}

int LarghezzaValori(const Grafico* grafico, int corpo) {
    int caratteri = 1;
    for (int b = 0; b < grafico->barre; ++b)
        for (int s = 0; s < grafico->serie; ++s) {
            int lunghezza = LunghezzaValore(grafico->valori[b][s], grafico->cifre[s]);
            if (lunghezza > caratteri) caratteri = lunghezza;
        }
    // The 8 units cover the gap of 4 between a bar and its number, and as much after it.
    return LarghezzaTesto(caratteri, corpo) + 8;
}

void MisuraColonne(const Grafico* grafico, Misure* misure) {
    // The category title stands in the same column as the labels, so it sets the least width.
    int caratteri = ContaCaratteri(grafico->titoloCategorie);
    for (int b = 0; b < grafico->barre; ++b) {
        int lunghezza = ContaCaratteri(grafico->etichette[b]);
        // One more than the limit, for the ellipsis that TestoEscapato adds to a cut label.
        if (lunghezza > MAX_CARATTERI_ETICHETTA) lunghezza = MAX_CARATTERI_ETICHETTA + 1;
        if (lunghezza > caratteri) caratteri = lunghezza;
    }
    misure->caratteriEtichetta = caratteri;
    misure->xEtichette = MARGINE + LarghezzaTesto(caratteri, misure->corpoEtichetta);
    misure->xSinistra = misure->xEtichette + 12;
    // The longest bar may reach the end of the axis, so the room for its number is taken from the
    // right beforehand.
    misure->xDestra = LARGHEZZA - MARGINE - LarghezzaValori(grafico, misure->corpoValore);
}

void MisuraRighe(const Grafico* grafico, Misure* misure) {
    // The heights are added from the top down, and those of texts are baselines. With a note and
    // 30 bars of one series the bars run from 162 to 162 + 30 * 34 = 1182.
    int y = MARGINE + CORPO_TITOLO;
    if (grafico->nota[0]) y += 28;
    misure->yNota = y;
    misure->yLegenda = y + 40;
    misure->yCategorie = misure->yLegenda + 40;
    misure->yGrafico = misure->yCategorie + 10;
    misure->yFondo = misure->yGrafico + grafico->barre * misure->passoCategoria;
    // Room below the bars for the tick numbers, at 22, and the axis title, at 52.
    misure->altezza = misure->yFondo + 64;
}

Misure Misura(const Grafico* grafico) {
    Misure misure{};
    bool raggruppate = grafico->serie > 1;
    // These sizes come before the three calls: MisuraColonne reads the type sizes, and MisuraRighe
    // the step between categories. Three series take 3 * 15 + 14 = 59 units per category, a single
    // one 34.
    misure.altezzaBarra = raggruppate ? 15 : 26;
    misure.passoCategoria = raggruppate ? grafico->serie * misure.altezzaBarra + 14 : 34;
    misure.corpoEtichetta = raggruppate ? 18 : 20;
    misure.corpoValore = raggruppate ? 14 : 17;
    MisuraAsse(grafico, &misure);
    MisuraColonne(grafico, &misure);
    MisuraRighe(grafico, &misure);
    return misure;
}

// Maps a value to the axis in proportion: with an axis from 0 to 40 drawn from 200 to 900, the
// value 10 falls at 375. MisuraAsse ensures that the two ends differ.
int X(const Misure& misure, double valore) {
    if (!std::isfinite(valore)) valore = 0;
    double quota = (valore - misure.minimo) / (misure.massimo - misure.minimo);
    return misure.xSinistra + static_cast<int>(std::lround(quota * (misure.xDestra - misure.xSinistra)));
}

void Riempimento(const Svg& svg, int serie) {
    if (!NOMI_RIEMPIMENTI[serie]) {
        Testo(svg, " fill=\"");
        Testo(svg, COLORE_PIENO);
        Testo(svg, "\"");
        return;
    }
    // Gives, for drawing 3, a reference such as url(#g3-tratteggio), matching the id in that
    // drawing's own definitions.
    Testo(svg, " fill=\"url(#g");
    Intero(svg, svg.numero);
    Testo(svg, "-");
    Testo(svg, NOMI_RIEMPIMENTI[serie]);
    Testo(svg, ")\"");
}

// Leaves the tag open so that the caller can add attributes; the caller must write the closing
// bracket before the text. With a null anchor the text starts at `x`.
void ApriTesto(const Svg& svg, int x, int y, int corpo, const char* ancora) {
    Testo(svg, "<text");
    Attributo(svg, "x", x);
    Attributo(svg, "y", y);
    Attributo(svg, "font-size", corpo);
    if (ancora) {
        Testo(svg, " text-anchor=\"");
        Testo(svg, ancora);
        Testo(svg, "\"");
    }
}

void ScriviRiempimenti(const Svg& svg, const Grafico* grafico) {
    // A single series uses the solid colour and needs no patterns.
    if (grafico->serie < 2) return;
    Testo(svg, "<defs><pattern id=\"g");
    Intero(svg, svg.numero);
    Testo(svg,
          "-tratteggio\" width=\"8\" height=\"8\" patternUnits=\"userSpaceOnUse\" "
          "patternTransform=\"rotate(45)\"><rect width=\"8\" height=\"8\" fill=\"#f4b183\"/>"
          "<rect width=\"3\" height=\"8\" fill=\"#843c0c\"/></pattern>");
    if (grafico->serie > 2) {
        Testo(svg, "<pattern id=\"g");
        Intero(svg, svg.numero);
        Testo(svg,
              "-punti\" width=\"6\" height=\"6\" patternUnits=\"userSpaceOnUse\">"
              "<rect width=\"6\" height=\"6\" fill=\"#e2f0d9\"/>"
              "<circle cx=\"3\" cy=\"3\" r=\"1.6\" fill=\"#375623\"/></pattern>");
    }
    Testo(svg, "</defs>\n");
}

void ScriviTitoli(const Svg& svg, const Grafico* grafico, const Misure& misure) {
    ApriTesto(svg, MARGINE, MARGINE + CORPO_TITOLO - 4, CORPO_TITOLO, nullptr);
    Testo(svg, " font-weight=\"bold\">");
    // The limit exceeds what a note can hold, so the chart's own texts are not shortened here.
    TestoEscapato(svg, grafico->titolo, LUNG_NOTA);
    Testo(svg, "</text>\n");
    if (!grafico->nota[0]) return;
    ApriTesto(svg, MARGINE, misure.yNota, CORPO_TESTO, nullptr);
    Testo(svg, ">");
    TestoEscapato(svg, grafico->nota, LUNG_NOTA);
    Testo(svg, "</text>\n");
}

void ScriviLegenda(const Svg& svg, const Grafico* grafico, const Misure& misure) {
    int x = MARGINE;
    Testo(svg, "<g class=\"legenda\">");
    for (int s = 0; s < grafico->serie; ++s) {
        Testo(svg, "<rect");
        Attributo(svg, "x", x);
        Attributo(svg, "y", misure.yLegenda - 17);
        Testo(svg, " width=\"22\" height=\"22\" stroke=\"#000\"");
        Riempimento(svg, s);
        Testo(svg, "/>");
        ApriTesto(svg, x + 30, misure.yLegenda, CORPO_TESTO, nullptr);
        Testo(svg, ">");
        TestoEscapato(svg, grafico->nomiSerie[s], LUNG_NOTA);
        Testo(svg, "</text>");
        // Swatch and gap take 30 units, the name its estimated width, and 28 separate it from the
        // next entry: a name of 20 characters moves `x` from 16 to 290.
        x += 30 + LarghezzaTesto(ContaCaratteri(grafico->nomiSerie[s]), CORPO_TESTO) + 28;
    }
    Testo(svg, "</g>\n");
}

void ScriviAsse(const Svg& svg, const Grafico* grafico, const Misure& misure) {
    ApriTesto(svg, misure.xEtichette, misure.yCategorie, CORPO_TESTO, "end");
    Testo(svg, " font-weight=\"bold\">");
    TestoEscapato(svg, grafico->titoloCategorie, LUNG_NOTA);
    Testo(svg, "</text>\n<g class=\"asse\">");
    // The ends are multiples of the step, but their quotient may fall just short of a whole
    // number, so it is rounded rather than truncated.
    long tacche = std::lround((misure.massimo - misure.minimo) / misure.passo);
    for (long t = 0; t <= tacche; ++t) {
        // Multiplying from the start, instead of adding the step repeatedly, keeps rounding errors
        // from piling up along the axis.
        double valore = misure.minimo + t * misure.passo;
        int x = X(misure, valore);
        Testo(svg, "<line");
        Attributo(svg, "x1", x);
        Attributo(svg, "y1", misure.yGrafico);
        Attributo(svg, "x2", x);
        Attributo(svg, "y2", misure.yFondo);
        // Rounding may leave the tick at zero slightly off it, hence the comparison with half a
        // step. That tick gets the solid line on which the bars stand; the others are dashed.
        Testo(svg, std::fabs(valore) < misure.passo / 2 ? " stroke=\"#000\"/>"
                                                        : " stroke=\"#999\" stroke-dasharray=\"4 4\"/>");
        ApriTesto(svg, x, misure.yFondo + 22, CORPO_TESTO - 2, "middle");
        Testo(svg, ">");
        // Ten digits: the step's own, without the sums' rounding.
        Numero(svg, std::fabs(valore) < misure.passo / 2 ? 0 : valore, 10);
        Testo(svg, "</text>");
    }
    ApriTesto(svg, (misure.xSinistra + misure.xDestra) / 2, misure.yFondo + 52, CORPO_TESTO,
              "middle");
    Testo(svg, " font-weight=\"bold\">");
    TestoEscapato(svg, grafico->titoloValori, LUNG_NOTA);
    Testo(svg, "</text></g>\n");
}

void ScriviBarra(const Svg& svg, const Grafico* grafico, const Misure& misure, int b, int s,
                 int y) {
    double valore = grafico->valori[b][s];
    int zero = X(misure, 0), fine = X(misure, valore);
    Testo(svg, "<rect class=\"barra\"");
    // SVG admits no negative width, so a bar below zero starts from its value and extends right to
    // the zero line.
    Attributo(svg, "x", fine < zero ? fine : zero);
    Attributo(svg, "y", y);
    Attributo(svg, "width", fine < zero ? zero - fine : fine - zero);
    Attributo(svg, "height", misure.altezzaBarra);
    Testo(svg, " stroke=\"#000\"");
    Riempimento(svg, s);
    Testo(svg, "/>");
    int corpo = misure.corpoValore;
    // The number stands beyond the bar's end: to the right for a positive value, to the left and
    // right-aligned for a negative one.
    ApriTesto(svg, fine < zero ? fine - 4 : fine + 4, y + (misure.altezzaBarra + corpo) / 2 - 2,
              corpo, fine < zero ? "end" : nullptr);
    Testo(svg, ">");
    Numero(svg, valore, grafico->cifre[s]);
    Testo(svg, "</text>");
}

void ScriviCategoria(const Svg& svg, const Grafico* grafico, const Misure& misure, int b) {
    // The 6 units set the bars off from the category above; the remainder of the step is the space
    // below them.
    int y = misure.yGrafico + b * misure.passoCategoria + 6;
    int altezza = grafico->serie * misure.altezzaBarra;
    // The position alone is not enough: without the flag the last bar is an ordinary category.
    bool altre = grafico->ultimaAltre && b == grafico->barre - 1;
    Testo(svg, altre ? "<g class=\"categoria altre\">" : "<g class=\"categoria\">");
    // Centres the label on the whole group of bars, allowing for a baseline that lies below the
    // middle of the letters.
    ApriTesto(svg, misure.xEtichette, y + (altezza + misure.corpoEtichetta) / 2 - 3,
              misure.corpoEtichetta, "end");
    Testo(svg, altre ? " font-style=\"italic\">" : ">");
    TestoEscapato(svg, grafico->etichette[b], MAX_CARATTERI_ETICHETTA);
    Testo(svg, "</text>");
    for (int s = 0; s < grafico->serie; ++s)
        ScriviBarra(svg, grafico, misure, b, s, y + s * misure.altezzaBarra);
    Testo(svg, "</g>\n");
}
}  // namespace

// `numero` must differ between drawings on one page, because the ids of the title and of the
// patterns are built from it.
void DisegnaSvg(const Grafico* grafico, int numero, char virgola, DestinazioneTesto destinazione) {
    Svg svg{destinazione, numero, virgola};
    Misure misure = Misura(grafico);
    Testo(svg, "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"grafico\" viewBox=\"0 0 ");
    Intero(svg, LARGHEZZA);
    Testo(svg, " ");
    Intero(svg, misure.altezza);
    Testo(svg, "\"");
    Attributo(svg, "width", LARGHEZZA);
    Attributo(svg, "height", misure.altezza);
    Testo(svg, " role=\"img\" aria-labelledby=\"g");
    Intero(svg, numero);
    Testo(svg, "-titolo\" font-family=\"sans-serif\">\n<title id=\"g");
    Intero(svg, numero);
    Testo(svg, "-titolo\">");
    // The title element is what `aria-labelledby` points to, so a screen reader announces the
    // chart's title and, when there is one, its note.
    TestoEscapato(svg, grafico->titolo, LUNG_NOTA);
    if (grafico->nota[0]) {
        Testo(svg, ": ");
        TestoEscapato(svg, grafico->nota, LUNG_NOTA);
    }
    Testo(svg, "</title>\n");
    ScriviRiempimenti(svg, grafico);
    // The background comes before the visible parts, or it would cover them.
    Testo(svg, "<rect");
    Attributo(svg, "width", LARGHEZZA);
    Attributo(svg, "height", misure.altezza);
    Testo(svg, " fill=\"#fff\"/>\n");
    ScriviTitoli(svg, grafico, misure);
    ScriviLegenda(svg, grafico, misure);
    ScriviAsse(svg, grafico, misure);
    for (int b = 0; b < grafico->barre; ++b) ScriviCategoria(svg, grafico, misure, b);
    Testo(svg, "</svg>\n");
}
