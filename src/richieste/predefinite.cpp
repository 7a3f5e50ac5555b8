#include "richieste/predefinite.h"

#include "piattaforma/uscita.h"
#include "torneo/testo.h"

const TabellaPredefinita TABELLE_PREDEFINITE[] = {
    {"INDIVIDUALE", "Classifica individuale", "GT", COLONNE_GIOCATORI},
    {"SQUADRE", "Classifica a squadre", "ST", COLONNE_SQUADRE},
    {"ALFABETICA", "Elenco alfabetico dei partecipanti", "GA@", COLONNE_GIOCATORI},
    {"STATISTICHE", "Statistiche sui personaggi", "%", COLONNE_GIOCATORI},
    {"MINIATURE",
     "Miglior interpretazione per ogni personaggio\n"
     "(escludendo i 3 giocatori gia' premiati nella classifica individuale)",
     "GAQIM3", COLONNE_MINIATURE},
    {"CLASSI", "Classifica divisa per personaggi", "GTL", COLONNE_GIOCATORI},
    {"INTERPRETAZIONE", "Classifica ordinata per interpretazione", "GAQI", COLONNE_GIOCATORI},
    {"PARZIALE", "Classifica ordinata per totale parziale", "GQIP", COLONNE_GIOCATORI},
    {"QUALITA", "Classifica ordinata per qualita' di gioco", "GAIQ", COLONNE_GIOCATORI},
    {nullptr, nullptr, nullptr, nullptr},
};

const char* CercaPredefinita(const char* argomento, ElencoColonne* colonne) {
    for (const TabellaPredefinita* tabella = TABELLE_PREDEFINITE; tabella->nome; ++tabella) {
        if (ConfrontaSenzaMaiuscole(argomento, tabella->nome) != 0) continue;
        Scrivi(USCITA, "\n");
        Scrivi(USCITA, tabella->titolo);
        Scrivi(USCITA, "\n\n");
        CopiaColonne(colonne, tabella->colonne);
        return tabella->specifica;
    }
    Scrivi(ERRORI, "** ATTENZIONE ** la tabella '");
    Scrivi(ERRORI, argomento);
    Scrivi(ERRORI, "' non esiste ed e' stata ignorata.\n");
    return "";
}
