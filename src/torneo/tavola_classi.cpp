/*
 * Finds a class by open addressing: its print picks a starting slot, and the search steps forward,
 * wrapping at the end, to an equal class or the first free slot. At most half the slots are ever
 * taken, so a search always meets a free one and ends. Classes are never removed singly, so a free
 * slot proves that a class is absent. Past half, a growing table doubles and a fixed one refuses.
 */
#include "torneo/tavola_classi.h"

#include "piattaforma/anticipa.h"
#include "piattaforma/memoria.h"

namespace {
// Sixteen classes before a growing table first grows.
constexpr std::size_t POSTI_INIZIALI = 32;

// The slot of a class, or the free slot where it belongs.
PostoClasse* Cerca(const TavolaClassi* tavola, std::uint64_t impronta, const char* classe) {
    // With 32 slots the mask is 31: print 70 starts at slot 6, and slot 31 is followed by slot 0.
    const std::size_t maschera = tavola->capacita - 1;
    for (std::size_t i = static_cast<std::size_t>(impronta) & maschera;; i = (i + 1) & maschera) {
        PostoClasse* posto = &tavola->posti[i];
        if (posto->impronta == 0) return posto;
        if (posto->impronta == impronta && ClassiUguali(posto->classe, classe)) return posto;
    }
}

std::uint64_t Mescola(std::uint64_t h, unsigned char c) { return (h ^ c) * 0x100000001B3ull; }

std::uint64_t Chiudi(std::uint64_t h) {
    // The mask keeps only low bits, so the high ones are folded into them.
    h ^= h >> 33;
    // 0 marks a free slot; sharing 1 does no harm, since texts are compared too.
    return h ? h : 1;
}

// Twice the slots, every class moved to its place among them.
int Raddoppia(TavolaClassi* tavola) {
    TavolaClassi nuova{};
    nuova.capacita = 2 * tavola->capacita;
    nuova.posti = static_cast<PostoClasse*>(Alloca(nuova.capacita, sizeof(PostoClasse)));
    // The old table is still whole here, so a failure loses nothing.
    if (!nuova.posti) return 0;
    nuova.occupati = tavola->occupati;
    for (std::size_t i = 0; i < tavola->capacita; ++i) {
        const PostoClasse& posto = tavola->posti[i];
        if (posto.impronta) *Cerca(&nuova, posto.impronta, posto.classe) = posto;
    }
    // Slot and value pointers handed out earlier dangle from here on.
    Libera(tavola->posti);
    *tavola = nuova;
    return 1;
}
}  // namespace

int CreaTavolaClassi(TavolaClassi* tavola) {
    *tavola = TavolaClassi{};
    tavola->posti = static_cast<PostoClasse*>(Alloca(POSTI_INIZIALI, sizeof(PostoClasse)));
    if (!tavola->posti) return 0;
    tavola->capacita = POSTI_INIZIALI;
    return 1;
}

void TavolaClassiFissa(TavolaClassi* tavola, PostoClasse* posti, std::size_t capacita) {
    *tavola = TavolaClassi{posti, capacita, 0, 1};
}

// Leaves no slots, so the table must be set up again before any lookup.
void LiberaTavolaClassi(TavolaClassi* tavola) {
    if (!tavola->fissa) Libera(tavola->posti);
    *tavola = TavolaClassi{};
}

std::uint64_t ImprontaClasse(const char* classe) {
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (; *classe; ++classe) h = Mescola(h, static_cast<unsigned char>(Maiuscola(*classe)));
    return Chiudi(h);
}

// A small letter here would give another print than ImprontaClasse, and the class could take a
// second slot.
std::uint64_t ImprontaMaiuscole(const char* classe) {
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (; *classe; ++classe) h = Mescola(h, static_cast<unsigned char>(*classe));
    return Chiudi(h);
}

PostoClasse* NuovoPostoClasse(TavolaClassi* tavola, PostoClasse* libero, std::uint64_t impronta,
                              const char* classe) {
    PostoClasse* posto = libero;
    // Of 32 slots, the 16th class still fits (32 > 32 fails); the 17th (34 > 32) needs 64.
    if (2 * (tavola->occupati + 1) > tavola->capacita) {
        if (tavola->fissa || !Raddoppia(tavola)) return nullptr;
        // `libero` pointed into the slots just freed, and the new mask may place the class
        // elsewhere.
        posto = Cerca(tavola, impronta, classe);
    }
    *posto = PostoClasse{impronta, classe, nullptr};
    ++tavola->occupati;
    return posto;
}

void** ValoreDiClasse(TavolaClassi* tavola, const char* classe) {
    PostoClasse* posto = PostoDiClasse(tavola, ImprontaClasse(classe), classe);
    return posto ? &posto->valore : nullptr;
}

// Changes nothing in the table; the later lookup works out the print again.
void AnticipaClasse(const TavolaClassi* tavola, const char* classe) {
    const std::size_t maschera = tavola->capacita - 1;
    AnticipaInizio(&tavola->posti[static_cast<std::size_t>(ImprontaClasse(classe)) & maschera]);
}
