// Every message the program gives whoever runs it (a fault, a warning, a
// refusal) is a value handed to one sink. The layers that find something to
// say put the message together and hand it over; only the sink knows where it
// goes: the driver's prints it on standard error, a test's keeps it.
//
// A message is a list of pieces, so that whatever it quotes (a table argument
// as typed, a file's name, a line) goes in whole and as data, with no copy
// and no limit of length.
#pragma once

#include <cstddef>

#include "piattaforma/numeri.h"

enum GravitaMessaggio {
    MESSAGGIO_ERRORE,  // the run cannot do what was asked
    MESSAGGIO_AVVISO,  // the run goes on, and says what it left out or doubts
};

// Who found what the message says.
enum OrigineMessaggio {
    ORIGINE_OPZIONI,    // the options before the results file's name
    ORIGINE_ARGOMENTI,  // the table arguments after it
    ORIGINE_RISULTATI,  // the results file: opening and reading it
    ORIGINE_USCITA,     // the output: the file of --uscita, standard output
    ORIGINE_MEMORIA,    // the heap exhausted
    ORIGINE_INTERNA,    // a fault of the program itself
};

struct PezzoMessaggio {
    const char* dati;  // null: the piece is kept in the message itself
    std::size_t lunghezza;
};

constexpr int MAX_PEZZI_MESSAGGIO = 12;

// A message being put together. The texts of its pieces must outlive it;
// numbers and single characters are kept in it, so that it may be copied.
struct Messaggio {
    GravitaMessaggio gravita;
    OrigineMessaggio origine;
    PezzoMessaggio pezzi[MAX_PEZZI_MESSAGGIO];
    int quanti;
    char propri[MAX_PEZZI_MESSAGGIO][NUMERI_BUFFER];
};

Messaggio NuovoMessaggio(GravitaMessaggio gravita, OrigineMessaggio origine);
void AggiungiPezzo(Messaggio* m, const char* testo);
void AggiungiPezzoBlocco(Messaggio* m, const char* dati, std::size_t lunghezza);
void AggiungiPezzoCarattere(Messaggio* m, char carattere);
void AggiungiPezzoIntero(Messaggio* m, long long valore);

// The bytes of piece `i`.
const char* DatiDelPezzo(const Messaggio& m, int i);

// The sink: takes a whole message, its pieces in order. It takes no memory
// from the heap: the memory message comes through it once the heap is
// exhausted, from the workbook library's allocations too, on the way to the
// end of the run.
struct SinkMessaggi {
    void (*ricevi)(void* contesto, const Messaggio& messaggio);
    void* contesto;
};

// Sets the sink and returns the one before it. With none set, messages go
// nowhere.
SinkMessaggi ImpostaSinkMessaggi(SinkMessaggi sink);
void Riferisci(const Messaggio& messaggio);
// A message of one piece.
void RiferisciTesto(GravitaMessaggio gravita, OrigineMessaggio origine, const char* testo);
// "<prima><citato><dopo>": the program's own words around what it quotes (a
// name, an argument as typed).
void RiferisciCitando(GravitaMessaggio gravita, OrigineMessaggio origine, const char* prima,
                      const char* citato, const char* dopo);
