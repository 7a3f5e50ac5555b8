#include "driver/tabelle.h"

#include <cstring>

#include "confronto/precedente.h"
#include "driver/opzioni.h"
#include "ordinamento/campi.h"
#include "ordinamento/ordina.h"
#include "ordinamento/spareggi.h"
#include "piattaforma/anticipa.h"
#include "piattaforma/mancanza_memoria.h"
#include "piattaforma/memoria.h"
#include "piattaforma/uscita.h"
#include "richieste/colonne.h"
#include "richieste/esecutore.h"
#include "richieste/predefinite.h"
#include "richieste/richiesta.h"
#include "scrittura/tabella.h"
#include "stampa/attestati.h"
#include "stampa/classifica.h"
#include "stampa/migliori.h"
#include "stampa/schede.h"
#include "stampa/statistiche.h"
#include "torneo/testo.h"

namespace {
void RiempiRiferimenti(Giocatore** rifGiocatori) {
    std::int32_t i = 0;
    for (Giocatore* g = datiTorneo.giocatori; g; g = g->successivo) {
        AnticipaNellaLista(&g->successivo);
        rifGiocatori[i++] = g;
    }
}

// The teams' array is filled and put in standard order the first time
// something needs it: a run that asks only for player tables never does.
// Nothing but the teams' own passes touches the teams, so the array comes out
// as it would have at the start of the run.
struct SquadreRinviate {
    Squadra** riferimenti;
    int classificate;
};
SquadreRinviate squadre{};

void ClassificaSquadre() {
    if (squadre.classificate) return;
    squadre.classificate = 1;
    std::int32_t i = 0;
    for (Squadra* s = datiTorneo.squadre; s; s = s->successivo) {
        AnticipaNellaLista(&s->successivo);
        squadre.riferimenti[i++] = s;
    }
    ClassificaStandardSquadre(squadre.riferimenti);
}

// At most the request's limit of the `quante` rows it has.
std::int32_t RigheDaStampare(const RichiestaTabella* richiesta, std::int32_t quante) {
    if (richiesta->limite < 1) return quante;
    return richiesta->limite < quante ? richiesta->limite : quante;
}

// A message of the program's own, one line of it per row.
void ScriviMessaggio(const char* messaggio) {
    char riga[128];
    std::size_t lunghezza = std::strcspn(messaggio, "\n");
    std::memcpy(riga, messaggio, lunghezza);
    riga[lunghezza] = '\0';
    ScriviTesto(RIGA_MESSAGGIO, riga);
}

void ErroreMemoriaMigliori() {
    SegnalaMancanzaMemoria();
    ScriviMessaggio(MANCANZA_MEMORIA);
    ScriviMessaggio("La tabella richiesta non puo' essere stampata!");
    ScriviRiga(RIGA_VUOTA, nullptr, 0);
}

void StampaMigliori(const RichiestaTabella* richiesta, const ElencoColonne* colonne) {
    MiglioriPerClasse migliori;
    if (!ScegliMiglioriPerClasse(richiesta, &migliori)) {
        ErroreMemoriaMigliori();
        return;
    }
    RichiestaTabella scelti = *richiesta;
    scelti.rifGiocatori = migliori.giocatori;
    scelti.rifSquadre = nullptr;
    scelti.primiPerClasse = 0;
    StampaClassifica(&scelti, RigheDaStampare(richiesta, migliori.quanti), colonne);
    LiberaMiglioriPerClasse(&migliori);
}

void StampaTabella(const RichiestaTabella* richiesta, const ElencoColonne* colonne) {
    if (richiesta->tipo == TIPO_STATISTICHE) {
        StampaStatistiche();
        return;
    }
    if (richiesta->tipo == TIPO_GIOCATORI && richiesta->primiPerClasse) {
        StampaMigliori(richiesta, colonne);
        return;
    }
    std::int32_t quante = richiesta->tipo == TIPO_SQUADRE ? datiTorneo.contaSquadre
                                                           : datiTorneo.contaGiocatori;
    StampaClassifica(richiesta, RigheDaStampare(richiesta, quante), colonne);
}

// A ranking by total: sorted by the total, and by nothing else but the class
// it may be grouped by (CLASSI).
struct OrdiniDellaTabella {
    int perTotale;
    int perAltro;
};

void NotaOrdine(const IstruzioneTabella& istruzione, OrdiniDellaTabella* ordini) {
    if (istruzione.genere != ISTRUZIONE_ORDINAMENTO) return;
    if (istruzione.chiave == CAMPO_TOTALE)
        ordini->perTotale = 1;
    else if (istruzione.chiave != CAMPO_CLASSE)
        ordini->perAltro = 1;
}

// The request's text read whole, then each of its instructions carried out.
void LeggiEdEsegui(const char* specifica, RichiestaTabella* richiesta, int silenzioso,
                   const char* argomento) {
    LetturaRichiesta lettura;
    IniziaLetturaRichiesta(&lettura, specifica, richiesta, silenzioso);
    if (richiesta->tipo == TIPO_SQUADRE) ClassificaSquadre();
    IstruzioneTabella istruzione;
    OrdiniDellaTabella ordini{0, 0};
    while (ProssimaIstruzione(&lettura, &istruzione)) {
        NotaOrdine(istruzione, &ordini);
        EseguiIstruzione(istruzione, richiesta, argomento);
    }
    richiesta->colonnaVariazione = PrecedenteFotografato() && ordini.perTotale && !ordini.perAltro;
}

// The team sheets count as one table, however many teams they show.
int GeneraSchede(const char* argomento, const RichiestaTabella* richiesta) {
    ClassificaSquadre();
    if (StampaSchede(richiesta)) return 1;
    IniziaTabella(argomento);
    ErroreMemoriaMigliori();
    FinisciTabella();
    return 1;
}

// One table argument; returns 1 when it produced a table.
// The rows of a table stand in the order of the standard ranking, where what
// decided each place (--spareggi) reads from one row to the next; in any
// other order that column would have no meaning.
int InOrdineStandard(const RichiestaTabella* richiesta) {
    if (richiesta->tipo == TIPO_SQUADRE) {
        for (std::int32_t i = 0; i < datiTorneo.contaSquadre; ++i)
            if (richiesta->rifSquadre[i]->posizione != i + 1) return 0;
        return 1;
    }
    for (std::int32_t i = 0; i < datiTorneo.contaGiocatori; ++i)
        if (richiesta->rifGiocatori[i]->posizione != i + 1) return 0;
    return 1;
}

int GeneraTabella(const char* argomento, RichiestaTabella* richiesta, ElencoColonne* colonne) {
    richiesta->colonnaSpareggi = opzioni.spareggi;
    if (ConfrontaSenzaMaiuscole(argomento, PAROLA_NASCONDI_CREDITI) == 0) {
        datiTorneo.creditiNascosti = 1;
        return 0;
    }
    if (argomento[0] == '+') {
        InterpretaColonne(argomento + 1, colonne, argomento);
        return 0;
    }
    if (argomento[0] == '-') {
        IniziaTabella(argomento);
        LeggiEdEsegui(argomento + 1, richiesta, 0, argomento);
        ScriviRiga(RIGA_VUOTA, nullptr, 0);
    } else if (ChiedeSchede(argomento)) {
        return GeneraSchede(argomento, richiesta);
    } else {
        const TabellaPredefinita* tabella = CercaPredefinita(argomento);
        if (!tabella) return 0;
        CopiaColonne(colonne, tabella->colonne);
        IniziaTabella(tabella->nome);
        IntitolaPredefinita(tabella);
        LeggiEdEsegui(tabella->specifica, richiesta, 1, argomento);
    }
    if (richiesta->tipo == TIPO_SQUADRE) ClassificaSquadre();
    richiesta->colonnaSpareggi = opzioni.spareggi && InOrdineStandard(richiesta);
    DichiaraContenuto(richiesta->tipo);
    StampaTabella(richiesta, colonne);
    FinisciTabella();
    return 1;
}
}  // namespace

