/*
 * Puts one warning together with five writes to standard error, which gathers them until the
 * closing line feed.
 */
#include "richieste/avvisi.h"

#include "piattaforma/uscita.h"

void AvvisoSuCarattere(const char* prima, char carattere, const char* dopo,
                       const char* argomento, const char* fine) {
    Scrivi(ERRORI, prima);
    ScriviCarattere(ERRORI, carattere);
    Scrivi(ERRORI, dopo);
    Scrivi(ERRORI, argomento);
    Scrivi(ERRORI, fine);
}
