// Conversione di numeri in testo, identica byte per byte a printf.
//
// Le classifiche stampano milioni di punteggi: snprintf costa parecchio (analisi
// del formato, locale), mentre std::to_chars e' definito come "printf nel locale
// C" ed e' molto piu' rapido. Qui si aggiunge solo cio' che to_chars lascia
// libero rispetto a printf di glibc.
#pragma once

// Bastano 25 byte: il testo reale piu' lungo e' di 24 caratteri (segno,
// 17 cifre, punto, "e-308", per esempio "-2.2250738585072014e-308"; la forma
// senza esponente arriva al massimo a 23, "-0.00012345678901234567"), il
// piu' lungo intero ne ha 20 ("-9223372036854775808"), piu' il terminatore.
// 32 lascia margine e resta una misura tonda.
inline constexpr int NUMERI_BUFFER = 32;

// Writes into buf the text that printf("%.<cifre>g", v) would give, followed by
// a terminator; returns its length. buf must hold at least NUMERI_BUFFER bytes.
// 1 <= cifre <= 17.
int FormattaReale(char* buf, double v, int cifre);

// Writes the decimal text of v ("%d" / "%lld") with a terminator; returns the
// length. buf must hold at least NUMERI_BUFFER bytes.
int FormattaIntero(char* buf, long long v);
