// The two sheets of a results workbook and their columns: what the template
// writes (header, note, width, validation) and what the reader takes from
// each column, from the one table below.
#pragma once

enum GenereColonna {
    COLONNA_TESTO,   // a name: at most LUNG_TESTO bytes
    COLONNA_CLASSE,  // at most LUNG_CLASSE bytes
    COLONNA_REALE,   // a number, decimals allowed
    COLONNA_INTERO,  // a whole number
};

struct ColonnaFoglio {
    const char* intestazione;  // the header, and the column's name in messages
    const char* nota;          // what the note row says of it
    GenereColonna genere;
    int obbligatoria;
    int minimo, massimo;       // the range of a number
    // The reader's name of a number out of its range, as in "valore ... scorretto".
    const char* valore;
    double larghezza;
    const char* avviso;        // the spreadsheet's message for a value refused
};

struct DescrizioneFoglio {
    const char* nome;
    const ColonnaFoglio* colonne;
    int quante;
};

enum ColonnaSquadre { SQ_NOME, SQ_PROVENIENZA, SQ_AVANZAMENTO, SQ_MASTER, SQ_AIUTOMASTER, SQ_COLONNE };
enum ColonnaGiocatori {
    GI_SQUADRA, GI_COGNOME, GI_NOME, GI_INTERPRETAZIONE, GI_QUALITA, GI_COMPORTAMENTO, GI_CLASSE,
    GI_AVANZAMENTO, GI_COLONNE
};

extern const DescrizioneFoglio FOGLIO_SQUADRE;
extern const DescrizioneFoglio FOGLIO_GIOCATORI;

// Rows of the template before the first team or player: the header and the note.
constexpr int RIGHE_INTESTAZIONE = 2;
