#include "driver/tabelle.h"

#include "ordinamento/campi.h"
#include "ordinamento/ordina.h"
#include "piattaforma/memoria.h"
#include "piattaforma/uscita.h"
#include "richieste/colonne.h"
#include "richieste/predefinite.h"
#include "richieste/richiesta.h"
#include "stampa/classifica.h"
#include "stampa/statistiche.h"
#include "torneo/testo.h"

namespace {
void RiempiRiferimenti(Giocatore** rifGiocatori, Squadra** rifSquadre) {
    std::int32_t i = 0;
    for (Giocatore* g = datiTorneo.giocatori; g; g = g->successivo) rifGiocatori[i++] = g;
    i = 0;
    for (Squadra* s = datiTorneo.squadre; s; s = s->successivo) rifSquadre[i++] = s;
}

std::int32_t RigheDaStampare(const RichiestaTabella* richiesta) {
    std::int32_t n = richiesta->tipo == TIPO_SQUADRE ? datiTorneo.contaSquadre
                                                      : datiTorneo.contaGiocatori;
    if (richiesta->limite < 1) return n;
    return richiesta->limite < n ? richiesta->limite : n;
}

// One table argument; returns 1 when it produced a table.
int GeneraTabella(const char* argomento, RichiestaTabella* richiesta, ElencoColonne* colonne) {
    if (ConfrontaSenzaMaiuscole(argomento, PAROLA_NASCONDI_CREDITI) == 0) {
        datiTorneo.creditiNascosti = 1;
        return 0;
    }
    if (argomento[0] == '+') {
        InterpretaColonne(argomento + 1, colonne, argomento);
        return 0;
    }
    int silenzioso = 0;
    const char* specifica = argomento + 1;
    if (argomento[0] != '-') {
        specifica = CercaPredefinita(argomento, colonne);
        if (specifica[0] == '\0') return 0;
        silenzioso = 1;
    }
    InterpretaRichiesta(specifica, richiesta, silenzioso, argomento);
    if (!silenzioso) Scrivi(USCITA, "\n");
    if (richiesta->tipo == TIPO_STATISTICHE)
        StampaStatistiche();
    else
        StampaClassifica(richiesta, RigheDaStampare(richiesta), colonne);
    return 1;
}
}  // namespace

std::int32_t GeneraTabelle(int quanti, char** argomenti) {
    std::int32_t prodotte = 0;
    Squadra** rifSquadre =
        static_cast<Squadra**>(Alloca(static_cast<std::size_t>(datiTorneo.contaSquadre),
                                      sizeof(Squadra*)));
    if (!rifSquadre) {
        Scrivi(ERRORI, MANCANZA_MEMORIA);
        return 0;
    }
    Giocatore** rifGiocatori =
        static_cast<Giocatore**>(Alloca(static_cast<std::size_t>(datiTorneo.contaGiocatori),
                                        sizeof(Giocatore*)));
    if (!rifGiocatori) {
        Scrivi(ERRORI, MANCANZA_MEMORIA);
        Libera(rifSquadre);
        return 0;
    }
    ElencoColonne colonne;
    ImpostaColonneStandard(&colonne);
    RiempiRiferimenti(rifGiocatori, rifSquadre);
    ClassificaStandard(rifGiocatori, rifSquadre);

    RichiestaTabella richiesta{};
    richiesta.rifSquadre = rifSquadre;
    richiesta.rifGiocatori = rifGiocatori;
    for (int i = 0; i < quanti; ++i) prodotte += GeneraTabella(argomenti[i], &richiesta, &colonne);

    LiberaSpazioOrdinamento();
    Libera(rifSquadre);
    Libera(rifGiocatori);
    return prodotte;
}
