// Summaries of the ranking keys: four unsigned words whose order, word after
// word, is the key's order as far as they reach. A smaller summary comes
// first. When two summaries are equal and both are whole (they hold every
// step of the key but the previous order), the records tie on the key's own
// fields; otherwise the comparison of the key decides.
#pragma once

#include <cstdint>

#include "torneo/torneo.h"

constexpr int PAROLE_SOMMARIO = 4;

struct SommarioChiave {
    std::uint64_t parole[PAROLE_SOMMARIO];
    int intero;  // the words hold the whole key
};

template <typename Record>
using Riassunto = void (*)(const Record*, SommarioChiave*);

// The order of two summaries, word after word: negative, zero or positive.
int ConfrontaSommari(const SommarioChiave& primo, const SommarioChiave& secondo);
// The same for the PAROLE_SOMMARIO words of two summaries kept elsewhere.
int ConfrontaParole(const std::uint64_t* primo, const std::uint64_t* secondo);

// For the key codes that have a comparison (see chiavi.h); null otherwise.
Riassunto<Giocatore> RiassuntoPerGiocatori(int chiave);
Riassunto<Squadra> RiassuntoPerSquadre(int chiave);

// 1 when the summary of a key holds all it says in its first word: the
// numeric keys, and the alphabetical key once the names are ranked.
int ParoleDelRiassunto(int chiave, int nomiClassificati);

// Building blocks, exposed for their tests.
std::uint64_t ParolaMaggiorePrima(double valore);
// Texts, folded, one after the other with a zero byte between them, packed
// big-endian into the words and padded with zeros: comparing the words
// compares the texts one after the other, a text that begins another first.
void RiassumiTesti(const char* primo, const char* secondo, SommarioChiave* sommario);
