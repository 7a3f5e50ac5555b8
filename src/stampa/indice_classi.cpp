#include "stampa/indice_classi.h"

#include <cstdint>

#include "piattaforma/memoria.h"
#include "torneo/testo.h"

namespace {
std::size_t Dispersione(const char* classe) {
    std::uint64_t h = 14695981039346656037ull;
    for (; *classe; ++classe) {
        h ^= static_cast<unsigned char>(Maiuscola(*classe));
        h *= 1099511628211ull;
    }
    return static_cast<std::size_t>(h ^ (h >> 29));
}
}  // namespace

int CreaIndiceClassi(IndiceClassi* indice, std::size_t quante) {
    std::size_t capacita = 16;
    while (capacita < 2 * quante) capacita *= 2;
    indice->capacita = capacita;
    indice->classi = static_cast<const char**>(Alloca(capacita, sizeof(const char*)));
    indice->valori = static_cast<void**>(Alloca(capacita, sizeof(void*)));
    if (indice->classi && indice->valori) return 1;
    LiberaIndiceClassi(indice);
    return 0;
}

void LiberaIndiceClassi(IndiceClassi* indice) {
    Libera(indice->classi);
    Libera(indice->valori);
    indice->classi = nullptr;
    indice->valori = nullptr;
    indice->capacita = 0;
}

void** ValoreDiClasse(IndiceClassi* indice, const char* classe) {
    std::size_t maschera = indice->capacita - 1;
    std::size_t i = Dispersione(classe) & maschera;
    while (indice->classi[i] && ConfrontaSenzaMaiuscole(indice->classi[i], classe) != 0)
        i = (i + 1) & maschera;
    if (!indice->classi[i]) indice->classi[i] = classe;
    return &indice->valori[i];
}
