/*
 * Turns each instruction read from a request into its effect: rows go to the table sink, warnings
 * to AvvisoSuCarattere, ordering passes to Ordina. EseguiIstruzione chooses by `genere`, and only
 * the fields that kind uses are looked at. Instructions have to be carried out in the order they
 * were read, because successive ordering passes work on the same array.
 */
#include "richieste/esecutore.h"

#include <cstring>

#include "ordinamento/campi.h"
#include "ordinamento/ordina.h"
#include "piattaforma/numeri.h"
#include "richieste/avvisi.h"
#include "scrittura/tabella.h"

namespace {
void ScriviDescrizione(const IstruzioneTabella& istruzione) {
    if (!istruzione.conNumero) {
        ScriviTesto(RIGA_DESCRIZIONE, istruzione.testo);
        return;
    }
    // `testo` and `dopo` are copied in unchecked, so they must remain short texts of the program:
    // with their final zero they have 128 bytes, besides the room for the number.
    char testo[128 + NUMERI_BUFFER];
    std::size_t lunghezza = std::strlen(istruzione.testo);
    std::memcpy(testo, istruzione.testo, lunghezza);
    // The number overwrites nothing and needs no terminator here: the strcpy after it adds `dopo`
    // and the final zero, as in "Opzione: stampa limitata a 10 elementi".
    lunghezza += static_cast<std::size_t>(FormattaIntero(testo + lunghezza, istruzione.numero));
    std::strcpy(testo + lunghezza, istruzione.dopo);
    ScriviTesto(RIGA_DESCRIZIONE, testo);
}

void ScriviAvviso(const IstruzioneTabella& istruzione, const char* argomento) {
    switch (istruzione.avviso) {
    case AVVISO_INDICE_INUTILE:
        AvvisoSuCarattere("** ATTENZIONE ** l'indice '", istruzione.lettera,
                          "' e' inutile nel parametro '", argomento, "'.\n");
        break;
    case AVVISO_CLASSE_SOLO_GIOCATORI:
        AvvisoSuCarattere("** ATTENZIONE ** l'indice '", istruzione.lettera,
                          "' ha senso solo in una classifica giocatori\n('", argomento, "')\n");
        break;
    // AVVISO_INDICE_SCONOSCIUTO comes here, as would a new kind of warning without a case of its
    // own.
    default:
        AvvisoSuCarattere("** ATTENZIONE ** tipo di indice sconosciuto '", istruzione.lettera,
                          "' nel parametro '", argomento, "'.\n");
    }
}
}  // namespace

void EseguiIstruzione(const IstruzioneTabella& istruzione, const RichiestaTabella* richiesta,
                 const char* argomento) {
    switch (istruzione.genere) {
    case ISTRUZIONE_RIGA_VUOTA: ScriviRiga(RIGA_VUOTA, nullptr, 0); break;
    case ISTRUZIONE_TITOLO: ScriviTesto(RIGA_TITOLO, istruzione.testo); break;
    case ISTRUZIONE_DESCRIZIONE: ScriviDescrizione(istruzione); break;
    case ISTRUZIONE_AVVISO: ScriviAvviso(istruzione, argomento); break;
    case ISTRUZIONE_ORDINAMENTO:
        // The other branch can assume players: in the statistics a sort letter yields a warning
        // and no ordering instruction.
        if (richiesta->tipo == TIPO_SQUADRE)
            Ordina(TIPO_SQUADRE, richiesta->rifSquadre, istruzione.chiave, 1, 1);
        else
            Ordina(TIPO_GIOCATORI, richiesta->rifGiocatori, istruzione.chiave, 1, 1);
        break;
    }
}
