// A tournament whose records a test builds in vectors: linked into the lists
// of datiTorneo, in the order of the vectors.
#pragma once

#include <cstdint>
#include <vector>

#include "torneo/torneo.h"

// Room for a player's texts at full capacity, which a record built in a test
// points to; the reader's records keep them in their block instead.
struct TestiDiProva {
    char cognome[LUNG_TESTO + 1];
    char nome[LUNG_TESTO + 1];
    char classe[LUNG_CLASSE + 1];
};

inline void DaiTesti(Giocatore& giocatore, TestiDiProva& testi) {
    giocatore.cognome = testi.cognome;
    giocatore.nome = testi.nome;
    giocatore.classe = testi.classe;
}

// Every player of `giocatori` points to its own room in `testi`, which the
// test keeps as long as them.
inline void DaiTesti(std::vector<Giocatore>& giocatori, std::vector<TestiDiProva>& testi) {
    testi.assign(giocatori.size(), TestiDiProva{});
    for (std::size_t i = 0; i < giocatori.size(); ++i) DaiTesti(giocatori[i], testi[i]);
}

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
