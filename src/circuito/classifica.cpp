#include "circuito/classifica.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <functional>

#include "circuito/stagione.h"

namespace {
// A competitor's numbers in one standings, with no room of its own on the
// heap: its counted results, best first, stand in one array for all.
struct Calcolo {
    std::uint32_t chi;      // in the register's list
    std::uint32_t contati;  // where its counted results begin
    int quanti;             // how many count
    int tappe;              // events played
    Centesimi bonus, totale;
    int classificato;
    std::bitset<MAX_TAPPE> contata;  // per event: the result counts
};

struct Calcoli {
    std::vector<Calcolo> righe;
    std::vector<Centesimi> contati;
};

// The best `migliori` results count; among equal values the earliest
// event's is the one dropped.
Calcolo ContaRisultati(const Centesimi* punti, const Regole& r, int considerate, std::vector<Centesimi>* contati) {
    // Each result played as one number, its points above its event: sorted
    // greatest first, equal points put the later event first, and the
    // earliest is the one left out. Points are never negative.
    constexpr int BIT_TAPPA = 7;
    static_assert(MAX_TAPPE <= 1 << BIT_TAPPA, "an event in the low bits");
    Centesimi giocate[MAX_TAPPE];  // run for every competitor of every standings: no allocation
    std::size_t quante = 0;
    for (int t = 0; t < considerate && t < MAX_TAPPE; ++t) {
        const Centesimi p = punti[t];
        if (p != NON_GIOCATA) giocate[quante++] = p << BIT_TAPPA | t;
    }
    std::sort(giocate, giocate + quante, [](Centesimi a, Centesimi b) { return a > b; });
    const std::size_t contano = r.migliori > 0 ? std::min(quante, static_cast<std::size_t>(r.migliori)) : quante;
    Calcolo k{};
    k.contati = static_cast<std::uint32_t>(contati->size());
    k.quanti = static_cast<int>(contano);
    Centesimi somma = 0;
    for (std::size_t i = 0; i < contano; ++i) {
        const Centesimi p = giocate[i] >> BIT_TAPPA;
        k.contata.set(static_cast<std::size_t>(giocate[i] & ((1 << BIT_TAPPA) - 1)));
        contati->push_back(p);
        somma += p;
    }
    k.tappe = static_cast<int>(quante);
    k.bonus = r.partecipazione * k.tappe;
    k.totale = somma + k.bonus;
    k.classificato = k.tappe >= r.minimo || k.tappe + r.previste - considerate >= r.minimo;
    return k;
}

// The steps of the chain, with the event that decided; 0 when equal.
int Confronta(const Calcolo& a, const Calcolo& b, const Calcoli& tutti, const Registro& registro, int considerate,
              int* passo, int* tappa) {
    *passo = PASSO_TOT;
    if (a.totale != b.totale) return a.totale > b.totale ? -1 : 1;
    *passo = PASSO_MIGLIORI;
    const Centesimi* ca = tutti.contati.data() + a.contati;
    const Centesimi* cb = tutti.contati.data() + b.contati;
    const int n = std::max(a.quanti, b.quanti);
    for (int i = 0; i < n; ++i) {
        const Centesimi va = i < a.quanti ? ca[i] : 0;
        const Centesimi vb = i < b.quanti ? cb[i] : 0;
        if (va != vb) return va > vb ? -1 : 1;
    }
    *passo = PASSO_TAPPA;
    const Centesimi* pa = PuntiDi(registro, a.chi);
    const Centesimi* pb = PuntiDi(registro, b.chi);
    for (int t = considerate - 1; t >= 0; --t) {
        const Centesimi va = std::max<Centesimi>(pa[t], 0);
        const Centesimi vb = std::max<Centesimi>(pb[t], 0);
        *tappa = t;
        if (va != vb) return va > vb ? -1 : 1;
    }
    *passo = PASSO_PARI;
    return 0;
}

bool PrimaAlfabetica(const Registro& r, const Concorrente& a, const Concorrente& b) {
    const std::string_view ca = CognomePiegato(r, a), cb = CognomePiegato(r, b);
    if (ca != cb) return ca < cb;
    return NomePiegato(r, a) < NomePiegato(r, b);
}

// Every competitor with an event among the first `considerate`, in the
// standings' order: the ranked, then the others.
Calcoli Ordinati(const Registro& registro, const Regole& regole, int considerate) {
    const std::vector<Concorrente>& elenco = registro.elenco;
    Calcoli tutti;
    tutti.righe.reserve(elenco.size());
    tutti.contati.reserve(elenco.size() * static_cast<std::size_t>(
                                              regole.migliori > 0 ? std::min(regole.migliori, considerate) : considerate));
    for (std::size_t i = 0; i < elenco.size(); ++i) {
        const std::size_t prima = tutti.contati.size();
        Calcolo k = ContaRisultati(PuntiDi(registro, i), regole, considerate, &tutti.contati);
        k.chi = static_cast<std::uint32_t>(i);
        if (k.tappe > 0) tutti.righe.push_back(k);
        else tutti.contati.resize(prima);
    }
    std::sort(tutti.righe.begin(), tutti.righe.end(), [&](const Calcolo& a, const Calcolo& b) {
        if (a.classificato != b.classificato) return a.classificato > b.classificato;
        int passo, tappa;
        const int verso = Confronta(a, b, tutti, registro, considerate, &passo, &tappa);
        if (verso != 0) return verso < 0;
        return PrimaAlfabetica(registro, elenco[a.chi], elenco[b.chi]);
    });
    return tutti;
}

// The place of the row `i` of the ordered standings, given the one before
// (0: listed without one), and what decided it.
int Posizione(const Calcoli& tutti, std::size_t i, int primaPosizione, const Registro& registro, int considerate,
              int* passo, int* tappa) {
    *passo = PASSO_PARI;
    *tappa = 0;
    const Calcolo& k = tutti.righe[i];
    if (!k.classificato) return 0;
    if (i == 0) return 1;
    Confronta(tutti.righe[i - 1], k, tutti, registro, considerate, passo, tappa);
    return *passo == PASSO_PARI ? primaPosizione : static_cast<int>(i) + 1;
}
}  // namespace

