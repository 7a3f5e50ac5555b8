// The names of a results file met so far, to find one typed twice: players
// by surname and first name, teams by name, compared as the program compares
// names (letters a to z folded onto A to Z), an underscore being a space.
#pragma once

#include <cstddef>
#include <cstdint>

struct VoceNome {
    std::uint64_t impronta;  // 0: empty slot
    long long linea;
    const char* primo;    // surname, or the team's name
    const char* secondo;  // first name; null for a team
    const void* gruppo;   // the player's team
};

struct ElencoNomi {
    VoceNome* voci;
    std::size_t posti;  // a power of two, or 0
    std::size_t usati;
};

// Records the name at `linea`. Returns 1 and sets *prima to an equal name met
// before, or to null when it is new; 0 when memory ran out. The texts must
// live as long as the list.
int RegistraNome(ElencoNomi* elenco, const VoceNome& nome, const VoceNome** prima);
void LiberaNomi(ElencoNomi* elenco);

// The letter folding of names, an underscore becoming a space.
unsigned char PiegaLettera(unsigned char c);
