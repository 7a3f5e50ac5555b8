#include "ordinamento/spareggi.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "ordinamento/campi.h"
#include "ordinamento/chiavi.h"
#include "ordinamento/cifre.h"
#include "ordinamento/riassunti.h"
#include "piattaforma/numeri.h"
#include "piattaforma/memoria.h"

namespace {
// One per record, at its standard position less one.
struct Spareggio {
    std::int32_t pariMerito;  // the place on merit
    std::int32_t passo;       // the step that decided; the chain's step count for none
    // The totals decided, though they print alike: they differ beyond the
    // printed digits.
    std::int32_t totaleNascosto;
};

struct Spareggi {
    Spareggio* voci;
    std::int32_t quanti;
};

Spareggi spareggiGiocatori{};
Spareggi spareggiSquadre{};

constexpr const char* TOTALE_NASCOSTO = "TOT*";

// Indexed by step: the field each step compares, named in the column by that
// field's header; a player's surname and first name are no field of their own.
constexpr int CAMPI_PASSI_GIOCATORI[] = {CAMPO_TOTALE,      CAMPO_INTERPRETAZIONE, CAMPO_QUALITA,
                                         CAMPO_AVANZAMENTO, 0,                     0};
constexpr int CAMPI_PASSI_SQUADRE[] = {CAMPO_TOTALE, CAMPO_AVANZAMENTO, CAMPO_INTERPRETAZIONE,
                                       CAMPO_QUALITA, CAMPO_NOME};
static_assert(sizeof CAMPI_PASSI_GIOCATORI / sizeof(int) == PASSI_GIOCATORI,
              "a field for every step");
static_assert(sizeof CAMPI_PASSI_SQUADRE / sizeof(int) == PASSI_SQUADRE, "a field for every step");

const char* NomePasso(const Giocatore*, int passo) {
    if (passo == PASSO_G_COGNOME) return "Cognome";
    if (passo == PASSO_G_NOME) return "Nome";
    return DefinizioneDi(CAMPI_PASSI_GIOCATORI[passo]).intestazione;
}
const char* NomePasso(const Squadra*, int passo) {
    return DefinizioneDi(CAMPI_PASSI_SQUADRE[passo]).intestazione;
}

// Two totals that print with the same digits.
int StampatiUguali(double a, double b) {
    char testoA[NUMERI_BUFFER], testoB[NUMERI_BUFFER];
    int cifre = DefinizioneDi(CAMPO_TOTALE).cifre;
    FormattaReale(testoA, a, cifre);
    FormattaReale(testoB, b, cifre);
    return std::strcmp(testoA, testoB) == 0;
}

int Catena(const Giocatore* a, const Giocatore* b, int* passo) {
    return CatenaTotaleGiocatori(a, b, passo);
}
int Catena(const Squadra* a, const Squadra* b, int* passo) { return CatenaTotaleSquadre(a, b, passo); }

// From this step on the chain looks at names only.
int PrimoPassoNomi(const Giocatore*) { return PASSO_G_COGNOME; }
int PrimoPassoNomi(const Squadra*) { return PASSO_S_NOME; }

template <typename Record>
int Calcola(Spareggi* spareggi, Record* const* riferimenti, std::int32_t quanti) {
    auto* voci = static_cast<Spareggio*>(Alloca(static_cast<std::size_t>(quanti), sizeof(Spareggio)));
    if (!voci) return 0;
    for (std::int32_t i = 0; i < quanti; ++i) {
        voci[i].pariMerito = i + 1;
        if (i == 0) continue;
        int passo;
        Catena(riferimenti[i - 1], riferimenti[i], &passo);
        voci[i].passo = passo;
        voci[i].totaleNascosto =
            passo == 0 && StampatiUguali(riferimenti[i - 1]->totale, riferimenti[i]->totale);
        if (passo >= PrimoPassoNomi(riferimenti[i])) voci[i].pariMerito = voci[i - 1].pariMerito;
    }
    *spareggi = Spareggi{voci, quanti};
    return 1;
}

void Svuota(Spareggi* spareggi) {
    // Resetting the count along with the pointer makes Voce answer null for every position, so
    // freed entries are not read.
    Libera(spareggi->voci);
    *spareggi = Spareggi{};
}

// Null for a record the work did not cover.
const Spareggio* Voce(const Spareggi& spareggi, std::int32_t posizione) {
    if (posizione < 1 || posizione > spareggi.quanti) return nullptr;
    return &spareggi.voci[posizione - 1];
}

// What decided the place of `record`: the step's name, "=" when none did.
template <typename Record>
const char* CheCosaHaDeciso(const Spareggi& spareggi, const Record* record, int passi) {
    const Spareggio* voce = Voce(spareggi, record->posizione);
    if (!voce || record->posizione == 1) return "";
    // The total is what a reader compares first: it needs no name, unless
    // the two totals look the same.
    if (voce->passo == 0) return voce->totaleNascosto ? TOTALE_NASCOSTO : "";
    return voce->passo < passi ? NomePasso(record, voce->passo) : "=";
}

std::int32_t PariMerito(const Spareggi& spareggi, std::int32_t posizione) {
    const Spareggio* voce = Voce(spareggi, posizione);
    return voce ? voce->pariMerito : posizione;
}
}  // namespace

