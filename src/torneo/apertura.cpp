#include "torneo/apertura.h"

#include "piattaforma/messaggi.h"

int ApriFileRisultati(FileTesto* file, const char* nome) {
    if (ApriFileTesto(file, nome)) return 1;
    Messaggio m = NuovoMessaggio(MESSAGGIO_ERRORE, ORIGINE_RISULTATI);
    AggiungiPezzo(&m, "Errore nell'apertura del file '");
    AggiungiPezzo(&m, nome);
    AggiungiPezzo(&m, "'.\n");
    Riferisci(m);
    return 0;
}
