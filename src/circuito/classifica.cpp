#include "circuito/classifica.h"

#include <algorithm>
#include <functional>

#include "circuito/stagione.h"

namespace {
struct Calcolo {
    RigaCircuito riga;
    std::vector<Centesimi> contati;  // best first
    int classificato;
};

// The best `migliori` results count; among equal values the earliest
// event's is the one dropped.
void ContaRisultati(const Concorrente& c, const Regole& r, int considerate, Calcolo* k) {
    int giocate[MAX_TAPPE];  // run for every competitor of every standings: no allocation
    std::size_t quante = 0;
    for (int t = 0; t < considerate && t < MAX_TAPPE; ++t)
        if (c.punti[static_cast<std::size_t>(t)] != NON_GIOCATA) giocate[quante++] = t;
    std::sort(giocate, giocate + quante, [&c](int a, int b) {
        const Centesimi pa = c.punti[static_cast<std::size_t>(a)], pb = c.punti[static_cast<std::size_t>(b)];
        return pa != pb ? pa > pb : a > b;
    });
    const std::size_t contano = r.migliori > 0 ? std::min(quante, static_cast<std::size_t>(r.migliori)) : quante;
    k->riga.contata.assign(static_cast<std::size_t>(considerate), 0);
    k->contati.reserve(contano);
    Centesimi somma = 0;
    for (std::size_t i = 0; i < contano; ++i) {
        const Centesimi p = c.punti[static_cast<std::size_t>(giocate[i])];
        k->riga.contata[static_cast<std::size_t>(giocate[i])] = 1;
        k->contati.push_back(p);
        somma += p;
    }
    k->riga.tappe = static_cast<int>(quante);
    k->riga.bonus = r.partecipazione * k->riga.tappe;
    k->riga.totale = somma + k->riga.bonus;
    k->classificato = k->riga.tappe >= r.minimo || k->riga.tappe + r.previste - considerate >= r.minimo;
}

// The steps of the chain, with the event that decided; 0 when equal.
int Confronta(const Calcolo& a, const Calcolo& b, const std::vector<Concorrente>& elenco,
              int considerate, int* passo, int* tappa) {
    *passo = PASSO_TOT;
    if (a.riga.totale != b.riga.totale) return a.riga.totale > b.riga.totale ? -1 : 1;
    *passo = PASSO_MIGLIORI;
    const std::size_t n = std::max(a.contati.size(), b.contati.size());
    for (std::size_t i = 0; i < n; ++i) {
        const Centesimi va = i < a.contati.size() ? a.contati[i] : 0;
        const Centesimi vb = i < b.contati.size() ? b.contati[i] : 0;
        if (va != vb) return va > vb ? -1 : 1;
    }
    *passo = PASSO_TAPPA;
    const Concorrente& ca = elenco[a.riga.chi];
    const Concorrente& cb = elenco[b.riga.chi];
    for (int t = considerate - 1; t >= 0; --t) {
        const Centesimi va = std::max<Centesimi>(ca.punti[static_cast<std::size_t>(t)], 0);
        const Centesimi vb = std::max<Centesimi>(cb.punti[static_cast<std::size_t>(t)], 0);
        *tappa = t;
        if (va != vb) return va > vb ? -1 : 1;
    }
    *passo = PASSO_PARI;
    return 0;
}

bool PrimaAlfabetica(const Concorrente& a, const Concorrente& b) {
    if (a.cognomePiegato != b.cognomePiegato) return a.cognomePiegato < b.cognomePiegato;
    return a.nomePiegato < b.nomePiegato;
}
}  // namespace

std::vector<RigaCircuito> ClassificaCircuito(const std::vector<Concorrente>& elenco, const Regole& regole,
                                             int considerate) {
    std::vector<Calcolo> calcoli;
    for (std::size_t i = 0; i < elenco.size(); ++i) {
        Calcolo k{};
        k.riga.chi = i;
        ContaRisultati(elenco[i], regole, considerate, &k);
        if (k.riga.tappe > 0) calcoli.push_back(std::move(k));
    }
    std::sort(calcoli.begin(), calcoli.end(), [&](const Calcolo& a, const Calcolo& b) {
        if (a.classificato != b.classificato) return a.classificato > b.classificato;
        int passo, tappa;
        const int verso = Confronta(a, b, elenco, considerate, &passo, &tappa);
        if (verso != 0) return verso < 0;
        return PrimaAlfabetica(elenco[a.riga.chi], elenco[b.riga.chi]);
    });
    std::vector<RigaCircuito> righe;
    righe.reserve(calcoli.size());
    for (std::size_t i = 0; i < calcoli.size(); ++i) {
        // Moved, not copied: the comparison below reads only the numbers of
        // the row before, which a move leaves in place.
        RigaCircuito riga = std::move(calcoli[i].riga);
        riga.passo = PASSO_PARI;
        riga.tappaPasso = 0;
        riga.posizione = calcoli[i].classificato ? static_cast<int>(i) + 1 : 0;
        if (i > 0 && calcoli[i].classificato) {
            Confronta(calcoli[i - 1], calcoli[i], elenco, considerate, &riga.passo, &riga.tappaPasso);
            if (riga.passo == PASSO_PARI) riga.posizione = righe.back().posizione;
        }
        righe.push_back(std::move(riga));
    }
    return righe;
}

Centesimi TotaleDopo(const Concorrente& concorrente, const Regole& regole, int considerate) {
    Calcolo k{};
    ContaRisultati(concorrente, regole, considerate, &k);
    return k.riga.totale;
}

std::vector<int> PostiPerConcorrente(const std::vector<RigaCircuito>& righe, std::size_t quanti) {
    std::vector<int> posti(quanti, 0);
    for (const RigaCircuito& r : righe) posti[r.chi] = r.posizione;
    return posti;
}
