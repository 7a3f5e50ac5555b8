/*
 * Writes the usage text to standard output, in fixed pieces around a list of table names taken
 * from the table of predefined ones. The pieces are joined by their punctuation and line breaks,
 * so their order matters. The tables outside that list have their own function, which the caller
 * runs separately when it wants the longer help.
 */
#include "driver/aiuto.h"

#include "piattaforma/uscita.h"
#include "richieste/predefinite.h"

namespace {
// The entry with a null name ends the loop, so the table must keep it last. The comma goes before
// each name but the first: three names A, B and C give "A,B,C", with no full stop or line break
// after them.
void StampaElencoPredefinite() {
    Scrivi(USCITA, "Elenco delle tabelle predefinite: ");
    for (const TabellaPredefinita* tabella = TABELLE_PREDEFINITE; tabella->nome; ++tabella) {
        if (tabella != TABELLE_PREDEFINITE) ScriviCarattere(USCITA, ',');
        Scrivi(USCITA, tabella->nome);
    }
}
}  // namespace

void StampaAltreTabelle() {
    Scrivi(USCITA,
           "\nAltre tabelle, da chiedere per nome come le predefinite:\n"
           "  SCHEDE               una scheda per ogni squadra, da dare al suo master\n");
}

void StampaAiuto() {
    Scrivi(USCITA, INTESTAZIONE_PROGRAMMA);
    Scrivi(USCITA,
           "\n"
           "Ordinatore di classifiche per i tornei Vantorix\n"
           "     Uso:  Tabulon    inputfile    [ >output ]    tabelle...\n"
           "Le tabelle possono essere predefinite o personalizzate.\n");
    StampaElencoPredefinite();
    // The leading full stop closes the sentence that the list of names left open. The letters
    // below are plain text, so a change in the letters accepted must be repeated here by hand.
    Scrivi(USCITA,
           ".\nIl formato per le tabelle personalizzate e': \" -[Tipo][Indici][Opzioni] \"\n"
           "[Tipo] puo' valere: (G)iocatori (default), (S)quadre,  (%) statistiche\n"
           "Gli [Indici] sono uno o piu' fra: (T)otale (default), (I)nterpretazione,\n"
           "  (Q)ualita' di gioco, (C)omportamento, (P)arziale, c(L)asse, (A)lfabetico,\n"
           "  squa(D)ra, provenien(Z)a, a(V)anzamento, maste(R), ai(U)tomaster.\n"
           "Le [Opzioni] possibili sono le seguenti:\n"
           "  =  non stampare la posizione      @  stampa prima il cognome e poi il nome\n"
           "  *  non stampare la classe\n"
           "  Mn stampa solo il primo giocatore per ogni classe, escludendo\n"
           "     gli n gia' premiati nella classifica standard individuale\n"
           "  Xn stampa solo fino a n elementi della classifica\n"
           "Si possono personalizzare le colonne da stampare col formato: \" +[colonne] \"\n"
           "dove le [colonne] hanno le stesse lettere degli indici, piu':\n"
           "  (#) posizione in classifica, (N)umero progressivo, (_) colonna vuota\n"
           "Per favore consultate il manuale per ulteriori dettagli!\n");
}
