// The workbook writer: one worksheet per table, the tournament's name in its
// first row, then the table's lines as rows in the order of the
// tab-separated output (title and descriptions above, the header row bold,
// frozen and filtered), numbers as numeric cells holding the digits the
// tab-separated output shows, in the general format, so that a number typed
// over one shows as typed; shares as percentages, columns as wide as their
// contents, each sheet set to print on A4 fitted to the page width with the
// header row on every page, the tournament's name in the page header and
// "Pagina N di M" in the footer.
//
// The library keeps one row at a time in memory (its constant-memory mode),
// so rows are written strictly in order. It never formats a number through
// the locale of the process: the program leaves LC_NUMERIC alone.
#ifdef TABULON_XLSX

#include <xlsxwriter.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "piattaforma/errori_muti.h"
#include "piattaforma/file_uscita.h"
#include "piattaforma/messaggi.h"
#include "piattaforma/percorsi.h"
#include "piattaforma/uscita.h"
#include "scrittura/intestazione_trattenuta.h"
#include "scrittura/numeri_cella.h"
#include "scrittura/scrittori.h"
#include "scrittura/tabella.h"
#include "scrittura/utf8.h"
#include "scrittura/xlsx_grafici.h"
#include "scrittura/xlsx_libreria.h"
#include "scrittura/xlsx_linee.h"
#include "scrittura/xlsx_spazio.h"

namespace {
// The creation time recorded in the workbook, fixed so that the same
// results give the same bytes wherever and whenever they are written:
// 2000-01-01 00:00 UTC.
constexpr time_t DATA_CREAZIONE = 946684800;

constexpr int MAX_CIFRE = 17;
constexpr int MAX_COLONNE_LARGHEZZA = 64;
constexpr double LARGHEZZA_MASSIMA = 60;
constexpr int LUNG_NOME_FOGLIO = 31;
// How many characters of column width an A4 page holds within margins of a
// centimetre, with the type at 9 point or more once the sheet is fitted to the
// page width. Measured on LibreOffice, which prints the default font as a
// wider one than the spreadsheets made for it: Excel has room to spare. A
// wider table prints on a landscape page; one wider than that is fitted all
// the same, in smaller type.
constexpr double CARATTERI_VERTICALE = 94;
constexpr double CARATTERI_ORIZZONTALE = 136;
constexpr int SCALA_MINIMA = 82;  // per cent: 11 point type printed at 9
constexpr double MARGINE_LATERALE = 0.4;  // inches

// Where the charts begin, each on a page of its own; 0 ends the list.
constexpr int MAX_INTERRUZIONI = 4;
// The page header that shows the tournament's name.
constexpr std::size_t LUNG_INTESTAZIONE_PAGINA = 255;  // the most the spreadsheets take
constexpr const char* TITOLO_TAGLIATO =
    "** ATTENZIONE ** il titolo e' piu' lungo di 4096 byte: nel foglio di calcolo ne resta "
    "solo l'inizio.\n";

// The workbook being written: what the writer keeps from one call of the sink
// to the next.
struct Libro {
    lxw_workbook* cartella = nullptr;
    lxw_worksheet* foglio = nullptr;
    lxw_row_t riga = 0;  // the next row of the sheet
    int fallito = 0;     // a cell could not be written
    FileUscita temporaneo;  // the workbook on its way to a stream
    int suUscita = 0;       // made in temporary space, then copied
    std::FILE* flussoFinale = nullptr;     // the stream it is copied to; null: standard output
    const char* cartellaLavoro = nullptr;  // where the library keeps its temporary files
    FileUscita* fileLavoro = nullptr;      // the output file, for the reason of a failure

