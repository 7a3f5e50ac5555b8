/*
 * Keeps the output in step with the results file by polling. Sorveglia compares the file's
 * fingerprint at each look with the last one seen and the last one used, and calls Esegui when a
 * change has settled. Esegui makes the run through the callback and announces its outcome.
 */
#include "driver/sorveglia.h"

#include "piattaforma/messaggi.h"
#include "piattaforma/sorveglianza.h"
#include "piattaforma/uscita.h"

namespace {
constexpr int INTERVALLO = 1000;  // milliseconds between two looks at the file

void Annuncia(const char* prima, const char* nome, const char* dopo) {
    char ora[16];
    OraLocale(ora, sizeof ora);
    Messaggio m = NuovoMessaggio(MESSAGGIO_AVVISO, ORIGINE_RISULTATI);
    AggiungiPezzo(&m, ora);
    AggiungiPezzo(&m, prima);
    AggiungiPezzo(&m, nome);
    AggiungiPezzo(&m, dopo);
    Riferisci(m);
}

void Esegui(const char* uscita, int (*esegui)(void*), void* contesto) {
    if (esegui(contesto))
        Annuncia(" classifiche scritte in '", uscita, "'.\n");
    else
        Annuncia(" il file dei risultati non si legge senza errori: '", uscita,
                 "' resta com'era. Correggete il file e salvatelo.\n");
}
}  // namespace

void Sorveglia(const char* risultati, const char* uscita, int (*esegui)(void*), void* contesto) {
    PreparaFermata();
    Annuncia(" sorveglio '", risultati, "': ogni volta che cambia riscrivo le classifiche. Ctrl-C per finire.\n");
    // Taken before the run, so a save made while it works still counts as a change.
    ImprontaFile usata = ImprontaDelFile(risultati);
    Esegui(uscita, esegui, contesto);
    ImprontaFile vista = usata;
    while (!FermataChiesta()) {
        Attendi(INTERVALLO);
        if (FermataChiesta()) break;
        ImprontaFile ora = ImprontaDelFile(risultati);
        // A change waits for one more look: a file still being saved is
        // never read half written.
        int ferma = StesseImpronte(ora, vista);
        vista = ora;
        // With fingerprints A, B, C, C only the second C starts a run.
        if (!ferma || StesseImpronte(ora, usata)) continue;
        // Set even if the run then fails: a faulty file is not tried again until it changes.
        usata = ora;
        Esegui(uscita, esegui, contesto);
    }
    Annuncia(" fine della sorveglianza; '", uscita, "' resta l'ultimo scritto.\n");
}
