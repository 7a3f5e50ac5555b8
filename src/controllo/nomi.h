// The names of a results file, to find one typed twice: players by surname
// and first name, teams by name, compared as the program compares names
// (letters a to z folded onto A to Z), an underscore being a space.
//
// They are gathered as the lines are read and compared once at the end, by
// sorting: a table looked up at every line would cost a cache miss a player.
#pragma once

#include <cstddef>
#include <cstdint>

#include "piattaforma/crescente.h"

struct VoceNome {
    std::uint64_t impronta;  // set by AggiungiNome
    long long linea;
    const char* primo;    // surname, or the team's name
    const char* secondo;  // first name; null for a team
    const void* gruppo;   // the player's team
    // Its line may hold a character that looks like another (a typographic
    // apostrophe, a non-breaking space): compared in plain forms.
    int ingannevoli;
};

using ElencoNomi = Crescente<VoceNome>;

// Keeps the name; its texts must live as long as the list. 0 when memory ran out.
int AggiungiNome(ElencoNomi* elenco, const VoceNome& nome);
// Calls `avvisa` for every name equal to one on an earlier line, with the
// earliest such. Sorts the list.
void CercaNomiDoppi(ElencoNomi* elenco,
                    void (*avvisa)(void* contesto, const VoceNome& prima, const VoceNome& doppia),
                    void* contesto);
void LiberaNomi(ElencoNomi* elenco);

// The letter folding of names, an underscore becoming a space.
unsigned char PiegaLettera(unsigned char c);
