#include "stampa/posti_in_parole.h"

#include <cstring>

#include "piattaforma/numeri.h"

namespace {
const char* const PRIMI[] = {"",        "primo",   "secondo", "terzo", "quarto", "quinto",
                             "sesto",   "settimo", "ottavo",  "nono",  "decimo"};
const char* const UNITA[] = {"",       "uno",     "due",   "tre",        "quattro",
                             "cinque", "sei",     "sette", "otto",       "nove",
                             "dieci",  "undici",  "dodici", "tredici",   "quattordici",
                             "quindici", "sedici", "diciassette", "diciotto", "diciannove"};
const char* const DECINE[] = {"", "", "venti", "trenta", "quaranta", "cinquanta",
                              "sessanta", "settanta", "ottanta", "novanta"};

void Aggiungi(char* testo, const char* parola) { std::strcat(testo, parola); }

// A word that begins with a vowel ("uno", "otto", "ottanta") takes the place
// of the vowel that ends the word before it: ventuno, centotto, centottanta.
void AggiungiElidendo(char* testo, const char* parola) {
    std::size_t lunghezza = std::strlen(testo);
    if (lunghezza > 0 && (parola[0] == 'u' || parola[0] == 'o') &&
        std::strchr("aeio", testo[lunghezza - 1]))
        testo[lunghezza - 1] = '\0';
    Aggiungi(testo, parola);
}

// 1 to 999, appended; the words elide only among themselves (duemilauno).
void Centinaia(std::int32_t n, char* testo) {
    char gruppo[64] = "";
    if (n >= 100) {
        if (n >= 200) Aggiungi(gruppo, UNITA[n / 100]);
        Aggiungi(gruppo, "cento");
        n %= 100;
    }
    if (n >= 20) {
        AggiungiElidendo(gruppo, DECINE[n / 10]);
        n %= 10;
    }
    if (n > 0) AggiungiElidendo(gruppo, UNITA[n]);
    Aggiungi(testo, gruppo);
}

// 1 to 999,999,999 in words, as one word: "duemilatre", "un milione".
void Cardinale(std::int32_t n, char* testo) {
    testo[0] = '\0';
    std::int32_t milioni = n / 1000000, migliaia = n / 1000 % 1000, resto = n % 1000;
    // A million alone is "milionesimo", one and more "unmilioneunesimo".
    if (milioni == 1) Aggiungi(testo, n == 1000000 ? "milione" : "unmilione");
    if (milioni > 1) {
        Centinaia(milioni, testo);
        Aggiungi(testo, "milioni");
    }
    if (migliaia == 1) Aggiungi(testo, "mille");
    if (migliaia > 1) {
        Centinaia(migliaia, testo);
        Aggiungi(testo, "mila");
    }
    if (resto > 0) Centinaia(resto, testo);
}

int FinisceCon(const char* testo, const char* coda) {
    std::size_t a = std::strlen(testo), b = std::strlen(coda);
    return a >= b && std::strcmp(testo + a - b, coda) == 0;
}
}  // namespace

void OrdinaleInParole(std::int32_t posto, char* testo) {
    if (posto < 1 || posto > 999999999) {
        FormattaIntero(testo, posto);
        return;
    }
    if (posto <= 10) {
        std::strcpy(testo, PRIMI[posto]);
        return;
    }
    Cardinale(posto, testo);
    std::size_t lunghezza = std::strlen(testo);
    // "tre" and "sei" keep their last vowel (ventitreesimo, trentaseiesimo);
    // "mila" is the plural of "mille" (duemillesimo); the others lose it.
    if (FinisceCon(testo, "mila")) {
        std::strcpy(testo + lunghezza - 4, "mill");
    } else if (!FinisceCon(testo, "tre") && !FinisceCon(testo, "sei")) {
        testo[lunghezza - 1] = '\0';
    }
    Aggiungi(testo, "esimo");
}
