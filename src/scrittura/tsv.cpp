// The tab-separated writer: the program's original output, byte for byte.
#include "piattaforma/uscita.h"
#include "scrittura/scrittori.h"

namespace {
int Apri(const DestinazioneScrittura&, FileUscita*) { return 1; }
void Inizia(const char*) {}
void Finisci() {}
int Chiudi() { return 1; }

void ScriviCella(const Cella& cella) {
    switch (cella.tipo) {
    case CELLA_TESTO: Scrivi(USCITA, cella.testo); break;
    case CELLA_INTERO: ScriviIntero(USCITA, cella.intero); break;
    case CELLA_REALE: ScriviReale(USCITA, cella.reale, cella.cifre); break;
    case CELLA_PERCENTUALE:
        ScriviReale(USCITA, cella.reale, cella.cifre);
        ScriviCarattere(USCITA, '%');
        break;
    default: break;
    }
}

void Riga(TipoRiga, const Cella* celle, int quante) {
    for (int c = 0; c < quante; ++c) {
        if (c > 0) ScriviCarattere(USCITA, '\t');
        ScriviCella(celle[c]);
    }
    ScriviCarattere(USCITA, '\n');
}
}  // namespace

const Scrittore SCRITTORE_TSV = {Apri, Inizia, Riga, Finisci, Chiudi, 0};
