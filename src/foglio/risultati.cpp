/*
 * Tells a workbook from a text by handing the first bytes to the zip test. In a build without
 * TABULON_FOGLI it also stands in for the workbook reader: the counts are cleared, one error goes
 * to the caller's diagnostics, no record is made and 0 comes back.
 */
#include "foglio/risultati.h"

#include "foglio/archivio.h"

int ECartellaDiLavoro(const unsigned char* inizio, std::size_t lunghezza) {
    return EArchivioZip(inizio, lunghezza);
}

#ifndef TABULON_FOGLI
// Built without the zip and XML libraries: a workbook is refused in words.
int LeggiCartellaRisultati(const char* nome, Diagnostica* diagnostica, ConteggiCartella* conteggi, EsaminaRecord,
                           void*) {
    *conteggi = ConteggiCartella{};
    TestoDiagnosi t{};
    AggiungiTesto(&t, "Errore: il file '");
    AggiungiTesto(&t, nome);
    AggiungiTesto(&t, "' e' una cartella di lavoro (xlsx o ods), e questa versione del programma\n"
                      "non le legge: salvate i risultati come testo, oppure usate --converti su\n"
                      "una versione che le legge.\n");
    const Diagnosi diagnosi = {DIAGNOSI_ERRORE, AMBITO_FILE, 0, t.testo, t.lunghezza};
    diagnostica->Ricevi(diagnostica, diagnosi);
    return 0;
}
#endif
