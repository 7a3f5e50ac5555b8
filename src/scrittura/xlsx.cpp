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

lxw_workbook* cartella = nullptr;
lxw_worksheet* foglio = nullptr;
lxw_row_t riga = 0;  // the next row of the sheet
int fallito = 0;  // a cell could not be written
FileUscita temporaneo;  // the workbook on its way to a stream
int suUscita = 0;       // made in temporary space, then copied
std::FILE* flussoFinale = nullptr;  // the stream it is copied to; null: standard output
const char* cartellaLavoro = nullptr;  // where the library keeps its temporary files
FileUscita* fileLavoro = nullptr;      // the output file, for the reason of a failure

// Formats: bold header, title, and one per number of decimals for
// percentages and for numbers in exponent form; other numbers take the
// general format, which shows a value's own digits.
lxw_format* grassetto = nullptr;
lxw_format* intestazioneNumero = nullptr;  // over a column of numbers: to the right
lxw_format* testoRientrato = nullptr;      // a text a little off the number before it
lxw_format* titolo = nullptr;
lxw_format* nomeTorneo = nullptr;  // the first row of every sheet
lxw_format* percentuali[MAX_CIFRE + 1];
lxw_format* esponenziali[MAX_CIFRE + 1];
lxw_format* traParentesi[MAX_CIFRE + 1];

// What the sheet in hand holds, for its settings once it is complete.
lxw_row_t rigaIntestazione = 0;
lxw_row_t ultimaRigaDati = 0;
int conIntestazione = 0;
int conDati = 0;
int filtroInAttesa = 0;
int colonne = 0;
double larghezze[MAX_COLONNE_LARGHEZZA];
// Where the charts begin, each on a page of its own; 0 ends the list.
constexpr int MAX_INTERRUZIONI = 4;
lxw_row_t interruzioni[MAX_INTERRUZIONI + 1];

// The charts under the statistics and team tables, and what the sheet in
// hand prints once they are in (unset: everything the sheet holds).
int grafici = 0;
RaccoltaGrafici raccolta;
int conAreaStampa = 0;
AreaStampa areaStampa;

// The tournament's name in UTF-8, and the page header that shows it.
constexpr std::size_t LUNG_INTESTAZIONE_PAGINA = 255;  // the most the spreadsheets take
char nomeTorneoUtf8[1 << 12];
constexpr const char* TITOLO_TAGLIATO =
    "** ATTENZIONE ** il titolo e' piu' lungo di 4096 byte: nel foglio di calcolo ne resta "
    "solo l'inizio.\n";
char intestazionePagina[LUNG_INTESTAZIONE_PAGINA + 1];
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
    lxw_format* formato = workbook_add_format(cartella);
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
    grassetto = workbook_add_format(cartella);
    format_set_bold(grassetto);
    format_set_bottom(grassetto, LXW_BORDER_THIN);
    format_set_indent(grassetto, 1);
    intestazioneNumero = workbook_add_format(cartella);
    format_set_bold(intestazioneNumero);
    format_set_bottom(intestazioneNumero, LXW_BORDER_THIN);
    format_set_align(intestazioneNumero, LXW_ALIGN_RIGHT);
    testoRientrato = workbook_add_format(cartella);
    format_set_indent(testoRientrato, 1);
    titolo = workbook_add_format(cartella);
    format_set_bold(titolo);
    format_set_font_size(titolo, 14);
    nomeTorneo = workbook_add_format(cartella);
    format_set_bold(nomeTorneo);
    format_set_font_size(nomeTorneo, 16);
    char codice[2 * MAX_CIFRE + 8];
    for (int cifre = 0; cifre <= MAX_CIFRE; ++cifre) {
        CodiceDecimali(codice, cifre, "%");
        percentuali[cifre] = FormatoNumerico(codice);
        CodiceDecimali(codice, cifre, "E+00");
        esponenziali[cifre] = FormatoNumerico(codice);
        codice[0] = '(';
        CodiceDecimali(codice + 1, cifre, ")");
        traParentesi[cifre] = FormatoNumerico(codice);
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
    return esponente ? esponenziali[decimaliTesto] : nullptr;
}

void Allarga(int colonna, double caratteri) {
    if (colonna >= MAX_COLONNE_LARGHEZZA) return;
    if (colonna >= colonne) colonne = colonna + 1;
    if (caratteri > larghezze[colonna]) larghezze[colonna] = caratteri;
}

void Esito(lxw_error errore) {
    if (errore != LXW_NO_ERROR) fallito = 1;
}

