/*
 * Puts a line chart below a table in two parts: a block of plain values under the room kept for
 * the chart, then a native chart whose series refer to that block. InserisciLineeXlsx fixes the
 * rows, ScriviBloccoLinee fills the cells, and GraficoNativo repeats the same row arithmetic to
 * point at them, so a change to the block's layout must be made in both.
 */
#ifdef TABULON_XLSX

#include "scrittura/xlsx_linee.h"

namespace {
constexpr const char* TITOLO_BLOCCO = "Dati dei grafici";
// One blank row above the chart, then 23 rows of 20 pixels, which hold its 460 pixels.
constexpr int RIGHE_GRAFICO = 24;  // rows of the default height the chart covers
constexpr double ALTEZZA_GRAFICO = 460;  // pixels
constexpr double LARGHEZZA_PREDEFINITA = 480;  // the library's chart, in pixels
constexpr double ALTEZZA_PREDEFINITA = 288;

// The block: its title, a row of the categories, a row for every line.
int ScriviBloccoLinee(const TabellaNelFoglio& t, int riga, const GraficoLinee& g) {
    lxw_worksheet* f = t.foglio;
    worksheet_write_string(f, static_cast<lxw_row_t>(riga), 0, TITOLO_BLOCCO, t.grassetto);
    for (std::size_t c = 0; c < g.categorie.size(); ++c)
        worksheet_write_string(f, static_cast<lxw_row_t>(riga + 1), static_cast<lxw_col_t>(c + 1),
                               g.categorie[c].c_str(), t.grassetto);
    for (std::size_t l = 0; l < g.linee.size(); ++l) {
        // The title and the categories take the block's first two rows, so line l stands at riga +
        // 2 + l.
        const lxw_row_t r = static_cast<lxw_row_t>(riga + 2 + static_cast<int>(l));
        worksheet_write_string(f, r, 0, g.linee[l].nome.c_str(), nullptr);
        for (std::size_t c = 0; c < g.linee[l].valori.size(); ++c)
            worksheet_write_number(f, r, static_cast<lxw_col_t>(c + 1), g.linee[l].valori[c],
                                   t.formatoNumero(g.linee[l].valori[c], 0));
    }
    return riga + 2 + static_cast<int>(g.linee.size());
}

lxw_chart* GraficoNativo(const TabellaNelFoglio& t, int bloccoRiga, const GraficoLinee& g) {
    lxw_chart* grafico = workbook_add_chart(t.cartella, LXW_CHART_LINE);
    if (!grafico) return nullptr;
    // Column 0 holds the names, so 5 categories take columns 1 to 5 and their count is also the
    // last column.
    const lxw_col_t ultima = static_cast<lxw_col_t>(g.categorie.size());
    for (std::size_t l = 0; l < g.linee.size(); ++l) {
        lxw_chart_series* serie = chart_add_series(grafico, nullptr, nullptr);
        if (!serie) return nullptr;
        const lxw_row_t r = static_cast<lxw_row_t>(bloccoRiga + 2 + static_cast<int>(l));
        chart_series_set_categories(serie, t.nomeFoglio, static_cast<lxw_row_t>(bloccoRiga + 1), 1,
                                    static_cast<lxw_row_t>(bloccoRiga + 1), ultima);
        chart_series_set_values(serie, t.nomeFoglio, r, 1, r, ultima);
        chart_series_set_name(serie, g.linee[l].nome.c_str());
        chart_series_set_marker_type(serie, static_cast<uint8_t>(LXW_CHART_MARKER_AUTOMATIC));
    }
    chart_title_set_name(grafico, g.titolo.c_str());
    chart_axis_set_name(grafico->x_axis, g.titoloCategorie.c_str());
    chart_axis_set_name(grafico->y_axis, g.titoloValori.c_str());
    chart_axis_set_min(grafico->y_axis, 0);
    chart_legend_set_position(grafico, LXW_CHART_LEGEND_BOTTOM);
    return grafico;
}
}  // namespace

int InserisciLineeXlsx(const TabellaNelFoglio& tabella, int rigaLibera, const GraficoLinee& g,
                       AreaStampa* area) {
    if (g.linee.empty() || g.categorie.empty()) return rigaLibera;
    const int dopoGrafico = rigaLibera + RIGHE_GRAFICO;
    // The sum is the row this function would return: when it exceeds the sheet's rows, nothing is
    // written and the caller's own row comes back.
    if (dopoGrafico + 3 + static_cast<int>(g.linee.size()) > static_cast<int>(LXW_ROW_MAX)) return rigaLibera;
    // With rigaLibera 40 the chart starts at row 41, the printed rows end at 63, row 64 stays
    // blank and the block starts at 65; two lines make the returned row 69.
    const int bloccoRiga = dopoGrafico + 1;
    const int dopo = ScriviBloccoLinee(tabella, bloccoRiga, g);
    lxw_chart* grafico = GraficoNativo(tabella, bloccoRiga, g);
    if (!grafico) return -1;
    lxw_chart_options opzioni{};
    // As wide as the table, which the page holds, and no narrower than the default.
    const double larghezza = tabella.larghezzaPixel > LARGHEZZA_PREDEFINITA ? tabella.larghezzaPixel
                                                                            : LARGHEZZA_PREDEFINITA;
    // A table of 720 pixels gives 1.5, one of 300 gives 1.
    opzioni.x_scale = larghezza / LARGHEZZA_PREDEFINITA;
    opzioni.y_scale = ALTEZZA_GRAFICO / ALTEZZA_PREDEFINITA;
    if (worksheet_insert_chart_opt(tabella.foglio, static_cast<lxw_row_t>(rigaLibera + 1), 0, grafico,
                                   &opzioni) != LXW_NO_ERROR)
        return -1;
    // With the array full the chart still counts in the printed rows, but its page start is not
    // recorded.
    if (area->grafici < MAX_GRAFICI_PER_TABELLA) area->righeGrafici[area->grafici++] = rigaLibera;
    area->ultimaRiga = dopoGrafico - 1;
    return dopo;
}

#endif
