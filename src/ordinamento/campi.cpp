/*
 * Holds the one table that describes the fields and looks entries up in it, by letter with a scan
 * or by code with direct indexing. The offsets let other code read a value out of a Giocatore or a
 * Squadra without knowing the field by name.
 */
#include "ordinamento/campi.h"

#include <cstddef>

#include "torneo/torneo.h"

namespace {
// Signed offsets, because 0 is a valid place in a record and NEL_NESSUNO, -1, has to fit in the
// same type.
#define IN_GIOCATORE(campo) static_cast<std::ptrdiff_t>(offsetof(Giocatore, campo))
#define IN_SQUADRA(campo) static_cast<std::ptrdiff_t>(offsetof(Squadra, campo))

// The entries must follow the order of the codes without gaps, with CAMPO_ERRATO last, since
// DefinizioneDi computes the position. Where the fifth value is 1, the player's offset is one
// inside Squadra, to be applied to the team's record.
const DefinizioneCampo CAMPI[] = {
    {CAMPO_TOTALE, "TOT", VALORE_REALE, 5, 0, IN_GIOCATORE(totale), IN_SQUADRA(totale),
     'T', "Ordinamento: punteggio totale"},
    {CAMPO_INTERPRETAZIONE, "In", VALORE_REALE, 5, 0, IN_GIOCATORE(interpretazione),
     IN_SQUADRA(mediaInterpretazione),
     'I', "Ordinamento: interpretazione"},
    {CAMPO_QUALITA, "Qu", VALORE_REALE, 5, 0, IN_GIOCATORE(qualita), IN_SQUADRA(mediaQualita),
     'Q', "Ordinamento: qualita' di gioco"},
    {CAMPO_COMPORTAMENTO, "Co", VALORE_REALE, 4, 0, IN_GIOCATORE(comportamento),
     IN_SQUADRA(mediaComportamento),
     'C', "Ordinamento: comportamento"},
    {CAMPO_PARZIALE, "Prz", VALORE_REALE, 5, 0, IN_GIOCATORE(parziale),
     IN_SQUADRA(mediaParziale),
     'P', "Ordinamento: totale parziale"},
    // A team's classes are its players' classes joined.
    {CAMPO_CLASSE, "PG", VALORE_RIF_TESTO, 0, 0, IN_GIOCATORE(classe), NEL_NESSUNO,
     'L', "Ordinamento: classe"},
    // A player's name is the surname and first name joined; a team's, its name.
    {CAMPO_NOME, "Nome", VALORE_RIF_TESTO, 0, 0, NEL_NESSUNO, IN_SQUADRA(nome),
     'A', "Ordinamento: alfabetico"},
    {CAMPO_SQUADRA, "Squadra", VALORE_RIF_TESTO, 0, 1, IN_SQUADRA(nome), IN_SQUADRA(nome),
     'D', "Ordinamento: squadra"},
    {CAMPO_PROVENIENZA, "Provenienza", VALORE_RIF_TESTO, 0, 1, IN_SQUADRA(provenienza),
     IN_SQUADRA(provenienza),
     'Z', "Ordinamento: provenienza"},
    {CAMPO_AVANZAMENTO, "Av", VALORE_INTERO, 0, 0, IN_GIOCATORE(avanzamento),
     IN_SQUADRA(avanzamento),
     'V', "Ordinamento: avanzamento"},
    {CAMPO_MASTER, "Master", VALORE_RIF_TESTO, 0, 1, IN_SQUADRA(master), IN_SQUADRA(master),
     'R', "Ordinamento: master"},
    {CAMPO_AIUTOMASTER, "Aiuto-master", VALORE_RIF_TESTO, 0, 1, IN_SQUADRA(aiutomaster),
     IN_SQUADRA(aiutomaster),
     'U', "Ordinamento: aiutomaster"},
    {CAMPO_POSIZIONE, "Pos", VALORE_INTERO, 0, 0, IN_GIOCATORE(posizione), IN_SQUADRA(posizione),
     '#', nullptr},
    {CAMPO_NUMERO, "Num", VALORE_CALCOLATO, 0, 0, NEL_NESSUNO, NEL_NESSUNO,
     'N', nullptr},
    {CAMPO_VUOTA, "", VALORE_CALCOLATO, 0, 0, NEL_NESSUNO, NEL_NESSUNO,
     '_', nullptr},
    // The place among the players of the same class.
    {CAMPO_POSTO_CLASSE, "Pos PG", VALORE_CALCOLATO, 0, 0, NEL_NESSUNO, NEL_NESSUNO,
     '\0', nullptr},
    {CAMPO_ERRATO, "ERR!", VALORE_CALCOLATO, 0, 0, NEL_NESSUNO, NEL_NESSUNO,
     '\0', nullptr},
};

#undef IN_GIOCATORE
#undef IN_SQUADRA

constexpr int QUANTI_CAMPI = static_cast<int>(sizeof CAMPI / sizeof CAMPI[0]);
}  // namespace

// The test against '\0' matters because entries without a letter store that value: without it, a
// '\0' would select CAMPO_POSTO_CLASSE.
int CampoDellaLettera(char lettera) {
    for (const DefinizioneCampo& campo : CAMPI)
        if (campo.lettera == lettera && lettera != '\0') return campo.codice;
    return CAMPO_ERRATO;
}

// Code 5, CAMPO_PARZIALE, reads entry 4.
const DefinizioneCampo& DefinizioneDi(int codice) {
    // The codes from 1 stand in order, then the one for a wrong letter.
    if (codice >= CAMPO_TOTALE && codice <= CAMPO_POSTO_CLASSE) return CAMPI[codice - CAMPO_TOTALE];
    if (codice == CAMPO_ERRATO) return CAMPI[QUANTI_CAMPI - 1];
    // Codes such as 0 or COLONNA_GIOCATORI, 100, end here, so the returned reference is valid for
    // any number.
    return CAMPI[CAMPO_VUOTA - CAMPO_TOTALE];
}
