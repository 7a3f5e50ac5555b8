#ifdef TABULON_XLSX

#include "scrittura/xlsx_grafici.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "ordinamento/campi.h"

namespace {
constexpr const char* TITOLO_BLOCCO = "Dati dei grafici";
// The charts' height in pixels grows with the bars, which are at most MAX_BARRE.
constexpr int ALTEZZA_FISSA = 130;  // title, value axis, legend
constexpr int ALTEZZA_BARRA = 22;
constexpr int ALTEZZA_PREDEFINITA = 288;  // the library's, which the scale multiplies
constexpr double LARGHEZZA_PREDEFINITA = 480;
constexpr int ALTEZZA_RIGA = 20;          // a sheet row at its default height

// The three series told apart in black and white: a solid fill, a hatch, dots.
constexpr lxw_color_t COLORE_PIENO = 0x1F4E79;
struct Motivo {
    uint8_t tipo;
    lxw_color_t primo;
    lxw_color_t fondo;
};
constexpr Motivo MOTIVI[MAX_SERIE] = {
    {LXW_CHART_PATTERN_NONE, COLORE_PIENO, COLORE_PIENO},
    {LXW_CHART_PATTERN_WIDE_UPWARD_DIAGONAL, 0x843C0C, 0xF4B183},
    {LXW_CHART_PATTERN_PERCENT_25, 0x375623, 0xE2F0D9},
};

// Where a chart's numbers are: the table's own columns, or the block's.
struct Sorgente {
    int primaRiga;
    int ultimaRiga;
    int colonnaEtichetta;
    int colonnaLunghezza;
    int colonneValori[MAX_SERIE];
};

// A cell's or a column range's name, "D5" or "D5:D16".
struct NomeCella {
    char testo[2 * LXW_MAX_CELL_NAME_LENGTH + 8];
};

NomeCella Cella(int riga, int colonna) {
    NomeCella nome;
    lxw_rowcol_to_cell(nome.testo, static_cast<lxw_row_t>(riga), static_cast<lxw_col_t>(colonna));
    return nome;
}

NomeCella Intervallo(int primaRiga, int ultimaRiga, int colonna) {
    NomeCella nome = Cella(primaRiga, colonna);
    std::size_t lunghezza = std::strlen(nome.testo);
    nome.testo[lunghezza] = ':';
    lxw_rowcol_to_cell(nome.testo + lunghezza + 1, static_cast<lxw_row_t>(ultimaRiga),
                       static_cast<lxw_col_t>(colonna));
    return nome;
}

// Formulas of a few cell names: the longest, an average of "altre", is five
// names of ranges or cells and 32 characters more.
constexpr int LUNG_FORMULA = 32 + 5 * sizeof(NomeCella{}.testo) + 1;

// The bars are the table's rows, in its order: the charts can read the table.
bool LeggeLaTabella(const RaccoltaGrafici* raccolta) {
    const SceltaBarre& scelta = raccolta->scelta;
    if (HaAltre(&scelta) || scelta.usate != scelta.righe) return false;
    for (int b = 0; b < scelta.usate; ++b)
        if (scelta.barre[b].riga != b) return false;
    return true;
}

Sorgente SorgenteTabella(const TabellaNelFoglio& tabella, const RaccoltaGrafici* raccolta) {
    Sorgente sorgente{};
    sorgente.primaRiga = tabella.primaRigaDati;
    sorgente.ultimaRiga = tabella.primaRigaDati + static_cast<int>(raccolta->scelta.righe) - 1;
    sorgente.colonnaEtichetta = raccolta->colonnaEtichetta;
    sorgente.colonnaLunghezza = raccolta->colonnaLunghezza;
    for (int s = 0; s < MAX_SERIE; ++s) sorgente.colonneValori[s] = raccolta->colonneValori[s];
    return sorgente;
}

// The block: a title, a header, one row per bar. Its columns: the label, the
// length (players or total), then the averages of a statistics table.
struct Blocco {
    const TabellaNelFoglio* tabella;
    const RaccoltaGrafici* raccolta;
    const Grafico* grafico;  // the first chart of the table: its labels and texts
    int riga;                // the block's first bar
    bool statistiche;
};

int ColonneDelBlocco(const Blocco& blocco) { return blocco.statistiche ? 2 + MAX_SERIE : 2; }

int ColonnaTabella(const Blocco& blocco, int colonna) {
    if (colonna == 0) return blocco.raccolta->colonnaEtichetta;
    if (colonna == 1) return blocco.raccolta->colonnaLunghezza;
    return blocco.raccolta->colonneValori[colonna - 2];
}

double ValoreBarra(const Barra& barra, int colonna) {
    return colonna == 1 ? barra.lunghezza : barra.valori[colonna - 2];
}

lxw_format* FormatoColonna(const Blocco& blocco, int colonna, double valore) {
    const RaccoltaGrafici* raccolta = blocco.raccolta;
    int cifre = colonna == 1 ? raccolta->cifreLunghezza : raccolta->cifreValori[colonna - 2];
    return blocco.tabella->formatoNumero(valore, cifre);
}

void ScriviIntestazioneBlocco(const Blocco& blocco) {
    lxw_worksheet* foglio = blocco.tabella->foglio;
    lxw_format* grassetto = blocco.tabella->grassetto;
    worksheet_write_string(foglio, blocco.riga - 2, 0, TITOLO_BLOCCO, grassetto);
    worksheet_write_string(foglio, blocco.riga - 1, 0, blocco.grafico->titoloCategorie, grassetto);
    const char* nomi[2 + MAX_SERIE] = {nullptr, blocco.statistiche ? "num" : "TOT", "In", "Qu", "Co"};
    for (int c = 1; c < ColonneDelBlocco(blocco); ++c)
        worksheet_write_string(foglio, blocco.riga - 1, static_cast<lxw_col_t>(c), nomi[c], grassetto);
}

void ScriviBarraDelBlocco(const Blocco& blocco, int b) {
    const Barra& barra = blocco.raccolta->scelta.barre[b];
    int rigaTabella = blocco.tabella->primaRigaDati + static_cast<int>(barra.riga);
    lxw_row_t riga = static_cast<lxw_row_t>(blocco.riga + b);
    for (int c = 0; c < ColonneDelBlocco(blocco); ++c) {
        char formula[LUNG_FORMULA];
        std::snprintf(formula, sizeof formula, "=%s",
                      Cella(rigaTabella, ColonnaTabella(blocco, c)).testo);
        lxw_col_t colonna = static_cast<lxw_col_t>(c);
        if (c == 0)
            worksheet_write_formula_str(blocco.tabella->foglio, riga, colonna, formula, nullptr,
                                        blocco.grafico->etichette[b]);
        else
            worksheet_write_formula_num(blocco.tabella->foglio, riga, colonna, formula,
                                        FormatoColonna(blocco, c, ValoreBarra(barra, c)),
                                        ValoreBarra(barra, c));
    }
}

// The "altre" row: what the whole table holds less what the bars above show.
// Counts are summed; averages and totals are the means over the rows left out.
void ScriviAltreDelBlocco(const Blocco& blocco) {
    const SceltaBarre& scelta = blocco.raccolta->scelta;
    int primaDati = blocco.tabella->primaRigaDati;
    int ultimaDati = primaDati + static_cast<int>(scelta.righe) - 1;
    int primaBarra = blocco.riga, ultimaBarra = blocco.riga + scelta.usate - 1;
    int riga = blocco.riga + scelta.usate;
    lxw_worksheet* foglio = blocco.tabella->foglio;
    lxw_row_t rigaFoglio = static_cast<lxw_row_t>(riga);
    worksheet_write_string(foglio, rigaFoglio, 0, ETICHETTA_ALTRE, nullptr);
    NomeCella lunghezze = Intervallo(primaDati, ultimaDati, ColonnaTabella(blocco, 1));
    NomeCella lunghezzeBarre = Intervallo(primaBarra, ultimaBarra, 1);
    char formula[LUNG_FORMULA];
    if (!blocco.statistiche) {
        std::snprintf(formula, sizeof formula, "=(SUM(%s)-SUM(%s))/%ld", lunghezze.testo,
                      lunghezzeBarre.testo, scelta.righeNelResto);
        worksheet_write_formula_num(foglio, rigaFoglio, 1, formula,
                                    FormatoColonna(blocco, 1, MediaDelResto(&scelta, 0)),
                                    MediaDelResto(&scelta, 0));
        return;
    }
    std::snprintf(formula, sizeof formula, "=SUM(%s)-SUM(%s)", lunghezze.testo,
                  lunghezzeBarre.testo);
    worksheet_write_formula_num(foglio, rigaFoglio, 1, formula,
                                FormatoColonna(blocco, 1, scelta.resto.peso), scelta.resto.peso);
    for (int s = 0; s < MAX_SERIE; ++s) {
        int colonna = 2 + s;
        NomeCella valori = Intervallo(primaDati, ultimaDati, ColonnaTabella(blocco, colonna));
        NomeCella valoriBarre = Intervallo(primaBarra, ultimaBarra, colonna);
        std::snprintf(formula, sizeof formula, "=(SUMPRODUCT(%s,%s)-SUMPRODUCT(%s,%s))/%s",
                      lunghezze.testo, valori.testo, lunghezzeBarre.testo, valoriBarre.testo,
                      Cella(riga, 1).testo);
        double media = MediaDelResto(&scelta, s);
        worksheet_write_formula_num(foglio, rigaFoglio, static_cast<lxw_col_t>(colonna), formula,
                                    FormatoColonna(blocco, colonna, media), media);
    }
}

// Writes the block from `rigaLibera` (after one empty row) and says where it is.
Sorgente ScriviBlocco(const TabellaNelFoglio& tabella, int rigaLibera,
                      const RaccoltaGrafici* raccolta, const Grafico* grafico, int* dopo) {
    Blocco blocco{&tabella, raccolta, grafico, rigaLibera + 3,
                  raccolta->contenuto == TIPO_STATISTICHE};
    ScriviIntestazioneBlocco(blocco);
    for (int b = 0; b < raccolta->scelta.usate; ++b) ScriviBarraDelBlocco(blocco, b);
    if (HaAltre(&raccolta->scelta)) ScriviAltreDelBlocco(blocco);
    Sorgente sorgente{};
    sorgente.primaRiga = blocco.riga;
    sorgente.ultimaRiga = blocco.riga + grafico->barre - 1;
    sorgente.colonnaEtichetta = 0;
    sorgente.colonnaLunghezza = 1;
    for (int s = 0; s < MAX_SERIE; ++s) sorgente.colonneValori[s] = 2 + s;
    if (!blocco.statistiche) sorgente.colonneValori[0] = 1;
    *dopo = sorgente.ultimaRiga + 1;
    return sorgente;
}

void ColoraSerie(lxw_chart_series* serie, int s) {
    lxw_chart_line contorno{};
    contorno.color = LXW_COLOR_BLACK;
    chart_series_set_line(serie, &contorno);
    if (MOTIVI[s].tipo == LXW_CHART_PATTERN_NONE) {
        lxw_chart_fill pieno{};
        pieno.color = MOTIVI[s].primo;
        chart_series_set_fill(serie, &pieno);
        return;
    }
    lxw_chart_pattern motivo{};
    motivo.type = MOTIVI[s].tipo;
    motivo.fg_color = MOTIVI[s].primo;
    motivo.bg_color = MOTIVI[s].fondo;
    chart_series_set_pattern(serie, &motivo);
}

// 0 when the library has no memory for the series.
int AggiungiSerie(lxw_chart* grafico, const TabellaNelFoglio& tabella, const Grafico* dati,
                  const Sorgente& sorgente, int s) {
    int colonna = dati->tipo == GRAFICO_GIOCATORI ? sorgente.colonnaLunghezza : sorgente.colonneValori[s];
    lxw_chart_series* serie = chart_add_series(grafico, nullptr, nullptr);
    if (!serie) return 0;
    chart_series_set_categories(serie, tabella.nomeFoglio, static_cast<lxw_row_t>(sorgente.primaRiga),
                                static_cast<lxw_col_t>(sorgente.colonnaEtichetta),
                                static_cast<lxw_row_t>(sorgente.ultimaRiga),
                                static_cast<lxw_col_t>(sorgente.colonnaEtichetta));
    chart_series_set_values(serie, tabella.nomeFoglio, static_cast<lxw_row_t>(sorgente.primaRiga),
                            static_cast<lxw_col_t>(colonna),
                            static_cast<lxw_row_t>(sorgente.ultimaRiga),
                            static_cast<lxw_col_t>(colonna));
    // The library reads the cells back to learn whether categories are texts,
    // which it cannot when it keeps one row in memory: without this, the chart
    // would name the class and team names as numbers.
    serie->categories->has_string_cache = LXW_TRUE;
    chart_series_set_name(serie, dati->nomiSerie[s]);
    ColoraSerie(serie, s);
    // One series: each bar carries its number, as on the page, in the format
    // of the cell it comes from (the table's digits).
    if (dati->serie == 1) chart_series_set_labels(serie);
    return 1;
}

// The chart's title and, when there is one, what "altre" holds, in brackets.
constexpr std::size_t LUNG_TITOLO = 64 + LUNG_NOTA + 4;

void ComponiTitolo(char* titolo, const Grafico* dati) {
    std::size_t lunghezza = std::strlen(dati->titolo);
    if (lunghezza > 63) lunghezza = 63;
    std::memcpy(titolo, dati->titolo, lunghezza);
    titolo[lunghezza] = '\0';
    if (!dati->nota[0]) return;
    std::strcat(titolo, " (");
    std::strcat(titolo, dati->nota);
    std::strcat(titolo, ")");
}

double MassimoDelGrafico(const Grafico* grafico) {
    double massimo = 0;
    for (int b = 0; b < grafico->barre; ++b)
        for (int s = 0; s < grafico->serie; ++s)
            if (grafico->valori[b][s] > massimo) massimo = grafico->valori[b][s];
    return massimo;
}

// Never taller than a printed page holds, A4 upright at full size.
constexpr int ALTEZZA_MASSIMA = 900;

int AltezzaGrafico(const Grafico* grafico) {
    int altezza = ALTEZZA_FISSA + grafico->barre * ALTEZZA_BARRA * (grafico->serie > 1 ? 2 : 1);
    return altezza < ALTEZZA_MASSIMA ? altezza : ALTEZZA_MASSIMA;
}

// A chart as wide as the table, and at least as wide as the library's own
// (which a printed page holds at full size, upright or not).
constexpr double LARGHEZZA_MINIMA = 480;
constexpr double LARGHEZZA_COLONNA_PREDEFINITA = 64;  // a sheet column left alone

// A few pixels short of the table, so that the chart ends inside its last
// column: a spreadsheet that draws the columns wider stretches the chart with
// them, and one that reached into the next column would widen the print.
constexpr double RIENTRO = 8;

double LarghezzaGrafici(const TabellaNelFoglio& tabella) {
    double larghezza = tabella.larghezzaPixel - RIENTRO;
    return larghezza > LARGHEZZA_MINIMA ? larghezza : LARGHEZZA_MINIMA;
}

// The sheet rows a chart covers, with an empty row above it, where its page
// begins (a chart that began right at the page's first row would reach back
// into the page before for a spreadsheet that rounds the rows' heights), and
// one under it.
int RigheGrafico(const Grafico* grafico) {
    return (AltezzaGrafico(grafico) + ALTEZZA_RIGA - 1) / ALTEZZA_RIGA + 2;
}

// Inserts one chart under `riga`, in the first column, and returns the first row
// below it; -1 when the library has no memory for it.
int InserisciGrafico(const TabellaNelFoglio& tabella, const Grafico* dati, const Sorgente& sorgente,
                     int riga) {
    lxw_chart* grafico = workbook_add_chart(tabella.cartella, LXW_CHART_BAR);
    if (!grafico) return -1;
    for (int s = 0; s < dati->serie; ++s)
        if (!AggiungiSerie(grafico, tabella, dati, sorgente, s)) return -1;
    char titolo[LUNG_TITOLO];
    ComponiTitolo(titolo, dati);
    chart_title_set_name(grafico, titolo);
    // In a bar chart the categories stand on the vertical axis, the library's y.
    chart_axis_set_name(grafico->y_axis, dati->titoloCategorie);
    chart_axis_set_reverse(grafico->y_axis);  // the first bar at the top, as in the table
    chart_axis_set_interval_unit(grafico->y_axis, 1);  // every label, none skipped
    chart_axis_set_name(grafico->x_axis, dati->titoloValori);
    chart_axis_set_min(grafico->x_axis, 0);
    // A few players a class: ticks at whole numbers, not at halves.
    if (dati->tipo == GRAFICO_GIOCATORI && MassimoDelGrafico(dati) <= 10)
        chart_axis_set_major_unit(grafico->x_axis, 1);
    chart_legend_set_position(grafico, LXW_CHART_LEGEND_BOTTOM);
    lxw_chart_options opzioni{};
    opzioni.x_scale = LarghezzaGrafici(tabella) / LARGHEZZA_PREDEFINITA;
    opzioni.y_scale = static_cast<double>(AltezzaGrafico(dati)) / ALTEZZA_PREDEFINITA;
    if (worksheet_insert_chart_opt(tabella.foglio, static_cast<lxw_row_t>(riga + 1), 0, grafico,
                                   &opzioni) != LXW_NO_ERROR)
        return -1;
    return riga + RigheGrafico(dati);
}

// The last column a chart reaches: the table's, or the columns of the sheet's
// default width beyond it.
int UltimaColonnaGrafici(const TabellaNelFoglio& tabella) {
    double oltre = LarghezzaGrafici(tabella) + RIENTRO - tabella.larghezzaPixel;
    int ultima = tabella.colonne - 1;
    if (oltre > 0) ultima += static_cast<int>(std::ceil(oltre / LARGHEZZA_COLONNA_PREDEFINITA));
    return ultima < 0 ? 0 : ultima;
}
}  // namespace

