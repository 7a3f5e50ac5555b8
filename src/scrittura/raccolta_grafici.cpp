/*
 * Gathers a table's rows into the bars of its charts. The header row settles which columns give
 * the label, the length and the values; each data row is then reduced to those numbers and offered
 * to the shared SceltaBarre, and the end of the table turns that choice into one or two charts.
 * The order is IniziaRaccolta, RaccogliRiga for each row with the header first, then
 * ConcludiRaccolta once. `contenuto` steers it all: negative until the header is read, then the
 * kind of table, which decides whether data rows count.
 */
#include "scrittura/raccolta_grafici.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "ordinamento/campi.h"
#include "piattaforma/numeri.h"
#include "scrittura/utf8.h"

namespace {
// The header cell that carries the code: the first column of that field.
int ColonnaDi(const Cella* celle, int quante, int codice) {
    for (int c = 0; c < quante; ++c)
        if (celle[c].campo == codice) return c;
    // Callers keep -1 as the mark of a column the table lacks.
    return -1;
}

// The number of players sets the bar's length, and the three averages are its series, in this
// fixed order.
void TrovaColonneStatistiche(RaccoltaGrafici* raccolta, const Cella* celle, int quante) {
    raccolta->colonnaEtichetta = ColonnaDi(celle, quante, CAMPO_CLASSE);
    raccolta->colonnaLunghezza = ColonnaDi(celle, quante, COLONNA_GIOCATORI);
    raccolta->colonneValori[0] = ColonnaDi(celle, quante, CAMPO_INTERPRETAZIONE);
    raccolta->colonneValori[1] = ColonnaDi(celle, quante, CAMPO_QUALITA);
    raccolta->colonneValori[2] = ColonnaDi(celle, quante, CAMPO_COMPORTAMENTO);
}

void TrovaColonneSquadre(RaccoltaGrafici* raccolta, const Cella* celle, int quante) {
    // In a team table both columns show the team's name.
    raccolta->colonnaEtichetta = ColonnaDi(celle, quante, CAMPO_NOME);
    if (raccolta->colonnaEtichetta < 0) raccolta->colonnaEtichetta = ColonnaDi(celle, quante, CAMPO_SQUADRA);
    raccolta->colonnaLunghezza = ColonnaDi(celle, quante, CAMPO_TOTALE);
    // The total is both the bar's length and its only series; the other entries keep the -1 from
    // IniziaRaccolta.
    raccolta->colonneValori[0] = raccolta->colonnaLunghezza;
}

bool Completa(const RaccoltaGrafici* raccolta) {
    if (raccolta->colonnaEtichetta < 0 || raccolta->colonnaLunghezza < 0) return false;
    int serie = raccolta->contenuto == TIPO_STATISTICHE ? MAX_SERIE : 1;
    for (int s = 0; s < serie; ++s)
        if (raccolta->colonneValori[s] < 0) return false;
    return true;
}

void LeggiIntestazione(RaccoltaGrafici* raccolta, int contenuto, const Cella* celle, int quante) {
    if (contenuto == TIPO_STATISTICHE) TrovaColonneStatistiche(raccolta, celle, quante);
    if (contenuto == TIPO_SQUADRE) TrovaColonneSquadre(raccolta, celle, quante);
    // A table without a label or length column is recorded as TIPO_GIOCATORI, which Disegnata
    // refuses, so its data rows are passed over.
    raccolta->contenuto = Completa(raccolta) ? contenuto : TIPO_GIOCATORI;
}

// The number a cell shows: the value of its digits, as a spreadsheet holds
// it, so that the bars and what "altre" sums agree with the table to the
// digit in every format (12.5625 shows, and counts, as 12.562).
double Numero(const Cella& cella) {
    if (cella.tipo == CELLA_INTERO) return static_cast<double>(cella.intero);
    // Texts and values in parentheses count as 0.
    if (cella.tipo != CELLA_REALE && cella.tipo != CELLA_PERCENTUALE) return 0;
    if (!std::isfinite(cella.reale)) return 0;
    char testo[NUMERI_BUFFER];
    int lunghezza = FormattaReale(testo, cella.reale, cella.cifre);
    double valore = 0;
    // On failure from_chars leaves `valore` as it was, so the result is then 0.
    std::from_chars(testo, testo + lunghezza, valore);
    return valore;
}

int Cifre(const Cella* celle, int quante, int colonna) {
    if (colonna < 0 || colonna >= quante) return 0;
    return celle[colonna].tipo != CELLA_INTERO ? celle[colonna].cifre : 0;
}

void LeggiDati(RaccoltaGrafici* raccolta, const Cella* celle, int quante) {
    auto numero = [&](int colonna) {
        return colonna >= 0 && colonna < quante ? Numero(celle[colonna]) : 0.0;
    };
    // True only for the first data row, as long as this stands before OffriRiga.
    if (raccolta->scelta.righe == 0) {
        raccolta->cifreLunghezza = Cifre(celle, quante, raccolta->colonnaLunghezza);
        for (int s = 0; s < MAX_SERIE; ++s)
            raccolta->cifreValori[s] = Cifre(celle, quante, raccolta->colonneValori[s]);
    }
    int colonna = raccolta->colonnaEtichetta;
    // A label cell that is absent or not a text gives an empty label.
    const char* etichetta =
        colonna >= 0 && colonna < quante && celle[colonna].tipo == CELLA_TESTO ? celle[colonna].testo : "";
    double lunghezza = numero(raccolta->colonnaLunghezza);
    double valori[MAX_SERIE] = {};
    int serie = raccolta->contenuto == TIPO_STATISTICHE ? MAX_SERIE : 1;
    for (int s = 0; s < serie; ++s) valori[s] = numero(raccolta->colonneValori[s]);
    // A class weighs as many as its players, a team always 1.
    double peso = raccolta->contenuto == TIPO_STATISTICHE ? lunghezza : 1;
    OffriRiga(&raccolta->scelta, etichetta, lunghezza, peso, valori, serie);
}

// A label in UTF-8: at most three bytes for each byte of Windows-1252.
struct EtichettaUtf8 {
    char testo[3 * LUNG_ETICHETTA];
    std::size_t occupati;
};

// Appends one piece of converted text to the label. One byte is kept back for the terminator,
// rewritten after each piece, so the text is ended at every step; what exceeds the room is cut.
void AccodaPezzo(void* contesto, const char* pezzo, std::size_t lunghezza) {
    EtichettaUtf8* etichetta = static_cast<EtichettaUtf8*>(contesto);
    std::size_t posto = sizeof etichetta->testo - 1 - etichetta->occupati;
    if (lunghezza > posto) lunghezza = posto;
    std::memcpy(etichetta->testo + etichetta->occupati, pezzo, lunghezza);
    etichetta->occupati += lunghezza;
    etichetta->testo[etichetta->occupati] = '\0';
}

void EtichetteInUtf8(SceltaBarre* scelta) {
    for (int b = 0; b < scelta->usate; ++b) {
        // Conversion goes through a separate buffer because the label being read is the one then
        // overwritten. Zeroed, it is an empty text even if no piece comes.
        EtichettaUtf8 utf8{};
        ConvertiInUtf8PerXml(scelta->barre[b].etichetta, AccodaPezzo, &utf8);
        CopiaEtichetta(scelta->barre[b].etichetta, utf8.testo);
    }
}

bool Disegnata(const RaccoltaGrafici* raccolta) {
    return raccolta->contenuto == TIPO_STATISTICHE || raccolta->contenuto == TIPO_SQUADRE;
}
}  // namespace

