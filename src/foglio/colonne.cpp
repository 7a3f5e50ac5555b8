/*
 * Holds the column tables of both sheets as constant data, which the workbook reader indexes by
 * the header's column enums to find each cell's kind, range and message words.
 */
#include "foglio/colonne.h"

namespace {
// Rows follow the order of ColonnaSquadre. An advancement of 21 is refused with "valore
// avanzamento scorretto (21)"; text columns leave `valore` null, as LeggiTesto reads neither it
// nor the range.
const ColonnaFoglio COLONNE_SQUADRE[SQ_COLONNE] = {
    {"Nome", "Nome della squadra", COLONNA_TESTO, 1, 0, 0, nullptr, 24, nullptr},
    {"Provenienza", "Citta' o gruppo", COLONNA_TESTO, 1, 0, 0, nullptr, 20, nullptr},
    {"Avanzamento", "Intero da 1 a 20", COLONNA_INTERO, 1, 1, 20, "valore avanzamento", 14,
     "L'avanzamento della squadra e' un numero intero da 1 a 20."},
    {"Master", "Facoltativo", COLONNA_TESTO, 0, 0, 0, nullptr, 20, nullptr},
    {"Aiutomaster", "Facoltativo", COLONNA_TESTO, 0, 0, 0, nullptr, 20, nullptr},
};

// Rows follow ColonnaGiocatori; the three marks must stay adjacent, since LeggiNumeriGiocatore
// loops over them. The personal advancement's bound by the team's is checked there, not by this
// range.
const ColonnaFoglio COLONNE_GIOCATORI[GI_COLONNE] = {
    {"Squadra", "Una squadra del foglio Squadre", COLONNA_TESTO, 1, 0, 0, nullptr, 24, nullptr},
    {"Cognome", "Cognome del giocatore", COLONNA_TESTO, 1, 0, 0, nullptr, 22, nullptr},
    {"Nome", "Nome del giocatore", COLONNA_TESTO, 1, 0, 0, nullptr, 20, nullptr},
    {"Interpretazione", "Da 1 a 20, anche con decimali", COLONNA_REALE, 1, 1, 20,
     "valore interpretazione", 16, "Il voto di interpretazione va da 1 a 20 (anche con decimali)."},
    {"Qualita", "Da 1 a 20, anche con decimali", COLONNA_REALE, 1, 1, 20,
     "valore qualita' di gioco", 16, "Il voto di qualita' di gioco va da 1 a 20 (anche con decimali)."},
    {"Comportamento", "Da 1 a 5, anche con decimali", COLONNA_REALE, 1, 1, 5,
     "valore di comportamento", 16, "Il voto di comportamento va da 1 a 5 (anche con decimali)."},
    {"Classe", "Classe del personaggio", COLONNA_CLASSE, 1, 0, 0, nullptr, 16, nullptr},
    {"Avanzamento personale", "Intero da 1 a 20; vuoto: quello della squadra", COLONNA_INTERO, 0, 1,
     20, "valore di avanzamento personale", 22,
     "L'avanzamento personale e' un numero intero da 1 a 20, non oltre quello della squadra."},
};
}  // namespace

// const alone would make these internal; the header's extern lets other files link to them.
const DescrizioneFoglio FOGLIO_SQUADRE = {"Squadre", COLONNE_SQUADRE, SQ_COLONNE};
const DescrizioneFoglio FOGLIO_GIOCATORI = {"Giocatori", COLONNE_GIOCATORI, GI_COLONNE};
