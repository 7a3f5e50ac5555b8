#include "ordinamento/ordina.h"

#include <algorithm>
#include <cstring>

#include "ordinamento/campi.h"
#include "ordinamento/chiavi.h"
#include "ordinamento/ranghi.h"
#include "ordinamento/riassunti.h"
#include "piattaforma/memoria.h"

namespace {
// One element of a pass: the record with a summary of its first comparison
// step and its previous place. Sorting these compact entries instead of the
// references themselves keeps the records out of most comparisons, which on a
// large tournament are mostly cache misses.
template <typename Record>
struct Voce {
    SommarioChiave sommario;
    std::int32_t ordine;
    Record* record;
};

template <typename Record>
struct Passo {
    int (*confronto)(const Record*, const Record*);
    Riassunto<Record> riassunto;
    int spareggio;
};

template <typename Record>
bool VienePrima(const Voce<Record>& a, const Voce<Record>& b, const Passo<Record>& passo) {
    for (int p = 0; p < PAROLE_SOMMARIO; ++p)
        if (a.sommario.parole[p] != b.sommario.parole[p])
            return a.sommario.parole[p] < b.sommario.parole[p];
    if (!a.sommario.intero || !b.sommario.intero) return passo.confronto(a.record, b.record) < 0;
    return passo.spareggio && a.ordine < b.ordine;
}

template <typename Record>
void AggiornaIndici(Record** riferimenti, std::int32_t quanti) {
    for (std::int32_t i = 0; i < quanti; ++i) riferimenti[i]->ordine = i;
}

// With the tie-break flag set no two records tie, so any correct sort gives
// the one order the comparison defines: a stable sort of the current order.
template <typename Record>
void OrdinaRiferimenti(Record** riferimenti, std::int32_t quanti, const Passo<Record>& passo) {
    auto* voci = static_cast<Voce<Record>*>(
        Alloca(static_cast<std::size_t>(quanti), sizeof(Voce<Record>)));
    if (!voci) {
        // Without room for the summaries the same order comes, more slowly,
        // from the comparison alone.
        std::sort(riferimenti, riferimenti + quanti, [&passo](const Record* a, const Record* b) {
            return passo.confronto(a, b) < 0;
        });
        return;
    }
    for (std::int32_t i = 0; i < quanti; ++i) {
        passo.riassunto(riferimenti[i], &voci[i].sommario);
        voci[i].ordine = riferimenti[i]->ordine;
        voci[i].record = riferimenti[i];
    }
    auto vienePrima = [&passo](const Voce<Record>& a, const Voce<Record>& b) {
        return VienePrima(a, b, passo);
    };
    // A table often asks again for the order the array is already in.
    if (!std::is_sorted(voci, voci + quanti, vienePrima)) {
        std::sort(voci, voci + quanti, vienePrima);
        for (std::int32_t i = 0; i < quanti; ++i) riferimenti[i] = voci[i].record;
    }
    Libera(voci);
}
}  // namespace

void Ordina(int tipo, void* riferimenti, int chiave, int spareggio, int aggiornaIndici) {
    datiTorneo.spareggioOrdine = spareggio;
    if (tipo == TIPO_SQUADRE) {
        Passo<Squadra> passo{ConfrontoPerSquadre(chiave), RiassuntoPerSquadre(chiave), spareggio};
        if (!passo.confronto) return;
        Squadra** squadre = static_cast<Squadra**>(riferimenti);
        OrdinaRiferimenti(squadre, datiTorneo.contaSquadre, passo);
        if (aggiornaIndici) AggiornaIndici(squadre, datiTorneo.contaSquadre);
        return;
    }
    Passo<Giocatore> passo{ConfrontoPerGiocatori(chiave), RiassuntoPerGiocatori(chiave), spareggio};
    if (!passo.confronto) return;
    Giocatore** giocatori = static_cast<Giocatore**>(riferimenti);
    // The names are ranked the first time a table sorts by them; from then on
    // the alphabetical and total passes compare numbers.
    if (chiave == CAMPO_NOME && datiTorneo.contaGiocatori > 0 && giocatori[0]->rangoNome == 0)
        ClassificaNomi(giocatori, datiTorneo.contaGiocatori);
    OrdinaRiferimenti(giocatori, datiTorneo.contaGiocatori, passo);
    if (aggiornaIndici) AggiornaIndici(giocatori, datiTorneo.contaGiocatori);
}

void ClassificaStandard(Giocatore** rifGiocatori, Squadra** rifSquadre) {
    Ordina(TIPO_GIOCATORI, rifGiocatori, CAMPO_TOTALE, 0, 1);
    Ordina(TIPO_SQUADRE, rifSquadre, CAMPO_TOTALE, 0, 1);
    for (std::int32_t i = 0; i < datiTorneo.contaGiocatori; ++i) rifGiocatori[i]->posizione = i + 1;
    for (std::int32_t i = 0; i < datiTorneo.contaSquadre; ++i) rifSquadre[i]->posizione = i + 1;
}
