// Text helpers shared by the whole program.
#pragma once

// a to z become A to Z; every other byte, those from 128 up included, stays.
char Maiuscola(char carattere);
// Compares ignoring the case of a to z, bytes as unsigned values; a text that
// begins the other comes first. Negative, zero or positive.
int ConfrontaSenzaMaiuscole(const char* primo, const char* secondo);
// Every underscore becomes a space, in place.
void TogliSottolineature(char* testo);
// Every letter a to z becomes its capital, in place.
void RendiMaiuscolo(char* testo);
