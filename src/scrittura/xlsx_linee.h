// A line chart in the workbook, under its table: a native chart that reads a
// small block of its values written below it, outside what the sheet prints,
// under the same title as the other charts' blocks.
#pragma once

#include "grafici/linee.h"
#include "scrittura/xlsx_grafici.h"

// Inserts the chart from `rigaLibera` on and returns the first row left
// free, or -1 when the library had no memory for it; `area` grows to take
// the chart in, never the block.
int InserisciLineeXlsx(const TabellaNelFoglio& tabella, int rigaLibera, const GraficoLinee& grafico,
                       AreaStampa* area);
