#include "controllo/classi.h"

#include <algorithm>
#include <cstring>

#include "piattaforma/caratteri.h"
#include "controllo/nomi.h"
#include "piattaforma/memoria.h"

namespace {
// Pairs of classes compared at most: far beyond any real tournament.
constexpr long long CONFRONTI_MASSIMI = 5000000;
constexpr int MODIFICHE_MASSIME = 2;

// The class as stored: capitals, spaces for underscores.
std::size_t Piega(const char* classe, char* piegata) {
    // piegata needs LUNG_CLASSE + 1 bytes; a longer class is cut there. "mago_nero" becomes "MAGO
    // NERO", and the length 9 is returned.
    std::size_t n = 0;
    for (; classe[n] && n < LUNG_CLASSE; ++n)
        piegata[n] = static_cast<char>(PiegaLettera(static_cast<unsigned char>(classe[n])));
    piegata[n] = '\0';
    return n;
}

// 1 when the class is, or has now been put, in the table.
int ContaNellaTavola(ElencoClassi* elenco, const char* piegata, std::size_t lunghezza,
                     std::uint64_t impronta, long long linea) {
    if (!elenco->tavola.posti) TavolaClassiFissa(&elenco->tavola, elenco->posti, POSTI_CLASSI);
    PostoClasse* posto = PostoDiClasse(&elenco->tavola, impronta, piegata);
    if (!posto) return 0;
    if (posto->valore) {
        ++static_cast<VoceClasse*>(posto->valore)->conta;
        return 1;
    }
    VoceClasse* voce = &elenco->nellaTavola[elenco->tavola.occupati - 1];
    std::memcpy(voce->classe, piegata, lunghezza + 1);
    voce->linea = linea;
    voce->conta = 1;
    posto->classe = voce->classe;
    posto->valore = voce;
    return 1;
}

// A function object, which the sort inlines, where a pointer to a function
// would cost a call for every comparison.
struct Prima {
    bool operator()(const ClasseLetta& a, const ClasseLetta& b) const {
        // Equal prints come out side by side, and within them the lowest line first, so
        // ContaClassi meets a class's first player before the others.
        if (a.impronta != b.impronta) return a.impronta < b.impronta;
        return a.linea < b.linea;
    }
};

int Minimo(int a, int b) { return a < b ? a : b; }

struct Semplice {
    char testo[LUNG_CLASSE + 1];
};
}  // namespace

int RegistraClasse(ElencoClassi* elenco, const char* classe, long long linea) {
    char piegata[LUNG_CLASSE + 1];
    const std::size_t lunghezza = Piega(classe, piegata);
    const std::uint64_t impronta = ImprontaMaiuscole(piegata);
    if (ContaNellaTavola(elenco, piegata, lunghezza, impronta, linea)) return 1;
    ClasseLetta* letta = NuovoElemento(&elenco->lette, 1024);
    if (!letta) return 0;
    *letta = ClasseLetta{impronta, linea, classe};
    return 1;
}

int ContaClassi(ElencoClassi* elenco) {
    elenco->voci =
        static_cast<VoceClasse*>(Alloca(elenco->tavola.occupati + elenco->lette.quanti, sizeof(VoceClasse)));
    if (!elenco->voci) return 0;
    for (std::size_t i = 0; i < elenco->tavola.capacita; ++i)
        if (elenco->posti[i].impronta) elenco->voci[elenco->usati++] = *static_cast<VoceClasse*>(elenco->posti[i].valore);
    // The classes beyond the table are none of those in it: at most one
    // distinct class a player, and equal prints of different classes stand
    // together once sorted, to be told apart here.
    ClasseLetta* lette = elenco->lette.elementi;
    const std::size_t quanteLette = elenco->lette.quanti;
    std::sort(lette, lette + quanteLette, Prima());
    for (std::size_t inizio = 0; inizio < quanteLette;) {
        std::size_t fine = inizio + 1;
        while (fine < quanteLette && lette[fine].impronta == lette[inizio].impronta) ++fine;
        const std::size_t primaDelGruppo = elenco->usati;
        for (std::size_t i = inizio; i < fine; ++i) {
            char piegata[LUNG_CLASSE + 1];
            Piega(lette[i].classe, piegata);
            std::size_t k = primaDelGruppo;
            while (k < elenco->usati && std::strcmp(elenco->voci[k].classe, piegata) != 0) ++k;
            if (k == elenco->usati) {
                VoceClasse& nuova = elenco->voci[elenco->usati++];
                std::memcpy(nuova.classe, piegata, sizeof piegata);
                nuova.linea = lette[i].linea;
            }
            ++elenco->voci[k].conta;
        }
        inizio = fine;
    }
    return 1;
}

