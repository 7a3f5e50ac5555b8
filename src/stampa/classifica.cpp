#include "stampa/classifica.h"

#include <algorithm>
#include <cstring>

#include "confronto/variazioni.h"
#include "ordinamento/campi.h"
#include "ordinamento/spareggi.h"
#include "piattaforma/anticipa.h"
#include "piattaforma/messaggi.h"
#include "scrittura/riga_celle.h"
#include "scrittura/riga_diretta.h"
#include "scrittura/tabella.h"
#include "stampa/posti_classe.h"

namespace {
// The columns that the request's = and * leave empty, header and all.
int Nascosta(int codice, const RichiestaTabella* richiesta) {
    return (codice == CAMPO_CLASSE && richiesta->senzaClasse) ||
           (codice == CAMPO_POSIZIONE && richiesta->senzaPosizione);
}

// The cells of a row: the layout's, then the column of what decided each
// place and that of the change since an earlier file, which belong to no layout.
constexpr int MAX_CELLE = MAX_COLONNE + 2;
static_assert(MAX_CELLE <= VALORI_RIGA_CELLE, "a row's cells fit a RigaDiCelle");
// Every column a name, of two texts of the reader's records and a space.
static_assert(MAX_COLONNE * (2 * LUNG_TESTO + 2) <= LUNG_NOMI_RIGA_CELLE,
              "a row's names fit a RigaDiCelle");

void StampaIntestazione(const RichiestaTabella* richiesta, const ElencoColonne* colonne) {
    Cella celle[MAX_CELLE];
    int quante = 0;
    for (; quante < colonne->conteggio; ++quante) {
        int codice = colonne->codici[quante];
        celle[quante] = Nascosta(codice, richiesta)
                            ? CellaIntestazione("", 0)
                            : CellaIntestazione(DefinizioneDi(codice).intestazione, codice);
    }
    if (richiesta->colonnaSpareggi) celle[quante++] = CellaIntestazione("Spareggio", COLONNA_SPAREGGIO);
    if (richiesta->colonnaVariazione) celle[quante++] = CellaIntestazione("Var", COLONNA_VARIAZIONE);
    ScriviRiga(RIGA_INTESTAZIONE, celle, quante);
}

// The classes of a team's players, put together for the row, which must last
// until the row is written.
struct TestiRiga {
    char classi[POSTO_CLASSI_SQUADRA];
};

// What each column of a table takes from a row's record, worked out once a
// table: a large one prints millions of cells, and each would otherwise ask
// again which column it is in.
enum ContenutoColonna {
    CONTENUTO_FISSA,          // `testo`, the same on every row
    CONTENUTO_NUMERO,         // the row number
    CONTENUTO_NOME_COMPOSTO,  // a player's first name and surname, in the request's order
    CONTENUTO_CLASSI,         // a team's players' classes
    CONTENUTO_PARI_MERITO,    // the place shared on merit
    CONTENUTO_POSTO_CLASSE,   // a player's place in its class
    CONTENUTO_REALE,          // a double at `dove`, with `cifre` digits
    CONTENUTO_INTERO,         // a 32-bit integer at `dove`
    CONTENUTO_RIF_TESTO,      // a text whose address is at `dove`
};

struct ColonnaPianificata {
    int genere;
    int cifre;
    int dallaSquadra;  // a player's value held in its team's record
    std::ptrdiff_t dove;
    const char* testo;
    std::size_t lunghezza;  // of `testo`
};

struct PianoRiga {
    ColonnaPianificata colonne[MAX_COLONNE];
    int quante;
    int conClassi;  // a column lists a team's players' classes
};

ColonnaPianificata Fissa(const char* testo) {
    return ColonnaPianificata{CONTENUTO_FISSA, 0, 0, 0, testo, std::strlen(testo)};
}

ColonnaPianificata Pianifica(int codice, const RichiestaTabella* richiesta) {
    const int squadre = richiesta->tipo == TIPO_SQUADRE;
    if (Nascosta(codice, richiesta)) return Fissa("");
    if (codice == CAMPO_NOME && !squadre)
        return ColonnaPianificata{CONTENUTO_NOME_COMPOSTO, 0, 0, 0, "", 0};
    if (codice == CAMPO_CLASSE && squadre)
        return ColonnaPianificata{CONTENUTO_CLASSI, 0, 0, 0, "", 0};
    if (codice == CAMPO_POSIZIONE && richiesta->pariMerito)
        return ColonnaPianificata{CONTENUTO_PARI_MERITO, 0, 0, 0, "", 0};
    if (codice == CAMPO_POSTO_CLASSE && !squadre)
        return ColonnaPianificata{CONTENUTO_POSTO_CLASSE, 0, 0, 0, "", 0};
    const DefinizioneCampo& campo = DefinizioneDi(codice);
    std::ptrdiff_t dove = squadre ? campo.inSquadra : campo.inGiocatore;
    if (dove == NEL_NESSUNO) {
        if (codice == CAMPO_NUMERO) return ColonnaPianificata{CONTENUTO_NUMERO, 0, 0, 0, "", 0};
        return Fissa(codice == CAMPO_ERRATO ? "????" : "");
    }
    int dallaSquadra = !squadre && campo.delGiocatoreInSquadra;
    switch (campo.valore) {
    case VALORE_REALE:
        return ColonnaPianificata{CONTENUTO_REALE, campo.cifre, dallaSquadra, dove, "", 0};
    case VALORE_INTERO: return ColonnaPianificata{CONTENUTO_INTERO, 0, dallaSquadra, dove, "", 0};
    case VALORE_RIF_TESTO:
        return ColonnaPianificata{CONTENUTO_RIF_TESTO, 0, dallaSquadra, dove, "", 0};
    default: return Fissa("");
    }
}

void PianificaRiga(const RichiestaTabella* richiesta, const ElencoColonne* colonne,
                   PianoRiga* piano) {
    piano->quante = colonne->conteggio;
    piano->conClassi = 0;
    for (int c = 0; c < colonne->conteggio; ++c) {
        piano->colonne[c] = Pianifica(colonne->codici[c], richiesta);
        if (piano->colonne[c].genere == CONTENUTO_CLASSI) piano->conClassi = 1;
    }
}

// Where the column's value stands: in the row's record, or in its player's team.
const char* ValoreNelRecord(const ColonnaPianificata& colonna, const void* record) {
    if (colonna.dallaSquadra) record = static_cast<const Giocatore*>(record)->squadra;
    return static_cast<const char*>(record) + colonna.dove;
}

// The value of a column the record holds, handed to the row.
template <typename Riga>
void AggiungiDelRecord(Riga* riga, const ColonnaPianificata& colonna, const void* record) {
    const char* valore = ValoreNelRecord(colonna, record);
    if (colonna.genere == CONTENUTO_RIF_TESTO) {
        const char* testo;
        std::memcpy(&testo, valore, sizeof testo);
        AggiungiTesto(riga, testo);
    } else if (colonna.genere == CONTENUTO_REALE) {
        double numero;
        std::memcpy(&numero, valore, sizeof numero);
        AggiungiReale(riga, numero, colonna.cifre);
    } else {
        std::int32_t intero;
        std::memcpy(&intero, valore, sizeof intero);
        AggiungiIntero(riga, intero);
    }
}

// The value of one column of the row numbered `numero` (from 1), handed to
// the row: a line straight into the output (RigaDiretta) or a cell.
template <typename Riga>
void AggiungiColonna(Riga* riga, const ColonnaPianificata& colonna, const void* record,
                     const RichiestaTabella* richiesta, std::int32_t numero, TestiRiga* testi) {
    const auto* giocatore = static_cast<const Giocatore*>(record);
    const auto* squadra = static_cast<const Squadra*>(record);
    switch (colonna.genere) {
    case CONTENUTO_FISSA: AggiungiTesto(riga, colonna.testo); return;
    case CONTENUTO_NUMERO: AggiungiIntero(riga, numero); return;
    case CONTENUTO_NOME_COMPOSTO:
        if (richiesta->cognomePrima) AggiungiNome(riga, giocatore->cognome, giocatore->nome);
        else AggiungiNome(riga, giocatore->nome, giocatore->cognome);
        return;
    case CONTENUTO_CLASSI:
        ElencoClassiSquadra(squadra, testi->classi);
        AggiungiTesto(riga, testi->classi);
        return;
    case CONTENUTO_PARI_MERITO:
        AggiungiIntero(riga, richiesta->tipo == TIPO_SQUADRE ? PosizionePariMeritoSquadra(squadra)
                                                              : PosizionePariMeritoGiocatore(giocatore));
        return;
    case CONTENUTO_POSTO_CLASSE: AggiungiIntero(riga, PostoInClasse(giocatore)); return;
    default: AggiungiDelRecord(riga, colonna, record); return;
    }
}

constexpr std::int32_t ANTICIPO = ANTICIPO_RECORD;  // rows

// The players of a team stand one after the other in memory from its last
// one on; a row that lists their classes reads a few lines of each.
constexpr std::size_t RIGHE_GIOCATORI_SQUADRA = 16;

TABULON_IN_LINEA void AnticipaGiocatori(const Squadra* squadra) {
    if (!squadra->ultimoGiocatore) return;
    const auto giocatori = static_cast<std::size_t>(squadra->numGiocatori);
    const std::size_t voluti = ByteDaAnticipare<Giocatore>::byte * giocatori;
    const std::size_t byte = std::min(voluti, RIGHE_GIOCATORI_SQUADRA * RIGA_CACHE);
    for (std::size_t scarto = 0; scarto < byte; scarto += RIGA_CACHE)
        AnticipaPiuAvanti(squadra->ultimoGiocatore, scarto);
}

TABULON_IN_LINEA void AnticipaRiga(const RichiestaTabella* richiesta, std::int32_t j,
                                    std::int32_t righe, int conClassi) {
    if (richiesta->tipo == TIPO_SQUADRE) {
        if (j + ANTICIPO < righe) AnticipaRecord(richiesta->rifSquadre[j + ANTICIPO]);
        // By now the team ANTICIPO / 2 rows ahead is in the cache, its players not yet.
        if (conClassi && j + ANTICIPO / 2 < righe)
            AnticipaGiocatori(richiesta->rifSquadre[j + ANTICIPO / 2]);
        return;
    }
    if (j + ANTICIPO < righe) AnticipaRecord(richiesta->rifGiocatori[j + ANTICIPO]);
    // By now the player ANTICIPO / 2 rows ahead is in the cache, its team not yet.
    if (j + ANTICIPO / 2 < righe) AnticipaRecord(richiesta->rifGiocatori[j + ANTICIPO / 2]->squadra);
}

// The row's change of place since the earlier file.
const char* VariazioneDellaRiga(const RichiestaTabella* richiesta, std::int32_t j) {
    return richiesta->tipo == TIPO_SQUADRE ? VariazioneSquadra(richiesta->rifSquadre[j])
                                           : VariazioneGiocatore(richiesta->rifGiocatori[j]);
}

// What decided the row's place, for the column after the layout's.
const char* SpareggioDellaRiga(const RichiestaTabella* richiesta, std::int32_t j) {
    return richiesta->tipo == TIPO_SQUADRE ? SpareggioSquadra(richiesta->rifSquadre[j])
                                           : SpareggioGiocatore(richiesta->rifGiocatori[j]);
}

// The row's values: the layout's columns, then what decided its place and
// its change since the earlier file where the request asks for them.
template <typename Riga>
void AggiungiValori(Riga* riga, const RichiestaTabella* richiesta, const void* record,
                    std::int32_t j, const PianoRiga& piano, TestiRiga* testi) {
    for (int c = 0; c < piano.quante; ++c)
        AggiungiColonna(riga, piano.colonne[c], record, richiesta, j + 1, testi);
    if (richiesta->colonnaSpareggi) AggiungiTesto(riga, SpareggioDellaRiga(richiesta, j));
    if (richiesta->colonnaVariazione) AggiungiTesto(riga, VariazioneDellaRiga(richiesta, j));
}

int ValoriDellaRiga(const RichiestaTabella* richiesta, const PianoRiga& piano) {
    return piano.quante + (richiesta->colonnaSpareggi != 0) + (richiesta->colonnaVariazione != 0);
}

// Most rows of a large table go straight into the output, where the writer
// takes them so; the others, and those it refuses, as cells.
void StampaRigaClassifica(const RichiestaTabella* richiesta, std::int32_t j,
                          const PianoRiga& piano) {
    const void* record = richiesta->tipo == TIPO_SQUADRE
                             ? static_cast<const void*>(richiesta->rifSquadre[j])
                             : static_cast<const void*>(richiesta->rifGiocatori[j]);
    TestiRiga testi;
    RigaDiretta diretta;
    if (IniziaRigaDiretta(&diretta, ValoriDellaRiga(richiesta, piano))) {
        AggiungiValori(&diretta, richiesta, record, j, piano, &testi);
        if (ConcludiRigaDiretta(&diretta)) return;
    }
    RigaDiCelle celle;
    IniziaRigaDiCelle(&celle);
    AggiungiValori(&celle, richiesta, record, j, piano, &testi);
    ScriviRigaDiCelle(RIGA_DATI, &celle);
}

void ErroreTipoInterno(int tipo) {
    Messaggio m = NuovoMessaggio(MESSAGGIO_ERRORE, ORIGINE_INTERNA);
    AggiungiPezzo(&m, "!!ERRORE INTERNO!! StampaClassifica() ha ricevuto da stampare\nil tipo ");
    AggiungiPezzoIntero(&m, tipo);
    AggiungiPezzo(&m, ".\n");
    Riferisci(m);
}
}  // namespace

