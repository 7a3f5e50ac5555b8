#include "stampa/indice_classi.h"

#include <cstdint>

#include "piattaforma/anticipa.h"
#include "piattaforma/memoria.h"
#include "torneo/testo.h"

namespace {
std::uint64_t Dispersione(const char* classe) {
    std::uint64_t h = 14695981039346656037ull;
    for (; *classe; ++classe) {
        h ^= static_cast<unsigned char>(Maiuscola(*classe));
        h *= 1099511628211ull;
    }
    return h ^ (h >> 29);
}
}  // namespace

int CreaIndiceClassi(IndiceClassi* indice, std::size_t quante) {
    std::size_t capacita = 16;
    while (capacita < 2 * quante) capacita *= 2;
    indice->capacita = capacita;
    indice->posti = static_cast<PostoClasse*>(Alloca(capacita, sizeof(PostoClasse)));
    if (indice->posti) return 1;
    LiberaIndiceClassi(indice);
    return 0;
}

void LiberaIndiceClassi(IndiceClassi* indice) {
    Libera(indice->posti);
    indice->posti = nullptr;
    indice->capacita = 0;
}

void** ValoreDiClasse(IndiceClassi* indice, const char* classe) {
    std::uint64_t dispersione = Dispersione(classe);
    std::size_t maschera = indice->capacita - 1;
    for (std::size_t i = static_cast<std::size_t>(dispersione) & maschera;; i = (i + 1) & maschera) {
        PostoClasse& posto = indice->posti[i];
        if (!posto.classe) {
            posto.dispersione = dispersione;
            posto.classe = classe;
            return &posto.valore;
        }
        if (posto.dispersione == dispersione && ConfrontaSenzaMaiuscole(posto.classe, classe) == 0)
            return &posto.valore;
    }
}

void AnticipaClasse(const IndiceClassi* indice, const char* classe) {
    std::size_t maschera = indice->capacita - 1;
    AnticipaInizio(&indice->posti[static_cast<std::size_t>(Dispersione(classe)) & maschera]);
}
