// The tab-separated writer: the program's original output, byte for byte.
#include <cstring>

#include "piattaforma/numeri.h"
#include "piattaforma/uscita.h"
#include "scrittura/numeri_cella.h"
#include "scrittura/scrittori.h"
#include "scrittura/tabella.h"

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
constexpr int CELLE_IN_POSTO = 32;

char* CopiaCella(char* destinazione, const Cella& cella, std::size_t lunghezzaTesto) {
    switch (cella.tipo) {
    case CELLA_TESTO:
        std::memcpy(destinazione, cella.testo, lunghezzaTesto);
        return destinazione + lunghezzaTesto;
    case CELLA_INTERO: return destinazione + FormattaIntero(destinazione, cella.intero);
    case CELLA_REALE: return ScriviRealeInRiga(destinazione, cella.reale, cella.cifre);
    case CELLA_PERCENTUALE:
        destinazione = ScriviRealeInRiga(destinazione, cella.reale, cella.cifre);
        *destinazione++ = '%';
        return destinazione;
    case CELLA_TRA_PARENTESI:
        *destinazione++ = '(';
        destinazione = ScriviRealeInRiga(destinazione, cella.reale, cella.cifre);
        *destinazione++ = ')';
        return destinazione;
    default: return destinazione;
    }
}

void Riga(TipoRiga, const Cella* celle, int quante) {
    std::size_t lunghezze[CELLE_IN_POSTO];
    std::size_t byte = 1;  // the line feed
    for (int c = 0; c < quante && quante <= CELLE_IN_POSTO; ++c) {
        lunghezze[c] = celle[c].tipo == CELLA_TESTO ? std::strlen(celle[c].testo) : 0;
        // A number takes at most a buffer of its own, a percentage one more byte.
        byte += 1 + (celle[c].tipo == CELLA_TESTO ? lunghezze[c] : NUMERI_BUFFER + 1);
    }
    char* inizio = quante <= CELLE_IN_POSTO ? RiservaUscita(byte) : nullptr;
    if (!inizio) {
        RigaPezzoAPezzo(celle, quante);
        return;
    }
    char* fine = inizio;
    for (int c = 0; c < quante; ++c) {
        if (c > 0) *fine++ = '\t';
        fine = CopiaCella(fine, celle[c], lunghezze[c]);
    }
    *fine++ = '\n';
    ConfermaRiservato(fine);
}
}  // namespace

const Scrittore SCRITTORE_TSV = {Apri,   Inizia, Riga,          Finisci,
                                 Chiudi, 0,      RiservaUscita, ConfermaRiservato, nullptr};