std::int32_t GeneraTabelle(int quanti, char** argomenti) {
    std::int32_t prodotte = 0;
    Squadra** rifSquadre =
        static_cast<Squadra**>(AllocaDenso(static_cast<std::size_t>(datiTorneo.contaSquadre),
                                           sizeof(Squadra*)));
    if (!rifSquadre) {
        SegnalaMancanzaMemoria();
        return 0;
    }
    Giocatore** rifGiocatori =
        static_cast<Giocatore**>(AllocaDenso(
            static_cast<std::size_t>(datiTorneo.contaGiocatori), sizeof(Giocatore*)));
    if (!rifGiocatori) {
        SegnalaMancanzaMemoria();
        Libera(rifSquadre);
        return 0;
    }
    ElencoColonne colonne;
    ImpostaColonneStandard(&colonne);
    RiempiRiferimenti(rifGiocatori);
    ClassificaStandardGiocatori(rifGiocatori);
    squadre = SquadreRinviate{rifSquadre, 0};

    RichiestaTabella richiesta{};
    richiesta.rifSquadre = rifSquadre;
    richiesta.rifGiocatori = rifGiocatori;
    richiesta.colonnaSpareggi = opzioni.spareggi;
    richiesta.pariMerito = opzioni.pariMerito;
    // What separated the places is read from the arrays while they still
    // stand in standard order; without room for it no table is printed, as
    // without room for the arrays.
    if (opzioni.spareggi || opzioni.pariMerito) {
        ClassificaSquadre();
        if (!CalcolaSpareggi(rifGiocatori, rifSquadre)) {
            SegnalaMancanzaMemoria();
            quanti = 0;
        }
    }
    // Once the output is lost, every further table would be lost with it.
    for (int i = 0; i < quanti && !UscitaPersa(); ++i)
        prodotte += GeneraTabella(argomenti[i], &richiesta, &colonne);
    // The certificates' places, while the places on merit are known; they
    // are written after the tables' credits.
    if (opzioni.attestati && !UscitaPersa() &&
        !ScegliAttestati(opzioni.quantiAttestati, opzioni.pariMerito))
        SegnalaMancanzaMemoria();

    LiberaSchede();
    LiberaSpareggi();
    LiberaSpazioOrdinamento();
    squadre = SquadreRinviate{};
    Libera(rifSquadre);
    Libera(rifGiocatori);
    return prodotte;
}