int CalcolaSpareggi(Giocatore* const* rifGiocatori, Squadra* const* rifSquadre) {
    // Drops the tables of an earlier call, which would otherwise leak when replaced.
    LiberaSpareggi();
    if (!Calcola(&spareggiGiocatori, rifGiocatori, datiTorneo.contaGiocatori)) return 0;
    if (Calcola(&spareggiSquadre, rifSquadre, datiTorneo.contaSquadre)) return 1;
    // Both tables or neither: without the teams' one, the players' is given up too.
    LiberaSpareggi();
    return 0;
}

int CalcolaSpareggiSquadre(Squadra* const* rifSquadre) {
    LiberaSpareggi();
    return Calcola(&spareggiSquadre, rifSquadre, datiTorneo.contaSquadre);
}

void LiberaSpareggi() {
    Svuota(&spareggiGiocatori);
    Svuota(&spareggiSquadre);
}

const char* SpareggioGiocatore(const Giocatore* giocatore) {
    return CheCosaHaDeciso(spareggiGiocatori, giocatore, PASSI_GIOCATORI);
}

const char* SpareggioSquadra(const Squadra* squadra) {
    return CheCosaHaDeciso(spareggiSquadre, squadra, PASSI_SQUADRE);
}

std::int32_t PosizionePariMeritoGiocatore(const Giocatore* giocatore) {
    return PariMerito(spareggiGiocatori, giocatore->posizione);
}

std::int32_t PosizionePariMeritoSquadra(const Squadra* squadra) {
    return PariMerito(spareggiSquadre, squadra->posizione);
}

namespace {
// A player's merit as words that sort greater first: total,
// interpretation, quality, advancement; and its index.
struct Merito {
    std::uint64_t parole[4];
    std::int32_t indice;
};

bool PrimaPerMerito(const Merito& a, const Merito& b) {
    return std::lexicographical_compare(a.parole, a.parole + 4, b.parole, b.parole + 4);
}

bool StessoMerito(const Merito& a, const Merito& b) { return std::equal(a.parole, a.parole + 4, b.parole); }

std::uint64_t ParolaInteroMaggiorePrima(std::int32_t valore) {
    return ~(static_cast<std::uint64_t>(static_cast<std::uint32_t>(valore) ^ 0x80000000u));
}
}  // namespace

// By the four marks as words, with the radix sort of the passes: players of
// equal words may come in any order, their places are the same.
int PostiPerMeritoGiocatori(const Giocatore* const* giocatori, std::int32_t quanti, std::int32_t* primo,
                            std::int32_t* ultimo) try {
    const std::size_t n = static_cast<std::size_t>(quanti);
    std::vector<Merito> meriti(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Giocatore* g = giocatori[i];
        meriti[i] = Merito{{ParolaMaggiorePrima(g->totale), ParolaMaggiorePrima(g->interpretazione),
                            ParolaMaggiorePrima(g->qualita), ParolaInteroMaggiorePrima(g->avanzamento)},
                           static_cast<std::int32_t>(i)};
    }
    OrdinaPerCifre(
        meriti.data(), meriti.data() + n, 0, 4, [](const Merito& m, int p) { return m.parole[p]; },
        [](Merito* da, Merito* a) { std::sort(da, a, PrimaPerMerito); }, [](Merito*, Merito*) {});
    for (std::size_t inizio = 0; inizio < n;) {
        std::size_t fine = inizio + 1;
        while (fine < n && StessoMerito(meriti[inizio], meriti[fine])) ++fine;
        for (std::size_t i = inizio; i < fine; ++i) {
            primo[meriti[i].indice] = static_cast<std::int32_t>(inizio + 1);
            ultimo[meriti[i].indice] = static_cast<std::int32_t>(fine);
        }
        inizio = fine;
    }
    return 1;
} catch (const std::bad_alloc&) {
    return 0;
}
