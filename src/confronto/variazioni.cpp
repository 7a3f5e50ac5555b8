/*
 * Finds a record in the earlier standings and turns its old and current positions into the
 * column's text, with kSenzaPosizione standing for the old one when the record is not there.
 */
#include "confronto/variazioni.h"

#include <string>

#include "confronto/precedente.h"
#include "ordinamento/variazione.h"

namespace {
// One buffer for players and teams: a call for either overwrites the text returned for the other.
std::string testo;

const char* Testo(std::int64_t prima, std::int64_t ora) {
    if (!PrecedenteFotografato()) return "";
    testo = TestoVariazione(prima, ora);
    return testo.c_str();
}
}  // namespace

const char* VariazioneGiocatore(const Giocatore* giocatore) {
    const GiocatorePrecedente* prima = GiocatoreNelPrecedente(giocatore);
    return Testo(prima ? prima->posizione : kSenzaPosizione, giocatore->posizione);
}

const char* VariazioneSquadra(const Squadra* squadra) {
    const SquadraPrecedente* prima = SquadraNelPrecedente(squadra);
    return Testo(prima ? prima->posizione : kSenzaPosizione, squadra->posizione);
}
