// What the reader finds wrong or doubtful in a results file, as values.
//
// Every fault and warning of the reader is a Diagnosi (kind, line, text)
// handed to a Diagnostica. The normal run's sink writes it on standard error
// and stops the reading at the first fault; the check's sink keeps it and lets
// the reading go on. The line rules themselves live in the reader alone.
#pragma once

#include <cstddef>

#include "piattaforma/parole_linea.h"
#include "torneo/torneo.h"

enum TipoDiagnosi { DIAGNOSI_ERRORE, DIAGNOSI_AVVISO };

// What a diagnosis is about, and so what its `linea` is.
enum AmbitoDiagnosi {
    AMBITO_LINEA,    // the line in hand
    AMBITO_SQUADRA,  // a whole team, its size: `linea` is the team's line, not named in the text
    AMBITO_FILE,     // the whole file: `linea` is 0
};

struct Diagnosi {
    TipoDiagnosi tipo;
    AmbitoDiagnosi ambito;
    // The line it is about, from 1: for a team's size the team's own line;
    // 0 for what concerns the whole file.
    long long linea;
    const char* testo;  // the whole message, its line ends included
    std::size_t lunghezza;
};

enum TipoLinea { LINEA_BIANCA, LINEA_SQUADRA, LINEA_GIOCATORE };

// One line as the reader handled it, for the check's own looks at it.
struct LineaLetta {
    long long numero;
    const char* testo;  // as read, with its line feed when it had one
    TipoLinea tipo;
    int campi;        // fields read, as the reader counts them
    int accettata;    // no fault on this line
    const Squadra* squadra;      // the team line's record, or the player's team; null before the first
    const Giocatore* giocatore;  // the player line's record; null for other lines or before the first team
    // What the fields were read from, when it is not `testo`: the line with
    // its decimal commas made full stops (--virgola). Null for `testo`.
    const char* testoCampi;
    // The words of `testo` (after a team line's '*') as the reader's quick
    // split found them, its buffer readable for LINEA_RAPIDA bytes from
    // there; null where the line was not split so.
    const CampiLinea* parole;
};

struct Diagnostica {
    // Takes one diagnosis: 1 to go on reading, 0 to stop.
    int (*Ricevi)(Diagnostica* diagnostica, const Diagnosi& diagnosi);
    // Called for every line once the reader has handled it, blank lines
    // included; null in a normal run, which then costs nothing per line.
    void (*Esamina)(Diagnostica* diagnostica, const LineaLetta& linea);
    // 1 for the check: a team line with blanks before its '*' has the fault
    // a normal run gives it as a player's, and then opens its team, so that
    // its players are not counted into the team before it.
    int rientrate;
};

// The normal run's sink: today's messages on standard error, the first fault
// ending the reading.
Diagnostica* DiagnosticaEsecuzione();

// A message being put together, cut (never overflowing) past its capacity.
struct TestoDiagnosi {
    char testo[1024];
    std::size_t lunghezza;
};

void AggiungiTesto(TestoDiagnosi* t, const char* testo);
void AggiungiBlocco(TestoDiagnosi* t, const char* dati, std::size_t lunghezza);
void AggiungiIntero(TestoDiagnosi* t, long long valore);
// The general conversion with `cifre` significant digits, as "%.<cifre>g".
void AggiungiReale(TestoDiagnosi* t, double valore, int cifre);