int InserisciGraficiXlsx(const TabellaNelFoglio& tabella, int rigaLibera,
                         const RaccoltaGrafici* raccolta, const Grafico* grafici, int quanti,
                         AreaStampa* area) {
    if (quanti < 1) return rigaLibera;
    int primaRigaGrafici = rigaLibera;
    int dopoGrafici = primaRigaGrafici;
    for (int g = 0; g < quanti; ++g) dopoGrafici += RigheGrafico(&grafici[g]);
    bool diretta = LeggeLaTabella(raccolta);
    // A table that fills the sheet leaves no room for the charts and their block.
    if (dopoGrafici + 3 + grafici[0].barre > static_cast<int>(LXW_ROW_MAX)) return rigaLibera;
    int dopo = dopoGrafici;
    Sorgente sorgente = diretta ? SorgenteTabella(tabella, raccolta)
                                : ScriviBlocco(tabella, dopoGrafici, raccolta, &grafici[0], &dopo);
    int riga = primaRigaGrafici;
    area->grafici = 0;
    for (int g = 0; g < quanti && riga >= 0; ++g) {
        if (area->grafici < MAX_GRAFICI_PER_TABELLA) area->righeGrafici[area->grafici++] = riga;
        riga = InserisciGrafico(tabella, &grafici[g], sorgente, riga);
    }
    if (riga < 0) return -1;
    area->ultimaRiga = dopoGrafici - 1;
    int colonna = UltimaColonnaGrafici(tabella);
    if (colonna > area->ultimaColonna) area->ultimaColonna = colonna;
    return dopo;
}

#endif
