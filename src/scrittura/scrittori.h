// The writers behind the table sink (tabella.h), one per output format. Each
// receives the calls of the sink as they come; only the sink knows them.
#pragma once

#include <cstddef>

#include "piattaforma/file_uscita.h"
#include "scrittura/attestato.h"
#include "grafici/linee.h"
#include "scrittura/cella.h"
#include "scrittura/destinazione.h"

struct Scrittore {
    // `file` is the output file the sink made, null for standard output. A
    // text writer writes through the output layer (piattaforma/uscita.h),
    // which the sink points at the file; a binary one writes the file itself.
    int (*apri)(const DestinazioneScrittura& destinazione, FileUscita* file);
    void (*inizia)(const char* nome);
    void (*riga)(TipoRiga tipo, const Cella* celle, int quante);
    void (*finisci)();
    // The writer's last bytes; 0, with a message on standard error, when its
    // own writing failed.
    int (*chiudi)();
    int binario;
    // Only for the writer that takes a row value by value as it comes
    // (the tab-separated one, riga_diretta.h): room for a line of at most
    // `byte` bytes straight in its output, null when there is none, and the
    // line's end once written. Null hooks: the writer takes rows as cells.
    char* (*riservaRiga)(std::size_t byte);
    void (*confermaRiga)(const char* fine);
    // Only for a writer that draws charts: a line chart to draw under the
    // table in hand, once it ends. Null: the writer draws none.
    void (*linee)(const GraficoLinee& grafico);
};

extern const Scrittore SCRITTORE_TSV;
extern const Scrittore SCRITTORE_CSV;
extern const Scrittore SCRITTORE_HTML;
// Null when the program was built without the workbook library.
extern const Scrittore* const SCRITTORE_XLSX;

// The page's certificates (ScriviAttestato), the only writer that makes them.
void ScriviAttestatoHtml(const Attestato& attestato);

// Readies the stack for the workbook library, before the results are read.
void PreparaPilaCartella();

// The refusal of a workbook for a terminal, told to the message sink.
void RifiutaXlsxSuTerminale();

// What the sink was told the table in hand holds (DichiaraContenuto); -1
// when it was not told.
int ContenutoTabella();
