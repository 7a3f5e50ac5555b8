// A chart drawn as one inline SVG element, for the page.
//
// Everything is text in the element itself: the labels, the numbers and the
// titles are SVG text (so they print sharp and can be searched), no script,
// no external file. The series stay apart in black-and-white print: a solid
// fill, a hatch and dots, each bar outlined and followed by its number. The
// drawing is 1000 units wide and its height grows with the bars only, which
// are at most MAX_BARRE, so its size is bounded.
#pragma once

#include <cstddef>

#include "grafici/grafico.h"

struct DestinazioneTesto {
    void (*scrivi)(void* contesto, const char* dati, std::size_t lunghezza);
    void* contesto;
};

// Writes the <svg> element of the chart. `numero` tells the charts of one page
// apart (the names of their fill patterns); `virgola` is the decimal separator
// of the page's numbers. Labels and titles are UTF-8.
void DisegnaSvg(const Grafico* grafico, int numero, char virgola, DestinazioneTesto destinazione);
