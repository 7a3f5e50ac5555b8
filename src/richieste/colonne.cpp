/*
 * Fills an ElencoColonne, either from a built-in list ended by 0 or from the letters the user
 * typed, one column a letter. Both ways empty the layout first and then append at `conteggio`,
 * which never passes MAX_COLONNE. Problems in the typed text only cause warnings: the layout is
 * left usable with what was read so far.
 */
#include "richieste/colonne.h"

#include "ordinamento/campi.h"
#include "piattaforma/messaggi.h"
#include "richieste/avvisi.h"
#include "torneo/testo.h"

// The 0 must stay last in each of these lists, since it is what stops CopiaColonne. The header's
// extern declarations give these const arrays external linkage.
const int COLONNE_GIOCATORI[] = {CAMPO_POSIZIONE,      CAMPO_NOME,    CAMPO_SQUADRA,
                                 CAMPO_INTERPRETAZIONE, CAMPO_QUALITA, CAMPO_COMPORTAMENTO,
                                 CAMPO_CLASSE,          CAMPO_TOTALE,  0};
const int COLONNE_SQUADRE[] = {CAMPO_POSIZIONE,      CAMPO_NOME,    CAMPO_PROVENIENZA,
                               CAMPO_INTERPRETAZIONE, CAMPO_QUALITA, CAMPO_COMPORTAMENTO,
                               CAMPO_AVANZAMENTO,     CAMPO_TOTALE,  0};
const int COLONNE_MINIATURE[] = {CAMPO_NOME,          CAMPO_SQUADRA,     CAMPO_INTERPRETAZIONE,
                                 CAMPO_QUALITA,       CAMPO_COMPORTAMENTO, CAMPO_AVANZAMENTO,
                                 CAMPO_CLASSE,        CAMPO_TOTALE,      0};

namespace {
void AvvisoTroppeColonne(const char* argomento) {
    Messaggio m = NuovoMessaggio(MESSAGGIO_AVVISO, ORIGINE_ARGOMENTI);
    AggiungiPezzo(&m, " ** ATTENZIONE ** troppe colonne nel parametro '");
    AggiungiPezzo(&m, argomento);
    AggiungiPezzo(&m, "'\n(il massimo consentito e' ");
    AggiungiPezzoIntero(&m, MAX_COLONNE);
    AggiungiPezzo(&m, ").\n");
    Riferisci(m);
}

// Clears every code, so that those past `conteggio` are 0 whatever the layout held before.
void SvuotaColonne(ElencoColonne* colonne) {
    for (int& codice : colonne->codici) codice = 0;
    colonne->conteggio = 0;
}
}  // namespace

void CopiaColonne(ElencoColonne* colonne, const int* elenco) {
    SvuotaColonne(colonne);
    // `conteggio` is the index in both lists. The limit is tested first, so a list of 30 codes is
    // not read beyond its last one. `elenco` must not be the layout's own array, which has just
    // been cleared.
    while (colonne->conteggio < MAX_COLONNE && elenco[colonne->conteggio] != 0) {
        colonne->codici[colonne->conteggio] = elenco[colonne->conteggio];
        ++colonne->conteggio;
    }
}

void ImpostaColonneStandard(ElencoColonne* colonne) { CopiaColonne(colonne, COLONNE_GIOCATORI); }

void InterpretaColonne(const char* testo, ElencoColonne* colonne, const char* argomento) {
    SvuotaColonne(colonne);
    for (; *testo; ++testo) {
        // Tested before a letter is taken: exactly 30 letters pass silently, while a 31st gives
        // one warning and the first 30 stay.
        if (colonne->conteggio == MAX_COLONNE) {
            AvvisoTroppeColonne(argomento);
            return;
        }
        char lettera = Maiuscola(*testo);
        int codice = CampoDellaLettera(lettera);
        if (codice == CAMPO_ERRATO)
            AvvisoSuCarattere("** ATTENZIONE ** colonna sconosciuta '", lettera,
                              "' nel parametro '", argomento, "'.\n");
        colonne->codici[colonne->conteggio++] = codice;
    }
}
