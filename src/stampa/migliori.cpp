#include "stampa/migliori.h"

#include "ordinamento/campi.h"
#include "piattaforma/anticipa.h"
#include "piattaforma/memoria.h"
#include "piattaforma/uscita.h"
#include "stampa/classifica.h"
#include "stampa/indice_classi.h"

namespace {
constexpr std::int32_t ANTICIPO = ANTICIPO_RECORD;

void ErroreMemoria() {
    Scrivi(ERRORI, MANCANZA_MEMORIA);
    Scrivi(USCITA, MANCANZA_MEMORIA);
    Scrivi(USCITA, "La tabella richiesta non puo' essere stampata!\n\n");
}

// The first player of each class whose standard position is above `esclusi`.
std::int32_t ScegliPrimi(const RichiestaTabella* richiesta, IndiceClassi* classiViste,
                         Giocatore** scelti) {
    std::int32_t quanti = 0;
    for (std::int32_t i = 0; i < datiTorneo.contaGiocatori; ++i) {
        if (i + ANTICIPO < datiTorneo.contaGiocatori)
            AnticipaRecord(richiesta->rifGiocatori[i + ANTICIPO]);
        // The record half as far ahead is in the cache by now, its slot not yet.
        if (i + ANTICIPO / 2 < datiTorneo.contaGiocatori)
            AnticipaClasse(classiViste, richiesta->rifGiocatori[i + ANTICIPO / 2]->classe);
        Giocatore* giocatore = richiesta->rifGiocatori[i];
        if (giocatore->posizione <= richiesta->esclusi) continue;
        void** vista = ValoreDiClasse(classiViste, giocatore->classe);
        if (*vista) continue;
        *vista = giocatore;
        scelti[quanti++] = giocatore;
    }
    return quanti;
}
}  // namespace

void StampaMigliorPerClasse(const RichiestaTabella* richiesta, std::int32_t righe,
                            const ElencoColonne* colonne) {
    std::size_t n = static_cast<std::size_t>(datiTorneo.contaGiocatori);
    Giocatore** scelti = static_cast<Giocatore**>(Alloca(n, sizeof(Giocatore*)));
    IndiceClassi classiViste{};
    if (!scelti || !CreaIndiceClassi(&classiViste, n)) {
        Libera(scelti);
        ErroreMemoria();
        return;
    }
    std::int32_t quanti = ScegliPrimi(richiesta, &classiViste, scelti);
    LiberaIndiceClassi(&classiViste);

    RichiestaTabella derivata = *richiesta;
    derivata.tipo = TIPO_GIOCATORI;
    derivata.rifGiocatori = scelti;
    derivata.rifSquadre = nullptr;
    derivata.primiPerClasse = 0;
    StampaClassifica(&derivata, (righe < 1 || righe >= quanti) ? quanti : righe, colonne);
    Libera(scelti);
}
