/*
 * Supplies the comparison function for each sort key, one set for players and one for teams. A
 * caller asks ConfrontoPerGiocatori or ConfrontoPerSquadre with a field code and gets a pointer
 * out of a table, or null. Each function returns a negative number when its first record goes
 * before the second, and leaves ties to the records' previous order when the tournament's settings
 * ask for it. The chains for the total are also callable by themselves, to learn which step
 * decided.
 */
#include "ordinamento/chiavi.h"

#include "ordinamento/campi.h"
#include "torneo/testo.h"

namespace {
// Greater first; exact, with no tolerance.
int MaggiorePrima(double primo, double secondo) {
    // The operands are swapped to put greater values first: 80 against 75 gives -5, hence -1, and
    // the 80 goes before.
    double differenza = secondo - primo;
    if (differenza < 0) return -1;
    if (differenza > 0) return 1;
    return 0;
}

// Only the sign of the result has a meaning: 1 against 3 gives 2, so the second goes first.
int MaggiorePrimaIntero(int primo, int secondo) { return secondo - primo; }

int Alfabetico(const char* primo, const char* secondo) {
    return ConfrontaSenzaMaiuscole(primo, secondo);
}

// With the setting off, records with equal keys compare as equal and their order is left to the
// sorting algorithm. The setting is read from the global datiTorneo at each comparison, so it must
// not change while a sort is running.
int OrdinePrecedente(int primo, int secondo) {
    if (!datiTorneo.spareggioOrdine) return 0;
    return primo < secondo ? -1 : (primo > secondo ? 1 : 0);
}
}  // namespace

// The total chains, the standard ranking's own: each step that finds a
// difference decides, and names itself in *passo for the column of what
// decided each place.
#define PASSO_CATENA(indice, espressione) \
    do {                                  \
        int esito_ = (espressione);       \
        if (esito_ != 0) {                \
            *passo = (indice);            \
            return esito_;                \
        }                                 \
    } while (0)

// With equal totals and interpretazione at 7.5 against 8, the second step returns 1 and leaves
// PASSO_G_INTERPRETAZIONE in *passo. When no step finds a difference, *passo gets PASSI_GIOCATORI,
// so it is set on every path. The order of the steps is the ranking rule itself: moving one
// changes who is placed first.
int CatenaTotaleGiocatori(const Giocatore* a, const Giocatore* b, int* passo) {
    PASSO_CATENA(PASSO_G_TOTALE, MaggiorePrima(a->totale, b->totale));
    PASSO_CATENA(PASSO_G_INTERPRETAZIONE, MaggiorePrima(a->interpretazione, b->interpretazione));
    PASSO_CATENA(PASSO_G_QUALITA, MaggiorePrima(a->qualita, b->qualita));
    PASSO_CATENA(PASSO_G_AVANZAMENTO, MaggiorePrimaIntero(a->avanzamento, b->avanzamento));
    // Names come after all the scores, so they only order players whose numbers are identical.
    PASSO_CATENA(PASSO_G_COGNOME, Alfabetico(a->cognome, b->cognome));
    PASSO_CATENA(PASSO_G_NOME, Alfabetico(a->nome, b->nome));
    *passo = PASSI_GIOCATORI;
    return 0;
}

// Unlike for players, avanzamento is weighed right after the total, before the averages. Full
// equality leaves PASSI_SQUADRE in *passo.
int CatenaTotaleSquadre(const Squadra* a, const Squadra* b, int* passo) {
    PASSO_CATENA(PASSO_S_TOTALE, MaggiorePrima(a->totale, b->totale));
    PASSO_CATENA(PASSO_S_AVANZAMENTO, MaggiorePrimaIntero(a->avanzamento, b->avanzamento));
    PASSO_CATENA(PASSO_S_INTERPRETAZIONE,
                 MaggiorePrima(a->mediaInterpretazione, b->mediaInterpretazione));
    PASSO_CATENA(PASSO_S_QUALITA, MaggiorePrima(a->mediaQualita, b->mediaQualita));
    PASSO_CATENA(PASSO_S_NOME, Alfabetico(a->nome, b->nome));
    *passo = PASSI_SQUADRE;
    return 0;
}

