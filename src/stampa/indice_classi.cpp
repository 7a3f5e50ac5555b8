/*
 * Keeps the classes in one array of slots probed in line. A lookup hashes the class and walks from
 * its first slot to a match or a free slot; a new class takes that free slot, after a doubling if
 * the array would pass half full. Doubling moves the slots, so a value pointer holds only until
 * the next new class.
 */
#include "stampa/indice_classi.h"

#include <cstdint>

#include "piattaforma/anticipa.h"
#include "piattaforma/memoria.h"
#include "torneo/testo.h"

namespace {
// Sixteen classes before the index first grows.
constexpr std::size_t POSTI_INIZIALI = 32;

// Letters go through Maiuscola so that spellings Cerca takes as equal also hash alike. The last
// shift brings high bits down into the low ones that the mask keeps.
std::uint64_t Dispersione(const char* classe) {
    std::uint64_t h = 14695981039346656037ull;
    for (; *classe; ++classe) {
        h ^= static_cast<unsigned char>(Maiuscola(*classe));
        h *= 1099511628211ull;
    }
    return h ^ (h >> 29);
}

// The slot of a class, or the free slot where it belongs.
PostoClasse* Cerca(const IndiceClassi* indice, std::uint64_t dispersione, const char* classe) {
    std::size_t maschera = indice->capacita - 1;
    // The walk wraps at the end and must meet a free slot, since at most half are taken.
    for (std::size_t i = static_cast<std::size_t>(dispersione) & maschera;; i = (i + 1) & maschera) {
        PostoClasse* posto = &indice->posti[i];
        if (!posto->classe) return posto;
        if (posto->dispersione == dispersione && ConfrontaSenzaMaiuscole(posto->classe, classe) == 0)
            return posto;
    }
}

// Twice the slots, every class moved to its place among them.
int Raddoppia(IndiceClassi* indice) {
    IndiceClassi nuovo{};
    nuovo.capacita = 2 * indice->capacita;
    nuovo.posti = static_cast<PostoClasse*>(Alloca(nuovo.capacita, sizeof(PostoClasse)));
    if (!nuovo.posti) return 0;
    nuovo.occupati = indice->occupati;
    for (std::size_t i = 0; i < indice->capacita; ++i) {
        const PostoClasse& posto = indice->posti[i];
        if (posto.classe) *Cerca(&nuovo, posto.dispersione, posto.classe) = posto;
    }
    Libera(indice->posti);
    *indice = nuovo;
    return 1;
}
}  // namespace

int CreaIndiceClassi(IndiceClassi* indice) {
    indice->capacita = POSTI_INIZIALI;
    indice->occupati = 0;
    indice->posti = static_cast<PostoClasse*>(Alloca(POSTI_INIZIALI, sizeof(PostoClasse)));
    if (indice->posti) return 1;
    LiberaIndiceClassi(indice);
    return 0;
}

void LiberaIndiceClassi(IndiceClassi* indice) {
    Libera(indice->posti);
    indice->posti = nullptr;
    indice->capacita = 0;
    indice->occupati = 0;
}

void** ValoreDiClasse(IndiceClassi* indice, const char* classe) {
    std::uint64_t dispersione = Dispersione(classe);
    PostoClasse* posto = Cerca(indice, dispersione, classe);
    if (posto->classe) return &posto->valore;
    // With 32 slots the 16th class still fits (2 * 16 = 32); the 17th gives 34 and doubles them to
    // 64.
    if (2 * (indice->occupati + 1) > indice->capacita) {
        if (!Raddoppia(indice)) return nullptr;
        // The slot found before lay in the array that Raddoppia has released.
        posto = Cerca(indice, dispersione, classe);
    }
    posto->dispersione = dispersione;
    posto->classe = classe;
    ++indice->occupati;
    return &posto->valore;
}

void AnticipaClasse(const IndiceClassi* indice, const char* classe) {
    std::size_t maschera = indice->capacita - 1;
    AnticipaInizio(&indice->posti[static_cast<std::size_t>(Dispersione(classe)) & maschera]);
}
