// Statistics by character class, from the player list alone.
#pragma once

#include <cstdint>

struct StatClasse {
    const char* classe;  // the class text of the first player met with it
    std::int32_t numGiocatori;
    double sommaInterpretazione;
    double sommaQualita;
    double sommaComportamento;
    double sommaAvanzamento;
    double sommaTotale;
    StatClasse* successivo;  // the accumulator made before this one
};

void StampaStatistiche();
void LiberaStatClassi(StatClasse* primo);
