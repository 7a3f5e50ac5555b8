#include "ordinamento/variazione.h"

std::string TestoVariazione(std::int64_t prima, std::int64_t ora) {
    if (ora <= kSenzaPosizione) return std::string();
    if (prima <= kSenzaPosizione) return "nuovo";
    if (prima == ora) return "=";
    // A smaller place number is a better place: going from 5 to 3 is up two.
    const std::int64_t salita = prima - ora;
    return (salita > 0 ? "+" : "") + std::to_string(salita);
}