void LiberaClassi(ElencoClassi* elenco) {
    LiberaCrescente(&elenco->lette);
    Libera(elenco->voci);
    elenco->voci = nullptr;
    elenco->usati = 0;
}

int DistanzaModifiche(const char* primo, const char* secondo, int massimo) {
    const int n = static_cast<int>(std::strlen(primo));
    const int m = static_cast<int>(std::strlen(secondo));
    // Each edit changes the length by one at most, so the difference in length is already a lower
    // bound.
    if (n - m > massimo || m - n > massimo) return massimo + 1;
    // Texts of classes are short: one row of the usual table on the stack.
    int riga[LUNG_CLASSE * 4 + 2];
    if (m > LUNG_CLASSE * 4) return massimo + 1;
    // riga[j] holds the edits between the part of primo handled so far and the first j bytes of
    // secondo; from nothing, that is j insertions.
    for (int j = 0; j <= m; ++j) riga[j] = j;
    for (int i = 1; i <= n; ++i) {
        int diagonale = riga[0];
        riga[0] = i;
        int minimoRiga = riga[0];
        for (int j = 1; j <= m; ++j) {
            const int sopra = riga[j];
            const int cambio = diagonale + (primo[i - 1] != secondo[j - 1]);
            riga[j] = Minimo(cambio, Minimo(sopra + 1, riga[j - 1] + 1));
            diagonale = sopra;
            minimoRiga = Minimo(minimoRiga, riga[j]);
        }
        // The smallest value of a row never falls in later rows, so the result is already known to
        // be beyond the limit.
        if (minimoRiga > massimo) return massimo + 1;
    }
    return Minimo(riga[m], massimo + 1);
}

int CercaClassiSimili(const ElencoClassi* elenco,
                      void (*avvisa)(void* contesto, const VoceClasse& sola, const VoceClasse& probabile),
                      void* contesto) {
    std::size_t quanteComuni = 0;
    for (std::size_t i = 0; i < elenco->usati; ++i) quanteComuni += elenco->voci[i].conta >= 2;
    if (quanteComuni == 0) return 1;
    const VoceClasse** comuni =
        static_cast<const VoceClasse**>(Alloca(quanteComuni, sizeof(const VoceClasse*)));
    if (!comuni) return 0;
    // Compared in their plain forms: a typographic apostrophe is the plain one.
    Semplice* semplici = static_cast<Semplice*>(Alloca(quanteComuni, sizeof(Semplice)));
    if (!semplici) {
        Libera(comuni);
        return 0;
    }
    std::size_t k = 0;
    for (std::size_t i = 0; i < elenco->usati; ++i)
        if (elenco->voci[i].conta >= 2) {
            FormaSemplice(elenco->voci[i].classe, semplici[k].testo);
            comuni[k++] = &elenco->voci[i];
        }

    long long confronti = 0;
    for (std::size_t i = 0; i < elenco->usati && confronti <= CONFRONTI_MASSIMI; ++i) {
        const VoceClasse& sola = elenco->voci[i];
        if (sola.conta != 1) continue;
        Semplice semplice;
        FormaSemplice(sola.classe, semplice.testo);
        const int lunghezza = static_cast<int>(std::strlen(semplice.testo));
        const VoceClasse* migliore = nullptr;
        int distanzaMigliore = MODIFICHE_MASSIME + 1;
        for (std::size_t j = 0; j < quanteComuni; ++j) {
            const VoceClasse& comune = *comuni[j];
            ++confronti;
            const int d = DistanzaModifiche(semplice.testo, semplici[j].testo, MODIFICHE_MASSIME);
            // Two edits turn any short word into another: they must leave
            // most of it standing. None at all: the same class in other characters.
            if (d > MODIFICHE_MASSIME || (d > 0 && d >= lunghezza) ||
                (d > 0 && d >= static_cast<int>(std::strlen(semplici[j].testo))))
                continue;
            if (d < distanzaMigliore || (d == distanzaMigliore && comune.conta > migliore->conta)) {
                migliore = &comune;
                distanzaMigliore = d;
            }
        }
        if (migliore) avvisa(contesto, sola, *migliore);
    }
    Libera(semplici);
    Libera(comuni);
    return 1;
}
