// The options that stand before the results file's name.
//
// Only the exact names below are options: any other first argument, "--HELP"
// or "-h" among them, is the results file as it always was, and "--" ends the
// options so that a file whose name begins with "--" can still be read.
#pragma once

#include <cstdint>

#include "scrittura/destinazione.h"

struct Opzioni {
    int controlla;        // --controlla: check the whole file, print a report
    int formato;          // --formato=: one of FormatoUscita
    int formatoDato;      // --formato= was given, not chosen by --uscita's extension
    const char* uscita;   // --uscita=: the output file; null for standard output
    const char* titolo;   // --titolo=: the tournament's name; null when not given
    int spareggi;         // --spareggi: the column of what decided each place
    int pariMerito;       // --pari-merito: shared places where only names decide
    int senzaGrafici;     // --senza-grafici: no charts in the workbook or the page
    int circuito;         // --circuito: the file is a season file, the tables the season's
    const char* modello;  // --modello=: the template workbook to write
    const char* converti; // --converti=: the text results file to write from the one read
    int attestati;        // --attestati: the certificates, after the tables of the page
    std::int32_t quantiAttestati;  // --attestati=N: for the first N players; 0 for all
    int virgola;          // --virgola: a comma between two digits of a mark is its decimal point
    const char* confronta;  // --confronta=: an earlier results file of the event; null when not given
    int statoAvvisi;      // --stato-avvisi: a check with warnings only ends with status 10
    int proiezione;       // --proiezione[=S]: the page for a projector, S seconds a screen; 0 without
    int sorveglia;        // --sorveglia: the output rewritten whenever the results file changes
};

constexpr int SECONDI_PROIEZIONE = 12;  // a screen of the projector, without a number
constexpr int SECONDI_PROIEZIONE_MASSIMI = 3600;

// The options of the run in hand, read by the layers that act on them.
extern Opzioni opzioni;

enum EsitoOpzioni {
    OPZIONI_LETTE,     // go on: *primoArgomento is the index of the results file
    OPZIONI_AIUTO,     // --help was asked for
    OPZIONI_VERSIONE,  // --version was asked for
    OPZIONI_ERRATE,    // a message is on standard error; the run ends with status 20
};

// Reads the options from argv[1] on into `opzioni`. On OPZIONI_LETTE,
// *primoArgomento is the index of the results file's name; it equals argc
// when the options left none, which is an error reported here.
EsitoOpzioni LeggiOpzioni(int argc, char** argv, int* primoArgomento);

// Checks the arguments after the results file, before the file is read: an
// option typed there, or any table argument in check mode, is refused with a
// message. 1 when they may go on to the table loop.
int ControllaArgomentiTabelle(int quanti, char** argomenti);

// The options that only go together: the certificates only in the page, and
// neither they nor the comparison with an earlier file in a run that makes no
// tournament's tables. 1 when they may; otherwise 0, with a message.
int OpzioniCompatibili();

// The list of the options, printed by --help after the usage screen.
void StampaElencoOpzioni();

// After the open error of a results file whose name begins with "--": the
// option it most likely mistypes, as "forse intendevi --controlla?".
void SuggerisciOpzione(const char* argomento);
