// One event of the season: its results file read by the usual reader, its
// standard ranking, and every player's and team's points added to the
// season's records. The event's own records are freed before the next.
#pragma once

#include "circuito/concorrenti.h"
#include "circuito/stagione.h"

struct Circuito {
    Stagione stagione;
    Registro giocatori, squadre;
    long long avvisiTappe = 0;  // warnings of the events' readers
};

// Readies the registers for the season's events and spellings.
void PreparaCircuito(Circuito* circuito);

// Reads event `t` into the season. 1 when it stands; 0 after its fault's
// message on standard error.
int LeggiTappa(Circuito* circuito, int t);
