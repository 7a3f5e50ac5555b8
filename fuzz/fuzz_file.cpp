// Fuzz target: any bytes as the results file, through one whole run with a
// fixed list of table arguments that asks for every predefined table, custom
// tables of every type with every option, and a layout of every column; then
// through the check of the whole file (--controlla), which must agree with
// the run: a file the run rejects is faulty in the check, and one it accepts
// is clean there unless it is no text at all.
//
// Run it with -close_fd_mask=3: the program's own output is of no interest.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "controllo/non_testo.h"
#include "driver/esecuzione.h"
#include "piattaforma/file_testo.h"
#include "temporaneo.h"

namespace {
const char* const TABELLE[] = {
    "INDIVIDUALE", "SQUADRE", "ALFABETICA", "STATISTICHE", "MINIATURE", "CLASSI",
    "INTERPRETAZIONE", "PARZIALE", "QUALITA", "-GTLM2X3=*@", "-SVZRUDAX2=*", "-%TL", "-GAQIM0",
    "-GX-3", "-gm99999999999", "+#NADZIQCPLVRU_T?", "-GCPDZVRU", "-SL", "-", "+L#N",
    "-SICQPAX1", "-S*", "+", "-GX2", "nessuna", "NASCONDI",
};
constexpr int QUANTE = sizeof TABELLE / sizeof TABELLE[0];

char* argomenti[QUANTE + 3];
char* controllo[4];
// What the check looks at to tell a file that is no text: its first block.
constexpr std::size_t INIZIO = sizeof static_cast<FileTesto*>(nullptr)->blocco;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static char programma[] = "tabulon";
    argomenti[0] = programma;
    argomenti[1] = const_cast<char*>(CreaFileTemporaneo());
    for (int i = 0; i < QUANTE; ++i) argomenti[i + 2] = const_cast<char*>(TABELLE[i]);
    argomenti[QUANTE + 2] = nullptr;
    static char opzione[] = "--controlla";
    controllo[0] = programma;
    controllo[1] = opzione;
    controllo[2] = argomenti[1];
    controllo[3] = nullptr;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti) {
    RiscriviFileTemporaneo(dati, quanti);
    const int stato = EseguiTabulon(QUANTE + 2, argomenti);
    // Standard output goes nowhere that can fill up: 20 only for a rejected file.
    if (stato != STATO_SUCCESSO && stato != STATO_ERRORE) std::abort();
    const int statoControllo = EseguiTabulon(3, controllo);
    const int nonTesto = DescriviNonTesto(dati, quanti < INIZIO ? quanti : INIZIO) != nullptr;
    if (stato == STATO_ERRORE && statoControllo != STATO_ERRORE) std::abort();
    if (stato == STATO_SUCCESSO && statoControllo != STATO_SUCCESSO && !nonTesto) std::abort();
    return 0;
}
