#include "ordinamento/ranghi.h"

#include <algorithm>

#include "ordinamento/cifre.h"
#include "ordinamento/riassunti.h"
#include "ordinamento/spazio.h"
#include "piattaforma/anticipa.h"
#include "torneo/testo.h"

namespace {
// The words of a player's summary, and the player with, in the lowest bit of
// its address (records are aligned to more than a byte), whether the words
// hold both names whole: no larger than the entries of a pass, so that the
// names add nothing to the room the passes take.
struct VoceRango {
    std::uint64_t parole[PAROLE_SOMMARIO];
    std::uintptr_t giocatore;
};
static_assert(alignof(Giocatore) > 1, "the lowest bit of a player's address is free");

Giocatore* GiocatoreDi(const VoceRango& voce) {
    return reinterpret_cast<Giocatore*>(voce.giocatore & ~std::uintptr_t{1});
}

int ConfrontaNomi(const VoceRango& a, const VoceRango& b) {
    int parole = ConfrontaParole(a.parole, b.parole);
    if (parole != 0) return parole;
    if (a.giocatore & b.giocatore & 1) return 0;
    const Giocatore* primo = GiocatoreDi(a);
    const Giocatore* secondo = GiocatoreDi(b);
    int cognome = ConfrontaSenzaMaiuscole(primo->cognome, secondo->cognome);
    if (cognome != 0) return cognome;
    return ConfrontaSenzaMaiuscole(primo->nome, secondo->nome);
}

// The words in line, as the sort compares them most of the time: they nearly
// always decide.
bool VienePrima(const VoceRango& a, const VoceRango& b) {
    for (int p = 0; p < PAROLE_SOMMARIO; ++p)
        if (a.parole[p] != b.parole[p]) return a.parole[p] < b.parole[p];
    return ConfrontaNomi(a, b) < 0;
}

// By the words a byte at a time, as the passes sort theirs: the names of a
// large tournament share long beginnings, and a sort by comparisons would
// compare each entry some twenty times, each time word after word.
void OrdinaVociNome(VoceRango* voci, std::int32_t quanti) {
    auto parolaDi = [](const VoceRango& voce, int p) { return voce.parole[p]; };
    auto prima = [](const VoceRango& a, const VoceRango& b) { return VienePrima(a, b); };
    auto confronti = [&prima](VoceRango* inizio, VoceRango* fine) { std::sort(inizio, fine, prima); };
    OrdinaPerCifre(voci, voci + quanti, 0, PAROLE_SOMMARIO, parolaDi, confronti, confronti);
}
}  // namespace

std::int32_t ClassificaNomi(Giocatore* primo, std::int32_t quanti) {
    // The pass that asked for the ranks takes the same block afterwards.
    auto* voci = static_cast<VoceRango*>(
        SpazioOrdinamento(static_cast<std::size_t>(quanti), sizeof(VoceRango)));
    if (!voci) return 0;
    std::int32_t i = 0;
    for (Giocatore* g = primo; g && i < quanti; g = g->successivo, ++i) {
        SommarioChiave sommario;
        RiassumiTesti(g->cognome, g->nome, &sommario);
        std::copy(sommario.parole, sommario.parole + PAROLE_SOMMARIO, voci[i].parole);
        voci[i].giocatore = reinterpret_cast<std::uintptr_t>(g) | (sommario.intero ? 1 : 0);
    }
    OrdinaVociNome(voci, quanti);
    // The players come in alphabetical order, all over memory.
    constexpr std::int32_t ANTICIPO = ANTICIPO_LUNGO;
    std::int32_t rango = 0;
    for (std::int32_t i = 0; i < quanti; ++i) {
        if (i + ANTICIPO < quanti) AnticipaScrittura(&GiocatoreDi(voci[i + ANTICIPO])->rangoNome);
        if (i == 0 || VienePrima(voci[i - 1], voci[i])) ++rango;
        GiocatoreDi(voci[i])->rangoNome = rango;
    }
    return rango;
}
