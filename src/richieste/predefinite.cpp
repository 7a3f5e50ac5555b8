/*
 * Holds the predefined tables and finds one by its name. An entry joins the titles to a
 * specification in the language of custom requests and to a built-in column list, so a new table
 * needs only a new row. The titles are written here by IntitolaPredefinita; the request is meant
 * to be read with `silenzioso` set, or a second title would follow.
 */
#include "richieste/predefinite.h"

#include "piattaforma/messaggi.h"
#include "scrittura/tabella.h"
#include "torneo/testo.h"

// The 3 in the subtitle of MINIATURE is plain text and has to change together with the M3 of its
// specification, which sets `esclusi`.
const TabellaPredefinita TABELLE_PREDEFINITE[] = {
    {"INDIVIDUALE", "Classifica individuale", nullptr, "GT", COLONNE_GIOCATORI},
    {"SQUADRE", "Classifica a squadre", nullptr, "ST", COLONNE_SQUADRE},
    {"ALFABETICA", "Elenco alfabetico dei partecipanti", nullptr, "GA@", COLONNE_GIOCATORI},
    {"STATISTICHE", "Statistiche sui personaggi", nullptr, "%", COLONNE_GIOCATORI},
    {"MINIATURE", "Miglior interpretazione per ogni personaggio",
     "(escludendo i 3 giocatori gia' premiati nella classifica individuale)", "GAQIM3",
     COLONNE_MINIATURE},
    {"CLASSI", "Classifica divisa per personaggi", nullptr, "GTL", COLONNE_GIOCATORI},
    {"INTERPRETAZIONE", "Classifica ordinata per interpretazione", nullptr, "GAQI",
     COLONNE_GIOCATORI},
    {"PARZIALE", "Classifica ordinata per totale parziale", nullptr, "GQIP", COLONNE_GIOCATORI},
    {"QUALITA", "Classifica ordinata per qualita' di gioco", nullptr, "GAIQ", COLONNE_GIOCATORI},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

const TabellaPredefinita* CercaPredefinita(const char* argomento) {
    // The entry with the null name ends the search, so it must stay last; if a name were repeated,
    // the first entry would win.
    for (const TabellaPredefinita* tabella = TABELLE_PREDEFINITE; tabella->nome; ++tabella)
        if (ConfrontaSenzaMaiuscole(argomento, tabella->nome) == 0) return tabella;
    RiferisciCitando(MESSAGGIO_AVVISO, ORIGINE_ARGOMENTI, "** ATTENZIONE ** la tabella '", argomento,
                     "' non esiste ed e' stata ignorata.\n");
    return nullptr;
}

void IntitolaPredefinita(const TabellaPredefinita* tabella) {
    ScriviRiga(RIGA_VUOTA, nullptr, 0);
    ScriviTesto(RIGA_TITOLO, tabella->titolo);
    if (tabella->sottotitolo) ScriviTesto(RIGA_DESCRIZIONE, tabella->sottotitolo);
    ScriviRiga(RIGA_VUOTA, nullptr, 0);
}
