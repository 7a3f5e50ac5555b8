/*
 * Prints a row of averages for each character class, then a total row. AccumulaClassi walks the
 * player list once and adds each player to the record of its class, found through a temporary
 * index; the records are linked in a list. StampaStatistiche adds them up, prints from that list
 * and frees it. Sums are divided only in StampaRiga, when a row is printed.
 */
#include "stampa/statistiche.h"

#include "ordinamento/campi.h"
#include "piattaforma/anticipa.h"
#include "piattaforma/mancanza_memoria.h"
#include "piattaforma/memoria.h"
#include "piattaforma/uscita.h"
#include "scrittura/tabella.h"
#include "torneo/tavola_classi.h"
#include "torneo/torneo.h"

namespace {
// Adds sums, not averages, so that a class weighs by its players: one player with 10 and three
// with 60 between them average 70 / 4 = 17.5, not the 15 midway between 10 and 20.
void Accumula(StatClasse* somma, const StatClasse& parte) {
    somma->numGiocatori += parte.numGiocatori;
    somma->sommaInterpretazione += parte.sommaInterpretazione;
    somma->sommaQualita += parte.sommaQualita;
    somma->sommaComportamento += parte.sommaComportamento;
    somma->sommaAvanzamento += parte.sommaAvanzamento;
    somma->sommaTotale += parte.sommaTotale;
}

void AggiungiGiocatore(StatClasse* stat, const Giocatore* giocatore) {
    ++stat->numGiocatori;
    stat->sommaInterpretazione += giocatore->interpretazione;
    stat->sommaQualita += giocatore->qualita;
    stat->sommaComportamento += giocatore->comportamento;
    stat->sommaAvanzamento += giocatore->avanzamento;
    stat->sommaTotale += giocatore->totale;
}

constexpr int ANTICIPO = ANTICIPO_RECORD;

// The accumulators, newest first: walking the players newest first, the
// classes come out ordered by the last player line of each, earliest first.
// Null, with nothing left allocated, when the heap is exhausted.
StatClasse* AccumulaClassi(int* riuscito) {
    StatClasse* primo = nullptr;
    TavolaClassi indice{};
    *riuscito = CreaTavolaClassi(&indice);
    if (!*riuscito) return nullptr;
    // The players a few places down the list, whose slots are asked for ahead.
    const Giocatore* avanti = datiTorneo.giocatori;
    // `avanti` keeps ANTICIPO players ahead of `g`. In a shorter list it is null from the start
    // and no slot is asked for ahead.
    for (int k = 0; avanti && k < ANTICIPO; ++k) avanti = avanti->successivo;
    for (const Giocatore* g = datiTorneo.giocatori; g; g = g->successivo) {
        if (avanti) {
            AnticipaClasse(&indice, avanti->classe);
            avanti = avanti->successivo;
        }
        void** valore = ValoreDiClasse(&indice, g->classe);
        if (!valore) {
            *riuscito = 0;
            break;
        }
        StatClasse* stat = static_cast<StatClasse*>(*valore);
        if (!stat) {
            // Only the class and the link are set below, while the sums are added to at once, so
            // the record must come zeroed from Alloca.
            stat = static_cast<StatClasse*>(Alloca(1, sizeof(StatClasse)));
            if (!stat) {
                *riuscito = 0;
                break;
            }
            // The class text is borrowed from the player's record, so the list must not outlive
            // the players; LiberaStatClassi leaves the text alone.
            stat->classe = g->classe;
            stat->successivo = primo;
            primo = stat;
            *valore = stat;
        }
        AggiungiGiocatore(stat, g);
    }
    // The index only points to the records, which live on in the list, so it can go on success and
    // failure alike.
    LiberaTavolaClassi(&indice);
    if (*riuscito) return primo;
    // A failure midway also drops the classes already summed, so the caller never sees partial
    // figures.
    LiberaStatClassi(primo);
    return nullptr;
}

// The columns, in order. The averages of marks and totals have the digits of
// their fields; the advancement is a whole number in a record, its average
// here is not.
constexpr int COLONNE[] = {CAMPO_CLASSE,          COLONNA_GIOCATORI, COLONNA_QUOTA,
                           CAMPO_INTERPRETAZIONE, CAMPO_QUALITA,     CAMPO_COMPORTAMENTO,
                           CAMPO_AVANZAMENTO,     CAMPO_TOTALE};
constexpr int QUANTE_COLONNE = static_cast<int>(sizeof COLONNE / sizeof COLONNE[0]);
constexpr int CIFRE_QUOTA = 4;
constexpr int CIFRE_MEDIA_AVANZAMENTO = 5;

// The two computed columns are answered first, because they are not looked up among the field
// definitions.
const char* IntestazioneDi(int colonna) {
    if (colonna == COLONNA_GIOCATORI) return "num";
    if (colonna == COLONNA_QUOTA) return "%";
    return DefinizioneDi(colonna).intestazione;
}

Cella Media(double somma, double n, int campo) {
    return CellaReale(somma / n, DefinizioneDi(campo).cifre);
}

// A class with 5 of 40 players gets a share of 5 * 100.0 / 40 = 12.5. The count is copied into a
// double so that the averages keep their fraction.
void StampaRiga(TipoRiga tipo, const char* classe, const StatClasse& stat) {
    double n = stat.numGiocatori;
    Cella celle[] = {
        CellaTesto(classe),
        CellaIntero(stat.numGiocatori),
        CellaPercentuale(stat.numGiocatori * 100.0 / datiTorneo.contaGiocatori, CIFRE_QUOTA),
        Media(stat.sommaInterpretazione, n, CAMPO_INTERPRETAZIONE),
        Media(stat.sommaQualita, n, CAMPO_QUALITA),
        Media(stat.sommaComportamento, n, CAMPO_COMPORTAMENTO),
        CellaReale(stat.sommaAvanzamento / n, CIFRE_MEDIA_AVANZAMENTO),
        Media(stat.sommaTotale, n, CAMPO_TOTALE),
    };
    // This checks the number of cells, not their order: a column moved in COLONNE needs its cell
    // moved by hand.
    static_assert(sizeof celle / sizeof celle[0] == QUANTE_COLONNE, "a cell for every column");
    ScriviRiga(tipo, celle, QUANTE_COLONNE);
}

void StampaIntestazione() {
    Cella celle[QUANTE_COLONNE];
    for (int c = 0; c < QUANTE_COLONNE; ++c)
        celle[c] = CellaIntestazione(IntestazioneDi(COLONNE[c]), COLONNE[c]);
    ScriviRiga(RIGA_INTESTAZIONE, celle, QUANTE_COLONNE);
}
}  // namespace

void StampaStatistiche() {
    int riuscito = 0;
    StatClasse* primo = AccumulaClassi(&riuscito);
    // The flag tells a failure, not the pointer: without players the list is null although nothing
    // went wrong.
    if (!riuscito) {
        SegnalaMancanzaMemoria();
        return;
    }
    StatClasse totale{};
    for (const StatClasse* s = primo; s; s = s->successivo) Accumula(&totale, *s);
    StampaIntestazione();
    for (const StatClasse* s = primo; s; s = s->successivo) StampaRiga(RIGA_DATI, s->classe, *s);
    StampaRiga(RIGA_TOTALE, "TOT", totale);
    LiberaStatClassi(primo);
}

void LiberaStatClassi(StatClasse* primo) {
    // The link is read before its record is freed; a null list is simply nothing to do.
    while (primo) {
        StatClasse* successivo = primo->successivo;
        Libera(primo);
        primo = successivo;
    }
}
