// Text helpers shared by the whole program.
#pragma once

#include "piattaforma/scansione.h"

// a to z become A to Z; every other byte, those from 128 up included, stays.
char Maiuscola(char carattere);
// Compares ignoring the case of a to z, bytes as unsigned values; a text that
// begins the other comes first. Negative, zero or positive.
int ConfrontaSenzaMaiuscole(const char* primo, const char* secondo);
// How the words of a line are kept once read: in a name every underscore
// becomes a space; in a class every letter a to z its capital as well.
extern const TabellaParola PAROLA_NOME;
extern const TabellaParola PAROLA_CLASSE;