std::vector<RigaCircuito> ClassificaCircuito(const Registro& registro, const Regole& regole, int considerate) {
    const Calcoli tutti = Ordinati(registro, regole, considerate);
    std::vector<RigaCircuito> righe;
    righe.reserve(tutti.righe.size());
    int posizione = 0;
    for (std::size_t i = 0; i < tutti.righe.size(); ++i) {
        const Calcolo& k = tutti.righe[i];
        RigaCircuito riga;
        riga.chi = k.chi;
        riga.contata.resize(static_cast<std::size_t>(considerate));
        for (int t = 0; t < considerate; ++t) riga.contata[static_cast<std::size_t>(t)] = k.contata[static_cast<std::size_t>(t)];
        riga.tappe = k.tappe;
        riga.bonus = k.bonus;
        riga.totale = k.totale;
        posizione = Posizione(tutti, i, posizione, registro, considerate, &riga.passo, &riga.tappaPasso);
        riga.posizione = posizione;
        righe.push_back(std::move(riga));
    }
    return righe;
}

std::vector<int> PostiCircuito(const Registro& registro, const Regole& regole, int considerate) {
    const Calcoli tutti = Ordinati(registro, regole, considerate);
    std::vector<int> posti(registro.elenco.size(), 0);
    int posizione = 0, passo, tappa;
    for (std::size_t i = 0; i < tutti.righe.size(); ++i) {
        posizione = Posizione(tutti, i, posizione, registro, considerate, &passo, &tappa);
        posti[tutti.righe[i].chi] = posizione;
    }
    return posti;
}

Centesimi TotaleDopo(const Registro& registro, std::size_t chi, const Regole& regole, int considerate) {
    std::vector<Centesimi> contati;
    return ContaRisultati(PuntiDi(registro, chi), regole, considerate, &contati).totale;
}

std::vector<int> PostiPerConcorrente(const std::vector<RigaCircuito>& righe, std::size_t quanti) {
    std::vector<int> posti(quanti, 0);
    for (const RigaCircuito& r : righe) posti[r.chi] = r.posizione;
    return posti;
}