    // Formats: bold header, title, and one per number of decimals for
    // percentages and for numbers in exponent form; other numbers take the
    // general format, which shows a value's own digits. A value the workbook
    // computes (an average of the charts' "altre" row) has digits no table
    // shows: it takes a format of the table's decimals, made when first asked.
    lxw_format* grassetto = nullptr;
    lxw_format* intestazioneNumero = nullptr;  // over a column of numbers: to the right
    lxw_format* testoRientrato = nullptr;      // a text a little off the number before it
    lxw_format* titolo = nullptr;
    lxw_format* nomeTorneo = nullptr;  // the first row of every sheet
    lxw_format* percentuali[MAX_CIFRE + 1];
    lxw_format* esponenziali[MAX_CIFRE + 1];
    lxw_format* traParentesi[MAX_CIFRE + 1];
    lxw_format* decimali[MAX_CIFRE + 1];

    // What the sheet in hand holds, for its settings once it is complete.
    lxw_row_t rigaIntestazione = 0;
    lxw_row_t ultimaRigaDati = 0;
    int conIntestazione = 0;
    int conDati = 0;
    int filtroInAttesa = 0;
    int colonne = 0;
    double larghezze[MAX_COLONNE_LARGHEZZA];
    lxw_row_t interruzioni[MAX_INTERRUZIONI + 1];

    // The header row waits for the row after it, which tells the columns of
    // numbers, whose headers stand to the right as the numbers do. Its row
    // is kept, and nothing else is written in between.
    IntestazioneTrattenuta intestazione;
    int intestazioneInAttesa = 0;
    lxw_row_t rigaInAttesa = 0;

    // The charts under the statistics and team tables, and what the sheet in
    // hand prints once they are in (unset: everything the sheet holds).
    int grafici = 0;
    RaccoltaGrafici raccolta;
    int conAreaStampa = 0;
    AreaStampa areaStampa;
    GraficoLinee lineeInAttesa;  // a line chart waiting for the end of its table
    int conLinee = 0;