void StampaClassifica(const RichiestaTabella* richiesta, std::int32_t righe,
                      const ElencoColonne* colonne) {
    StampaIntestazione(richiesta, colonne);
    PianoRiga piano;
    PianificaRiga(richiesta, colonne, &piano);
    for (std::int32_t j = 0; j < righe; ++j) {
        if (richiesta->tipo != TIPO_GIOCATORI && richiesta->tipo != TIPO_SQUADRE) {
            ErroreTipoInterno(richiesta->tipo);
            return;
        }
        AnticipaRiga(richiesta, j, righe, piano.conClassi);
        StampaRigaClassifica(richiesta, j, piano);
    }
}

void ElencoClassiSquadra(const Squadra* squadra, char* elenco) {
    // The team's players stand together in the player list, from its last one on.
    std::size_t lunghezza = 0;
    for (const Giocatore* g = squadra->ultimoGiocatore; g && g->squadra == squadra;
         g = g->successivo) {
        if (lunghezza > 0) elenco[lunghezza++] = ',';
        const std::size_t classe = CopiaTestoABlocchi(elenco + lunghezza, g->classe, LUNG_CLASSE + 1);
        if (classe > LUNG_CLASSE) break;  // never of the reader's: the list stops short of the room
        lunghezza += classe;
    }
    elenco[lunghezza] = '\0';
}
