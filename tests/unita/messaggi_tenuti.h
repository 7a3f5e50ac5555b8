// The messages an action hands to the message sink, kept in memory with
// their kind and origin: a test reads them with no process and no stream.
#pragma once

#include <string>
#include <vector>

#include "piattaforma/messaggi.h"

struct Tenuto {
    GravitaMessaggio gravita;
    OrigineMessaggio origine;
    std::string testo;
};

inline void Tieni(void* contesto, const Messaggio& m) {
    std::string testo;
    for (int i = 0; i < m.quanti; ++i) testo.append(DatiDelPezzo(m, i), m.pezzi[i].lunghezza);
    static_cast<std::vector<Tenuto>*>(contesto)->push_back({m.gravita, m.origine, testo});
}

// The messages that `fai` hands to the sink.
template <typename Azione>
std::vector<Tenuto> Messaggi(Azione fai) {
    std::vector<Tenuto> tenuti;
    const SinkMessaggi prima = ImpostaSinkMessaggi(SinkMessaggi{Tieni, &tenuti});
    fai();
    ImpostaSinkMessaggi(prima);
    return tenuti;
}