#undef PASSO_CATENA

namespace {
// Each step either decides or passes on to the next, ending with the previous order.
#define PASSO(espressione)              \
    do {                                \
        int esito_ = (espressione);     \
        if (esito_ != 0) return esito_; \
    } while (0)

// The deciding step is dropped here, since a sort needs the sign only. Going through the same
// chain keeps the ranking in agreement with the step that CatenaTotaleGiocatori reports.
int GiocatoriTotale(const Giocatore* a, const Giocatore* b) {
    int passo;
    PASSO(CatenaTotaleGiocatori(a, b, &passo));
    return OrdinePrecedente(a->ordine, b->ordine);
}

// The other scores are not consulted on a tie, as they are in the total's chain: only the previous
// order can separate the two.
int GiocatoriInterpretazione(const Giocatore* a, const Giocatore* b) {
    PASSO(MaggiorePrima(a->interpretazione, b->interpretazione));
    return OrdinePrecedente(a->ordine, b->ordine);
}

int GiocatoriQualita(const Giocatore* a, const Giocatore* b) {
    PASSO(MaggiorePrima(a->qualita, b->qualita));
    return OrdinePrecedente(a->ordine, b->ordine);
}

int GiocatoriComportamento(const Giocatore* a, const Giocatore* b) {
    PASSO(MaggiorePrima(a->comportamento, b->comportamento));
    return OrdinePrecedente(a->ordine, b->ordine);
}

int GiocatoriParziale(const Giocatore* a, const Giocatore* b) {
    PASSO(MaggiorePrima(a->parziale, b->parziale));
    return OrdinePrecedente(a->ordine, b->ordine);
}

// When ordine holds the places of an earlier ranking and the setting is on, this groups the
// players by class and keeps that ranking inside each class.
int GiocatoriClasse(const Giocatore* a, const Giocatore* b) {
    PASSO(Alfabetico(a->classe, b->classe));
    return OrdinePrecedente(a->ordine, b->ordine);
}

// Surname and first name are compared one after the other, not joined, so a first name counts only
// between equal surnames.
int GiocatoriNome(const Giocatore* a, const Giocatore* b) {
    PASSO(Alfabetico(a->cognome, b->cognome));
    PASSO(Alfabetico(a->nome, b->nome));
    return OrdinePrecedente(a->ordine, b->ordine);
}

// Players of one team tie here and fall back to the previous order. This comparison and those by
// provenienza, master and aiutomaster follow the squadra pointer without a test, so every player
// must be linked to a team before such a sort.
int GiocatoriSquadra(const Giocatore* a, const Giocatore* b) {
    PASSO(Alfabetico(a->squadra->nome, b->squadra->nome));
    return OrdinePrecedente(a->ordine, b->ordine);
}

int GiocatoriProvenienza(const Giocatore* a, const Giocatore* b) {
    PASSO(Alfabetico(a->squadra->provenienza, b->squadra->provenienza));
    return OrdinePrecedente(a->ordine, b->ordine);
}

int GiocatoriAvanzamento(const Giocatore* a, const Giocatore* b) {
    PASSO(MaggiorePrimaIntero(a->avanzamento, b->avanzamento));
    return OrdinePrecedente(a->ordine, b->ordine);
}

int GiocatoriMaster(const Giocatore* a, const Giocatore* b) {
    PASSO(Alfabetico(a->squadra->master, b->squadra->master));
    return OrdinePrecedente(a->ordine, b->ordine);
}

int GiocatoriAiutomaster(const Giocatore* a, const Giocatore* b) {
    PASSO(Alfabetico(a->squadra->aiutomaster, b->squadra->aiutomaster));
    return OrdinePrecedente(a->ordine, b->ordine);
}

// As for players, the shared chain decides first, and the previous order is reached only when even
// the names are equal.
int SquadreTotale(const Squadra* a, const Squadra* b) {
    int passo;
    PASSO(CatenaTotaleSquadre(a, b, &passo));
    return OrdinePrecedente(a->ordine, b->ordine);
}

int SquadreInterpretazione(const Squadra* a, const Squadra* b) {
    PASSO(MaggiorePrima(a->mediaInterpretazione, b->mediaInterpretazione));
    return OrdinePrecedente(a->ordine, b->ordine);
}

int SquadreQualita(const Squadra* a, const Squadra* b) {
    PASSO(MaggiorePrima(a->mediaQualita, b->mediaQualita));
    return OrdinePrecedente(a->ordine, b->ordine);
}

int SquadreComportamento(const Squadra* a, const Squadra* b) {
    PASSO(MaggiorePrima(a->mediaComportamento, b->mediaComportamento));
    return OrdinePrecedente(a->ordine, b->ordine);
}

int SquadreParziale(const Squadra* a, const Squadra* b) {
    PASSO(MaggiorePrima(a->mediaParziale, b->mediaParziale));
    return OrdinePrecedente(a->ordine, b->ordine);
}

int SquadreNome(const Squadra* a, const Squadra* b) {
    PASSO(Alfabetico(a->nome, b->nome));
    return OrdinePrecedente(a->ordine, b->ordine);
}

int SquadreProvenienza(const Squadra* a, const Squadra* b) {
    PASSO(Alfabetico(a->provenienza, b->provenienza));
    return OrdinePrecedente(a->ordine, b->ordine);
}

int SquadreAvanzamento(const Squadra* a, const Squadra* b) {
    PASSO(MaggiorePrimaIntero(a->avanzamento, b->avanzamento));
    return OrdinePrecedente(a->ordine, b->ordine);
}

int SquadreMaster(const Squadra* a, const Squadra* b) {
    PASSO(Alfabetico(a->master, b->master));
    return OrdinePrecedente(a->ordine, b->ordine);
}

int SquadreAiutomaster(const Squadra* a, const Squadra* b) {
    PASSO(Alfabetico(a->aiutomaster, b->aiutomaster));
    return OrdinePrecedente(a->ordine, b->ordine);
}

#undef PASSO

// Indexed by key code; the team name serves both A and D on teams.
const ConfrontoGiocatori CONFRONTI_GIOCATORI[] = {
    nullptr,
    GiocatoriTotale,
    GiocatoriInterpretazione,
    GiocatoriQualita,
    GiocatoriComportamento,
    GiocatoriParziale,
    GiocatoriClasse,
    GiocatoriNome,
    GiocatoriSquadra,
    GiocatoriProvenienza,
    GiocatoriAvanzamento,
    GiocatoriMaster,
    GiocatoriAiutomaster,
};

// Entry 0 is null because the codes start from 1, and the one at CAMPO_CLASSE because a team has
// no class of its own to be sorted by.
const ConfrontoSquadre CONFRONTI_SQUADRE[] = {
    nullptr,
    SquadreTotale,
    SquadreInterpretazione,
    SquadreQualita,
    SquadreComportamento,
    SquadreParziale,
    nullptr,
    SquadreNome,
    SquadreNome,
    SquadreProvenienza,
    SquadreAvanzamento,
    SquadreMaster,
    SquadreAiutomaster,
};

// These checks cover the number of entries, not their order: two swapped functions would still
// compile and sort by the wrong field.
static_assert(sizeof CONFRONTI_GIOCATORI / sizeof CONFRONTI_GIOCATORI[0] == ULTIMA_CHIAVE + 1,
              "one entry for every key code");
static_assert(sizeof CONFRONTI_SQUADRE / sizeof CONFRONTI_SQUADRE[0] == ULTIMA_CHIAVE + 1,
              "one entry for every key code");
}  // namespace

// The range test must come before the indexing: CAMPO_ERRATO, 99, would otherwise read far past
// the end of the table.
ConfrontoGiocatori ConfrontoPerGiocatori(int chiave) {
    return ChiaveDiOrdinamento(chiave) ? CONFRONTI_GIOCATORI[chiave] : nullptr;
}

// A code that passes the range test can still give null here, as CAMPO_CLASSE does, so the result
// has to be tested before it is called.
ConfrontoSquadre ConfrontoPerSquadre(int chiave) {
    return ChiaveDiOrdinamento(chiave) ? CONFRONTI_SQUADRE[chiave] : nullptr;
}
