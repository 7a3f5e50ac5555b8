#include "ordinamento/ordina.h"

#include <algorithm>

#include "ordinamento/campi.h"
#include "ordinamento/chiavi.h"

namespace {
// With the tie-break flag set no two records tie, so any correct sort gives
// the one order the comparison defines: a stable sort of the current order.
template <typename Record, typename Confronto>
void OrdinaRiferimenti(Record** riferimenti, std::int32_t quanti, Confronto confronto,
                       int aggiornaIndici) {
    std::sort(riferimenti, riferimenti + quanti,
              [confronto](const Record* a, const Record* b) { return confronto(a, b) < 0; });
    if (!aggiornaIndici) return;
    for (std::int32_t i = 0; i < quanti; ++i) riferimenti[i]->ordine = i;
}
}  // namespace

void Ordina(int tipo, void* riferimenti, int chiave, int spareggio, int aggiornaIndici) {
    datiTorneo.spareggioOrdine = spareggio;
    if (tipo == TIPO_SQUADRE) {
        ConfrontoSquadre confronto = ConfrontoPerSquadre(chiave);
        if (confronto)
            OrdinaRiferimenti(static_cast<Squadra**>(riferimenti), datiTorneo.contaSquadre,
                              confronto, aggiornaIndici);
        return;
    }
    ConfrontoGiocatori confronto = ConfrontoPerGiocatori(chiave);
    if (confronto)
        OrdinaRiferimenti(static_cast<Giocatore**>(riferimenti), datiTorneo.contaGiocatori,
                          confronto, aggiornaIndici);
}

void ClassificaStandard(Giocatore** rifGiocatori, Squadra** rifSquadre) {
    Ordina(TIPO_GIOCATORI, rifGiocatori, CAMPO_TOTALE, 0, 1);
    Ordina(TIPO_SQUADRE, rifSquadre, CAMPO_TOTALE, 0, 1);
    for (std::int32_t i = 0; i < datiTorneo.contaGiocatori; ++i) rifGiocatori[i]->posizione = i + 1;
    for (std::int32_t i = 0; i < datiTorneo.contaSquadre; ++i) rifSquadre[i]->posizione = i + 1;
}
