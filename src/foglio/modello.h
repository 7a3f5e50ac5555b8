// Writing the tournament in hand as files others read: the template workbook
// (--modello), whose two sheets the workbook reader reads back, and the text
// results file (--converti).
#pragma once

// The template workbook `nome`: the Squadre and Giocatori sheets, header and
// note rows, validation of every number column, the team list, filled with
// the teams and players of datiTorneo (none for an empty template). 1 when
// the file was written whole; 0 after a message on standard error.
int ScriviModello(const char* nome);

// The text results file `nome`, UTF-8, one line per team and player, from
// datiTorneo. 1 when written whole; 0 after a message.
int ScriviRisultatiTesto(const char* nome);

// The teams of datiTorneo in the order they were read, and their players.
struct Squadra;
struct Giocatore;
void PerOgniRecord(void (*squadra)(void* contesto, const Squadra* s),
                   void (*giocatore)(void* contesto, const Giocatore* g), void* contesto);
