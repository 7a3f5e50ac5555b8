// A line chart drawn as one inline SVG element, for the page: text in the
// element itself, no script, no external file. The lines stay apart in
// black-and-white print: each has its own dash pattern and its own marker at
// every value, and the legend shows both beside the name.
#pragma once

#include <string>

#include "grafici/linee.h"

// The <svg> element; `virgola` is the decimal separator of the page's numbers.
std::string DisegnaLineeSvg(const GraficoLinee& grafico, char virgola);
