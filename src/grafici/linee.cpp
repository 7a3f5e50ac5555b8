/*
 * Rounds an axis step up to a readable one: 870 over 5 lines is 174, which becomes 200.
 */
#include "grafici/linee.h"

#include <cmath>

double PassoAsse(double massimo, int linee) {
    if (!(massimo > 0) || linee < 1) return 1;
    const double grezzo = massimo / linee;
    const double potenza = std::pow(10.0, std::floor(std::log10(grezzo)));
    for (double fattore : {1.0, 2.0, 5.0, 10.0})
        if (fattore * potenza >= grezzo) return fattore * potenza;
    return 10 * potenza;
}
