#include "stampa/classifica.h"

#include <cstring>

#include "ordinamento/campi.h"
#include "piattaforma/anticipa.h"
#include "piattaforma/uscita.h"
#include "stampa/migliori.h"

namespace {
const char* Intestazione(int codice, const RichiestaTabella* richiesta) {
    switch (codice) {
    case CAMPO_TOTALE: return "TOT";
    case CAMPO_INTERPRETAZIONE: return "In";
    case CAMPO_QUALITA: return "Qu";
    case CAMPO_COMPORTAMENTO: return "Co";
    case CAMPO_PARZIALE: return "Prz";
    case CAMPO_CLASSE: return richiesta->senzaClasse ? "" : "PG";
    case CAMPO_NOME: return "Nome";
    case CAMPO_SQUADRA: return "Squadra";
    case CAMPO_PROVENIENZA: return "Provenienza";
    case CAMPO_AVANZAMENTO: return "Av";
    case CAMPO_MASTER: return "Master";
    case CAMPO_AIUTOMASTER: return "Aiuto-master";
    case CAMPO_POSIZIONE: return richiesta->senzaPosizione ? "" : "Pos";
    case CAMPO_NUMERO: return "Num";
    case CAMPO_ERRATO: return "ERR!";
    default: return "";
    }
}

void StampaIntestazione(const RichiestaTabella* richiesta, const ElencoColonne* colonne) {
    for (int c = 0; c < colonne->conteggio; ++c) {
        if (c > 0) ScriviCarattere(USCITA, '\t');
        Scrivi(USCITA, Intestazione(colonne->codici[c], richiesta));
    }
    ScriviCarattere(USCITA, '\n');
}

void StampaNomeComposto(const Giocatore* giocatore, int cognomePrima) {
    Scrivi(USCITA, cognomePrima ? giocatore->cognome : giocatore->nome);
    ScriviCarattere(USCITA, ' ');
    Scrivi(USCITA, cognomePrima ? giocatore->nome : giocatore->cognome);
}

void StampaCellaGiocatore(int codice, const Giocatore* giocatore, std::int32_t numero,
                          const RichiestaTabella* richiesta) {
    const Squadra* squadra = giocatore->squadra;
    switch (codice) {
    case CAMPO_TOTALE: ScriviReale(USCITA, giocatore->totale, 5); break;
    case CAMPO_INTERPRETAZIONE: ScriviReale(USCITA, giocatore->interpretazione, 5); break;
    case CAMPO_QUALITA: ScriviReale(USCITA, giocatore->qualita, 5); break;
    case CAMPO_COMPORTAMENTO: ScriviReale(USCITA, giocatore->comportamento, 4); break;
    case CAMPO_PARZIALE: ScriviReale(USCITA, giocatore->parziale, 5); break;
    case CAMPO_CLASSE:
        if (!richiesta->senzaClasse) Scrivi(USCITA, giocatore->classe);
        break;
    case CAMPO_NOME: StampaNomeComposto(giocatore, richiesta->cognomePrima); break;
    case CAMPO_SQUADRA: Scrivi(USCITA, squadra->nome); break;
    case CAMPO_PROVENIENZA: Scrivi(USCITA, squadra->provenienza); break;
    case CAMPO_AVANZAMENTO: ScriviIntero(USCITA, giocatore->avanzamento); break;
    case CAMPO_MASTER: Scrivi(USCITA, squadra->master); break;
    case CAMPO_AIUTOMASTER: Scrivi(USCITA, squadra->aiutomaster); break;
    case CAMPO_POSIZIONE:
        if (!richiesta->senzaPosizione) ScriviIntero(USCITA, giocatore->posizione);
        break;
    case CAMPO_NUMERO: ScriviIntero(USCITA, numero); break;
    case CAMPO_ERRATO: Scrivi(USCITA, "????"); break;
    default: break;
    }
}

void StampaCellaSquadra(int codice, const Squadra* squadra, std::int32_t numero,
                        const RichiestaTabella* richiesta) {
    switch (codice) {
    case CAMPO_TOTALE: ScriviReale(USCITA, squadra->totale, 5); break;
    case CAMPO_INTERPRETAZIONE: ScriviReale(USCITA, squadra->mediaInterpretazione, 5); break;
    case CAMPO_QUALITA: ScriviReale(USCITA, squadra->mediaQualita, 5); break;
    case CAMPO_COMPORTAMENTO: ScriviReale(USCITA, squadra->mediaComportamento, 4); break;
    case CAMPO_PARZIALE: ScriviReale(USCITA, squadra->mediaParziale, 5); break;
    case CAMPO_CLASSE:
        if (!richiesta->senzaClasse) {
            char elenco[LUNG_CLASSI_SQUADRA + 1];
            ElencoClassiSquadra(squadra, elenco);
            Scrivi(USCITA, elenco);
        }
        break;
    case CAMPO_NOME:
    case CAMPO_SQUADRA: Scrivi(USCITA, squadra->nome); break;
    case CAMPO_PROVENIENZA: Scrivi(USCITA, squadra->provenienza); break;
    case CAMPO_AVANZAMENTO: ScriviIntero(USCITA, squadra->avanzamento); break;
    case CAMPO_MASTER: Scrivi(USCITA, squadra->master); break;
    case CAMPO_AIUTOMASTER: Scrivi(USCITA, squadra->aiutomaster); break;
    case CAMPO_POSIZIONE:
        if (!richiesta->senzaPosizione) ScriviIntero(USCITA, squadra->posizione);
        break;
    case CAMPO_NUMERO: ScriviIntero(USCITA, numero); break;
    case CAMPO_ERRATO: Scrivi(USCITA, "????"); break;
    default: break;
    }
}

constexpr std::int32_t ANTICIPO = ANTICIPO_RECORD;  // rows

TABULON_IN_LINEA void AnticipaRiga(const RichiestaTabella* richiesta, std::int32_t j,
                                    std::int32_t righe) {
    if (richiesta->tipo == TIPO_SQUADRE) {
        if (j + ANTICIPO < righe) AnticipaRecord(richiesta->rifSquadre[j + ANTICIPO]);
        return;
    }
    if (j + ANTICIPO < righe) AnticipaRecord(richiesta->rifGiocatori[j + ANTICIPO]);
    // By now the player ANTICIPO / 2 rows ahead is in the cache, its team not yet.
    if (j + ANTICIPO / 2 < righe) AnticipaRecord(richiesta->rifGiocatori[j + ANTICIPO / 2]->squadra);
}

void ErroreTipoInterno(int tipo) {
    Scrivi(ERRORI, "!!ERRORE INTERNO!! StampaClassifica() ha ricevuto da stampare\nil tipo ");
    ScriviIntero(ERRORI, tipo);
    Scrivi(ERRORI, ".\n");
}
}  // namespace

