/*
 * Builds a message as a list of pieces and hands it to the one installed sink. Text pieces only
 * point at the caller's bytes, which must stay alive until Riferisci returns, while characters and
 * integers are written inside the message itself. DatiDelPezzo reads both kinds.
 */
#include "piattaforma/messaggi.h"

#include <cstring>

namespace {
SinkMessaggi sink{};

// Past the room for pieces a message keeps its first ones: it is never cut
// inside a piece, and never written past its end.
PezzoMessaggio* NuovoPezzo(Messaggio* m) {
    if (m->quanti >= MAX_PEZZI_MESSAGGIO) return nullptr;
    return &m->pezzi[m->quanti++];
}
}  // namespace

Messaggio NuovoMessaggio(GravitaMessaggio gravita, OrigineMessaggio origine) {
    Messaggio m;
    m.gravita = gravita;
    m.origine = origine;
    m.quanti = 0;
    return m;
}

void AggiungiPezzoBlocco(Messaggio* m, const char* dati, std::size_t lunghezza) {
    if (PezzoMessaggio* pezzo = NuovoPezzo(m)) *pezzo = PezzoMessaggio{dati, lunghezza};
}

void AggiungiPezzo(Messaggio* m, const char* testo) {
    AggiungiPezzoBlocco(m, testo, std::strlen(testo));
}

void AggiungiPezzoCarattere(Messaggio* m, char carattere) {
    PezzoMessaggio* pezzo = NuovoPezzo(m);
    if (!pezzo) return;
    // The slot has the piece's own index: a character added as the third piece goes to
    // propri[2][0], with length 1.
    m->propri[pezzo - m->pezzi][0] = carattere;
    *pezzo = PezzoMessaggio{nullptr, 1};
}

void AggiungiPezzoIntero(Messaggio* m, long long valore) {
    PezzoMessaggio* pezzo = NuovoPezzo(m);
    if (!pezzo) return;
    char* proprio = m->propri[pezzo - m->pezzi];
    *pezzo = PezzoMessaggio{nullptr, static_cast<std::size_t>(FormattaIntero(proprio, valore))};
}

const char* DatiDelPezzo(const Messaggio& m, int i) {
    // A null pointer marks bytes held in the message; finding them by index keeps a copied message
    // from pointing into the original.
    return m.pezzi[i].dati ? m.pezzi[i].dati : m.propri[i];
}

// Returns the former sink so that the caller can restore it later.
SinkMessaggi ImpostaSinkMessaggi(SinkMessaggi nuovo) {
    SinkMessaggi prima = sink;
    sink = nuovo;
    return prima;
}

void Riferisci(const Messaggio& messaggio) {
    // With no sink installed the message is dropped silently.
    if (sink.ricevi) sink.ricevi(sink.contesto, messaggio);
}

void RiferisciCitando(GravitaMessaggio gravita, OrigineMessaggio origine, const char* prima,
                      const char* citato, const char* dopo) {
    Messaggio m = NuovoMessaggio(gravita, origine);
    AggiungiPezzo(&m, prima);
    AggiungiPezzo(&m, citato);
    AggiungiPezzo(&m, dopo);
    Riferisci(m);
}

void RiferisciTesto(GravitaMessaggio gravita, OrigineMessaggio origine, const char* testo) {
    Messaggio m = NuovoMessaggio(gravita, origine);
    AggiungiPezzo(&m, testo);
    Riferisci(m);
}
