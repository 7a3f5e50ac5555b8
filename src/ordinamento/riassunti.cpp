#include "ordinamento/riassunti.h"

#include <cstring>

#include "ordinamento/campi.h"
#include "torneo/testo.h"

std::uint64_t ParolaMaggiorePrima(double valore) {
    valore += 0.0;  // -0 and +0 are one value
    std::uint64_t bit;
    std::memcpy(&bit, &valore, sizeof bit);
    const std::uint64_t segno = std::uint64_t{1} << 63;
    std::uint64_t crescente = (bit & segno) ? ~bit : bit | segno;
    return ~crescente;
}

namespace {
constexpr int BYTE_SOMMARIO = 24;

struct Impacco {
    unsigned char byte[BYTE_SOMMARIO];
    int usati;
    int intero;
};

void Aggiungi(Impacco* impacco, unsigned char byte) {
    if (impacco->usati < BYTE_SOMMARIO) impacco->byte[impacco->usati++] = byte;
    else impacco->intero = 0;
}

void AggiungiTesto(Impacco* impacco, const char* testo) {
    for (; *testo; ++testo) Aggiungi(impacco, static_cast<unsigned char>(Maiuscola(*testo)));
}
}  // namespace

void RiassumiTesti(const char* primo, const char* secondo, SommarioChiave* sommario) {
    Impacco impacco{};
    impacco.intero = 1;
    AggiungiTesto(&impacco, primo);
    if (secondo) {
        Aggiungi(&impacco, 0);
        AggiungiTesto(&impacco, secondo);
    }
    for (int p = 0; p < 3; ++p) {
        std::uint64_t parola = 0;
        for (int b = 0; b < 8; ++b) parola = parola << 8 | impacco.byte[p * 8 + b];
        sommario->parole[p] = parola;
    }
    sommario->intero = impacco.intero;
}

namespace {
void Numero(double valore, SommarioChiave* s) {
    *s = SommarioChiave{{ParolaMaggiorePrima(valore), 0, 0}, 1};
}

void Testo(const char* testo, SommarioChiave* s) { RiassumiTesti(testo, nullptr, s); }

// The total chains go on past these three words (advancement, names), so
// their summaries are never whole.
void TotaleGiocatore(const Giocatore* g, SommarioChiave* s) {
    *s = SommarioChiave{{ParolaMaggiorePrima(g->totale), ParolaMaggiorePrima(g->interpretazione),
                         ParolaMaggiorePrima(g->qualita)},
                        0};
}

void TotaleSquadra(const Squadra* q, SommarioChiave* s) {
    *s = SommarioChiave{{ParolaMaggiorePrima(q->totale), ParolaMaggiorePrima(q->avanzamento),
                         ParolaMaggiorePrima(q->mediaInterpretazione)},
                        0};
}

const Riassunto<Giocatore> RIASSUNTI_GIOCATORI[] = {
    nullptr,
    TotaleGiocatore,
    [](const Giocatore* g, SommarioChiave* s) { Numero(g->interpretazione, s); },
    [](const Giocatore* g, SommarioChiave* s) { Numero(g->qualita, s); },
    [](const Giocatore* g, SommarioChiave* s) { Numero(g->comportamento, s); },
    [](const Giocatore* g, SommarioChiave* s) { Numero(g->parziale, s); },
    [](const Giocatore* g, SommarioChiave* s) { Testo(g->classe, s); },
    [](const Giocatore* g, SommarioChiave* s) { RiassumiTesti(g->cognome, g->nome, s); },
    [](const Giocatore* g, SommarioChiave* s) { Testo(g->squadra->nome, s); },
    [](const Giocatore* g, SommarioChiave* s) { Testo(g->squadra->provenienza, s); },
    [](const Giocatore* g, SommarioChiave* s) { Numero(g->avanzamento, s); },
    [](const Giocatore* g, SommarioChiave* s) { Testo(g->squadra->master, s); },
    [](const Giocatore* g, SommarioChiave* s) { Testo(g->squadra->aiutomaster, s); },
};

const Riassunto<Squadra> RIASSUNTI_SQUADRE[] = {
    nullptr,
    TotaleSquadra,
    [](const Squadra* q, SommarioChiave* s) { Numero(q->mediaInterpretazione, s); },
    [](const Squadra* q, SommarioChiave* s) { Numero(q->mediaQualita, s); },
    [](const Squadra* q, SommarioChiave* s) { Numero(q->mediaComportamento, s); },
    [](const Squadra* q, SommarioChiave* s) { Numero(q->mediaParziale, s); },
    nullptr,
    [](const Squadra* q, SommarioChiave* s) { Testo(q->nome, s); },
    [](const Squadra* q, SommarioChiave* s) { Testo(q->nome, s); },
    [](const Squadra* q, SommarioChiave* s) { Testo(q->provenienza, s); },
    [](const Squadra* q, SommarioChiave* s) { Numero(q->avanzamento, s); },
    [](const Squadra* q, SommarioChiave* s) { Testo(q->master, s); },
    [](const Squadra* q, SommarioChiave* s) { Testo(q->aiutomaster, s); },
};

int ChiaveValida(int chiave) { return chiave >= CAMPO_TOTALE && chiave <= CAMPO_AIUTOMASTER; }
}  // namespace

Riassunto<Giocatore> RiassuntoPerGiocatori(int chiave) {
    return ChiaveValida(chiave) ? RIASSUNTI_GIOCATORI[chiave] : nullptr;
}

Riassunto<Squadra> RiassuntoPerSquadre(int chiave) {
    return ChiaveValida(chiave) ? RIASSUNTI_SQUADRE[chiave] : nullptr;
}
