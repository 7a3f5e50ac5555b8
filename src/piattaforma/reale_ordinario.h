// Il testo di "%.<cifre>g" per i valori che le classifiche stampano davvero,
// senza passare dalla conversione generale.
#pragma once

// Scrive in buf (almeno NUMERI_BUFFER byte) il testo che printf("%.<cifre>g", v)
// darebbe, con il terminatore, e ne restituisce la lunghezza; restituisce 0,
// senza scrivere nulla, per ogni valore che non e' un numero ordinario (zero,
// o finito fra 1e-4 e 1e15 e in forma senza esponente) o con piu' di 15 cifre:
// quelli li converte FormattaReale per la via generale.
int FormattaRealeOrdinario(char* buf, double v, int cifre);
