// The tab-separated writer: the program's original output, byte for byte.
#include <cstring>

#include "piattaforma/numeri.h"
#include "piattaforma/uscita.h"
#include "scrittura/numeri_cella.h"
#include "scrittura/scrittori.h"
#include "scrittura/riga_diretta.h"
#include "scrittura/tabella.h"
#include "scrittura/testo_semplice.h"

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
    case CELLA_TRA_PARENTESI:
        ScriviCarattere(USCITA, '(');
        ScriviReale(USCITA, cella.reale, cella.cifre);
        ScriviCarattere(USCITA, ')');
        break;
    default: break;
    }
}

void RigaPezzoAPezzo(const Cella* celle, int quante) {
    for (int c = 0; c < quante; ++c) {
        if (c > 0) ScriviCarattere(USCITA, '\t');
        ScriviCella(celle[c]);
    }
    ScriviCarattere(USCITA, '\n');
}

// A table of a large tournament is millions of cells: a row is put together
// in the output's own buffer, with no call to the output layer per piece.
// The test of the quick path holds it to the one piece by piece.
char* RiservaRiga(std::size_t byte) { return RigheVeloci() ? RiservaUscita(byte) : nullptr; }

void Riga(TipoRiga, const Cella* celle, int quante) {
    RigaDiretta riga;
    if (ApriRigaDiretta(&riga, quante, RiservaRiga)) {
        for (int c = 0; c < quante; ++c) AggiungiCella(&riga, celle[c]);
        if (const char* fine = FineRigaDiretta(&riga)) {
            ConfermaRiservato(fine);
            return;
        }
    }
    RigaPezzoAPezzo(celle, quante);
}
}  // namespace

const Scrittore SCRITTORE_TSV = {Apri, Inizia, Riga,       Finisci,
                                 Chiudi, 0,      RiservaRiga, ConfermaRiservato, nullptr};
