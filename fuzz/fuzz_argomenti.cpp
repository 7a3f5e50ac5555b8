// Fuzz target: any bytes, cut at every NUL and line feed, as the table
// arguments of a run over a fixed valid tournament. No table argument can
// make a run fail, so every run must end with status 0; only an option typed
// after the file (a word beginning with "--") is refused, with status 20.
//
// Run it with -close_fd_mask=3: the program's own output is of no interest.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "driver/esecuzione.h"
#include "temporaneo.h"

namespace {
// Three teams of 4, 6 and 5 players: classes in mixed case, shared among
// teams, a tie on total, masters given or not.
constexpr char TORNEO[] =
    "*Rocca_Nera  Aosta   12  Marta_Ferri  Ugo_Sala\n"
    "Bianchi  Marco   15.5  14     4    Guerriero  12\n"
    "Neri     Ada     17    15.25  4.5  mago       10\n"
    "Rossi    Franco  12    11.5   3    Ladro\n"
    "Galli    Chiara  16.25 13     5    chierico   11\n"
    "\n"
    "*Sei_Lune    Trento  15  Ada_Neri\n"
    "Colombo  Elena   13.5  12     4    Bardo      11\n"
    "Ricci    Davide  11    14.5   3    GUERRIERO  9\n"
    "Lombardi Sara    18    16     4.5  druido     15\n"
    "Fontana  Matteo  7.5   9.25   2.5  Ladro      6\n"
    "Conti    Alessio 14    13.5   4    Ranger\n"
    "Mancini  Giulia  19    17.5   5    MAGO       15\n"
    "*Vento_Alto  Bari    9\n"
    "Costa    Pietro  10.5  12     3    monaco\n"
    "Esposito Gennaro 16    15     4    ladro      9\n"
    "Russo    Carmela 11.5  10.5   3    Negromante 2\n"
    "Caruso   Assunta 12    11.5   3    Cavaliere_Nero  9\n"
    "Moro     Luca    12    11.5   3    Mago       9\n";

const char* file = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    file = CreaFileTemporaneo();
    RiscriviFileTemporaneo(TORNEO, sizeof TORNEO - 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti) {
    std::vector<std::string> testi(1);
    for (std::size_t i = 0; i < quanti; ++i) {
        if (dati[i] == '\0' || dati[i] == '\n') testi.emplace_back();
        else testi.back() += static_cast<char>(dati[i]);
    }
    if (quanti == 0) testi.clear();
    int opzioni = 0;
    for (const std::string& testo : testi) opzioni |= testo.compare(0, 2, "--") == 0;
    std::vector<char*> argomenti = {const_cast<char*>("tabulon"), const_cast<char*>(file)};
    for (std::string& testo : testi) argomenti.push_back(&testo[0]);
    argomenti.push_back(nullptr);
    const int stato = EseguiTabulon(static_cast<int>(argomenti.size()) - 1, argomenti.data());
    if (stato != STATO_SUCCESSO && !(opzioni && stato == STATO_ERRORE)) std::abort();
    return 0;
}
