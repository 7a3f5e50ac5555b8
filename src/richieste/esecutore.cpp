#include "richieste/esecutore.h"

#include <cstring>

#include "ordinamento/campi.h"
#include "ordinamento/ordina.h"
#include "piattaforma/numeri.h"
#include "richieste/avvisi.h"
#include "scrittura/tabella.h"

namespace {
void ScriviDescrizione(const PassoRichiesta& passo) {
    if (!passo.conNumero) {
        ScriviTesto(RIGA_DESCRIZIONE, passo.testo);
        return;
    }
    char testo[128 + NUMERI_BUFFER];
    std::size_t lunghezza = std::strlen(passo.testo);
    std::memcpy(testo, passo.testo, lunghezza);
    lunghezza += static_cast<std::size_t>(FormattaIntero(testo + lunghezza, passo.numero));
    std::strcpy(testo + lunghezza, passo.dopo);
    ScriviTesto(RIGA_DESCRIZIONE, testo);
}

void ScriviAvviso(const PassoRichiesta& passo, const char* argomento) {
    switch (passo.avviso) {
    case AVVISO_INDICE_INUTILE:
        AvvisoSuCarattere("** ATTENZIONE ** l'indice '", passo.lettera,
                          "' e' inutile nel parametro '", argomento, "'.\n");
        break;
    case AVVISO_CLASSE_SOLO_GIOCATORI:
        AvvisoSuCarattere("** ATTENZIONE ** l'indice '", passo.lettera,
                          "' ha senso solo in una classifica giocatori\n('", argomento, "')\n");
        break;
    default:
        AvvisoSuCarattere("** ATTENZIONE ** tipo di indice sconosciuto '", passo.lettera,
                          "' nel parametro '", argomento, "'.\n");
    }
}
}  // namespace

void EseguiPasso(const PassoRichiesta& passo, const RichiestaTabella* richiesta,
                 const char* argomento) {
    switch (passo.genere) {
    case PASSO_RIGA_VUOTA: ScriviRiga(RIGA_VUOTA, nullptr, 0); break;
    case PASSO_TITOLO: ScriviTesto(RIGA_TITOLO, passo.testo); break;
    case PASSO_DESCRIZIONE: ScriviDescrizione(passo); break;
    case PASSO_AVVISO: ScriviAvviso(passo, argomento); break;
    case PASSO_ORDINAMENTO:
        if (richiesta->tipo == TIPO_SQUADRE)
            Ordina(TIPO_SQUADRE, richiesta->rifSquadre, passo.chiave, 1, 1);
        else
            Ordina(TIPO_GIOCATORI, richiesta->rifGiocatori, passo.chiave, 1, 1);
        break;
    }
}