// Needed before each table: RaccogliRiga reads a header only while `contenuto` is negative.
void IniziaRaccolta(RaccoltaGrafici* raccolta) {
    raccolta->contenuto = -1;
    raccolta->colonnaEtichetta = raccolta->colonnaLunghezza = -1;
    for (int& colonna : raccolta->colonneValori) colonna = -1;
    raccolta->cifreLunghezza = 0;
    for (int& cifre : raccolta->cifreValori) cifre = 0;
    IniziaScelta(&raccolta->scelta);
}

// Only the first header row is read, so one repeated further down changes nothing. Data rows count
// only after a header that made the table one to draw.
void RaccogliRiga(RaccoltaGrafici* raccolta, int contenuto, TipoRiga tipo, const Cella* celle,
                  int quante) {
    if (tipo == RIGA_INTESTAZIONE && raccolta->contenuto < 0)
        LeggiIntestazione(raccolta, contenuto, celle, quante);
    else if (tipo == RIGA_DATI && Disegnata(raccolta))
        LeggiDati(raccolta, celle, quante);
}

int ConcludiRaccolta(RaccoltaGrafici* raccolta, Grafico* grafici) {
    // Closed before the labels are converted, so that only the bars finally in use are gone
    // through.
    ConcludiScelta(&raccolta->scelta);
    if (!Disegnata(raccolta) || raccolta->scelta.righe == 0) return 0;
    EtichetteInUtf8(&raccolta->scelta);
    if (raccolta->contenuto == TIPO_SQUADRE) {
        PreparaGrafico(&grafici[0], &raccolta->scelta, GRAFICO_TOTALI);
        return 1;
    }
    // Both charts are prepared from the same choice of bars, so they show the same classes.
    PreparaGrafico(&grafici[0], &raccolta->scelta, GRAFICO_GIOCATORI);
    PreparaGrafico(&grafici[1], &raccolta->scelta, GRAFICO_MEDIE);
    return 2;
}
