/*
 * Prints a row of averages for each character class and a closing row for all the players. One
 * walk of the player list adds each player to the accumulator of its class, found through a
 * temporary hash index. The accumulators are also linked in a list, which outlives the index and
 * gives the order of the rows. Printing starts only when all of them are complete, so a lack of
 * memory is reported instead of a partial table.
 */
#include "stampa/statistiche.h"

#include "piattaforma/anticipa.h"
#include "piattaforma/mancanza_memoria.h"
#include "piattaforma/memoria.h"
#include "piattaforma/uscita.h"
#include "scrittura/tabella.h"
#include "stampa/indice_classi.h"
#include "torneo/torneo.h"

namespace {
// Sums are added, not averages, so that the total row weighs each class by its players: one player
// at 10 and three at 14 give 52 / 4 = 13, not 12.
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
    IndiceClassi indice{};
    *riuscito = CreaIndiceClassi(&indice);
    if (!*riuscito) return nullptr;
    // The players a few places down the list, whose slots are asked for ahead.
    const Giocatore* avanti = datiTorneo.giocatori;
    // In a list of no more than ANTICIPO players this ends null, and no slot is asked for ahead.
    for (int k = 0; avanti && k < ANTICIPO; ++k) avanti = avanti->successivo;
    for (const Giocatore* g = datiTorneo.giocatori; g; g = g->successivo) {
        if (avanti) {
            AnticipaClasse(&indice, avanti->classe);
            avanti = avanti->successivo;
        }
        void** valore = ValoreDiClasse(&indice, g->classe);
        if (!valore) {
            *riuscito = 0;
            // Leaves the loop, not the function, so that the index and the accumulators made so
            // far are released below.
            break;
        }
        StatClasse* stat = static_cast<StatClasse*>(*valore);
        if (!stat) {
            // No sum is set to zero here or in AggiungiGiocatore: both count on Alloca giving
            // zero-filled memory.
            stat = static_cast<StatClasse*>(Alloca(1, sizeof(StatClasse)));
            if (!stat) {
                *riuscito = 0;
                break;
            }
            stat->classe = g->classe;
            // Lines of classes A, B, A are met as A, B, A from the newest; putting each new class
            // in front leaves B, A.
            stat->successivo = primo;
            primo = stat;
            *valore = stat;
        }
        AggiungiGiocatore(stat, g);
    }
    LiberaIndiceClassi(&indice);
    if (*riuscito) return primo;
    LiberaStatClassi(primo);
    return nullptr;
}

void StampaRiga(TipoRiga tipo, const char* classe, const StatClasse& stat) {
    // An accumulator is made only for a player about to be counted, so n is at least 1 in a class
    // row.
    double n = stat.numGiocatori;
    Cella celle[] = {
        CellaTesto(classe),
        CellaIntero(stat.numGiocatori),
        CellaPercentuale(stat.numGiocatori * 100.0 / datiTorneo.contaGiocatori, 4),
        CellaReale(stat.sommaInterpretazione / n, 5),
        CellaReale(stat.sommaQualita / n, 5),
        CellaReale(stat.sommaComportamento / n, 4),
        CellaReale(stat.sommaAvanzamento / n, 5),
        CellaReale(stat.sommaTotale / n, 5),
    };
    ScriviRiga(tipo, celle, static_cast<int>(sizeof celle / sizeof celle[0]));
}

void StampaIntestazione() {
    const char* const intestazioni[] = {"PG", "num", "%", "In", "Qu", "Co", "Av", "TOT"};
    constexpr int QUANTE = static_cast<int>(sizeof intestazioni / sizeof intestazioni[0]);
    Cella celle[QUANTE];
    for (int c = 0; c < QUANTE; ++c) celle[c] = CellaTesto(intestazioni[c]);
    ScriviRiga(RIGA_INTESTAZIONE, celle, QUANTE);
}
}  // namespace

void StampaStatistiche() {
    int riuscito = 0;
    StatClasse* primo = AccumulaClassi(&riuscito);
    // An empty player list gives a null pointer too, so only the flag tells a failure.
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
    while (primo) {
        StatClasse* successivo = primo->successivo;
        Libera(primo);
        primo = successivo;
    }
}
