// The template workbook: what an organiser types the results into, and what
// the workbook reader reads back. Its columns, notes and ranges are those of
// foglio/colonne.h, the reader's own.
#include "foglio/modello.h"

#include "piattaforma/messaggi.h"
#include "piattaforma/uscita.h"

#ifdef TABULON_XLSX

#include <xlsxwriter.h>

#include <string>

#include "foglio/colonne.h"
#include "piattaforma/file_uscita.h"
#include "piattaforma/percorsi.h"
#include "scrittura/utf8.h"
#include "torneo/torneo.h"

namespace {
// The same creation time as the tables' workbook: the same results give
// the same bytes.
constexpr time_t DATA_CREAZIONE = 946684800;
// Rows ready for typing (validation, the team list) beyond those filled.
constexpr lxw_row_t RIGHE_SQUADRE = 500;
// The margin is added to the first free row: with 40 players filled, the validated range ends 3000
// rows below the row after the fortieth.
constexpr lxw_row_t RIGHE_GIOCATORI = 3000;

// The state one ScriviModello run passes through the callbacks. The sheets and formats belong to
// `cartella` and are freed with it by workbook_close, so nothing here frees them singly.
struct Modello {
    lxw_workbook* cartella;
    lxw_worksheet* squadre;
    lxw_worksheet* giocatori;
    lxw_format* intestazione;
    lxw_format* nota;
    lxw_format* numero;  // centred: clear of the texts beside it
    // Next free row of each sheet, counted from 0 as the library does; once the records are
    // written, these also give the end of the validated ranges.
    lxw_row_t rigaSquadra;
    lxw_row_t rigaGiocatore;
    // Set by a failed call and not cleared again: the writing carries on, and Componi looks at it
    // once at the end.
    int fallito;
};

// Receives the converted text piece by piece, each with its length, so the pieces need no
// terminator; `contesto` is the string InUtf8 returns.
void Accumula(void* contesto, const char* pezzo, std::size_t lunghezza) {
    static_cast<std::string*>(contesto)->append(pezzo, lunghezza);
}

// A text of the results in UTF-8, no character XML forbids left in it.
std::string InUtf8(const char* testo) {
    std::string risultato;
    ConvertiInUtf8PerXml(testo, Accumula, &risultato);
    return risultato;
}

void Esito(Modello* m, lxw_error errore) {
    if (errore != LXW_NO_ERROR) m->fallito = 1;
}

// The temporary from InUtf8 lives until the whole call ends, so its c_str() holds long enough.
// With no format given, the library skips an empty text and leaves the cell unwritten.
void ScriviTesto(Modello* m, lxw_worksheet* foglio, lxw_row_t riga, int colonna, const char* testo) {
    Esito(m, worksheet_write_string(foglio, riga, static_cast<lxw_col_t>(colonna), InUtf8(testo).c_str(), nullptr));
}

void ScriviNumero(Modello* m, lxw_worksheet* foglio, lxw_row_t riga, int colonna, double valore) {
    Esito(m, worksheet_write_number(foglio, riga, static_cast<lxw_col_t>(colonna), valore, m->numero));
}

// A team's master, or its assistant: "---" stands for none, an empty cell.
void ScriviMaster(Modello* m, lxw_row_t riga, int colonna, const char* testo) {
    if (std::string(testo) != "---") ScriviTesto(m, m->squadre, riga, colonna, testo);
}

// Called by PerOgniRecord once per team; it takes the current row and moves the counter on, so
// rows follow the order of the calls.
void RigaSquadra(void* contesto, const Squadra* s) {
    Modello* m = static_cast<Modello*>(contesto);
    const lxw_row_t r = m->rigaSquadra++;
    ScriviTesto(m, m->squadre, r, SQ_NOME, s->nome);
    ScriviTesto(m, m->squadre, r, SQ_PROVENIENZA, s->provenienza);
    ScriviNumero(m, m->squadre, r, SQ_AVANZAMENTO, s->avanzamento);
    ScriviMaster(m, r, SQ_MASTER, s->master);
    ScriviMaster(m, r, SQ_AIUTOMASTER, s->aiutomaster);
}

// The team's name is repeated on the row as the link to the Squadre sheet, through the same
// conversion as there, so the two spellings agree. `g->squadra` is not null here: PerOgniRecord
// passes a player only when it equals the team just handed over.
void RigaGiocatore(void* contesto, const Giocatore* g) {
    Modello* m = static_cast<Modello*>(contesto);
    const lxw_row_t r = m->rigaGiocatore++;
    ScriviTesto(m, m->giocatori, r, GI_SQUADRA, g->squadra->nome);
    ScriviTesto(m, m->giocatori, r, GI_COGNOME, g->cognome);
    ScriviTesto(m, m->giocatori, r, GI_NOME, g->nome);
    ScriviNumero(m, m->giocatori, r, GI_INTERPRETAZIONE, g->interpretazione);
    ScriviNumero(m, m->giocatori, r, GI_QUALITA, g->qualita);
    ScriviNumero(m, m->giocatori, r, GI_COMPORTAMENTO, g->comportamento);
    ScriviTesto(m, m->giocatori, r, GI_CLASSE, g->classe);
    ScriviNumero(m, m->giocatori, r, GI_AVANZAMENTO, g->avanzamento);
}

// A number column takes only numbers in its range; the team column of the
// players, only a team of the Squadre sheet.
void Convalida(Modello* m, lxw_worksheet* foglio, int colonna, const ColonnaFoglio& c, lxw_row_t ultima) {
    lxw_data_validation v{};
    char titolo[] = "Valore non accettato";
    // Row 3 in the sheet's own numbering is the first below header and note, and column A must
    // stay the team name's column. The range runs far past the filled rows so that teams typed
    // later join the list.
    char formula[] = "=Squadre!$A$3:$A$1000000";
    if (c.genere == COLONNA_REALE || c.genere == COLONNA_INTERO) {
        v.validate = c.genere == COLONNA_REALE ? LXW_VALIDATION_TYPE_DECIMAL : LXW_VALIDATION_TYPE_INTEGER;
        v.criteria = LXW_VALIDATION_CRITERIA_BETWEEN;
        // Both ends are accepted, and the same pair of fields serves decimals and whole numbers.
        v.minimum_number = c.minimo;
        v.maximum_number = c.massimo;
        v.error_message = const_cast<char*>(c.avviso);
    } else if (foglio == m->giocatori && colonna == GI_SQUADRA) {
        v.validate = LXW_VALIDATION_TYPE_LIST_FORMULA;
        v.value_formula = formula;
        v.error_message = const_cast<char*>("La squadra va scelta fra quelle del foglio Squadre.");
    } else {
        // Other text columns take whatever is typed.
        return;
    }
    // Emptying a cell stays allowed; a wrong value is refused outright, not just warned about,
    // because of the STOP type below.
    v.ignore_blank = LXW_VALIDATION_ON;
    v.error_type = LXW_VALIDATION_ERROR_TYPE_STOP;
    v.error_title = titolo;
    Esito(m, worksheet_data_validation_range(foglio, RIGHE_INTESTAZIONE, static_cast<lxw_col_t>(colonna), ultima,
                                             static_cast<lxw_col_t>(colonna), &v));
}

// Adds a sheet with its header in row 0 and its notes in row 1. It needs the formats already made,
// since columns and headings take them here; on null the caller must not write to the sheet.
lxw_worksheet* NuovoFoglio(Modello* m, const DescrizioneFoglio& d) {
    lxw_worksheet* foglio = workbook_add_worksheet(m->cartella, d.nome);
    if (!foglio) {
        m->fallito = 1;
        return nullptr;
    }
    for (int c = 0; c < d.quante; ++c) {
        const lxw_col_t colonna = static_cast<lxw_col_t>(c);
        const int numerica = d.colonne[c].genere == COLONNA_REALE || d.colonne[c].genere == COLONNA_INTERO;
        // A number typed into an empty row takes the column's format.
        Esito(m, worksheet_set_column(foglio, colonna, colonna, d.colonne[c].larghezza,
                                      numerica ? m->numero : nullptr));
        Esito(m, worksheet_write_string(foglio, 0, colonna, d.colonne[c].intestazione, m->intestazione));
        Esito(m, worksheet_write_string(foglio, 1, colonna, d.colonne[c].nota, m->nota));
    }
    // The notes take two lines: a spreadsheet opening the file does not
    // work out a row's height from its wrapped texts.
    Esito(m, worksheet_set_row(foglio, 1, 30, nullptr));
    worksheet_freeze_panes(foglio, RIGHE_INTESTAZIONE, 0);
    worksheet_set_paper(foglio, 9);  // A4
    worksheet_set_landscape(foglio);
    // One page wide, and 0 for as many pages tall as the rows need.
    worksheet_fit_to_pages(foglio, 1, 0);
    // Both rows are inclusive and counted from 0, hence the minus one; the headings are printed
    // again on every page.
    Esito(m, worksheet_repeat_rows(foglio, 0, RIGHE_INTESTAZIONE - 1));
    return foglio;
}

void CreaFormati(Modello* m) {
    m->intestazione = workbook_add_format(m->cartella);
    format_set_bold(m->intestazione);
    format_set_bottom(m->intestazione, LXW_BORDER_THIN);
    m->nota = workbook_add_format(m->cartella);
    format_set_italic(m->nota);
    format_set_font_color(m->nota, 0x595959);
    format_set_text_wrap(m->nota);
    format_set_align(m->nota, LXW_ALIGN_VERTICAL_TOP);
    m->numero = workbook_add_format(m->cartella);
    format_set_align(m->numero, LXW_ALIGN_CENTER);
}

// The order matters: formats before the sheets that use them, records before the validation, whose
// last row depends on how many were written.
int Componi(Modello* m) {
    CreaFormati(m);
    m->squadre = NuovoFoglio(m, FOGLIO_SQUADRE);
    m->giocatori = NuovoFoglio(m, FOGLIO_GIOCATORI);
    // A sheet that could not be added stops the work here, before the row callbacks would write
    // through a null pointer.
    if (!m->squadre || !m->giocatori) return 0;
    m->rigaSquadra = m->rigaGiocatore = RIGHE_INTESTAZIONE;
    PerOgniRecord(RigaSquadra, RigaGiocatore, m);
    const lxw_row_t ultimaSquadra = m->rigaSquadra + RIGHE_SQUADRE;
    const lxw_row_t ultimoGiocatore = m->rigaGiocatore + RIGHE_GIOCATORI;
    for (int c = 0; c < FOGLIO_SQUADRE.quante; ++c)
        Convalida(m, m->squadre, c, FOGLIO_SQUADRE.colonne[c], ultimaSquadra);
    for (int c = 0; c < FOGLIO_GIOCATORI.quante; ++c)
        Convalida(m, m->giocatori, c, FOGLIO_GIOCATORI.colonne[c], ultimoGiocatore);
    return !m->fallito;
}

void ErroreModello(const char* nome) {
    RiferisciCitando(MESSAGGIO_ERRORE, ORIGINE_USCITA, "Errore nella scrittura del modello '", nome,
                     "'.\n");
}
}  // namespace

