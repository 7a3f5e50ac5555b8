// Custom table requests: the language of the text after a "-".
#pragma once

#include <cstdint>

#include "torneo/torneo.h"

struct RichiestaTabella {
    int tipo;
    Squadra** rifSquadre;
    Giocatore** rifGiocatori;
    std::int32_t limite;   // X: at most this many rows, 0 for all
    int cognomePrima;      // @
    int primiPerClasse;    // M
    std::int32_t esclusi;  // the number after M
    int senzaPosizione;    // =
    int senzaClasse;       // *
    // Set for the whole run, by its options, not by the specification.
    int colonnaSpareggi;  // one more column: what decided each standard place
    int pariMerito;       // the position column prints the places shared on merit
};

// Reads the text of a table request: its type and options, and one
// ordering pass per sort letter as the letter is read. Unless `silenzioso`,
// the title and a description line per letter go to the table sink;
// warnings always go to standard error, quoting `argomento`.
void InterpretaRichiesta(const char* specifica, RichiestaTabella* richiesta, int silenzioso,
                         const char* argomento);