void ScriviTestoCella(lxw_col_t colonna, const char* testo, lxw_format* formato, int misura) {
    if (!*testo) return;
    const char* utf8 = InUtf8(testo);
    Esito(worksheet_write_string(foglio, riga, colonna, utf8, formato));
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
    lxw_format* formato = esponente ? esponenziali[cifre] : nullptr;
    if (cella.tipo == CELLA_PERCENTUALE) {
        valore /= 100;
        formato = percentuali[cifre];
        ++lunghezza;
    }
    if (cella.tipo == CELLA_TRA_PARENTESI) {
        formato = traParentesi[cifre];
        lunghezza += 2;
    }
    Esito(worksheet_write_number(foglio, riga, colonna, valore, formato));
    ContaNumeroXlsx();
    Allarga(colonna, lunghezza);
}

// The header row waits for the row after it, which tells the columns of
// numbers, whose headers stand to the right as the numbers do. Its row is
// kept, and nothing else is written in between.
IntestazioneTrattenuta intestazione;
int intestazioneInAttesa = 0;
lxw_row_t rigaInAttesa = 0;

void TrattieniRigaIntestazione(const Cella* celle, int quante) {
    TrattieniIntestazione(&intestazione, celle, quante);
    intestazioneInAttesa = 1;
    rigaInAttesa = riga;
}

void ScriviIntestazione(const Cella* dopo, int quante) {
    if (!intestazioneInAttesa) return;
    intestazioneInAttesa = 0;
    lxw_row_t rigaSeguente = riga;
    riga = rigaInAttesa;
    for (int c = 0; c < intestazione.colonne; ++c)
        ScriviTestoCella(static_cast<lxw_col_t>(c), TestoIntestazione(intestazione, c),
                         SopraNumeri(dopo, quante, c) ? intestazioneNumero : grassetto, 1);
    riga = rigaSeguente;
}

// A sheet name as the spreadsheets allow it: none of []:*?/\, no apostrophe
// at either end, 31 characters at most, never empty.
void NomeFoglio(const char* nome, char* foglio, std::size_t capacita, const char* coda) {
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
        foglio[occupati++] = std::strchr("[]:*?/\\", c) && c ? '_' : static_cast<char>(c);
    }
    if (occupati > 0 && foglio[0] == '\'') foglio[0] = '_';
    if (occupati > 0 && foglio[occupati - 1] == '\'') foglio[occupati - 1] = '_';
    if (occupati == 0) {
        std::strcpy(foglio, "Tabella");
        occupati = std::strlen(foglio);
    }
    std::strcpy(foglio + occupati, coda);
}

void AggiungiFoglio(const char* nome) {
    char scelto[4 * LUNG_NOME_FOGLIO + 16];
    char coda[16] = "";
    NomeFoglio(nome, scelto, sizeof scelto, coda);
    lxw_error esito;
    for (int n = 2; (esito = workbook_validate_sheet_name(cartella, scelto)) != LXW_NO_ERROR; ++n) {
        // A name the library refuses for another reason gives way to a plain one.
        if (esito != LXW_ERROR_SHEETNAME_ALREADY_USED) nome = "Tabella";
        char numero[NUMERI_BUFFER];
        FormattaIntero(numero, n);
        std::strcpy(coda, " (");
        std::strcat(coda, numero);
        std::strcat(coda, ")");
        NomeFoglio(nome, scelto, sizeof scelto, coda);
    }
    foglio = workbook_add_worksheet(cartella, scelto);
    if (!foglio) fallito = 1;
    riga = 0;
    if (foglio && nomeTorneoUtf8[0])
        Esito(worksheet_write_string(foglio, riga, 0, nomeTorneoUtf8, nomeTorneo));
    riga = 1;
    conAreaStampa = 0;
    conIntestazione = 0;
    conDati = 0;
    filtroInAttesa = 0;
    intestazioneInAttesa = 0;
    colonne = 0;
    for (double& larghezza : larghezze) larghezza = 0;
    interruzioni[0] = 0;
}

// The filter over the header and the data rows. The library takes it only
// while the last row it covers is still the row in hand, so it is set as soon
// as something other than a data row comes.
void ImpostaFiltro() {
    if (!filtroInAttesa || !foglio) return;
    filtroInAttesa = 0;
    if (colonne == 0) return;
    Esito(worksheet_autofilter(foglio, rigaIntestazione, 0,
                               conDati ? ultimaRigaDati : rigaIntestazione,
                               static_cast<lxw_col_t>(colonne - 1)));
}

