#include "ordinamento/campi.h"

#include <cstddef>

#include "torneo/torneo.h"

namespace {
#define IN_GIOCATORE(campo) static_cast<std::ptrdiff_t>(offsetof(Giocatore, campo))
#define IN_SQUADRA(campo) static_cast<std::ptrdiff_t>(offsetof(Squadra, campo))

const DefinizioneCampo CAMPI[] = {
    {CAMPO_TOTALE, "TOT", VALORE_REALE, 5, 0, IN_GIOCATORE(totale), IN_SQUADRA(totale)},
    {CAMPO_INTERPRETAZIONE, "In", VALORE_REALE, 5, 0, IN_GIOCATORE(interpretazione),
     IN_SQUADRA(mediaInterpretazione)},
    {CAMPO_QUALITA, "Qu", VALORE_REALE, 5, 0, IN_GIOCATORE(qualita), IN_SQUADRA(mediaQualita)},
    {CAMPO_COMPORTAMENTO, "Co", VALORE_REALE, 4, 0, IN_GIOCATORE(comportamento),
     IN_SQUADRA(mediaComportamento)},
    {CAMPO_PARZIALE, "Prz", VALORE_REALE, 5, 0, IN_GIOCATORE(parziale),
     IN_SQUADRA(mediaParziale)},
    // A team's classes are its players' classes joined.
    {CAMPO_CLASSE, "PG", VALORE_TESTO, 0, 0, IN_GIOCATORE(classe), NEL_NESSUNO},
    // A player's name is the surname and first name joined; a team's, its name.
    {CAMPO_NOME, "Nome", VALORE_TESTO, 0, 0, NEL_NESSUNO, IN_SQUADRA(nome)},
    {CAMPO_SQUADRA, "Squadra", VALORE_TESTO, 0, 1, IN_SQUADRA(nome), IN_SQUADRA(nome)},
    {CAMPO_PROVENIENZA, "Provenienza", VALORE_TESTO, 0, 1, IN_SQUADRA(provenienza),
     IN_SQUADRA(provenienza)},
    {CAMPO_AVANZAMENTO, "Av", VALORE_INTERO, 0, 0, IN_GIOCATORE(avanzamento),
     IN_SQUADRA(avanzamento)},
    {CAMPO_MASTER, "Master", VALORE_TESTO, 0, 1, IN_SQUADRA(master), IN_SQUADRA(master)},
    {CAMPO_AIUTOMASTER, "Aiuto-master", VALORE_TESTO, 0, 1, IN_SQUADRA(aiutomaster),
     IN_SQUADRA(aiutomaster)},
    {CAMPO_POSIZIONE, "Pos", VALORE_INTERO, 0, 0, IN_GIOCATORE(posizione), IN_SQUADRA(posizione)},
    {CAMPO_NUMERO, "Num", VALORE_CALCOLATO, 0, 0, NEL_NESSUNO, NEL_NESSUNO},
    {CAMPO_VUOTA, "", VALORE_CALCOLATO, 0, 0, NEL_NESSUNO, NEL_NESSUNO},
    {CAMPO_ERRATO, "ERR!", VALORE_CALCOLATO, 0, 0, NEL_NESSUNO, NEL_NESSUNO},
};

#undef IN_GIOCATORE
#undef IN_SQUADRA

constexpr int QUANTI_CAMPI = static_cast<int>(sizeof CAMPI / sizeof CAMPI[0]);
}  // namespace

const DefinizioneCampo& DefinizioneDi(int codice) {
    // The codes from 1 stand in order, then the one for a wrong letter.
    if (codice >= CAMPO_TOTALE && codice <= CAMPO_VUOTA) return CAMPI[codice - CAMPO_TOTALE];
    if (codice == CAMPO_ERRATO) return CAMPI[QUANTI_CAMPI - 1];
    return CAMPI[CAMPO_VUOTA - CAMPO_TOTALE];
}
