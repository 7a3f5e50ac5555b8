// Field codes: one numbering serves both as sort key and as column, and one
// table says what each field is: its column header, the kind of its value,
// its digits, where the records hold it, its letter, and how an ordering by
// it is described.
#pragma once

#include <cstddef>

enum CodiceCampo {
    CAMPO_TOTALE = 1,
    CAMPO_INTERPRETAZIONE = 2,
    CAMPO_QUALITA = 3,
    CAMPO_COMPORTAMENTO = 4,
    CAMPO_PARZIALE = 5,
    CAMPO_CLASSE = 6,
    CAMPO_NOME = 7,
    CAMPO_SQUADRA = 8,
    CAMPO_PROVENIENZA = 9,
    CAMPO_AVANZAMENTO = 10,
    CAMPO_MASTER = 11,
    CAMPO_AIUTOMASTER = 12,
    CAMPO_POSIZIONE = 13,
    CAMPO_NUMERO = 14,
    CAMPO_VUOTA = 15,
    // Only in a team's sheet: no letter selects it.
    CAMPO_POSTO_CLASSE = 16,
    CAMPO_ERRATO = 99,
};

// The columns of the class statistics that are no field of a record, by
// codes past the fields' for their header cells.
enum CodiceColonnaStatistiche {
    COLONNA_GIOCATORI = 100,  // players of the class
    COLONNA_QUOTA,            // their share of all the players
};

// The column of what decided each place (--spareggi), which is no field.
constexpr int COLONNA_SPAREGGIO = 120;
// The column of the change of place since an earlier file (--confronta).
constexpr int COLONNA_VARIAZIONE = 121;

// Table types.
enum TipoTabella {
    TIPO_GIOCATORI = 0,
    TIPO_SQUADRE = 1,
    TIPO_STATISTICHE = 2,
};

enum ValoreCampo {
    VALORE_REALE,     // a double, printed with `cifre` significant digits
    VALORE_INTERO,    // a 32-bit integer
    VALORE_RIF_TESTO, // the address of a text, held in the record
    VALORE_CALCOLATO, // made by the printer: the row number, a name, a list
};

// Where a record holds a field: NEL_NESSUNO when the printer works it out.
constexpr std::ptrdiff_t NEL_NESSUNO = -1;

struct DefinizioneCampo {
    int codice;
    const char* intestazione;
    int valore;  // ValoreCampo
    int cifre;
    // A player's value: at `inGiocatore` in its own record, or, when
    // `delGiocatoreInSquadra`, at that place in its team's record.
    int delGiocatoreInSquadra;
    std::ptrdiff_t inGiocatore;
    std::ptrdiff_t inSquadra;  // a team's value
    char lettera;              // in a column layout and in a request, in capitals
    const char* ordinamento;   // the description of an ordering by it; null: no ordering
};

// The field a letter (in capitals) names; CAMPO_ERRATO for no field.
int CampoDellaLettera(char lettera);

// The definition of a code; an unknown code is an empty column.
const DefinizioneCampo& DefinizioneDi(int codice);

// The fields a table can be sorted by are the codes from CAMPO_TOTALE to
// CAMPO_AIUTOMASTER: the ordering passes keep their comparisons and summaries
// in arrays indexed by these codes, ULTIMA_CHIAVE + 1 long.
constexpr int ULTIMA_CHIAVE = CAMPO_AIUTOMASTER;
constexpr int ChiaveDiOrdinamento(int codice) {
    return codice >= CAMPO_TOTALE && codice <= ULTIMA_CHIAVE;
}
