// One event of the season: its results file read by the usual reader, its
// standard ranking, and every player's and team's points added to the
// season's records. The event's own records are freed before the next.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "circuito/concorrenti.h"
#include "circuito/stagione.h"
#include "piattaforma/uscita.h"

struct Circuito {
    Stagione stagione;
    Registro giocatori, squadre;
    long long avvisiTappe = 0;  // warnings of the events' readers
    // An event's keys while its players are found, one after the other in
    // one text (key j from inizioChiavi[j] to inizioChiavi[j + 1]), kept
    // from one event to the next so that their room is taken once.
    std::string testoChiavi;
    std::vector<std::uint32_t> inizioChiavi;
};

// Readies the registers for the season's events and spellings.
void PreparaCircuito(Circuito* circuito);

// Reads event `t` into the season. 1 when it stands; 0 after its fault's
// message on standard error.
int LeggiTappa(Circuito* circuito, int t);
// The same without a word on standard error for what the event's reader
// finds (the check has reported it already); the season's own faults are
// still written, on `uscita` (piattaforma/uscita.h).
int LeggiTappaInSilenzio(Circuito* circuito, int t, Flusso uscita);

// After the last event read: the competitors in the order the tables and the
// warnings count on (Concorrente::ordine).
void ConcludiTappe(Circuito* circuito);
