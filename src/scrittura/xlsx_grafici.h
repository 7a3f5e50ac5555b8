// The workbook's charts: native spreadsheet charts under a statistics or a
// team table, made from the sheet's own cells, so that a correction typed
// into the table reaches its chart.
//
// The charts stand below the table, no wider than a page unless the table is
// wider: printed fitted to the page width, they never make the table's type
// smaller. When the bars are the table's rows in the table's order, the
// charts read the table's columns. Otherwise (longest first in another
// order, or rows summed into "altre") they read a small block of formulas
// written below the charts, outside what the sheet prints, each referring to
// a cell of the table.
#pragma once

#include <xlsxwriter.h>

#include "scrittura/raccolta_grafici.h"

// Where the workbook writer put a table. Rows and columns from 0.
struct TabellaNelFoglio {
    lxw_workbook* cartella;
    lxw_worksheet* foglio;
    const char* nomeFoglio;
    int rigaIntestazione;
    int primaRigaDati;
    int colonne;
    double larghezzaPixel;  // the table's columns, side by side
    lxw_format* grassetto;  // for the block's title and header
    // The format that shows a number with `cifre` significant digits (0:
    // a whole number) as the table's cells show it.
    lxw_format* (*formatoNumero)(double valore, int cifre);
};

// What the sheet prints: its rows from the first to `ultimaRiga` and its
// columns from the first to `ultimaColonna`, the charts included, each chart
// from the top of a page, at its first row.
struct AreaStampa {
    int ultimaRiga;
    int ultimaColonna;
    int righeGrafici[MAX_GRAFICI_PER_TABELLA];
    int grafici;
};

// The table's charts, below it from `rigaLibera` on, and after them a block
// of formulas when they need one (rows are written in order: nothing of the
// table may come after). Labels are UTF-8. Returns the first row left free,
// or -1 when the library had no memory for a chart; `area` grows to take the
// charts in, never the block.
int InserisciGraficiXlsx(const TabellaNelFoglio& tabella, int rigaLibera,
                         const RaccoltaGrafici* raccolta, const Grafico* grafici, int quanti,
                         AreaStampa* area);
