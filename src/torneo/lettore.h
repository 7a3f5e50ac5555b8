// The results file reader: builds the teams and players of datiTorneo from the
// file, checking every line, and hands each fault and warning to a sink of
// diagnoses. In a normal run the sink prints it on standard error and the
// first fault stops the reading.
#pragma once

#include "piattaforma/file_testo.h"
#include "torneo/diagnosi.h"
#include "torneo/torneo.h"

// 1 when the whole file was accepted, 0 after the message of the first fault.
// Whatever the result, the lists hold every record created, for LiberaDati.
int LeggiDati(FileTesto* file);

// The same reading with its diagnoses handed to `diagnostica`: a sink that
// lets the reading go on after a fault gets every fault of the file. 1 when
// no fault was found.
int LeggiDatiCon(FileTesto* file, Diagnostica* diagnostica);

// An accepted player's partial and total, from its marks and advancement.
inline void CalcolaTotaliGiocatore(Giocatore* giocatore) {
    giocatore->parziale = giocatore->interpretazione + giocatore->qualita + giocatore->comportamento;
    giocatore->totale = giocatore->parziale + giocatore->avanzamento / 5.0;
}

// A standing team's averages and total, from the sums over its players.
inline void CalcolaMedieSquadra(Squadra* squadra, double sommaParziali, double sommaInterpretazione,
                                double sommaQualita, double sommaComportamento) {
    const int n = squadra->numGiocatori;
    squadra->mediaParziale = sommaParziali / n;
    squadra->totale = squadra->mediaParziale + squadra->avanzamento;
    squadra->mediaInterpretazione = sommaInterpretazione / n;
    squadra->mediaQualita = sommaQualita / n;
    squadra->mediaComportamento = sommaComportamento / n;
}

// For tests: 0 reads every line with the field scanner alone, which is what
// the quick path of the usual lines must give; 1 (the default) takes it.
void ImpostaLetturaRapida(int attiva);

// 1: a comma between two digits of a mark is its decimal point, as a
// spreadsheet set to Italian writes it (--virgola); 0, the default: a comma
// ends the mark, as it always did.
void ImpostaVirgolaDecimale(int attiva);
int VirgolaDecimale();
