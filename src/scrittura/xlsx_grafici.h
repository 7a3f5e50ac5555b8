// The workbook's charts: native spreadsheet charts beside a statistics or a
// team table, made from the sheet's own cells, so that a correction typed
// into the table reaches its chart.
//
// When the bars are the table's rows in the table's order, the charts read
// the table's columns. Otherwise (longest first in another order, or rows
// summed into "altre") they read a small block of formulas written under the
// table, each referring to a cell of the table.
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
    lxw_format* grassetto;  // for the block's title and header
    // The format that shows a number with `cifre` significant digits (0:
    // a whole number) as the table's cells show it.
    lxw_format* (*formatoNumero)(double valore, int cifre);
};

// The table's charts, beside it; a block of formulas, when they need one,
// from `rigaLibera` on (rows are written in order: nothing of the table may
// come after). Labels are UTF-8. Returns the first row left free, or -1 when
// the library had no memory for a chart.
int InserisciGraficiXlsx(const TabellaNelFoglio& tabella, int rigaLibera,
                         const RaccoltaGrafici* raccolta, const Grafico* grafici, int quanti);
