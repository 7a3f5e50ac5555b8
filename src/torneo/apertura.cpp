/*
 * Wraps ApriFileTesto, turning a failed open into an error message and a 0.
 */
#include "torneo/apertura.h"

#include "piattaforma/uscita.h"

int ApriFileRisultati(FileTesto* file, const char* nome) {
    if (ApriFileTesto(file, nome)) return 1;
    Scrivi(ERRORI, "Errore nell'apertura del file '");
    Scrivi(ERRORI, nome);
    Scrivi(ERRORI, "'.\n");
    return 0;
}
