/*
 * Sends a normal run's diagnoses to the message layer and builds message texts piece by piece. The
 * text and number helpers all append through AggiungiBlocco, which alone cuts at the capacity.
 */
#include "torneo/diagnosi.h"

#include <cstring>

#include "piattaforma/numeri.h"
#include "piattaforma/messaggi.h"

namespace {
int RiceviInEsecuzione(Diagnostica*, const Diagnosi& diagnosi) {
    // Also the answer to the reader: 1 goes on after a warning, 0 stops at an error.
    const int avviso = diagnosi.tipo == DIAGNOSI_AVVISO;
    Messaggio m = NuovoMessaggio(avviso ? MESSAGGIO_AVVISO : MESSAGGIO_ERRORE, ORIGINE_RISULTATI);
    AggiungiPezzoBlocco(&m, diagnosi.testo, diagnosi.lunghezza);
    Riferisci(m);
    return avviso;
}

Diagnostica esecuzione = {RiceviInEsecuzione, nullptr, 0};
}  // namespace

Diagnostica* DiagnosticaEsecuzione() { return &esecuzione; }

void AggiungiBlocco(TestoDiagnosi* t, const char* dati, std::size_t lunghezza) {
    // One byte stays reserved for the '\0': with 1000 of the 1024 used, 23 more fit.
    const std::size_t spazio = sizeof t->testo - 1 - t->lunghezza;
    if (lunghezza > spazio) lunghezza = spazio;
    std::memcpy(t->testo + t->lunghezza, dati, lunghezza);
    t->lunghezza += lunghezza;
    t->testo[t->lunghezza] = '\0';
}

void AggiungiTesto(TestoDiagnosi* t, const char* testo) { AggiungiBlocco(t, testo, std::strlen(testo)); }

void AggiungiIntero(TestoDiagnosi* t, long long valore) {
    char cifre[NUMERI_BUFFER];
    AggiungiBlocco(t, cifre, static_cast<std::size_t>(FormattaIntero(cifre, valore)));
}

void AggiungiReale(TestoDiagnosi* t, double valore, int cifre) {
    char testo[NUMERI_BUFFER];
    AggiungiBlocco(t, testo, static_cast<std::size_t>(FormattaReale(testo, valore, cifre)));
}