// A column's width in characters, as the sheet is given it.
double LarghezzaColonna(int colonna) {
    double larghezza = larghezze[colonna] + 2;
    return larghezza > LARGHEZZA_MASSIMA ? LARGHEZZA_MASSIMA : larghezza;
}

double LarghezzaInCaratteri() {
    double caratteri = 0;
    for (int c = 0; c < colonne; ++c) caratteri += LarghezzaColonna(c);
    return caratteri;
}

// The table's columns side by side, in pixels as the spreadsheets draw a
// width of characters of the default font (seven pixels each, and five).
double LarghezzaInPixel() {
    double pixel = 0;
    for (int c = 0; c < colonne; ++c) pixel += std::floor(LarghezzaColonna(c) * 7 + 5);
    return pixel;
}

// The page: upright when the table fits it at 9 point or more, landscape
// otherwise, fitted to the page width; a table too wide even for that prints
// at the scale of 9 point, its further columns on further pages, with its
// first two columns (position and name, as a rule) repeated on each.
void ImpostaPagina() {
    double caratteri = LarghezzaInCaratteri();
    worksheet_set_paper(foglio, 9);  // A4
    if (caratteri > CARATTERI_VERTICALE) worksheet_set_landscape(foglio);
    worksheet_set_margins(foglio, MARGINE_LATERALE, MARGINE_LATERALE, 0.75, 0.75);
    if (caratteri <= CARATTERI_ORIZZONTALE) {
        worksheet_fit_to_pages(foglio, 1, 0);
        return;
    }
    worksheet_set_print_scale(foglio, SCALA_MINIMA);
    worksheet_repeat_columns(foglio, 0, colonne > 1 ? 1 : 0);
}

void ImpostaFoglio() {
    if (!foglio) return;
    ScriviIntestazione(nullptr, 0);
    for (int c = 0; c < colonne; ++c)
        worksheet_set_column(foglio, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                             LarghezzaColonna(c), nullptr);
    ImpostaPagina();
    worksheet_set_header(foglio, intestazionePagina);
    worksheet_set_footer(foglio, PIEDE_PAGINA);
    if (interruzioni[0]) worksheet_set_h_pagebreaks(foglio, interruzioni);
    if (conAreaStampa)
        worksheet_print_area(foglio, 0, 0, static_cast<lxw_row_t>(areaStampa.ultimaRiga),
                             static_cast<lxw_col_t>(areaStampa.ultimaColonna));
    ImpostaFiltro();
    if (!conIntestazione) return;
    worksheet_freeze_panes(foglio, rigaIntestazione + 1, 0);
    worksheet_repeat_rows(foglio, rigaIntestazione, rigaIntestazione);
}

void ScriviRigaCelle(TipoRiga tipo, const Cella* celle, int quante) {
    for (int c = 0; c < quante; ++c) {
        lxw_col_t colonna = static_cast<lxw_col_t>(c);
        if (celle[c].tipo == CELLA_TESTO)
            ScriviTestoCella(colonna, celle[c].testo,
                             tipo == RIGA_TOTALE ? grassetto : testoRientrato, 1);
        else
            ScriviNumeroCella(colonna, celle[c]);
    }
}


void Riga(TipoRiga tipo, const Cella* celle, int quante) {
    if (grafici) RaccogliRiga(&raccolta, ContenutoTabella(), tipo, celle, quante);
    if (!foglio) AggiungiFoglio("Tabulon");
    if (riga >= LXW_ROW_MAX) {
        fallito = 1;
        return;
    }
    ScriviIntestazione(tipo == RIGA_DATI || tipo == RIGA_TOTALE ? celle : nullptr, quante);
    if (tipo != RIGA_DATI) ImpostaFiltro();
    ContaRigaXlsx();
    switch (tipo) {
    case RIGA_VUOTA: break;
    case RIGA_TITOLO:
        for (int c = 0; c < quante; ++c)
            if (celle[c].tipo == CELLA_TESTO) ScriviTestoCella(0, celle[c].testo, titolo, 0);
        break;
    case RIGA_DESCRIZIONE:
    case RIGA_MESSAGGIO:
    case RIGA_CREDITI:
        for (int c = 0; c < quante; ++c)
            if (celle[c].tipo == CELLA_TESTO)
                ScriviTestoCella(static_cast<lxw_col_t>(c), celle[c].testo, nullptr, 0);
        break;
    case RIGA_INTESTAZIONE:
        if (!conIntestazione) {
            conIntestazione = 1;
            filtroInAttesa = 1;
            rigaIntestazione = riga;
        }
        TrattieniRigaIntestazione(celle, quante);
        break;
    case RIGA_DATI:
        conDati = 1;
        ultimaRigaDati = riga;
        ScriviRigaCelle(tipo, celle, quante);
        break;
    case RIGA_TOTALE: ScriviRigaCelle(tipo, celle, quante); break;
    }
    ++riga;
}