int ScriviModello(const char* nome) {
    FileUscita file{};
    // The stream is closed at once because the library opens the file itself, by name. If either
    // step fails, the file is discarded before the message.
    if (!CreaFileUscita(&file, nome) || !ChiudiFlussoUscita(&file)) {
        ScartaFileUscita(&file);
        ErroreModello(nome);
        return 0;
    }
    Modello m{};
    const char* nomeLibreria = NomePerLibreriaC(file.nome);
    m.cartella = nomeLibreria ? workbook_new(nomeLibreria) : nullptr;
    int riuscito = 0;
    if (m.cartella) {
        lxw_doc_properties proprieta{};
        proprieta.comments = const_cast<char*>("Tabulon");
        proprieta.created = DATA_CREAZIONE;
        workbook_set_properties(m.cartella, &proprieta);
        // Building the texts may run out of memory and throw; catching it here keeps
        // workbook_close reachable, which also frees the workbook.
        try {
            riuscito = Componi(&m);
        } catch (...) {
            riuscito = 0;
        }
        // The close comes first in the condition so that it runs even after a failed Componi. It
        // is also the step that writes the file, so its error counts as much as the earlier ones.
        riuscito = workbook_close(m.cartella) == LXW_NO_ERROR && riuscito;
    }
    // Only a complete workbook is delivered; otherwise the comma expression discards the file and
    // yields 0.
    riuscito = riuscito ? ConsegnaFileUscita(&file) : (ScartaFileUscita(&file), 0);
    if (!riuscito) ErroreModello(nome);
    return riuscito;
}

#else

// Returns 0 like a failed write, so callers need no case of their own for this build.
int ScriviModello(const char*) {
    RiferisciTesto(MESSAGGIO_ERRORE, ORIGINE_USCITA,
                   "Errore: questa versione del programma non scrive fogli di calcolo (xlsx).\n");
    return 0;
}

#endif
