// The standings of an earlier results file of the same event, kept after its
// records are freed, so that the run on the current file can say what moved
// (the column Var) and what changed (the list before the tables).
//
// Players are the same player when their surname and first name are equal as
// the reader compares them (letter case aside), teams when their names are.
#pragma once

#include <cstdint>
#include <string>

#include "torneo/torneo.h"

// What the earlier file said of one player, or of one team.
struct GiocatorePrecedente {
    std::string cognome;
    std::string nome;
    std::string squadra;
    double interpretazione;
    double qualita;
    double comportamento;
    std::int32_t avanzamento;
    std::int32_t posizione;  // standard position in the earlier file
};
struct SquadraPrecedente {
    std::string nome;
    std::int32_t avanzamento;
    std::int32_t posizione;
};

// Takes the standings of the tournament just read (datiTorneo), ranking it:
// the caller frees its records afterwards. 0 when the heap is exhausted.
int FotografaPrecedente();
void DimenticaPrecedente();
int PrecedenteFotografato();

// The earlier record of a player or team of the current file; null for one
// the earlier file did not have.
const GiocatorePrecedente* GiocatoreNelPrecedente(const Giocatore* giocatore);
const SquadraPrecedente* SquadraNelPrecedente(const Squadra* squadra);

// Every earlier player and team, in the earlier file's order of lines.
std::int32_t QuantiGiocatoriPrecedenti();
const GiocatorePrecedente& GiocatorePrecedenteN(std::int32_t i);
std::int32_t QuanteSquadrePrecedenti();
const SquadraPrecedente& SquadraPrecedenteN(std::int32_t i);

// The key under which a player, or a team, is the same in both files.
std::string ChiaveGiocatore(const char* cognome, const char* nome);
std::string ChiaveSquadra(const char* nome);
