/*
 * Chooses the players who get a certificate and prints one page's worth of texts for each.
 * ScegliAttestati puts the players in the standard order, keeps the first ones with their ties,
 * adds the best of each class, found by replaying the award table's sorts, and leaves the result
 * in `scelti`. StampaAttestati reads that list until LiberaAttestati empties it. The entries point
 * at the players' records, which must stay in place until the printing is done.
 */
#include "stampa/attestati.h"

#include <algorithm>
#include <cstring>

#include "ordinamento/chiavi.h"
#include "ordinamento/spareggi.h"
#include "piattaforma/memoria.h"
#include "piattaforma/numeri.h"
#include "richieste/predefinite.h"
#include "richieste/richiesta.h"
#include "scrittura/tabella.h"
#include "stampa/migliori.h"
#include "stampa/ordine_standard.h"
#include "stampa/posti_in_parole.h"
#include "torneo/testo.h"

namespace {
// The class awards are the rows of this predefined table.
constexpr const char* TABELLA_PREMI_PER_CLASSE = "MINIATURE";
constexpr const char* PREMIO_PER_CLASSE = "Miglior interpretazione: ";

struct VoceAttestato {
    const Giocatore* giocatore;
    std::int32_t posto;
    int condiviso;   // another player holds the same place
    int perClasse;   // a class award, not a place in the ranking
};

struct Attestati {
    VoceAttestato* voci;
    std::int32_t quante;
};
Attestati scelti{};

std::int32_t Posto(const Giocatore* giocatore, int pariMerito) {
    return pariMerito ? PosizionePariMeritoGiocatore(giocatore) : giocatore->posizione;
}

// Looks only at the two neighbours, so it relies on equal places standing side by side in
// `standard`. With places 1, 2, 2, 4 the second and third players are marked, the others are not.
int Condiviso(Giocatore* const* standard, std::int32_t n, std::int32_t i, int pariMerito) {
    std::int32_t posto = Posto(standard[i], pariMerito);
    return (i > 0 && Posto(standard[i - 1], pariMerito) == posto) ||
           (i + 1 < n && Posto(standard[i + 1], pariMerito) == posto);
}

// Nobody who shares the last certificate's place is left without one.
std::int32_t QuantiInClassifica(Giocatore* const* standard, std::int32_t n, std::int32_t quanti,
                                int pariMerito) {
    // With places 1, 2, 3, 3, 5 and `quanti` 3 the count grows to 4. Without players it is 0 and
    // the loop ends before it reads standard[-1]. This local hides the module's `scelti`.
    std::int32_t scelti = quanti < 1 || quanti > n ? n : quanti;
    while (scelti < n && Posto(standard[scelti], pariMerito) == Posto(standard[scelti - 1], pariMerito))
        ++scelti;
    return scelti;
}

const TabellaPredefinita* TabellaPremi() {
    for (const TabellaPredefinita* t = TABELLE_PREDEFINITE; t->nome; ++t)
        if (std::strcmp(t->nome, TABELLA_PREMI_PER_CLASSE) == 0) return t;
    // Without the table PremiPerClasse fails, and the whole choice with it.
    return nullptr;
}

// A player and its place before an ordering pass, its last tie-break.
struct InOrdine {
    Giocatore* giocatore;
    std::int32_t prima;
};

// The passes of the award table's request over `voci`, from the standard
// order, as that table would make them as the first of a run.
void OrdinaComeLaTabella(LetturaRichiesta* lettura, InOrdine* voci, std::int32_t n) {
    int spareggio = datiTorneo.spareggioOrdine;
    datiTorneo.spareggioOrdine = 0;  // the previous order is `prima`
    IstruzioneTabella istruzione;
    while (ProssimaIstruzione(lettura, &istruzione)) {
        ConfrontoGiocatori confronto =
            istruzione.genere == ISTRUZIONE_ORDINAMENTO ? ConfrontoPerGiocatori(istruzione.chiave) : nullptr;
        // Instructions that do not sort, and keys with no comparison for players, are passed over,
        // but the reading goes on to the request's end.
        if (!confronto) continue;
        // std::sort does not keep equal elements in their order, so `prima` settles what the
        // comparison leaves equal.
        std::sort(voci, voci + n, [confronto](const InOrdine& a, const InOrdine& b) {
            int esito = confronto(a.giocatore, b.giocatore);
            return esito != 0 ? esito < 0 : a.prima < b.prima;
        });
        // Renumbered after each pass, so that the next one breaks its ties by this order: the last
        // pass weighs most, and the earlier ones decide only within its ties.
        for (std::int32_t i = 0; i < n; ++i) voci[i].prima = i;
    }
    // This setting is shared through datiTorneo; left at 0, the caller's value would be lost.
    datiTorneo.spareggioOrdine = spareggio;
}

// The award table's rows: the best of each class.
int PremiPerClasse(Giocatore* const* standard, std::int32_t n, MiglioriPerClasse* migliori) {
    const TabellaPredefinita* tabella = TabellaPremi();
    auto* voci = static_cast<InOrdine*>(Alloca(static_cast<std::size_t>(n), sizeof(InOrdine)));
    auto* ordinati = static_cast<Giocatore**>(Alloca(static_cast<std::size_t>(n), sizeof(Giocatore*)));
    // Checked together, so that when only one block was obtained the function still reaches the
    // end and releases it.
    int riuscito = tabella && voci && ordinati;
    if (riuscito) {
        for (std::int32_t i = 0; i < n; ++i) voci[i] = InOrdine{standard[i], i};
        RichiestaTabella richiesta{};
        LetturaRichiesta lettura;
        IniziaLetturaRichiesta(&lettura, tabella->specifica, &richiesta, 1);
        OrdinaComeLaTabella(&lettura, voci, n);
        for (std::int32_t i = 0; i < n; ++i) ordinati[i] = voci[i].giocatore;
        // The choice gets the players in the award table's order, so the sort and the copy must
        // come before it.
        richiesta.rifGiocatori = ordinati;
        riuscito = ScegliMiglioriPerClasse(&richiesta, migliori);
    }
    Libera(voci);
    Libera(ordinati);
    return riuscito;
}

int Scegli(Giocatore* const* standard, std::int32_t n, std::int32_t quanti, int pariMerito) {
    MiglioriPerClasse migliori{};
    if (!PremiPerClasse(standard, n, &migliori)) return 0;
    std::int32_t inClassifica = QuantiInClassifica(standard, n, quanti, pariMerito);
    std::int32_t tutte = inClassifica + migliori.quanti;
    auto* voci = static_cast<VoceAttestato*>(Alloca(static_cast<std::size_t>(tutte), sizeof(VoceAttestato)));
    if (voci) {
        for (std::int32_t i = 0; i < inClassifica; ++i)
            voci[i] = VoceAttestato{standard[i], Posto(standard[i], pariMerito),
                                    Condiviso(standard, n, i, pariMerito), 0};
        for (std::int32_t i = 0; i < migliori.quanti; ++i) {
            const Giocatore* g = migliori.giocatori[i];
            // A player already chosen for the ranking gets a second certificate here. The place is
            // kept for the position line; the shared mark stays 0, because an award does not print
            // the place in words.
            voci[inClassifica + i] = VoceAttestato{g, Posto(g, pariMerito), 0, 1};
        }
        scelti = Attestati{voci, tutte};
    }
    LiberaMiglioriPerClasse(&migliori);
    return voci != nullptr;
}

// "posizione 3 su 148"
void TestoPosizione(std::int32_t posto, char* testo) {
    std::strcpy(testo, "posizione ");
    char numero[NUMERI_BUFFER];
    FormattaIntero(numero, posto);
    std::strcat(testo, numero);
    std::strcat(testo, " su ");
    FormattaIntero(numero, datiTorneo.contaGiocatori);
    std::strcat(testo, numero);
}

void StampaAttestato(const VoceAttestato& voce, const char* torneo) {
    const Giocatore* g = voce.giocatore;
    // Room for two texts of LUNG_TESTO characters, the space and the final zero.
    char nome[2 * LUNG_TESTO + 2];
    std::strcpy(nome, g->nome);
    std::strcat(nome, " ");
    std::strcat(nome, g->cognome);
    char premio[64 + LUNG_CLASSE];
    std::strcpy(premio, PREMIO_PER_CLASSE);
    std::strcat(premio, g->classe);
    char posto[LUNG_ORDINALE + 32];
    // Composed for every entry, though an award does not use it. The longer ending adds 20
    // characters, within the 32 kept beyond the ordinal.
    OrdinaleInParole(voce.posto, posto);
    std::strcat(posto, voce.condiviso ? " posto a pari merito" : " posto");
    char posizione[64 + 2 * NUMERI_BUFFER];
    TestoPosizione(voce.posto, posizione);
    char squadra[16 + LUNG_TESTO];
    std::strcpy(squadra, "squadra: ");
    std::strcat(squadra, g->squadra->nome);
    // Exactly one of the award and the place in words is null. The other texts are arrays of this
    // call, gone when it returns.
    ScriviAttestato(Attestato{torneo, voce.perClasse ? premio : nullptr, nome,
                              voce.perClasse ? nullptr : posto, posizione, squadra});
}
}  // namespace

int ScegliAttestati(std::int32_t quanti, int pariMerito) {
    // Released first, so that a failed choice does not leave the certificates of an earlier one.
    LiberaAttestati();
    std::int32_t n = datiTorneo.contaGiocatori;
    Giocatore** standard = InOrdineStandard(datiTorneo.giocatori, n);
    int riuscito = standard && Scegli(standard, n, quanti, pariMerito);
    // Only the array goes: the entries copied the player pointers out of it.
    Libera(standard);
    return riuscito;
}

std::int32_t AttestatiScelti() { return scelti.quante; }

void StampaAttestati(const char* torneo) {
    for (std::int32_t i = 0; i < scelti.quante; ++i) StampaAttestato(scelti.voci[i], torneo);
}

void LiberaAttestati() {
    Libera(scelti.voci);
    // Pointer and count are cleared together: a later print writes nothing, and a second call does
    // not release the same block again.
    scelti = Attestati{};
}
