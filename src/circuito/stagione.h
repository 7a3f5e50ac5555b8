// The season file: the events in season order and the circuit's rules, read
// into a plain record. The reading stops at the first fault, whose message
// (in the results file reader's style, the line shown after it) it hands back.
#pragma once

#include <string>
#include <vector>

#include "circuito/punti.h"

constexpr int MAX_TAPPE = 100;

struct Tappa {
    std::string file;       // as written, relative to the season file's folder
    std::string percorso;   // the name to open
    std::string etichetta;  // its column's header, '_' shown as a space
    Centesimi peso;         // in hundredths, 1 to 10000
    long long linea;        // of its TAPPA line
    std::string testoLinea;
};

// A STESSO, DIVERSI or STESSA_SQUADRA line: two spellings, the second given
// as the first. Players' spellings are "surname" "first name"; teams' have
// an empty first name.
struct Coppia {
    std::string cognome1, nome1, cognome2, nome2;
    long long linea;
};

struct Stagione {
    std::string nomeFile;  // as the user typed it, for messages
    std::vector<Tappa> tappe;
    int puntiTabella = 0;            // PUNTI TABELLA rather than POSIZIONE
    std::vector<Centesimi> tabella;  // its values, in hundredths
    int migliori = 0;                // 0: every result counts
    Centesimi partecipazione = 0;
    int minimo = 1;
    int previste = 0;  // 0: not given, the TAPPA lines
    std::vector<Coppia> stessi, diversi, stesseSquadre;
};

// The events planned: PREVISTE, or the TAPPA lines.
int TappePreviste(const Stagione& stagione);

// Reads the season from the lines of `contenuto` (the file's bytes, its
// byte-order mark and carriage returns already gone). 1 when it stands; 0
// with the fault's whole message in *errore.
int LeggiStagioneDaTesto(const std::string& contenuto, const std::string& nomeFile,
                         Stagione* stagione, std::string* errore);

// The same from the file `nome`; an unreadable file is a fault too.
int LeggiStagione(const char* nome, Stagione* stagione, std::string* errore);

// The message of a fault about a line of the season file.
std::string ErroreLineaStagione(const std::string& nomeFile, long long linea,
                                const std::string& testo, const std::string& riga);
