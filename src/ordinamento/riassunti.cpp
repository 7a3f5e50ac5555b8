/*
 * Builds the words by which records are ordered without going back to their fields. A key code
 * picks a builder from one of two tables, one for players and one for teams, and the caller runs
 * that builder on each record. The builders share two encodings: a number becomes one word that
 * shrinks as the number grows, and texts become folded bytes in reading order. What a player's
 * summary holds under some keys depends on whether rangoNome is set, so summaries made before the
 * names are ranked must not be compared with those made after.
 */
#include "ordinamento/riassunti.h"

#include <cstring>

#include "ordinamento/campi.h"
#include "torneo/testo.h"

// The first word that differs decides. The words are compared, not subtracted, because a 64-bit
// difference would not fit the int result.
int ConfrontaParole(const std::uint64_t* primo, const std::uint64_t* secondo) {
    for (int p = 0; p < PAROLE_SOMMARIO; ++p)
        if (primo[p] != secondo[p]) return primo[p] < secondo[p] ? -1 : 1;
    return 0;
}

int ConfrontaSommari(const SommarioChiave& primo, const SommarioChiave& secondo) {
    return ConfrontaParole(primo.parole, secondo.parole);
}

std::uint64_t ParolaMaggiorePrima(double valore) {
    valore += 0.0;  // -0 and +0 are one value
    std::uint64_t bit;
    std::memcpy(&bit, &valore, sizeof bit);
    const std::uint64_t segno = std::uint64_t{1} << 63;
    // A negative number has all its bits inverted, since its bits grow as its value falls; any
    // other only gains the top bit, which puts it above the negatives. Without the addition above,
    // the two zeros would end up as different words.
    std::uint64_t crescente = (bit & segno) ? ~bit : bit | segno;
    // The complement turns the order round: 2.0 gives 0x3FFFFFFFFFFFFFFF and 1.0 gives
    // 0x400FFFFFFFFFFFFF, so 2.0 comes first.
    return ~crescente;
}

namespace {
constexpr int BYTE_SOMMARIO = 8 * PAROLE_SOMMARIO;

// Eight bytes as a word, the first the most significant.
std::uint64_t ParolaDaiByte(const unsigned char* byte) {
#if defined(__GNUC__) && defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    std::uint64_t parola;
    std::memcpy(&parola, byte, sizeof parola);
    return __builtin_bswap64(parola);
#else
    std::uint64_t parola = 0;
    for (int b = 0; b < 8; ++b) parola = parola << 8 | byte[b];
    return parola;
#endif
}

// Appends a folded text at `usati`; returns 0 when it did not fit whole.
int Impacca(unsigned char* byte, int* usati, const char* testo) {
    int i = *usati;
    for (; *testo && i < BYTE_SOMMARIO; ++testo) byte[i++] = static_cast<unsigned char>(Maiuscola(*testo));
    *usati = i;
    // A text that ends exactly on the last byte is still whole, as the loop then stops on its
    // terminator.
    return *testo == '\0';
}
}  // namespace

void RiassumiTesti(const char* primo, const char* secondo, SommarioChiave* sommario) {
    unsigned char byte[BYTE_SOMMARIO] = {};
    int usati = 0;
    int intero = Impacca(byte, &usati, primo);
    // Once the first text is cut there is no room for the second, and the summary stays partial.
    if (secondo && intero) {
        // The buffer is already zeroed, so skipping a byte is enough. It makes "Ros", "Zoe" sort
        // before "Rossi", "Anna", whatever the second texts are.
        if (usati < BYTE_SOMMARIO) ++usati;  // the zero between the texts
        else intero = 0;
        intero = intero && Impacca(byte, &usati, secondo);
    }
    for (int p = 0; p < PAROLE_SOMMARIO; ++p) sommario->parole[p] = ParolaDaiByte(byte + 8 * p);
    sommario->intero = intero;
}

