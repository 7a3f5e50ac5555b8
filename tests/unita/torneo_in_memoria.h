// A tournament whose records a test builds in vectors: linked into the lists
// of datiTorneo, in the order of the vectors.
#pragma once

#include <cstdint>
#include <vector>

#include "torneo/torneo.h"

inline void CollegaTorneo(std::vector<Squadra>& squadre, std::vector<Giocatore>& giocatori) {
    for (std::size_t i = 0; i < squadre.size(); ++i)
        squadre[i].successivo = i + 1 < squadre.size() ? &squadre[i + 1] : nullptr;
    for (std::size_t i = 0; i < giocatori.size(); ++i)
        giocatori[i].successivo = i + 1 < giocatori.size() ? &giocatori[i + 1] : nullptr;
    datiTorneo = DatiTorneo{};
    datiTorneo.giocatori = giocatori.empty() ? nullptr : &giocatori[0];
    datiTorneo.squadre = squadre.empty() ? nullptr : &squadre[0];
    datiTorneo.contaGiocatori = static_cast<std::int32_t>(giocatori.size());
    datiTorneo.contaSquadre = static_cast<std::int32_t>(squadre.size());
}
