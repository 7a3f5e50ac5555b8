// One certificate of the prize-giving, as the printers hand it to the table
// sink: texts only, in the results file's bytes, each null when absent.
#pragma once

struct Attestato {
    const char* torneo;     // the tournament's name
    const char* premio;     // a class award ("Miglior interpretazione: MAGO")
    const char* nome;       // the player's first name and surname
    const char* posto;      // the place in words ("terzo posto a pari merito")
    const char* posizione;  // the place in figures ("posizione 3 su 148")
    const char* squadra;    // the player's team
};
