// The season standings of one kind of competitor: counted results, bonus,
// who is ranked, the order and the places.
#pragma once

#include <cstddef>
#include <vector>

#include "circuito/concorrenti.h"

struct Regole {
    int migliori;             // 0: every result counts
    Centesimi partecipazione;  // for every event played
    int minimo;
    int previste;  // events planned for the whole season
};

// What decided a place against the one above it.
enum PassoCircuito { PASSO_TOT, PASSO_MIGLIORI, PASSO_TAPPA, PASSO_PARI };

struct RigaCircuito {
    std::size_t chi;           // in the register's list
    std::vector<char> contata;  // per event considered: the result counts
    int tappe;                  // events played
    Centesimi bonus, totale;
    int posizione;  // 0: listed without one
    int passo;      // PassoCircuito against the row above; PASSO_PARI for the first
    int tappaPasso;  // the event of PASSO_TAPPA
};

// The standings after the first `considerate` events: the ranked rows in
// order, then the others. Competitors with no event among them are left out.
std::vector<RigaCircuito> ClassificaCircuito(const Registro& registro, const Regole& regole, int considerate);

// The place of every competitor of the list in those standings (0: none),
// worked out with no rows made: the standings before the last event, for Var.
std::vector<int> PostiCircuito(const Registro& registro, const Regole& regole, int considerate);

// A competitor's total after the first `considerate` events, as those
// standings count it: the running total event by event.
Centesimi TotaleDopo(const Registro& registro, std::size_t chi, const Regole& regole, int considerate);

// The place of every competitor of the list in those standings (0: none),
// for Var.
std::vector<int> PostiPerConcorrente(const std::vector<RigaCircuito>& righe, std::size_t quanti);
