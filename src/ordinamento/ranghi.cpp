#include "ordinamento/ranghi.h"

#include <algorithm>

#include "ordinamento/ordina.h"
#include "ordinamento/riassunti.h"
#include "piattaforma/anticipa.h"
#include "torneo/testo.h"

namespace {
struct VoceNome {
    SommarioChiave sommario;
    Giocatore* giocatore;
};

int ConfrontaNomi(const VoceNome& a, const VoceNome& b) {
    int sommari = ConfrontaSommari(a.sommario, b.sommario);
    if (sommari != 0) return sommari;
    if (a.sommario.intero && b.sommario.intero) return 0;
    int cognome = ConfrontaSenzaMaiuscole(a.giocatore->cognome, b.giocatore->cognome);
    if (cognome != 0) return cognome;
    return ConfrontaSenzaMaiuscole(a.giocatore->nome, b.giocatore->nome);
}
}  // namespace

void ClassificaNomi(Giocatore* primo, std::int32_t quanti) {
    // The pass that asked for the ranks takes the same block afterwards.
    auto* voci = static_cast<VoceNome*>(
        SpazioOrdinamento(static_cast<std::size_t>(quanti), sizeof(VoceNome)));
    if (!voci) return;
    std::int32_t i = 0;
    for (Giocatore* g = primo; g && i < quanti; g = g->successivo, ++i) {
        voci[i].giocatore = g;
        RiassumiTesti(g->cognome, g->nome, &voci[i].sommario);
    }
    std::sort(voci, voci + quanti,
              [](const VoceNome& a, const VoceNome& b) { return ConfrontaNomi(a, b) < 0; });
    // The players come in alphabetical order, all over memory.
    constexpr std::int32_t ANTICIPO = ANTICIPO_LUNGO;
    std::int32_t rango = 0;
    for (std::int32_t i = 0; i < quanti; ++i) {
        if (i + ANTICIPO < quanti) AnticipaScrittura(&voci[i + ANTICIPO].giocatore->rangoNome);
        if (i == 0 || ConfrontaNomi(voci[i - 1], voci[i]) != 0) ++rango;
        voci[i].giocatore->rangoNome = rango;
    }
}