namespace {
// The first four bytes of a text, folded, big-endian, padded with zeros.
std::uint64_t PrimiQuattroByte(const char* testo) {
    std::uint64_t parola = 0;
    int i = 0;
    // Without the unsigned cast, a negative char would set all the higher bits of the word.
    for (; i < 4 && testo[i]; ++i) parola = parola << 8 | static_cast<unsigned char>(Maiuscola(testo[i]));
    // A short text moves up to the top of the four bytes: 0x41 0x42 becomes 0x41420000.
    return parola << (8 * (4 - i));
}

void Numero(double valore, SommarioChiave* s) {
    *s = SommarioChiave{{ParolaMaggiorePrima(valore), 0, 0, 0}, 1};
}

// Once the names are ranked, their rank stands for both texts.
void Nome(const Giocatore* g, SommarioChiave* s) {
    // Ranks start at 1, so 0 means not ranked yet. They already grow in alphabetical order and
    // need no complement.
    if (g->rangoNome > 0)
        *s = SommarioChiave{{static_cast<std::uint64_t>(g->rangoNome), 0, 0, 0}, 1};
    else
        RiassumiTesti(g->cognome, g->nome, s);
}

void Testo(const char* testo, SommarioChiave* s) { RiassumiTesti(testo, nullptr, s); }

// The last word holds the advancement, greater first, above the rank of the
// names, and the summary is then whole; before the names are ranked, above
// the first bytes of the surname.
void TotaleGiocatore(const Giocatore* g, SommarioChiave* s) {
    // An advancement of 3 gives 0xFFFFFFFC and 2 gives 0xFFFFFFFD, so 3 comes first; the value
    // fits 32 bits and leaves the lower half of the word to the name.
    std::uint64_t avanzamento = 0xFFFFFFFFu - static_cast<std::uint32_t>(g->avanzamento);
    std::uint64_t nome = static_cast<std::uint32_t>(g->rangoNome);
    if (g->rangoNome == 0) nome = PrimiQuattroByte(g->cognome);
    *s = SommarioChiave{{ParolaMaggiorePrima(g->totale), ParolaMaggiorePrima(g->interpretazione),
                         ParolaMaggiorePrima(g->qualita), avanzamento << 32 | nome},
                        g->rangoNome > 0};
}

// The team chain goes on to the name, so its summary is never whole.
void TotaleSquadra(const Squadra* q, SommarioChiave* s) {
    *s = SommarioChiave{{ParolaMaggiorePrima(q->totale), ParolaMaggiorePrima(q->avanzamento),
                         ParolaMaggiorePrima(q->mediaInterpretazione),
                         ParolaMaggiorePrima(q->mediaQualita)},
                        0};
}

// Indexed by key code, so the order of the entries matters. Those that go through squadra need a
// player who has a team.
const Riassunto<Giocatore> RIASSUNTI_GIOCATORI[] = {
    nullptr,
    TotaleGiocatore,
    [](const Giocatore* g, SommarioChiave* s) { Numero(g->interpretazione, s); },
    [](const Giocatore* g, SommarioChiave* s) { Numero(g->qualita, s); },
    [](const Giocatore* g, SommarioChiave* s) { Numero(g->comportamento, s); },
    [](const Giocatore* g, SommarioChiave* s) { Numero(g->parziale, s); },
    [](const Giocatore* g, SommarioChiave* s) { Testo(g->classe, s); },
    Nome,
    [](const Giocatore* g, SommarioChiave* s) { Testo(g->squadra->nome, s); },
    [](const Giocatore* g, SommarioChiave* s) { Testo(g->squadra->provenienza, s); },
    [](const Giocatore* g, SommarioChiave* s) { Numero(g->avanzamento, s); },
    [](const Giocatore* g, SommarioChiave* s) { Testo(g->squadra->master, s); },
    [](const Giocatore* g, SommarioChiave* s) { Testo(g->squadra->aiutomaster, s); },
};

// Code 6 has no builder for teams, so a valid key code can still yield null here. Codes 7 and 8
// both give the team's name.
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

// Only the number of entries is checked: two swapped ones would still compile.
static_assert(sizeof RIASSUNTI_GIOCATORI / sizeof RIASSUNTI_GIOCATORI[0] == ULTIMA_CHIAVE + 1,
              "one entry for every key code");
static_assert(sizeof RIASSUNTI_SQUADRE / sizeof RIASSUNTI_SQUADRE[0] == ULTIMA_CHIAVE + 1,
              "one entry for every key code");
}  // namespace

int ParoleDelRiassunto(int chiave, int nomiClassificati) {
    switch (chiave) {
    case CAMPO_INTERPRETAZIONE:
    case CAMPO_QUALITA:
    case CAMPO_COMPORTAMENTO:
    case CAMPO_PARZIALE:
    case CAMPO_AVANZAMENTO: return 1;
    // The flag must match the summaries in use: with texts still in them, one word would cover
    // only their first eight bytes.
    case CAMPO_NOME: return nomiClassificati ? 1 : PAROLE_SOMMARIO;
    default: return PAROLE_SOMMARIO;
    }
}

Riassunto<Giocatore> RiassuntoPerGiocatori(int chiave) {
    return ChiaveDiOrdinamento(chiave) ? RIASSUNTI_GIOCATORI[chiave] : nullptr;
}

Riassunto<Squadra> RiassuntoPerSquadre(int chiave) {
    return ChiaveDiOrdinamento(chiave) ? RIASSUNTI_SQUADRE[chiave] : nullptr;
}