void Inizia(const char* nome) {
    if (foglio) ImpostaFoglio();
    AggiungiFoglio(nome);
    IniziaRaccolta(&raccolta);
}

// A line chart waiting for the end of its table.
GraficoLinee lineeInAttesa;
int conLinee = 0;

void Linee(const GraficoLinee& grafico) {
    lineeInAttesa = grafico;
    conLinee = 1;
}

// The sheet stays the one in hand: the lines after the last table (the
// credits) go under it.
void Finisci() {
    ScriviIntestazione(nullptr, 0);
    ImpostaFiltro();
    const int linee = conLinee;
    conLinee = 0;
    if (!grafici || !foglio || !conIntestazione) return;
    Grafico disegni[MAX_GRAFICI_PER_TABELLA];
    int quanti = ConcludiRaccolta(&raccolta, disegni);
    TabellaNelFoglio tabella{cartella, foglio, foglio->name, static_cast<int>(rigaIntestazione),
                             static_cast<int>(rigaIntestazione) + 1, colonne,
                             LarghezzaInPixel(), grassetto, FormatoDelValore};
    AreaStampa area{static_cast<int>(riga) - 1, colonne > 0 ? colonne - 1 : 0, {}, 0};
    int dopo = InserisciGraficiXlsx(tabella, static_cast<int>(riga), &raccolta, disegni, quanti,
                                    &area);
    if (dopo >= 0 && linee) dopo = InserisciLineeXlsx(tabella, dopo, lineeInAttesa, &area);
    if (dopo < 0) {
        fallito = 1;
        return;
    }
    conAreaStampa = 1;
    areaStampa = area;
    int n = 0;
    for (int g = 0; g < area.grafici && n < MAX_INTERRUZIONI; ++g)
        if (area.righeGrafici[g] > 0) interruzioni[n++] = static_cast<lxw_row_t>(area.righeGrafici[g]);
    interruzioni[n] = 0;
    riga = static_cast<lxw_row_t>(dopo);
}

// "&" starts a code in a page header: the name's own are doubled. A name too
// long for the header is cut there, never inside a character.
void ComponiIntestazionePagina(const char* nome) {
    std::size_t occupati = 0;
    intestazionePagina[occupati++] = '&';
    intestazionePagina[occupati++] = 'C';
    const char* p = nome;
    while (*p) {
        std::size_t lunghezza = 1;
        while ((static_cast<unsigned char>(p[lunghezza]) & 0xC0) == 0x80) ++lunghezza;
        std::size_t serve = *p == '&' ? 2 : lunghezza;
        if (occupati + serve > LUNG_INTESTAZIONE_PAGINA) break;
        if (*p == '&') intestazionePagina[occupati++] = '&';
        std::memcpy(intestazionePagina + occupati, p, lunghezza);
        occupati += lunghezza;
        p += lunghezza;
    }
    intestazionePagina[occupati] = '\0';
}

void PreparaNomeTorneo(const DestinazioneScrittura& destinazione) {
    char spazio[sizeof nomeTorneoUtf8];
    const char* nome = NomeDelTorneo(destinazione, spazio, sizeof spazio);
    std::size_t lunghezza = std::strlen(InUtf8(nome));
    const char* utf8 = InUtf8(nome);
    if (lunghezza >= sizeof nomeTorneoUtf8) {
        // Cut where a character begins, never inside one.
        lunghezza = sizeof nomeTorneoUtf8 - 1;
        while (lunghezza > 0 && (static_cast<unsigned char>(utf8[lunghezza]) & 0xC0) == 0x80)
            --lunghezza;
    }
    std::memcpy(nomeTorneoUtf8, utf8, lunghezza);
    nomeTorneoUtf8[lunghezza] = '\0';
    ComponiIntestazionePagina(nomeTorneoUtf8);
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
    if (!CreaFileTemporaneo(&temporaneo, CartellaTemporanea())) return 0;
    ChiudiFlussoUscita(&temporaneo);
    suUscita = 1;
    return 1;
}

