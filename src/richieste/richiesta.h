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
    // Set for the whole run by its options, not by the letters of a table.
    int colonnaSpareggi;  // one more column: what decided each standard place
    int pariMerito;       // the position column prints the places shared on merit
    // Set for each table: a ranking by total after an earlier file was read.
    int colonnaVariazione;  // one more column, last: the change of place since then
};

// The reading of a request's text: its type and options go into the
// request at once, and what the table loop must then do, in order (the
// title, a description line per letter, an ordering pass per sort letter,
// the warnings), comes out one instruction at a time. Nothing is printed or sorted
// here, and nothing taken from the heap: a request is read in memory.
enum GenereIstruzione {
    ISTRUZIONE_RIGA_VUOTA,
    ISTRUZIONE_TITOLO,       // `testo`: the title of a custom table
    ISTRUZIONE_DESCRIZIONE,  // `testo`, then `numero` and `dopo` when `conNumero`
    ISTRUZIONE_ORDINAMENTO,  // an ordering pass by `chiave` (a field code)
    ISTRUZIONE_AVVISO,       // `avviso` about `lettera`
};

enum GenereAvviso {
    AVVISO_INDICE_INUTILE,           // a sort letter in the statistics
    AVVISO_CLASSE_SOLO_GIOCATORI,    // L outside a player table
    AVVISO_INDICE_SCONOSCIUTO,       // a letter the language does not have
};

struct IstruzioneTabella {
    int genere;  // GenereIstruzione
    const char* testo;
    int conNumero;
    long long numero;
    const char* dopo;
    int chiave;
    int avviso;  // GenereAvviso
    char lettera;
};

constexpr int MAX_ISTRUZIONI_LETTERA = 3;

struct LetturaRichiesta {
    RichiestaTabella* richiesta;
    int silenzioso;  // no title or description instructions (a predefined table's)
    const char* cursore;
    int letto;  // the type is read
    IstruzioneTabella pronti[MAX_ISTRUZIONI_LETTERA];
    int quantiPronti;
    int prossimoPronto;
};

// Reads the whole of `specifica` into `richiesta` (its type and options, which
// it clears first) and readies the reading of its instructions.
void IniziaLetturaRichiesta(LetturaRichiesta* lettura, const char* specifica,
                            RichiestaTabella* richiesta, int silenzioso);
// The next instruction into *istruzione; 0 when the text is over.
int ProssimaIstruzione(LetturaRichiesta* lettura, IstruzioneTabella* istruzione);
