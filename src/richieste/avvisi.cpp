/*
 * Puts a warning together from five pieces, the byte and the argument each on its own, and reports
 * it whole with one Riferisci.
 */
#include "richieste/avvisi.h"

#include "piattaforma/messaggi.h"

void AvvisoSuCarattere(const char* prima, char carattere, const char* dopo,
                       const char* argomento, const char* fine) {
    Messaggio m = NuovoMessaggio(MESSAGGIO_AVVISO, ORIGINE_ARGOMENTI);
    AggiungiPezzo(&m, prima);
    AggiungiPezzoCarattere(&m, carattere);
    AggiungiPezzo(&m, dopo);
    AggiungiPezzo(&m, argomento);
    AggiungiPezzo(&m, fine);
    Riferisci(m);
}
