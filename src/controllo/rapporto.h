// The report of a check: its faults and warnings kept until the whole file is
// read, then printed in the order of the lines they are about, with one
// closing line of counts.
#pragma once

#include <cstddef>

#include "piattaforma/crescente.h"
#include "torneo/diagnosi.h"

struct VoceRapporto {
    long long posizione;  // the line where it stands in the report
    int dopo;             // 1: after everything else found at that line
    long sequenza;        // order of finding
    TipoDiagnosi tipo;
    std::size_t inizio, lunghezza;  // of its text in the report's store
    // A warning found once the whole file was read, whose line is then read
    // again to be shown after its text; 0 for the others.
    long long lineaDaMostrare;
};

struct Rapporto {
    Crescente<VoceRapporto> voci;
    Crescente<char> testi;  // the texts of every diagnosis, end to end
    long errori, avvisi;
    long nonMostrati;  // found past the report's limit: counted, not kept
    int esaurito;  // memory ran out: some diagnosis was lost
    long long fermatoAllaLinea;  // the check stopped there, past ERRORI_MASSIMI faults; 0: it did not
};

// The diagnoses a report shows at most. Beyond them it only counts: a file
// of garbage lines, or one line of a hundred megabytes read in pieces, would
// otherwise hold its whole report in memory, and no one reads that far.
constexpr std::size_t RAPPORTO_MASSIMO = 100000;
// The faults after which the check stops reading: every record read stays in
// memory to the end, and a stream that never ends (or a file of nothing but
// faults) would otherwise take all of it, where a normal run stops at its
// first fault.
constexpr long ERRORI_MASSIMI = 10 * static_cast<long>(RAPPORTO_MASSIMO);

// Keeps a diagnosis at a place of the report. 0 when memory ran out.
int AggiungiAlRapporto(Rapporto* rapporto, TipoDiagnosi tipo, long long posizione, int dopo,
                       const char* testo, std::size_t lunghezza);
// The same for a warning whose text is still to be followed by its line.
int AggiungiSenzaLinea(Rapporto* rapporto, long long posizione, const char* testo, std::size_t lunghezza);

struct ConteggiControllo {
    long squadre, giocatori, classi;
};

// Prints every diagnosis in order on standard output, then the closing line.
// The lines still to be shown are read again from the file `nome`.
void StampaRapporto(Rapporto* rapporto, const ConteggiControllo& conteggi, const char* nome);
// "Controllo: 1 squadra, 4 giocatori, ..." for the counts given.
void ComponiRiepilogo(TestoDiagnosi* t, const ConteggiControllo& conteggi, long errori, long avvisi);
void LiberaRapporto(Rapporto* rapporto);
