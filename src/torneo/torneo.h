// The tournament held in memory: one Squadra per team line, one Giocatore per
// player line, and the one global DatiTorneo that owns both lists.
//
// Counts, positions, order indexes and advancement values are 32-bit, so that
// files of more than 32,767 players or lines are read and ranked correctly.
#pragma once

#include <cstdint>

#include "piattaforma/anticipa.h"

constexpr int LUNG_TESTO = 40;
constexpr int LUNG_CLASSE = 20;
constexpr int MIN_GIOCATORI = 4;
constexpr int MAX_GIOCATORI = 6;
constexpr int MAX_GIOCATORI_1997 = 5;

struct Giocatore;

// The numbers of a record come first, in its first line of memory, and
// records are aligned to lines: an ordering pass by a number then reads one
// line per record, which on a large tournament is most of what a pass costs.

// A team's texts, like a player's, follow its numbers at their length in the
// same block (see NuovaSquadra): three lines for most teams in place of the
// four that room for the longest texts took. Tests point them wherever they like.
struct Squadra {
    std::int32_t numGiocatori;
    std::int32_t avanzamento;
    std::int32_t posizione;  // standard position, from 1
    std::int32_t ordine;     // place in the team reference array, from 0
    double mediaInterpretazione;
    double mediaQualita;
    double mediaComportamento;
    double mediaParziale;
    double totale;
    Squadra* successivo;  // the team read before this one
    // The last player line of this team. A team's players follow its team line,
    // so in the player list they stand together from here on.
    Giocatore* ultimoGiocatore;
    char* nome;         // at most LUNG_TESTO bytes, as are the other texts
    char* provenienza;
    char* master;       // "---" when the line has none
    char* aiutomaster;  // "---" when the line has none
};

// A row or a pass by a team's text reads the team's first three lines.
template <>
struct ByteDaAnticipare<Squadra> {
    static constexpr std::size_t byte = 3 * RIGA_CACHE;
};

// A player's numbers stand in the first line of memory as a team's do, and
// the texts follow them at their length in the same block (see
// NuovoGiocatore): generated and real names are short, so most records take two
// lines in place of the three that room for the longest names took,
// and printing a row reads the line after its numbers, not far memory.
// Records from the blocks start at a line; those built elsewhere (tests)
// point their texts wherever they like.
struct Giocatore {
    Squadra* squadra;
    std::int32_t posizione;
    std::int32_t ordine;
    double interpretazione;
    double qualita;
    double comportamento;
    double parziale;
    double totale;
    std::int32_t avanzamento;  // personal advancement
    // Place of the surname and first name in alphabetical order, equal names
    // sharing one, from 1; 0 until the ranking works it out.
    std::int32_t rangoNome;
    Giocatore* successivo;  // the player read before this one
    char* cognome;  // at most LUNG_TESTO bytes
    char* nome;     // at most LUNG_TESTO bytes
    char* classe;   // at most LUNG_CLASSE bytes, in capitals
};

// A row or a pass by name reads a player's texts too: in the first three
// lines for all but players with very long names.
template <>
struct ByteDaAnticipare<Giocatore> {
    static constexpr std::size_t byte = 3 * RIGA_CACHE;
};

// A player line's fields as the reader scans them, at their full capacity,
// before the record that keeps them is taken at their length: the texts one
// after the other, each ended by its '\0', as the record keeps them, and the
// numbers' text pointers into `testi`.
constexpr int BYTE_TESTI_GIOCATORE = 2 * (LUNG_TESTO + 1) + LUNG_CLASSE + 1;
// The reader's quick copy moves a word sixteen bytes at a time, and may write
// past the end of the last text by that much.
constexpr int MARGINE_COPIA_TESTI = 16;
struct GiocatoreLetto {
    Giocatore numeri;
    char testi[BYTE_TESTI_GIOCATORE + MARGINE_COPIA_TESTI];
    // The bytes of the texts with their '\0's, when the reading knows them;
    // 0: up to the end of the class.
    int byteTesti;
};

// A team line's fields as the reader scans them, kept as a player line's are.
constexpr int BYTE_TESTI_SQUADRA = 4 * (LUNG_TESTO + 1);
struct SquadraLetta {
    Squadra numeri;
    char testi[BYTE_TESTI_SQUADRA + MARGINE_COPIA_TESTI];
};

struct DatiTorneo {
    Giocatore* giocatori;  // newest first
    Squadra* squadre;      // newest first; the head is the current team
    std::int32_t contaSquadre;
    std::int32_t contaGiocatori;
    int creditiNascosti;  // the footer keyword was given
    int spareggioOrdine;  // comparisons end with the previous order
};

extern DatiTorneo datiTorneo;

// A record for the reader to link into its list, holding `letto`'s numbers
// and a copy of its texts right after them, taking from the block exactly the
// room they need; null when the heap is exhausted. Records live until LiberaDati.
Squadra* NuovaSquadra(const SquadraLetta* letto);
Giocatore* NuovoGiocatore(const GiocatoreLetto* letto);
// The same for the workbook reader, whose `letto` always knows its texts'
// bytes: a function of its own, so that the text reader's only call of
// NuovoGiocatore stays inlined in its loop over the lines.
Giocatore* NuovoGiocatoreDaFoglio(const GiocatoreLetto* letto);

// Frees every record, empties both lists and zeroes the counts.
void LiberaDati();
// Sizes the record blocks for a results file of `byteFile` bytes (-1: not
// known, as for a pipe), before its first record is taken.
constexpr long long BYTE_FILE_GRANDE = 1 << 20;
void PrevediRecord(long long byteFile);
