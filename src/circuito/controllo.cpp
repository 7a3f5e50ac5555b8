/*
 * Runs the whole check of a season and prints its report as it goes. The season file is read
 * first; then each event is checked on its own and, if that passes, read into the shared Circuito,
 * so that the search for similar names works on the players gathered from the events. Errors and
 * warnings are added up for the closing line and the caller; only errors decide the result.
 */
#include "circuito/controllo.h"

#include <string>

#include "circuito/somiglianze.h"
#include "circuito/tappe.h"
#include "controllo/controllo.h"
#include "piattaforma/percorsi.h"
#include "piattaforma/uscita.h"

namespace {
std::string Conteggio(long quanti, const char* uno, const char* molti) {
    return std::to_string(quanti) + " " + (quanti == 1 ? uno : molti);
}

void Riepilogo(const Circuito& c, long errori, long avvisi) {
    const std::string riga = "Circuito: " + Conteggio(static_cast<long>(c.stagione.tappe.size()), "tappa", "tappe") +
                             ", " + Conteggio(static_cast<long>(c.giocatori.elenco.size()), "giocatore", "giocatori") +
                             ", " + Conteggio(static_cast<long>(c.squadre.elenco.size()), "squadra", "squadre") +
                             "; " + Conteggio(errori, "errore", "errori") + ", " +
                             Conteggio(avvisi, "avviso", "avvisi") + ".\n";
    Scrivi(USCITA, riga.c_str());
}

void ScriviSuUscita(void*, const std::string& testo) {
    Scrivi(USCITA, "\n");
    Scrivi(USCITA, testo.c_str());
}

// The event's own check, then its players into the season when it has no
// fault. 1 when the event has none.
int ControllaTappa(Circuito* c, int t, ConteggiReport* conteggi) {
    const Tappa& tappa = c->stagione.tappe[static_cast<std::size_t>(t)];
    Scrivi(USCITA, ("\nTappa " + tappa.etichetta + ", file '" + tappa.file + "':\n").c_str());
    // Looked at first, so that a file that cannot be opened is reported against the season file's
    // line that names it.
    if (TipoDelFile(tappa.percorso.c_str()) != FILE_REGOLARE) {
        Scrivi(USCITA, ErroreLineaStagione(c->stagione.nomeFile, tappa.linea,
                                           "il file '" + tappa.file + "' non si apre", tappa.testoLinea)
                           .c_str());
        *conteggi = ConteggiReport{1, 0};
        return 0;
    }
    if (!EseguiControlloContando(tappa.percorso.c_str(), conteggi)) return 0;
    // An event can pass its own check and still be refused when read into the season; that counts
    // as one more error.
    if (LeggiTappaInSilenzio(c, t, USCITA)) return 1;
    ++conteggi->errori;
    return 0;
}
}  // namespace

int ControllaCircuito(const char* nomeStagione, ConteggiReport* conteggiCircuito) {
    Circuito* c = new Circuito;
    std::string errore;
    long errori = 0, avvisi = 0;
    if (!LeggiStagione(nomeStagione, &c->stagione, &errore)) {
        Scrivi(USCITA, errore.c_str());
        // Any events read before the fault are dropped, so the closing line says "0 tappe".
        c->stagione.tappe.clear();
        ++errori;
    } else {
        PreparaCircuito(c);
        for (int t = 0; t < static_cast<int>(c->stagione.tappe.size()); ++t) {
            ConteggiReport conteggi{0, 0};
            // A faulty event adds its counts and the loop goes on, so one run reports on every
            // event.
            ControllaTappa(c, t, &conteggi);
            errori += conteggi.errori;
            avvisi += conteggi.avvisi;
        }
        ConcludiTappe(c);
        avvisi += CercaSomiglianze(*c, ScriviSuUscita, nullptr);
        Scrivi(USCITA, "\n");
    }
    Riepilogo(*c, errori, avvisi);
    delete c;
    if (conteggiCircuito) *conteggiCircuito = ConteggiReport{errori, avvisi};
    return errori == 0;
}
