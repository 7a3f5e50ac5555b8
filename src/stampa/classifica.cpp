#include "stampa/classifica.h"

#include <cstring>

#include "ordinamento/campi.h"
#include "ordinamento/spareggi.h"
#include "piattaforma/anticipa.h"
#include "piattaforma/uscita.h"
#include "scrittura/tabella.h"

namespace {
// The columns that the request's = and * leave empty, header and all.
int Nascosta(int codice, const RichiestaTabella* richiesta) {
    return (codice == CAMPO_CLASSE && richiesta->senzaClasse) ||
           (codice == CAMPO_POSIZIONE && richiesta->senzaPosizione);
}

// The cells of a row: the layout's, and the column of what decided each
// place after them, which belongs to no layout.
constexpr int MAX_CELLE = MAX_COLONNE + 1;

void StampaIntestazione(const RichiestaTabella* richiesta, const ElencoColonne* colonne) {
    Cella celle[MAX_CELLE];
    int quante = 0;
    for (; quante < colonne->conteggio; ++quante) {
        int codice = colonne->codici[quante];
        celle[quante] = CellaTesto(Nascosta(codice, richiesta) ? "" : DefinizioneDi(codice).intestazione);
    }
    if (richiesta->colonnaSpareggi) celle[quante++] = CellaTesto("Spareggio");
    ScriviRiga(RIGA_INTESTAZIONE, celle, quante);
}

// The texts a row puts together, which must last until the row is written.
struct TestiRiga {
    char nome[2 * LUNG_TESTO + 2];
    char classi[LUNG_CLASSI_SQUADRA + 1];
};

const char* ComponiNome(const Giocatore* giocatore, int cognomePrima, char* nome) {
    const char* primo = cognomePrima ? giocatore->cognome : giocatore->nome;
    const char* secondo = cognomePrima ? giocatore->nome : giocatore->cognome;
    std::size_t lunghezza = std::strlen(primo);
    std::memcpy(nome, primo, lunghezza);
    nome[lunghezza] = ' ';
    std::strcpy(nome + lunghezza + 1, secondo);
    return nome;
}

Cella CellaDelRecord(const DefinizioneCampo& campo, const void* record, std::ptrdiff_t dove) {
    const char* valore = static_cast<const char*>(record) + dove;
    switch (campo.valore) {
    case VALORE_REALE: {
        double numero;
        std::memcpy(&numero, valore, sizeof numero);
        return CellaReale(numero, campo.cifre);
    }
    case VALORE_INTERO: {
        std::int32_t numero;
        std::memcpy(&numero, valore, sizeof numero);
        return CellaIntero(numero);
    }
    case VALORE_TESTO: return CellaTesto(valore);
    default: return CellaTesto("");
    }
}

Cella CellaCalcolata(int codice, std::int32_t numero) {
    if (codice == CAMPO_NUMERO) return CellaIntero(numero);
    if (codice == CAMPO_ERRATO) return CellaTesto("????");
    return CellaTesto("");
}

Cella CellaGiocatore(int codice, const Giocatore* giocatore, std::int32_t numero,
                     const RichiestaTabella* richiesta, TestiRiga* testi) {
    if (Nascosta(codice, richiesta)) return CellaTesto("");
    if (codice == CAMPO_NOME)
        return CellaTesto(ComponiNome(giocatore, richiesta->cognomePrima, testi->nome));
    if (codice == CAMPO_POSIZIONE && richiesta->pariMerito)
        return CellaIntero(PosizionePariMeritoGiocatore(giocatore));
    const DefinizioneCampo& campo = DefinizioneDi(codice);
    if (campo.inGiocatore == NEL_NESSUNO) return CellaCalcolata(codice, numero);
    if (campo.delGiocatoreInSquadra) return CellaDelRecord(campo, giocatore->squadra, campo.inGiocatore);
    return CellaDelRecord(campo, giocatore, campo.inGiocatore);
}

Cella CellaSquadra(int codice, const Squadra* squadra, std::int32_t numero,
                   const RichiestaTabella* richiesta, TestiRiga* testi) {
    if (Nascosta(codice, richiesta)) return CellaTesto("");
    if (codice == CAMPO_CLASSE) {
        ElencoClassiSquadra(squadra, testi->classi);
        return CellaTesto(testi->classi);
    }
    if (codice == CAMPO_POSIZIONE && richiesta->pariMerito)
        return CellaIntero(PosizionePariMeritoSquadra(squadra));
    const DefinizioneCampo& campo = DefinizioneDi(codice);
    if (campo.inSquadra == NEL_NESSUNO) return CellaCalcolata(codice, numero);
    return CellaDelRecord(campo, squadra, campo.inSquadra);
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

void StampaRigaClassifica(const RichiestaTabella* richiesta, std::int32_t j,
                          const ElencoColonne* colonne) {
    Cella celle[MAX_CELLE];
    TestiRiga testi;
    int quante = 0;
    for (; quante < colonne->conteggio; ++quante) {
        if (richiesta->tipo == TIPO_SQUADRE)
            celle[quante] = CellaSquadra(colonne->codici[quante], richiesta->rifSquadre[j], j + 1,
                                         richiesta, &testi);
        else
            celle[quante] = CellaGiocatore(colonne->codici[quante], richiesta->rifGiocatori[j],
                                           j + 1, richiesta, &testi);
    }
    if (richiesta->colonnaSpareggi)
        celle[quante++] = CellaTesto(richiesta->tipo == TIPO_SQUADRE
                                         ? SpareggioSquadra(richiesta->rifSquadre[j])
                                         : SpareggioGiocatore(richiesta->rifGiocatori[j]));
    ScriviRiga(RIGA_DATI, celle, quante);
}

void ErroreTipoInterno(int tipo) {
    Scrivi(ERRORI, "!!ERRORE INTERNO!! StampaClassifica() ha ricevuto da stampare\nil tipo ");
    ScriviIntero(ERRORI, tipo);
    Scrivi(ERRORI, ".\n");
}
}  // namespace

void StampaClassifica(const RichiestaTabella* richiesta, std::int32_t righe,
                      const ElencoColonne* colonne) {
    StampaIntestazione(richiesta, colonne);
    for (std::int32_t j = 0; j < righe; ++j) {
        if (richiesta->tipo != TIPO_GIOCATORI && richiesta->tipo != TIPO_SQUADRE) {
            ErroreTipoInterno(richiesta->tipo);
            return;
        }
        AnticipaRiga(richiesta, j, righe);
        StampaRigaClassifica(richiesta, j, colonne);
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
