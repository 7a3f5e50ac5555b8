// The season's competitors, players or teams, as the events' results files
// make them known: one record each, matched across files by folded name.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "circuito/punti.h"

constexpr Centesimi NON_GIOCATA = -1;

struct Concorrente {
    // Folded surname and first name (a team: its folded name, and ""): the
    // key the files match on, and the alphabetical order of the last step.
    std::string cognomePiegato, nomePiegato;
    // The spelling of the latest event played, as its file has the bytes.
    std::string cognome, nome;  // a team: its name, and ""
    std::string squadra;        // a player's team; a team's origin
    int ultimaTappa = -1;
    long long ultimaLinea = 0;
    std::vector<Centesimi> punti;  // one per event, NON_GIOCATA where not played
};

// The competitors of one kind, and the folded spellings the season file says
// are the same as another (STESSO, STESSA_SQUADRA).
struct Registro {
    std::vector<Concorrente> elenco;
    std::unordered_map<std::string, std::size_t> indice;  // by ChiaveConcorrente
    std::unordered_map<std::string, std::string> alias;   // key -> key of the same one
};

std::string ChiaveConcorrente(const std::string& cognomePiegato, const std::string& nomePiegato);

// Says that the spelling with key `secondo` is the competitor of key `primo`.
void AggiungiAlias(Registro* registro, const std::string& primo, const std::string& secondo);

// The record for a folded spelling, made on first sight for `tappe` events.
Concorrente* TrovaConcorrente(Registro* registro, const std::string& cognomePiegato,
                              const std::string& nomePiegato, int tappe);
