// The workbook writer: one worksheet per table, its lines as rows in the
// order of the tab-separated output (title and descriptions above, the
// header row bold, frozen and filtered), numbers as numeric cells whose
// format shows the digits the tab-separated output shows, shares as
// percentages, columns as wide as their contents, each sheet set to print
// on A4 fitted to the page width with the header on every page.
//
// The library keeps one row at a time in memory (its constant-memory mode),
// so rows are written strictly in order. It never formats a number through
// the locale of the process: the program leaves LC_NUMERIC alone.
#ifdef TABULON_XLSX

#include <xlsxwriter.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "piattaforma/file_uscita.h"
#include "piattaforma/percorsi.h"
#include "piattaforma/uscita.h"
#include "scrittura/numeri_cella.h"
#include "scrittura/scrittori.h"
#include "scrittura/utf8.h"
#include "scrittura/xlsx_grafici.h"

namespace {
// The creation time recorded in the workbook, fixed so that the same
// results give the same bytes wherever and whenever they are written:
// 2000-01-01 00:00 UTC.
constexpr time_t DATA_CREAZIONE = 946684800;

constexpr int MAX_CIFRE = 17;
constexpr int MAX_COLONNE_LARGHEZZA = 64;
constexpr double LARGHEZZA_MASSIMA = 60;
constexpr int LUNG_NOME_FOGLIO = 31;
// Columns beyond these print on a landscape page.
constexpr int COLONNE_VERTICALE = 8;

lxw_workbook* cartella = nullptr;
lxw_worksheet* foglio = nullptr;
lxw_row_t riga = 0;  // the next row of the sheet
int fallito = 0;  // a cell could not be written
FileUscita temporaneo;  // the workbook on its way to standard output
int suUscita = 0;

// Formats: bold header, title, and one per number of decimals for numbers
// and percentages, plain and in exponent form.
lxw_format* grassetto = nullptr;
lxw_format* intestazioneNumero = nullptr;  // over a column of numbers: to the right
lxw_format* testoRientrato = nullptr;      // a text a little off the number before it
lxw_format* titolo = nullptr;
lxw_format* decimali[MAX_CIFRE + 1];
lxw_format* percentuali[MAX_CIFRE + 1];
lxw_format* esponenziali[MAX_CIFRE + 1];

// What the sheet in hand holds, for its settings once it is complete.
lxw_row_t rigaIntestazione = 0;
lxw_row_t ultimaRigaDati = 0;
int conIntestazione = 0;
int conDati = 0;
int filtroInAttesa = 0;
int colonne = 0;
double larghezze[MAX_COLONNE_LARGHEZZA];

// The charts beside the statistics and team tables.
int grafici = 0;
RaccoltaGrafici raccolta;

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
    ConvertiInUtf8(testo, Accumula, &t);
    // A text cut at the end of the room must not end inside a character.
    while (t.occupati > 0 && (static_cast<unsigned char>(t.dati[t.occupati - 1]) & 0xC0) == 0x80 &&
           t.occupati + 1 == t.capacita)
        --t.occupati;
    t.dati[t.occupati] = '\0';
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
    char codice[2 * MAX_CIFRE + 8];
    for (int cifre = 0; cifre <= MAX_CIFRE; ++cifre) {
        CodiceDecimali(codice, cifre, "");
        decimali[cifre] = FormatoNumerico(codice);
        CodiceDecimali(codice, cifre, "%");
        percentuali[cifre] = FormatoNumerico(codice);
        CodiceDecimali(codice, cifre, "E+00");
        esponenziali[cifre] = FormatoNumerico(codice);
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
    return esponente ? esponenziali[decimaliTesto] : decimali[decimaliTesto];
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
    lxw_format* formato = esponente ? esponenziali[cifre] : decimali[cifre];
    if (cella.tipo == CELLA_PERCENTUALE) {
        valore /= 100;
        formato = percentuali[cifre];
        ++lunghezza;
    }
    Esito(worksheet_write_number(foglio, riga, colonna, valore, formato));
    Allarga(colonna, lunghezza);
}

// The header row waits for the row after it, which tells the columns of
// numbers, whose headers stand to the right as the numbers do. Its row is
// kept, and nothing else is written in between.
constexpr int MAX_INTESTAZIONI = 64;
char testiIntestazione[1 << 12];
std::size_t inizioIntestazione[MAX_INTESTAZIONI];
int colonneIntestazione = 0;
int intestazioneInAttesa = 0;
lxw_row_t rigaInAttesa = 0;

void TrattieniIntestazione(const Cella* celle, int quante) {
    std::size_t occupati = 0;
    colonneIntestazione = 0;
    for (int c = 0; c < quante && c < MAX_INTESTAZIONI; ++c) {
        std::size_t lunghezza = std::strlen(celle[c].testo);
        if (occupati + lunghezza + 1 > sizeof testiIntestazione) break;
        std::memcpy(testiIntestazione + occupati, celle[c].testo, lunghezza + 1);
        inizioIntestazione[colonneIntestazione++] = occupati;
        occupati += lunghezza + 1;
    }
    intestazioneInAttesa = 1;
    rigaInAttesa = riga;
}

void ScriviIntestazione(const Cella* dopo, int quante) {
    if (!intestazioneInAttesa) return;
    intestazioneInAttesa = 0;
    lxw_row_t rigaSeguente = riga;
    riga = rigaInAttesa;
    for (int c = 0; c < colonneIntestazione; ++c) {
        int numeri = dopo && c < quante && dopo[c].tipo != CELLA_TESTO;
        ScriviTestoCella(static_cast<lxw_col_t>(c), testiIntestazione + inizioIntestazione[c],
                         numeri ? intestazioneNumero : grassetto, 1);
    }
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
    conIntestazione = 0;
    conDati = 0;
    filtroInAttesa = 0;
    intestazioneInAttesa = 0;
    colonne = 0;
    for (double& larghezza : larghezze) larghezza = 0;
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

void ImpostaFoglio() {
    if (!foglio) return;
    ScriviIntestazione(nullptr, 0);
    for (int c = 0; c < colonne; ++c) {
        double larghezza = larghezze[c] + 2;
        if (larghezza > LARGHEZZA_MASSIMA) larghezza = LARGHEZZA_MASSIMA;
        worksheet_set_column(foglio, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                             larghezza, nullptr);
    }
    worksheet_set_paper(foglio, 9);  // A4
    worksheet_fit_to_pages(foglio, 1, 0);
    if (colonne > COLONNE_VERTICALE) worksheet_set_landscape(foglio);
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
        TrattieniIntestazione(celle, quante);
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

// The sheet stays the one in hand: the lines after the last table (the
// credits) go under it.
void Finisci() {
    ScriviIntestazione(nullptr, 0);
    ImpostaFiltro();
    if (!grafici || !foglio || !conIntestazione) return;
    Grafico disegni[MAX_GRAFICI_PER_TABELLA];
    int quanti = ConcludiRaccolta(&raccolta, disegni);
    TabellaNelFoglio tabella{cartella, foglio, foglio->name, static_cast<int>(rigaIntestazione),
                             static_cast<int>(rigaIntestazione) + 1, colonne, grassetto,
                             FormatoDelValore};
    int dopo = InserisciGraficiXlsx(tabella, static_cast<int>(riga), &raccolta, disegni, quanti);
    if (dopo < 0)
        fallito = 1;
    else
        riga = static_cast<lxw_row_t>(dopo);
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

// Without an output file the workbook is made in the temporary folder and
// copied to standard output once whole.
int ApriTemporaneo() {
    static char nome[4096 + 32];
    const char* cartellaTemp = CartellaTemporanea();
    if (std::strlen(cartellaTemp) > 4096) return 0;
    std::strcpy(nome, cartellaTemp);
    std::strcat(nome, "/classifiche.xlsx");
    if (!CreaFileUscita(&temporaneo, nome) || !temporaneo.temporaneo) {
        ScartaFileUscita(&temporaneo);
        return 0;
    }
    ChiudiFlussoUscita(&temporaneo);
    suUscita = 1;
    return 1;
}

int CopiaSuUscita() {
    std::FILE* file = ApriFile(temporaneo.nome, "rb");
    if (!file) return 0;
    UscitaBinaria();
    char blocco[1 << 16];
    std::size_t letti;
    while ((letti = std::fread(blocco, 1, sizeof blocco, file)) > 0)
        ScriviBlocco(USCITA, blocco, letti);
    int riuscita = !std::ferror(file);
    std::fclose(file);
    return riuscita;
}

void ErroreScrittura() { Scrivi(ERRORI, "Errore nella scrittura dei risultati.\n"); }

int Apri(const DestinazioneScrittura& destinazione, FileUscita* file) {
    foglio = nullptr;
    fallito = 0;
    suUscita = 0;
    grafici = destinazione.grafici;
    IniziaRaccolta(&raccolta);
    const char* nome = nullptr;
    if (file) {
        if (!ChiudiFlussoUscita(file)) return 0;
        nome = file->nome;
    } else {
        if (UscitaSuTerminale()) {
            Scrivi(ERRORI, XLSX_SU_TERMINALE);
            return 0;
        }
        if (!ApriTemporaneo()) {
            ErroreScrittura();
            return 0;
        }
        nome = temporaneo.nome;
    }
    lxw_workbook_options opzioni{};
    opzioni.constant_memory = LXW_TRUE;
    // The library opens the file by its own fopen, narrow on Windows.
    const char* nomeLibreria = NomePerLibreriaC(nome);
    cartella = nomeLibreria ? workbook_new_opt(nomeLibreria, &opzioni) : nullptr;
    if (!cartella) {
        if (suUscita) ScartaFileUscita(&temporaneo);
        if (!file) ErroreScrittura();
        return 0;
    }
    lxw_doc_properties proprieta{};
    char titoloUtf8[sizeof spazioTesto];
    if (destinazione.titolo) {
        std::strcpy(titoloUtf8, InUtf8(destinazione.titolo));
        proprieta.title = titoloUtf8;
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
    int riuscita = workbook_close(cartella) == LXW_NO_ERROR && !fallito;
    cartella = nullptr;
    foglio = nullptr;
    if (!suUscita) return riuscita;
    if (riuscita) riuscita = CopiaSuUscita();
    ScartaFileUscita(&temporaneo);
    suUscita = 0;
    if (!riuscita) ErroreScrittura();
    return riuscita;
}

const Scrittore SCRITTORE_XLSX_PRESENTE = {Apri, Inizia, Riga, Finisci, Chiudi, 1, nullptr, nullptr};
}  // namespace

const Scrittore* const SCRITTORE_XLSX = &SCRITTORE_XLSX_PRESENTE;

#endif
