// Field codes: one numbering serves both as sort key and as column.
#pragma once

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
    CAMPO_ERRATO = 99,
};

// Table types.
enum TipoTabella {
    TIPO_GIOCATORI = 0,
    TIPO_SQUADRE = 1,
    TIPO_STATISTICHE = 2,
};
