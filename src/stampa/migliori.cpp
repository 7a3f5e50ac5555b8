#include "stampa/migliori.h"

#include "piattaforma/anticipa.h"
#include "piattaforma/memoria.h"
#include "torneo/tavola_classi.h"

namespace {
constexpr std::int32_t ANTICIPO = ANTICIPO_RECORD;

// The first player of each class whose standard position is above `esclusi`,
// counted in `quanti`; 0 when the index of the classes cannot grow.
int ScegliPrimi(const RichiestaTabella* richiesta, TavolaClassi* classiViste, Giocatore** scelti,
                std::int32_t* quanti) {
    *quanti = 0;
    for (std::int32_t i = 0; i < datiTorneo.contaGiocatori; ++i) {
        if (i + ANTICIPO < datiTorneo.contaGiocatori)
            AnticipaRecord(richiesta->rifGiocatori[i + ANTICIPO]);
        // The record half as far ahead is in the cache by now, its slot not yet.
        if (i + ANTICIPO / 2 < datiTorneo.contaGiocatori)
            AnticipaClasse(classiViste, richiesta->rifGiocatori[i + ANTICIPO / 2]->classe);
        Giocatore* giocatore = richiesta->rifGiocatori[i];
        if (giocatore->posizione <= richiesta->esclusi) continue;
        void** vista = ValoreDiClasse(classiViste, giocatore->classe);
        if (!vista) return 0;
        if (*vista) continue;
        *vista = giocatore;
        scelti[(*quanti)++] = giocatore;
    }
    return 1;
}
}  // namespace

int ScegliMiglioriPerClasse(const RichiestaTabella* richiesta, MiglioriPerClasse* migliori) {
    std::size_t n = static_cast<std::size_t>(datiTorneo.contaGiocatori);
    migliori->quanti = 0;
    migliori->giocatori = static_cast<Giocatore**>(Alloca(n, sizeof(Giocatore*)));
    TavolaClassi classiViste{};
    int scelti = migliori->giocatori && CreaTavolaClassi(&classiViste) &&
                 ScegliPrimi(richiesta, &classiViste, migliori->giocatori, &migliori->quanti);
    LiberaTavolaClassi(&classiViste);
    if (!scelti) LiberaMiglioriPerClasse(migliori);
    return scelti;
}

void LiberaMiglioriPerClasse(MiglioriPerClasse* migliori) {
    Libera(migliori->giocatori);
    migliori->giocatori = nullptr;
    migliori->quanti = 0;
}