void StampaClassifica(const RichiestaTabella* richiesta, std::int32_t righe,
                      const ElencoColonne* colonne) {
    if (richiesta->tipo == TIPO_GIOCATORI && richiesta->primiPerClasse) {
        StampaMigliorPerClasse(richiesta, righe, colonne);
        return;
    }
    StampaIntestazione(richiesta, colonne);
    for (std::int32_t j = 0; j < righe; ++j) {
        if (richiesta->tipo != TIPO_GIOCATORI && richiesta->tipo != TIPO_SQUADRE) {
            ErroreTipoInterno(richiesta->tipo);
            return;
        }
        AnticipaRiga(richiesta, j, righe);
        for (int c = 0; c < colonne->conteggio; ++c) {
            if (c > 0) ScriviCarattere(USCITA, '\t');
            if (richiesta->tipo == TIPO_SQUADRE)
                StampaCellaSquadra(colonne->codici[c], richiesta->rifSquadre[j], j + 1, richiesta);
            else
                StampaCellaGiocatore(colonne->codici[c], richiesta->rifGiocatori[j], j + 1,
                                     richiesta);
        }
        ScriviCarattere(USCITA, '\n');
    }
}

void ElencoClassiSquadra(const Squadra* squadra, char* elenco) {
    // The team's players stand together in the player list, from its last one on.
    std::size_t lunghezza = 0;
    elenco[0] = '\0';
    for (const Giocatore* g = squadra->ultimoGiocatore; g && g->squadra == squadra;
         g = g->successivo) {
        if (lunghezza > 0) elenco[lunghezza++] = ',';
        std::size_t classe = std::strlen(g->classe);
        std::memcpy(elenco + lunghezza, g->classe, classe + 1);
        lunghezza += classe;
    }
}
