/*
 * Numbers the players within their own class by walking them once in standard order, and keeps the
 * places in one array shared by the functions here, indexed by standard position.
 * CalcolaPostiClasse fills it, PostoInClasse reads it, LiberaPostiClasse gives it back. The class
 * index and the counters last only as long as the calculation.
 */
#include "stampa/posti_classe.h"

#include "ordinamento/spareggi.h"
#include "piattaforma/memoria.h"
#include "torneo/tavola_classi.h"

namespace {
struct PostiClasse {
    std::int32_t* posti;  // by standard position less one
    std::int32_t quanti;
};
PostiClasse calcolati{};

// The players of one class met so far, and the last one's places.
struct ContoClasse {
    std::int32_t visti;
    std::int32_t ultimoPosto;
    std::int32_t ultimoMerito;
};

// A class met for the first time takes the next free element of `liberi`. The array never moves,
// so the pointers kept in the index stay good.
ContoClasse* ContoDi(TavolaClassi* indice, ContoClasse* liberi, std::int32_t* usati,
                     const char* classe) {
    void** valore = ValoreDiClasse(indice, classe);
    if (!valore) return nullptr;
    if (!*valore) *valore = &liberi[(*usati)++];
    return static_cast<ContoClasse*>(*valore);
}

int Conta(Giocatore* const* standard, std::int32_t quanti, int pariMerito, std::int32_t* posti,
          ContoClasse* conti, TavolaClassi* indice) {
    std::int32_t usati = 0;
    for (std::int32_t i = 0; i < quanti; ++i) {
        const Giocatore* giocatore = standard[i];
        ContoClasse* conto = ContoDi(indice, conti, &usati, giocatore->classe);
        if (!conto) return 0;
        std::int32_t merito = PosizionePariMeritoGiocatore(giocatore);
        // Merits 5, 8, 8, 9 in one class give places 1, 2, 2, 4: the third player repeats place 2,
        // but `visti` still goes up to 3. The counters are read before being set, so they must
        // start at zero.
        int condiviso = pariMerito && conto->visti > 0 && merito == conto->ultimoMerito;
        std::int32_t posto = condiviso ? conto->ultimoPosto : conto->visti + 1;
        ++conto->visti;
        conto->ultimoPosto = posto;
        conto->ultimoMerito = merito;
        posti[giocatore->posizione - 1] = posto;
    }
    return 1;
}
}  // namespace

int CalcolaPostiClasse(Giocatore* const* standard, std::int32_t quanti, int pariMerito) {
    // The old places go first, so after a failure PostoInClasse answers 0 rather than stale
    // places.
    LiberaPostiClasse();
    auto n = static_cast<std::size_t>(quanti);
    auto* posti = static_cast<std::int32_t*>(Alloca(n, sizeof(std::int32_t)));
    // No more classes than players.
    auto* conti = static_cast<ContoClasse*>(Alloca(n, sizeof(ContoClasse)));
    TavolaClassi indice{};
    int riuscito = posti && conti && CreaTavolaClassi(&indice) &&
                   Conta(standard, quanti, pariMerito, posti, conti, &indice);
    LiberaTavolaClassi(&indice);
    Libera(conti);
    if (!riuscito) {
        Libera(posti);
        return 0;
    }
    calcolati = PostiClasse{posti, quanti};
    return 1;
}

int PostiClasseCalcolati() { return calcolati.posti != nullptr; }

void LiberaPostiClasse() {
    Libera(calcolati.posti);
    calcolati = PostiClasse{};
}

std::int32_t PostoInClasse(const Giocatore* giocatore) {
    std::int32_t posizione = giocatore->posizione;
    if (!calcolati.posti || posizione < 1 || posizione > calcolati.quanti) return 0;
    return calcolati.posti[posizione - 1];
}
