/*
 * Runs a whole season in one pass: table names are resolved first, then the season file and its
 * events are read into one Circuito, near-match warnings are reported, and the tables are printed.
 * The output is opened only after all the reading has succeeded, so a rejected season or event
 * stops the run before that. Functions return 1 to go on and 0 to stop, and the caller passes a 0
 * straight up.
 */
#include "circuito/circuito.h"

#include <string>
#include <vector>

#include "circuito/somiglianze.h"
#include "circuito/tabelle.h"
#include "circuito/tappe.h"
#include "piattaforma/mancanza_memoria.h"
#include "piattaforma/messaggi.h"
#include "piattaforma/uscita.h"
#include "scrittura/tabella.h"

namespace {
// The tables asked for, in order; 0 after a message for an argument that
// names none of them.
int TabelleRichieste(int quante, char** argomenti, std::vector<int>* tabelle) {
    // Order and repeats are kept: a table named twice is printed twice. The first unknown name
    // ends the search.
    for (int i = 0; i < quante; ++i) {
        const int tabella = CercaTabellaCircuito(argomenti[i]);
        if (tabella < 0) {
            Messaggio m = NuovoMessaggio(MESSAGGIO_ERRORE, ORIGINE_ARGOMENTI);
            AggiungiPezzo(&m, "Errore: la tabella '");
            AggiungiPezzo(&m, argomenti[i]);
            AggiungiPezzo(&m, "' non e' del circuito: con --circuito le tabelle sono CIRCUITO e "
                              "SQUADRECIRCUITO.\n");
            Riferisci(m);
            return 0;
        }
        tabelle->push_back(tabella);
    }
    if (tabelle->empty()) *tabelle = {TABELLA_CIRCUITO, TABELLA_SQUADRECIRCUITO};
    return 1;
}

// Writing the tables over an event's results file would lose it, as over a
// single event's: the same refusals, for every event of the season.
int UscitaLasciaLeTappe(const Stagione& stagione, const DestinazioneScrittura& destinazione) {
    for (const Tappa& tappa : stagione.tappe)
        if (!UscitaNonERisultati(destinazione.uscita, tappa.percorso.c_str()) ||
            !ScritturaPossibile(destinazione, tappa.percorso.c_str()))
            return 0;
    return 1;
}

// On 0 the circuit may be partly filled; the caller still owns it and must delete it.
int LeggiCircuito(const char* nome, const DestinazioneScrittura& destinazione, Circuito* circuito) {
    std::string errore;
    if (!LeggiStagione(nome, &circuito->stagione, &errore)) {
        RiferisciTesto(MESSAGGIO_ERRORE, ORIGINE_RISULTATI, errore.c_str());
        return 0;
    }
    // The events' paths are known only once the season is read, and this check comes before any
    // event is opened.
    if (!UscitaLasciaLeTappe(circuito->stagione, destinazione)) return 0;
    PreparaCircuito(circuito);
    for (int t = 0; t < static_cast<int>(circuito->stagione.tappe.size()); ++t)
        if (!LeggiTappa(circuito, t)) {
            RiferisciTesto(MESSAGGIO_ERRORE, ORIGINE_RISULTATI, "\nEsecuzione interrotta.\n");
            return 0;
        }
    ConcludiTappe(circuito);
    return 1;
}

// The unused first parameter matches the null context given to CercaSomiglianze; a warning does
// not change the run's result.
void AvvisaSomiglianza(void*, const std::string& testo) {
    RiferisciTesto(MESSAGGIO_AVVISO, ORIGINE_RISULTATI, testo.c_str());
}
}  // namespace

int EseguiCircuito(const RichiestaCircuito& richiesta) {
    std::vector<int> tabelle;
    if (!TabelleRichieste(richiesta.quante, richiesta.tabelle, &tabelle)) return 0;
    const char* nomeStagione = richiesta.stagione;
    const DestinazioneScrittura& destinazione = richiesta.destinazione;
    // Covers the season file itself; LeggiCircuito repeats the check for each event.
    if (!ScritturaPossibile(destinazione, nomeStagione)) return 0;
    Circuito* circuito = new Circuito;
    if (!LeggiCircuito(nomeStagione, destinazione, circuito)) {
        delete circuito;
        return 0;
    }
    CercaSomiglianze(*circuito, AvvisaSomiglianza, nullptr);
    if (!ApriScrittura(destinazione)) {
        delete circuito;
        return 0;
    }
    for (int tabella : tabelle) StampaTabellaCircuito(*circuito, tabella, richiesta.spareggi);
    delete circuito;
    // Closing comes before the memory check, so a shortage met while closing also turns the result
    // into 0.
    const int scritto = ChiudiScrittura();
    return scritto && !MemoriaMancata();
}
