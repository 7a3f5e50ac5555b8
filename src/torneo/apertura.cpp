/*
 * Keeps the error message beside the open itself, so callers need only test the result.
 */
#include "torneo/apertura.h"

#include "piattaforma/messaggi.h"

int ApriFileRisultati(FileTesto* file, const char* nome) {
    if (ApriFileTesto(file, nome)) return 1;
    RiferisciCitando(MESSAGGIO_ERRORE, ORIGINE_RISULTATI, "Errore nell'apertura del file '", nome,
                     "'.\n");
    return 0;
}
