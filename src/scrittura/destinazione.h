// Where a run's tables go and in which format: what the options choose and
// the table sink is opened with.
#pragma once

enum FormatoUscita { FORMATO_TSV, FORMATO_CSV, FORMATO_XLSX, FORMATO_HTML };

// What the writer needs to know about the run. `uscita` null: standard output.
struct DestinazioneScrittura {
    int formato;         // FormatoUscita
    const char* uscita;  // the file to write, or null
    const char* titolo;  // the tournament's name, or null
    int grafici;         // charts with the tables, for the writers that draw them
    const char* risultati;  // the results file's name, as given
    int attestati;       // certificates follow the tables (the page alone makes them)
    int proiezione;      // the page for a projector, this many seconds a screen; 0: the plain page
};
