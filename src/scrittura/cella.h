// The rows and cells every table is made of: what the printers hand to the
// table sink (tabella.h) and the sink to its writers (scrittori.h).
#pragma once

enum TipoCella {
    CELLA_TESTO,        // `testo`, as is
    CELLA_INTERO,       // `intero`
    CELLA_REALE,        // `reale` with `cifre` significant digits, as "%.<cifre>g"
    CELLA_PERCENTUALE,  // `reale` is the share times 100, with `cifre` digits, then "%"
    // `reale` as CELLA_REALE, shown between parentheses: a value that is
    // there to be seen but does not count (a season's dropped result)
    CELLA_TRA_PARENTESI,
};

struct Cella {
    int tipo;  // TipoCella
    int cifre;
    const char* testo;
    long long intero;
    double reale;
    // In a header row, the code of what the column holds (CodiceCampo, or a
    // statistics column, ordinamento/campi.h), so that whoever reads a table
    // back (the charts) finds a column by what it is, never by its header's
    // text; 0 elsewhere.
    int campo;
};

inline Cella CellaTesto(const char* testo) { return Cella{CELLA_TESTO, 0, testo, 0, 0.0, 0}; }
inline Cella CellaIntero(long long valore) { return Cella{CELLA_INTERO, 0, "", valore, 0.0, 0}; }
inline Cella CellaReale(double valore, int cifre) {
    return Cella{CELLA_REALE, cifre, "", 0, valore, 0};
}
inline Cella CellaPercentuale(double percento, int cifre) {
    return Cella{CELLA_PERCENTUALE, cifre, "", 0, percento, 0};
}
inline Cella CellaTraParentesi(double valore, int cifre) {
    return Cella{CELLA_TRA_PARENTESI, cifre, "", 0, valore, 0};
}
// A header cell: its text and the code of its column.
inline Cella CellaIntestazione(const char* testo, int campo) {
    return Cella{CELLA_TESTO, 0, testo, 0, 0.0, campo};
}

enum TipoRiga {
    RIGA_VUOTA,         // an empty line; no cells
    RIGA_TITOLO,        // the table's title: one text cell
    RIGA_DESCRIZIONE,   // a line under the title ("Ordinamento: ..."): one text cell
    RIGA_INTESTAZIONE,  // the header row: one text cell per column
    RIGA_DATI,          // one player, team or class
    RIGA_TOTALE,        // the statistics' total row, after the data rows
    RIGA_MESSAGGIO,     // a line of its own, in a table or outside ("Nessuna classifica...")
    RIGA_CREDITI,       // a line of the credits footer, outside any table: one text cell
};
