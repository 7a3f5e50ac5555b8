// The table sink: everything a run prints as its result goes through here,
// as rows of typed cells, and one writer per output format turns the rows
// into bytes. The printers never know which format is in use: a format
// changes how a table is written, never what it holds.
//
// A run opens the sink once (ApriScrittura), then, for every table argument
// that produces a table:
//
//     IniziaTabella("INDIVIDUALE");
//     ScriviRiga(RIGA_VUOTA, nullptr, 0);                 // blank line
//     ScriviTesto(RIGA_TITOLO, "Classifica individuale");
//     ScriviRiga(RIGA_INTESTAZIONE, celle, quante);       // the header row
//     ScriviRiga(RIGA_DATI, celle, quante);               // one per player or team
//     FinisciTabella();
//
// and at the end the lines outside any table (RIGA_MESSAGGIO, RIGA_CREDITI),
// then ChiudiScrittura. Every row kind is one line of the tab-separated
// output: cells joined by a tab, the line ended by a line feed, a blank row
// an empty line. The other writers add only presentation (a sheet per table,
// a heading, number formats) and drop the blank rows where they mean nothing.
//
// Texts are handed over as the program holds them (the results file's bytes);
// a writer that needs UTF-8 converts them itself. The cells and their texts
// need only outlive the call: writers copy what they keep.
//
// Adding a column means adding a cell to the row; adding a writer means a
// new Scrittore in this folder (see scrittori.h) and a case in ApriScrittura.
#pragma once

#include <cstddef>

#include "scrittura/attestato.h"
#include "scrittura/cella.h"
#include "scrittura/destinazione.h"
#include "scrittura/numeri_cella.h"

// The tournament's name for the writers that show it on every page: the
// title, or else the results file's name without its folder and extension.
// In `spazio` (of `capacita` bytes) when it has to be made.
const char* NomeDelTorneo(const DestinazioneScrittura& destinazione, char* spazio,
                          std::size_t capacita);

// The run's word when its tables did not all reach their stream (standard
// output, or the stream a workbook is copied to).
constexpr const char* ERRORE_SCRITTURA_RISULTATI = "Errore nella scrittura dei risultati.\n";

// What can be told before the results file is read: 0, with a message to the
// message sink, when the format is not built in, when a workbook would go
// to a terminal, or when the output file is the results file itself (which
// writing would destroy).
int ScritturaPossibile(const DestinazioneScrittura& destinazione, const char* fileRisultati);
// 0, with a message, when the tables would go to standard output and standard
// output is the results file itself (`tabulon t.txt INDIVIDUALE >> t.txt`).
int UscitaNonERisultati(const char* uscita, const char* fileRisultati);

// Readies the writer of the format. 0, with a message to the sink, when
// it cannot start (a file that cannot be made, a format not built in); the run
// then writes nothing.
int ApriScrittura(const DestinazioneScrittura& destinazione);

// A table begins: `nome` is what the user asked for it by (the predefined
// table's name, or the custom argument as typed), for the writers that name
// their tables (a worksheet). Tables never nest.
void IniziaTabella(const char* nome);
void ScriviRiga(TipoRiga tipo, const Cella* celle, int quante);
void FinisciTabella();

// A large table's data rows go to the writer value by value where it takes
// them so (IniziaRigaDiretta, riga_diretta.h), as cells everywhere else.

// What the rows of the table in hand are (TipoTabella, ordinamento/campi.h),
// once its request is read and before its header row: the writers that draw
// a chart beside a statistics or a team table need it.
void DichiaraContenuto(int tipoTabella);

// A line chart for the table in hand (grafici/linee.h), drawn under it by
// the writers that draw charts when the run has them; the others ignore it.
struct GraficoLinee;
void ScriviGraficoLinee(const GraficoLinee& grafico);

// A row of one text cell.
void ScriviTesto(TipoRiga tipo, const char* testo);

// A certificate: a page of its own after the tables, for the writer of the
// page; the other writers make none (the options refuse them beforehand).
void ScriviAttestato(const Attestato& attestato);

// Ends the output: the writer completes its file (a workbook, a page) and puts
// it in place. 1 when everything reached the output file; 0, with a message on
// standard error, when something was lost (the file then does not appear).
// What goes to standard output is checked when the output layer is closed.
int ChiudiScrittura();
// Ends a run that made no table: an output file is not made, and an existing
// one is left as it was; a message on standard error says so.
void LasciaFileUscita();
// Ends a run cut short (the heap ran out while a table was being made): the
// writer ends what it began and the output file is not made; an existing one
// is left as it was. No message: the caller gives its own.
void AbbandonaScrittura();
