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

// The same room for a team's texts.
struct TestiSquadraDiProva {
    char nome[LUNG_TESTO + 1];
    char provenienza[LUNG_TESTO + 1];
    char master[LUNG_TESTO + 1];
    char aiutomaster[LUNG_TESTO + 1];
};

inline void DaiTesti(Squadra& squadra, TestiSquadraDiProva& testi) {
    squadra.nome = testi.nome;
    squadra.provenienza = testi.provenienza;
    squadra.master = testi.master;
    squadra.aiutomaster = testi.aiutomaster;
}

// Every record of `record` points to its own room in `testi`, which the
// test keeps as long as them.
template <typename Record, typename Testi>
inline void DaiTesti(std::vector<Record>& record, std::vector<Testi>& testi) {
    testi.assign(record.size(), Testi{});
    for (std::size_t i = 0; i < record.size(); ++i) DaiTesti(record[i], testi[i]);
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