int CopiaSuFlusso() {
    std::FILE* file = ApriFile(temporaneo.nome, "rb");
    if (!file) return 0;
    if (!flussoFinale) UscitaBinaria();
    char blocco[1 << 16];
    std::size_t letti;
    int riuscita = 1;
    while ((letti = std::fread(blocco, 1, sizeof blocco, file)) > 0) {
        if (!flussoFinale)
            ScriviBlocco(USCITA, blocco, letti);
        else if (std::fwrite(blocco, 1, letti, flussoFinale) != letti)
            riuscita = 0;
    }
    if (std::ferror(file)) riuscita = 0;
    std::fclose(file);
    return riuscita;
}

void ErroreScrittura() {
    if (!flussoFinale) Scrivi(ERRORI, "Errore nella scrittura dei risultati.\n");
}

// Where the workbook is made: a file put in place once complete, or the
// temporary folder for a stream.
const char* NomeDiLavoro(FileUscita* file) {
    flussoFinale = nullptr;
    if (file && file->temporaneo) {
        if (!ChiudiFlussoUscita(file)) return nullptr;
        cartellaLavoro = file->cartella;
        return file->nome;
    }
    if (file) {
        flussoFinale = file->file;
    } else if (UscitaSuTerminale()) {
        Scrivi(ERRORI, XLSX_SU_TERMINALE);
        return nullptr;
    }
    if (!ApriTemporaneo()) {
        if (file) file->errore = temporaneo.errore;
        ErroreScrittura();
        return nullptr;
    }
    cartellaLavoro = temporaneo.cartella;
    return temporaneo.nome;
}

int Apri(const DestinazioneScrittura& destinazione, FileUscita* file) {
    foglio = nullptr;
    fallito = 0;
    suUscita = 0;
    grafici = destinazione.grafici;
    IniziaRaccolta(&raccolta);
    IniziaSpazioXlsx();
    fileLavoro = file;
    const char* nome = NomeDiLavoro(file);
    if (!nome) return 0;
    lxw_workbook_options opzioni{};
    opzioni.constant_memory = LXW_TRUE;
    // The library's temporary files beside the workbook: on the disk that
    // will hold it, and counted there.
    opzioni.tmpdir = const_cast<char*>(cartellaLavoro);
    // The library opens the file by its own fopen, narrow on Windows.
    const char* nomeLibreria = NomePerLibreriaC(nome);
    ZittisciErrori();
    cartella = nomeLibreria ? workbook_new_opt(nomeLibreria, &opzioni) : nullptr;
    RidaiErrori();
    if (!cartella) {
        if (suUscita) ScartaFileUscita(&temporaneo);
        ErroreScrittura();
        return 0;
    }
    PreparaNomeTorneo(destinazione);
    lxw_doc_properties proprieta{};
    char titoloUtf8[sizeof spazioTesto];
    if (destinazione.titolo) {
        std::strcpy(titoloUtf8, InUtf8(destinazione.titolo));
        proprieta.title = titoloUtf8;
        if (std::strlen(titoloUtf8) >= sizeof nomeTorneoUtf8) Scrivi(ERRORI, TITOLO_TAGLIATO);
    }
    proprieta.comments = const_cast<char*>("Tabulon");
    proprieta.created = DATA_CREAZIONE;
    workbook_set_properties(cartella, &proprieta);
    CreaFormati();
    return 1;
}

int Chiudi() {
    if (foglio) ImpostaFoglio();
    if (!cartella) return 0;
    // A workbook must hold a sheet.
    if (!foglio) AggiungiFoglio("Tabulon");
    ZittisciErrori();
    lxw_error esito = workbook_close(cartella);
    RidaiErrori();
    int riuscita = esito == LXW_NO_ERROR && !fallito && TemporaneiXlsxScritti();
    if (!riuscita) {
        int motivo = MotivoTemporaneiXlsx(cartellaLavoro);
        if (motivo == ENOSPC || !TemporaneiXlsxScritti()) SegnalaSpazioXlsx(cartellaLavoro);
        if (fileLavoro && !fileLavoro->errore) fileLavoro->errore = motivo;
    }
    cartella = nullptr;
    foglio = nullptr;
    if (!suUscita) return riuscita;
    if (riuscita) riuscita = CopiaSuFlusso();
    ScartaFileUscita(&temporaneo);
    suUscita = 0;
    if (!riuscita) ErroreScrittura();
    return riuscita;
}

const Scrittore SCRITTORE_XLSX_PRESENTE = {Apri, Inizia, Riga, Finisci, Chiudi, 1, nullptr, nullptr, Linee};
}  // namespace

const Scrittore* const SCRITTORE_XLSX = &SCRITTORE_XLSX_PRESENTE;

#endif
