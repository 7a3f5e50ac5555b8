// Column layouts: which fields a table prints, left to right.
#pragma once

constexpr int MAX_COLONNE = 30;

struct ElencoColonne {
    int codici[MAX_COLONNE];
    int conteggio;
};

// Built-in layouts, each ended by 0.
extern const int COLONNE_GIOCATORI[];
extern const int COLONNE_SQUADRE[];
extern const int COLONNE_MINIATURE[];

// Installs a built-in list: its codes up to the 0, at most MAX_COLONNE.
void CopiaColonne(ElencoColonne* colonne, const int* elenco);
void ImpostaColonneStandard(ElencoColonne* colonne);
// Replaces the layout with the columns of the text after a "+"; `argomento`
// is the whole argument, quoted in warnings.
void InterpretaColonne(const char* testo, ElencoColonne* colonne, const char* argomento);
