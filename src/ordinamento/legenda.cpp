/*
 * Turns a column code and a table kind into fixed Italian legend text. Column meanings sit in one
 * table searched by code, with optional wordings for teams and classes that fall back to the
 * players' one. The tie-break legends are two separate lists, chosen by table kind alone. All the
 * text is constant and lives as long as the program, so callers neither free it nor need any setup
 * call first.
 */
#include "ordinamento/legenda.h"

#include "ordinamento/campi.h"

namespace {
struct Spiegazione {
    int campo;
    const char* giocatori;  // in a table of players
    const char* squadre;    // in a table of teams; null: the same as for players
    const char* classi;     // in the classes' statistics; null: the same as for players
};

// The search stops at the first row with a matching code, so a second row for the same code would
// never be reached. Row order has no other effect.
const Spiegazione SPIEGAZIONI[] = {
    {CAMPO_POSIZIONE, "posizione nella classifica generale", nullptr, nullptr},
    {CAMPO_NUMERO, "numero della riga", nullptr, nullptr},
    {CAMPO_INTERPRETAZIONE, "interpretazione del personaggio",
     "interpretazione, media dei giocatori della squadra",
     "interpretazione, media dei giocatori della classe"},
    {CAMPO_QUALITA, "qualità di gioco",
     "qualità di gioco, media dei giocatori della squadra",
     "qualità di gioco, media dei giocatori della classe"},
    {CAMPO_COMPORTAMENTO, "comportamento",
     "comportamento, media dei giocatori della squadra",
     "comportamento, media dei giocatori della classe"},
    {CAMPO_PARZIALE, "punteggio parziale: interpretazione + qualità di gioco + comportamento",
     "punteggio parziale, media dei giocatori della squadra", nullptr},
    {CAMPO_CLASSE, "personaggio giocato (la classe)",
     "personaggi giocati (le classi)", nullptr},
    {CAMPO_AVANZAMENTO, "avanzamento",
     "avanzamento della squadra",
     "avanzamento, media dei giocatori della classe"},
    {CAMPO_TOTALE, "punteggio totale: parziale + un quinto dell'avanzamento",
     "punteggio totale: parziale medio + avanzamento della squadra",
     "punteggio totale, media dei giocatori della classe"},
    {CAMPO_POSTO_CLASSE, "posizione fra i giocatori della stessa classe", nullptr, nullptr},
    {COLONNA_GIOCATORI, "numero dei giocatori della classe", nullptr, nullptr},
    {COLONNA_QUOTA, "quota della classe su tutti i giocatori", nullptr, nullptr},
    {COLONNA_SPAREGGIO, "che cosa ha deciso il posto rispetto a chi precede (vedi sotto)", nullptr, nullptr},
    {COLONNA_VARIAZIONE, "posti guadagnati (+) o persi (-) dai risultati di prima; nuovo: non c'era",
     nullptr, nullptr},
};

// The lines follow the steps of CatenaTotaleGiocatori: total, the two marks, advancement, then
// names. Nothing ties the two together, so a change to the chain must be repeated here by hand.
const char* const SPAREGGI_GIOCATORI[] = {
    "vuoto: ha deciso il totale",
    "TOT*: totale più basso di chi precede, anche se stampato con le stesse cifre",
    "In, Qu: a pari totale, l'interpretazione, poi la qualità di gioco",
    "Av: a pari totale e voti, l'avanzamento personale",
    "Cognome, Nome: a pari punteggi, l'ordine alfabetico",
    "=: niente li separa",
    nullptr,
};

// Teams compare advancement before the two averages, the reverse of players, hence a list of their
// own.
const char* const SPAREGGI_SQUADRE[] = {
    "vuoto: ha deciso il totale",
    "TOT*: totale più basso di chi precede, anche se stampato con le stesse cifre",
    "Av: a pari totale, l'avanzamento della squadra",
    "In, Qu: a pari totale e avanzamento, le medie di interpretazione e di qualità di gioco",
    "Nome: a pari punteggi, l'ordine alfabetico",
    "=: niente le separa",
    nullptr,
};
}  // namespace

const char* SpiegazioneColonna(int campo, int tipoTabella) {
    for (const Spiegazione& s : SPIEGAZIONI) {
        if (s.campo != campo) continue;
        if (tipoTabella == TIPO_SQUADRE && s.squadre) return s.squadre;
        // A null wording falls through: CAMPO_POSTO_CLASSE has no class text, so a statistics
        // table gets the players' one.
        if (tipoTabella == TIPO_STATISTICHE && s.classi) return s.classi;
        return s.giocatori;
    }
    return nullptr;
}

const char* const* SpiegazioniSpareggio(int tipoTabella) {
    // Every kind other than teams, statistics included, gets the players' list, so the result is
    // never null.
    return tipoTabella == TIPO_SQUADRE ? SPAREGGI_SQUADRE : SPAREGGI_GIOCATORI;
}