    // The tournament's name in UTF-8, and the page header that shows it.
    char nomeTorneoUtf8[1 << 12];
    char intestazionePagina[LUNG_INTESTAZIONE_PAGINA + 1];
};
Libro libro;

constexpr const char* PIEDE_PAGINA = "&CPagina &P di &N";

// A text in UTF-8, in a buffer that lasts until the next call.
struct Testo {
    char* dati;
    std::size_t capacita;
    std::size_t occupati;
};
char spazioTesto[1 << 14];

void Accumula(void* contesto, const char* pezzo, std::size_t lunghezza) {
    Testo* testo = static_cast<Testo*>(contesto);
    std::size_t libero = testo->capacita - 1 - testo->occupati;
    if (lunghezza > libero) lunghezza = libero;
    std::memcpy(testo->dati + testo->occupati, pezzo, lunghezza);
    testo->occupati += lunghezza;
}

const char* InUtf8(const char* testo) {
    Testo t{spazioTesto, sizeof spazioTesto, 0};
    ConvertiInUtf8PerXml(testo, Accumula, &t);
    // A text cut at the end of the room must not end inside a character.
    while (t.occupati > 0 && (static_cast<unsigned char>(t.dati[t.occupati - 1]) & 0xC0) == 0x80 &&
           t.occupati + 1 == t.capacita)
        --t.occupati;
    t.dati[t.occupati] = '\0';
    ContaTestoXlsx(t.occupati);
    return t.dati;
}

lxw_format* FormatoNumerico(const char* codice) {
    lxw_format* formato = workbook_add_format(libro.cartella);
    format_set_num_format(formato, codice);
    return formato;
}

// "0", "0.0", "0.00"... with `cifre` decimals, then `coda`.
void CodiceDecimali(char* codice, int cifre, const char* coda) {
    char* p = codice;
    *p++ = '0';
    if (cifre > 0) *p++ = '.';
    for (int i = 0; i < cifre; ++i) *p++ = '0';
    std::strcpy(p, coda);
}

void CreaFormati() {
    libro.grassetto = workbook_add_format(libro.cartella);
    format_set_bold(libro.grassetto);
    format_set_bottom(libro.grassetto, LXW_BORDER_THIN);
    format_set_indent(libro.grassetto, 1);
    libro.intestazioneNumero = workbook_add_format(libro.cartella);
    format_set_bold(libro.intestazioneNumero);
    format_set_bottom(libro.intestazioneNumero, LXW_BORDER_THIN);
    format_set_align(libro.intestazioneNumero, LXW_ALIGN_RIGHT);
    libro.testoRientrato = workbook_add_format(libro.cartella);
    format_set_indent(libro.testoRientrato, 1);
    libro.titolo = workbook_add_format(libro.cartella);
    format_set_bold(libro.titolo);
    format_set_font_size(libro.titolo, 14);
    libro.nomeTorneo = workbook_add_format(libro.cartella);
    format_set_bold(libro.nomeTorneo);
    format_set_font_size(libro.nomeTorneo, 16);
    char codice[2 * MAX_CIFRE + 8];
    for (int cifre = 0; cifre <= MAX_CIFRE; ++cifre) {
        CodiceDecimali(codice, cifre, "%");
        libro.percentuali[cifre] = FormatoNumerico(codice);
        CodiceDecimali(codice, cifre, "E+00");
        libro.esponenziali[cifre] = FormatoNumerico(codice);
        codice[0] = '(';
        CodiceDecimali(codice + 1, cifre, ")");
        libro.traParentesi[cifre] = FormatoNumerico(codice);
        libro.decimali[cifre] = nullptr;
    }
}

// The decimals the text of a number shows before its exponent, if any.
int DecimaliDelTesto(const char* testo, int* esponente) {
    const char* punto = std::strchr(testo, '.');
    const char* e = std::strchr(testo, 'e');
    *esponente = e != nullptr;
    if (!punto) return 0;
    int cifre = static_cast<int>((e ? e : testo + std::strlen(testo)) - punto - 1);
    return cifre > MAX_CIFRE ? MAX_CIFRE : cifre;
}

lxw_format* FormatoDecimali(int cifre) {
    if (!libro.decimali[cifre]) {
        char codice[2 * MAX_CIFRE + 8];
        CodiceDecimali(codice, cifre, "");
        libro.decimali[cifre] = FormatoNumerico(codice);
    }
    return libro.decimali[cifre];
}

// The format that shows a number with `cifre` significant digits (0: whole)
// as the tab-separated output shows it.
lxw_format* FormatoDelValore(double valore, int cifre) {
    char testo[NUMERI_BUFFER];
    if (cifre == 0)
        FormattaIntero(testo, std::llround(valore));
    else
        FormattaReale(testo, valore, cifre);
    int esponente = 0;
    int decimaliTesto = DecimaliDelTesto(testo, &esponente);
    if (esponente) return libro.esponenziali[decimaliTesto];
    return cifre == 0 ? nullptr : FormatoDecimali(decimaliTesto);
}

void Allarga(int colonna, double caratteri) {
    if (colonna >= MAX_COLONNE_LARGHEZZA) return;
    if (colonna >= libro.colonne) libro.colonne = colonna + 1;
    if (caratteri > libro.larghezze[colonna]) libro.larghezze[colonna] = caratteri;
}

void Esito(lxw_error errore) {
    if (errore != LXW_NO_ERROR) libro.fallito = 1;
}

void ScriviTestoCella(lxw_col_t colonna, const char* testo, lxw_format* formato, int misura) {
    if (!*testo) return;
    const char* utf8 = InUtf8(testo);
    Esito(worksheet_write_string(libro.foglio, libro.riga, colonna, utf8, formato));
    if (misura) Allarga(colonna, static_cast<double>(CaratteriUtf8(utf8)));
}

// The number as the tab-separated output shows it, and the value of that text.
void ScriviNumeroCella(lxw_col_t colonna, const Cella& cella) {
    char testo[NUMERI_BUFFER];
    int lunghezza = TestoNumero(cella, testo);
    double valore = 0;
    if (cella.tipo == CELLA_INTERO) {
        valore = static_cast<double>(cella.intero);
    } else if (!std::isfinite(cella.reale) ||
               std::from_chars(testo, testo + lunghezza, valore).ec != std::errc()) {
        ScriviTestoCella(colonna, testo, nullptr, 1);  // no cell holds infinity
        return;
    }
    int esponente = 0;
    int cifre = DecimaliDelTesto(testo, &esponente);
    lxw_format* formato = esponente ? libro.esponenziali[cifre] : nullptr;
    if (cella.tipo == CELLA_PERCENTUALE) {
        valore /= 100;
        formato = libro.percentuali[cifre];
        ++lunghezza;
    }
    if (cella.tipo == CELLA_TRA_PARENTESI) {
        formato = libro.traParentesi[cifre];
        lunghezza += 2;
    }
    Esito(worksheet_write_number(libro.foglio, libro.riga, colonna, valore, formato));
    ContaNumeroXlsx();
    Allarga(colonna, lunghezza);
}

void TrattieniRigaIntestazione(const Cella* celle, int quante) {
    TrattieniIntestazione(&libro.intestazione, celle, quante);
    libro.intestazioneInAttesa = 1;
    libro.rigaInAttesa = libro.riga;
}

void ScriviIntestazione(const Cella* dopo, int quante) {
    if (!libro.intestazioneInAttesa) return;
    libro.intestazioneInAttesa = 0;
    lxw_row_t rigaSeguente = libro.riga;
    libro.riga = libro.rigaInAttesa;
    for (int c = 0; c < libro.intestazione.colonne; ++c)
        ScriviTestoCella(static_cast<lxw_col_t>(c), TestoIntestazione(libro.intestazione, c),
                         SopraNumeri(dopo, quante, c) ? libro.intestazioneNumero : libro.grassetto, 1);
    libro.riga = rigaSeguente;
}

// A sheet name as the spreadsheets allow it: none of []:*?/\, no apostrophe
// at either end, 31 characters at most, never empty.
void NomeFoglio(const char* nome, char* scelto, std::size_t capacita, const char* coda) {
    const char* utf8 = InUtf8(nome);
    std::size_t occupati = 0;
    std::size_t caratteri = 0;
    std::size_t massimo = LUNG_NOME_FOGLIO - std::strlen(coda);
    for (const char* p = utf8; *p && occupati + 5 + std::strlen(coda) < capacita; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if ((c & 0xC0) != 0x80) {
            if (caratteri == massimo) break;
            ++caratteri;
        }
        scelto[occupati++] = std::strchr("[]:*?/\\", c) && c ? '_' : static_cast<char>(c);
    }
    if (occupati > 0 && scelto[0] == '\'') scelto[0] = '_';
    if (occupati > 0 && scelto[occupati - 1] == '\'') scelto[occupati - 1] = '_';
    if (occupati == 0) {
        std::strcpy(scelto, "Tabella");
        occupati = std::strlen(scelto);
    }
    std::strcpy(scelto + occupati, coda);
}

void AggiungiFoglio(const char* nome) {
    char scelto[4 * LUNG_NOME_FOGLIO + 16];
    char coda[16] = "";
    NomeFoglio(nome, scelto, sizeof scelto, coda);
    lxw_error esito;
    for (int n = 2; (esito = workbook_validate_sheet_name(libro.cartella, scelto)) != LXW_NO_ERROR; ++n) {
        // A name the library refuses for another reason gives way to a plain one.
        if (esito != LXW_ERROR_SHEETNAME_ALREADY_USED) nome = "Tabella";
        char numero[NUMERI_BUFFER];
        FormattaIntero(numero, n);
        std::strcpy(coda, " (");
        std::strcat(coda, numero);
        std::strcat(coda, ")");
        NomeFoglio(nome, scelto, sizeof scelto, coda);
    }
    libro.foglio = workbook_add_worksheet(libro.cartella, scelto);
    if (!libro.foglio) libro.fallito = 1;
    libro.riga = 0;
    if (libro.foglio && libro.nomeTorneoUtf8[0])
        Esito(worksheet_write_string(libro.foglio, libro.riga, 0, libro.nomeTorneoUtf8, libro.nomeTorneo));
    libro.riga = 1;
    libro.conAreaStampa = 0;
    libro.conIntestazione = 0;
    libro.conDati = 0;
    libro.filtroInAttesa = 0;
    libro.intestazioneInAttesa = 0;
    libro.colonne = 0;
    for (double& larghezza : libro.larghezze) larghezza = 0;
    libro.interruzioni[0] = 0;
}

// The filter over the header and the data rows. The library takes it only
// while the last row it covers is still the row in hand, so it is set as soon
// as something other than a data row comes.
void ImpostaFiltro() {
    if (!libro.filtroInAttesa || !libro.foglio) return;
    libro.filtroInAttesa = 0;
    if (libro.colonne == 0) return;
    Esito(worksheet_autofilter(libro.foglio, libro.rigaIntestazione, 0,
                               libro.conDati ? libro.ultimaRigaDati : libro.rigaIntestazione,
                               static_cast<lxw_col_t>(libro.colonne - 1)));
}

// A column's width in characters, as the sheet is given it.
double LarghezzaColonna(int colonna) {
    double larghezza = libro.larghezze[colonna] + 2;
    return larghezza > LARGHEZZA_MASSIMA ? LARGHEZZA_MASSIMA : larghezza;
}

double LarghezzaInCaratteri() {
    double caratteri = 0;
    for (int c = 0; c < libro.colonne; ++c) caratteri += LarghezzaColonna(c);
    return caratteri;
}

// The table's columns side by side, in pixels as the spreadsheets draw a
// width of characters of the default font (seven pixels each, and five).
double LarghezzaInPixel() {
    double pixel = 0;
    for (int c = 0; c < libro.colonne; ++c) pixel += std::floor(LarghezzaColonna(c) * 7 + 5);
    return pixel;
}

// The page: upright when the table fits it at 9 point or more, landscape
// otherwise, fitted to the page width; a table too wide even for that prints
// at the scale of 9 point, its further columns on further pages, with its
// first two columns (position and name, as a rule) repeated on each.
void ImpostaPagina() {
    double caratteri = LarghezzaInCaratteri();
    worksheet_set_paper(libro.foglio, 9);  // A4
    if (caratteri > CARATTERI_VERTICALE) worksheet_set_landscape(libro.foglio);
    worksheet_set_margins(libro.foglio, MARGINE_LATERALE, MARGINE_LATERALE, 0.75, 0.75);
    if (caratteri <= CARATTERI_ORIZZONTALE) {
        worksheet_fit_to_pages(libro.foglio, 1, 0);
        return;
    }
    worksheet_set_print_scale(libro.foglio, SCALA_MINIMA);
    worksheet_repeat_columns(libro.foglio, 0, libro.colonne > 1 ? 1 : 0);
}

void ImpostaFoglio() {
    if (!libro.foglio) return;
    ScriviIntestazione(nullptr, 0);
    for (int c = 0; c < libro.colonne; ++c)
        worksheet_set_column(libro.foglio, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                             LarghezzaColonna(c), nullptr);
    ImpostaPagina();
    worksheet_set_header(libro.foglio, libro.intestazionePagina);
    worksheet_set_footer(libro.foglio, PIEDE_PAGINA);
    if (libro.interruzioni[0]) worksheet_set_h_pagebreaks(libro.foglio, libro.interruzioni);
    if (libro.conAreaStampa)
        worksheet_print_area(libro.foglio, 0, 0, static_cast<lxw_row_t>(libro.areaStampa.ultimaRiga),
                             static_cast<lxw_col_t>(libro.areaStampa.ultimaColonna));
    ImpostaFiltro();
    if (!libro.conIntestazione) return;
    worksheet_freeze_panes(libro.foglio, libro.rigaIntestazione + 1, 0);
    worksheet_repeat_rows(libro.foglio, libro.rigaIntestazione, libro.rigaIntestazione);
}

void ScriviRigaCelle(TipoRiga tipo, const Cella* celle, int quante) {
    for (int c = 0; c < quante; ++c) {
        lxw_col_t colonna = static_cast<lxw_col_t>(c);
        if (celle[c].tipo == CELLA_TESTO)
            ScriviTestoCella(colonna, celle[c].testo,
                             tipo == RIGA_TOTALE ? libro.grassetto : libro.testoRientrato, 1);
        else
            ScriviNumeroCella(colonna, celle[c]);
    }
}


void Riga(TipoRiga tipo, const Cella* celle, int quante) {
    if (libro.grafici) RaccogliRiga(&libro.raccolta, ContenutoTabella(), tipo, celle, quante);
    if (!libro.foglio) AggiungiFoglio("Tabulon");
    if (libro.riga >= LXW_ROW_MAX) {
        libro.fallito = 1;
        return;
    }
    ScriviIntestazione(tipo == RIGA_DATI || tipo == RIGA_TOTALE ? celle : nullptr, quante);
    if (tipo != RIGA_DATI) ImpostaFiltro();
    ContaRigaXlsx();
    switch (tipo) {
    case RIGA_VUOTA: break;
    case RIGA_TITOLO:
        for (int c = 0; c < quante; ++c)
            if (celle[c].tipo == CELLA_TESTO) ScriviTestoCella(0, celle[c].testo, libro.titolo, 0);
        break;
    case RIGA_DESCRIZIONE:
    case RIGA_MESSAGGIO:
    case RIGA_CREDITI:
        for (int c = 0; c < quante; ++c)
            if (celle[c].tipo == CELLA_TESTO)
                ScriviTestoCella(static_cast<lxw_col_t>(c), celle[c].testo, nullptr, 0);
        break;
    case RIGA_INTESTAZIONE:
        if (!libro.conIntestazione) {
            libro.conIntestazione = 1;
            libro.filtroInAttesa = 1;
            libro.rigaIntestazione = libro.riga;
        }
        TrattieniRigaIntestazione(celle, quante);
        break;
    case RIGA_DATI:
        libro.conDati = 1;
        libro.ultimaRigaDati = libro.riga;
        ScriviRigaCelle(tipo, celle, quante);
        break;
    case RIGA_TOTALE: ScriviRigaCelle(tipo, celle, quante); break;
    }
    ++libro.riga;
}

void Inizia(const char* nome) {
    if (libro.foglio) ImpostaFoglio();
    AggiungiFoglio(nome);
    IniziaRaccolta(&libro.raccolta);
}

void Linee(const GraficoLinee& grafico) {
    libro.lineeInAttesa = grafico;
    libro.conLinee = 1;
}

// The sheet stays the one in hand: the lines after the last table (the
// credits) go under it.
void Finisci() {
    ScriviIntestazione(nullptr, 0);
    ImpostaFiltro();
    const int linee = libro.conLinee;
    libro.conLinee = 0;
    if (!libro.grafici || !libro.foglio || !libro.conIntestazione) return;
    Grafico disegni[MAX_GRAFICI_PER_TABELLA];
    int quanti = ConcludiRaccolta(&libro.raccolta, disegni);
    TabellaNelFoglio tabella{libro.cartella, libro.foglio, libro.foglio->name, static_cast<int>(libro.rigaIntestazione),
                             static_cast<int>(libro.rigaIntestazione) + 1, libro.colonne,
                             LarghezzaInPixel(), libro.grassetto, FormatoDelValore};
    AreaStampa area{static_cast<int>(libro.riga) - 1, libro.colonne > 0 ? libro.colonne - 1 : 0, {}, 0};
    int dopo = InserisciGraficiXlsx(tabella, static_cast<int>(libro.riga), &libro.raccolta, disegni, quanti,
                                    &area);
    if (dopo >= 0 && linee) dopo = InserisciLineeXlsx(tabella, dopo, libro.lineeInAttesa, &area);
    if (dopo < 0) {
        libro.fallito = 1;
        return;
    }
    libro.conAreaStampa = 1;
    libro.areaStampa = area;
    int n = 0;
    for (int g = 0; g < area.grafici && n < MAX_INTERRUZIONI; ++g)
        if (area.righeGrafici[g] > 0) libro.interruzioni[n++] = static_cast<lxw_row_t>(area.righeGrafici[g]);
    libro.interruzioni[n] = 0;
    libro.riga = static_cast<lxw_row_t>(dopo);
}

// "&" starts a code in a page header: the name's own are doubled. A name too
// long for the header is cut there, never inside a character.
void ComponiIntestazionePagina(const char* nome) {
    std::size_t occupati = 0;
    libro.intestazionePagina[occupati++] = '&';
    libro.intestazionePagina[occupati++] = 'C';
    const char* p = nome;
    while (*p) {
        std::size_t lunghezza = 1;
        while ((static_cast<unsigned char>(p[lunghezza]) & 0xC0) == 0x80) ++lunghezza;
        std::size_t serve = *p == '&' ? 2 : lunghezza;
        if (occupati + serve > LUNG_INTESTAZIONE_PAGINA) break;
        if (*p == '&') libro.intestazionePagina[occupati++] = '&';
        std::memcpy(libro.intestazionePagina + occupati, p, lunghezza);
        occupati += lunghezza;
        p += lunghezza;
    }
    libro.intestazionePagina[occupati] = '\0';
}

void PreparaNomeTorneo(const DestinazioneScrittura& destinazione) {
    char spazio[sizeof libro.nomeTorneoUtf8];
    const char* nome = NomeDelTorneo(destinazione, spazio, sizeof spazio);
    std::size_t lunghezza = std::strlen(InUtf8(nome));
    const char* utf8 = InUtf8(nome);
    if (lunghezza >= sizeof libro.nomeTorneoUtf8) {
        // Cut where a character begins, never inside one.
        lunghezza = sizeof libro.nomeTorneoUtf8 - 1;
        while (lunghezza > 0 && (static_cast<unsigned char>(utf8[lunghezza]) & 0xC0) == 0x80)
            --lunghezza;
    }
    std::memcpy(libro.nomeTorneoUtf8, utf8, lunghezza);
    libro.nomeTorneoUtf8[lunghezza] = '\0';
    ComponiIntestazionePagina(libro.nomeTorneoUtf8);
}

const char* CartellaTemporanea() {
#ifdef _WIN32
    const char* nomi[] = {"TEMP", "TMP"};
#else
    const char* nomi[] = {"TMPDIR"};
#endif
    for (const char* nome : nomi)
        if (const char* valore = std::getenv(nome); valore && *valore) return valore;
#ifdef _WIN32
    return ".";
#else
    return "/tmp";
#endif
}

// A workbook for a stream (standard output, a pipe, a device) is made in the
// temporary folder and copied to it once whole.
int ApriTemporaneo() {
    if (!CreaFileTemporaneo(&libro.temporaneo, CartellaTemporanea())) return 0;
    ChiudiFlussoUscita(&libro.temporaneo);
    libro.suUscita = 1;
    return 1;
}

int CopiaSuFlusso() {
    std::FILE* file = ApriFile(libro.temporaneo.nome, "rb");
    if (!file) return 0;
    if (!libro.flussoFinale) UscitaBinaria();
    char blocco[1 << 16];
    std::size_t letti;
    int riuscita = 1;
    while ((letti = std::fread(blocco, 1, sizeof blocco, file)) > 0) {
        if (!libro.flussoFinale)
            ScriviBlocco(USCITA, blocco, letti);
        else if (std::fwrite(blocco, 1, letti, libro.flussoFinale) != letti)
            riuscita = 0;
    }
    if (std::ferror(file)) riuscita = 0;
    std::fclose(file);
    return riuscita;
}

void ErroreScrittura() {
    if (!libro.flussoFinale) RiferisciTesto(MESSAGGIO_ERRORE, ORIGINE_USCITA, ERRORE_SCRITTURA_RISULTATI);
}

// Where the workbook is made: a file put in place once complete, or the
// temporary folder for a stream.
const char* NomeDiLavoro(FileUscita* file) {
    libro.flussoFinale = nullptr;
    if (file && file->temporaneo) {
        if (!ChiudiFlussoUscita(file)) return nullptr;
        libro.cartellaLavoro = file->cartella;
        return file->nome;
    }
    if (file) {
        libro.flussoFinale = file->file;
    } else if (UscitaSuTerminale()) {
        RifiutaXlsxSuTerminale();
        return nullptr;
    }
    if (!ApriTemporaneo()) {
        if (file) file->errore = libro.temporaneo.errore;
        ErroreScrittura();
        return nullptr;
    }
    libro.cartellaLavoro = libro.temporaneo.cartella;
    return libro.temporaneo.nome;
}

int Apri(const DestinazioneScrittura& destinazione, FileUscita* file) {
    libro.foglio = nullptr;
    libro.fallito = 0;
    libro.suUscita = 0;
    libro.grafici = destinazione.grafici;
    IniziaRaccolta(&libro.raccolta);
    IniziaSpazioXlsx();
    libro.fileLavoro = file;
    const char* nome = NomeDiLavoro(file);
    if (!nome) return 0;
    lxw_workbook_options opzioni{};
    opzioni.constant_memory = LXW_TRUE;
    // The library's temporary files beside the workbook: on the disk that
    // will hold it, and counted there.
    opzioni.tmpdir = const_cast<char*>(libro.cartellaLavoro);
    // The library opens the file by its own fopen, narrow on Windows.
    const char* nomeLibreria = NomePerLibreriaC(nome);
    ZittisciErrori();
    libro.cartella = nomeLibreria ? workbook_new_opt(nomeLibreria, &opzioni) : nullptr;
    RidaiErrori();
    if (!libro.cartella) {
        if (libro.suUscita) ScartaFileUscita(&libro.temporaneo);
        ErroreScrittura();
        return 0;
    }
    PreparaNomeTorneo(destinazione);
    lxw_doc_properties proprieta{};
    char titoloUtf8[sizeof spazioTesto];
    if (destinazione.titolo) {
        std::strcpy(titoloUtf8, InUtf8(destinazione.titolo));
        proprieta.title = titoloUtf8;
        if (std::strlen(titoloUtf8) >= sizeof libro.nomeTorneoUtf8)
            RiferisciTesto(MESSAGGIO_AVVISO, ORIGINE_USCITA, TITOLO_TAGLIATO);
    }
    proprieta.comments = const_cast<char*>("Tabulon");
    proprieta.created = DATA_CREAZIONE;
    workbook_set_properties(libro.cartella, &proprieta);
    CreaFormati();
    return 1;
}

int Chiudi() {
    if (libro.foglio) ImpostaFoglio();
    if (!libro.cartella) return 0;
    // A workbook must hold a sheet.
    if (!libro.foglio) AggiungiFoglio("Tabulon");
    ZittisciErrori();
    lxw_error esito = workbook_close(libro.cartella);
    RidaiErrori();
    int riuscita = esito == LXW_NO_ERROR && !libro.fallito && TemporaneiXlsxScritti();
    if (!riuscita) {
        int motivo = MotivoTemporaneiXlsx(libro.cartellaLavoro);
        if (motivo == ENOSPC || !TemporaneiXlsxScritti()) SegnalaSpazioXlsx(libro.cartellaLavoro);
        if (libro.fileLavoro && !libro.fileLavoro->errore) libro.fileLavoro->errore = motivo;
    }
    libro.cartella = nullptr;
    libro.foglio = nullptr;
    if (!libro.suUscita) return riuscita;
    if (riuscita) riuscita = CopiaSuFlusso();
    ScartaFileUscita(&libro.temporaneo);
    libro.suUscita = 0;
    if (!riuscita) ErroreScrittura();
    return riuscita;
}

const Scrittore SCRITTORE_XLSX_PRESENTE = {Apri, Inizia, Riga, Finisci, Chiudi, 1, nullptr, nullptr, Linee};
}  // namespace

const Scrittore* const SCRITTORE_XLSX = &SCRITTORE_XLSX_PRESENTE;

// The library's zip writer keeps some 70 KB on the stack when the workbook is
// closed, the moment memory is most likely to have run out, and a stack that
// cannot grow then ends the run by a signal: it grows to that size before the
// results are read, while there is room, and stays so.
__attribute__((noinline)) void PreparaPilaCartella() {
    constexpr std::size_t PILA_CHIUSURA = 160 * 1024;
    volatile char pila[PILA_CHIUSURA];
    for (std::size_t i = 0; i < sizeof pila; i += 1024) pila[i] = 0;
}

#endif
