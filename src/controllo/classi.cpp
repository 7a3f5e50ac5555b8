#include "controllo/classi.h"

#include <cstring>

#include "controllo/nomi.h"
#include "piattaforma/memoria.h"

namespace {
// Pairs of classes compared at most: far beyond any real tournament.
constexpr long long CONFRONTI_MASSIMI = 5000000;
constexpr int MODIFICHE_MASSIME = 2;

std::uint64_t Impronta(const char* classe) {
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (const char* p = classe; *p; ++p) h = (h ^ static_cast<unsigned char>(*p)) * 0x100000001B3ull;
    // The bits of a byte-wise hash settle in its high half: mixed, every
    // bit of the slot index depends on every byte.
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return h ? h : 1;
}

VoceClasse* Posto(VoceClasse* voci, std::size_t posti, std::uint64_t impronta, const char* classe) {
    for (std::size_t i = impronta & (posti - 1);; i = (i + 1) & (posti - 1)) {
        VoceClasse& voce = voci[i];
        if (voce.impronta == 0) return &voce;
        if (voce.impronta == impronta && std::strcmp(voce.classe, classe) == 0) return &voce;
    }
}

int Ingrandisci(ElencoClassi* elenco) {
    const std::size_t posti = elenco->posti ? elenco->posti * 2 : 64;
    VoceClasse* voci = static_cast<VoceClasse*>(Alloca(posti, sizeof(VoceClasse)));
    if (!voci) return 0;
    for (std::size_t i = 0; i < elenco->posti; ++i) {
        const VoceClasse& voce = elenco->voci[i];
        if (voce.impronta) *Posto(voci, posti, voce.impronta, voce.classe) = voce;
    }
    Libera(elenco->voci);
    elenco->voci = voci;
    elenco->posti = posti;
    return 1;
}

int Minimo(int a, int b) { return a < b ? a : b; }
}  // namespace

int RegistraClasse(ElencoClassi* elenco, const char* classe, long long linea) {
    if ((elenco->usati + 1) * 2 > elenco->posti && !Ingrandisci(elenco)) return 0;
    char piegata[LUNG_CLASSE + 1];
    std::size_t n = 0;
    for (; classe[n] && n < LUNG_CLASSE; ++n)
        piegata[n] = static_cast<char>(PiegaLettera(static_cast<unsigned char>(classe[n])));
    piegata[n] = '\0';
    const std::uint64_t impronta = Impronta(piegata);
    VoceClasse* voce = Posto(elenco->voci, elenco->posti, impronta, piegata);
    if (!voce->impronta) {
        voce->impronta = impronta;
        std::memcpy(voce->classe, piegata, n + 1);
        voce->linea = linea;
        ++elenco->usati;
    }
    ++voce->conta;
    return 1;
}

void LiberaClassi(ElencoClassi* elenco) {
    Libera(elenco->voci);
    *elenco = ElencoClassi{};
}

int DistanzaModifiche(const char* primo, const char* secondo, int massimo) {
    const int n = static_cast<int>(std::strlen(primo));
    const int m = static_cast<int>(std::strlen(secondo));
    if (n - m > massimo || m - n > massimo) return massimo + 1;
    // Texts of classes are short: one row of the usual table on the stack.
    int riga[LUNG_CLASSE * 4 + 2];
    if (m > LUNG_CLASSE * 4) return massimo + 1;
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
        if (minimoRiga > massimo) return massimo + 1;
    }
    return Minimo(riga[m], massimo + 1);
}

int CercaClassiSimili(const ElencoClassi* elenco,
                       void (*avvisa)(void* contesto, const VoceClasse& sola, const VoceClasse& probabile),
                       void* contesto) {
    std::size_t quanteComuni = 0;
    for (std::size_t i = 0; i < elenco->posti; ++i)
        quanteComuni += elenco->voci[i].impronta && elenco->voci[i].conta >= 2;
    if (quanteComuni == 0) return 1;
    const VoceClasse** comuni =
        static_cast<const VoceClasse**>(Alloca(quanteComuni, sizeof(const VoceClasse*)));
    if (!comuni) return 0;
    std::size_t k = 0;
    for (std::size_t i = 0; i < elenco->posti; ++i)
        if (elenco->voci[i].impronta && elenco->voci[i].conta >= 2) comuni[k++] = &elenco->voci[i];

    long long confronti = 0;
    for (std::size_t i = 0; i < elenco->posti && confronti <= CONFRONTI_MASSIMI; ++i) {
        const VoceClasse& sola = elenco->voci[i];
        if (!sola.impronta || sola.conta != 1) continue;
        const int lunghezza = static_cast<int>(std::strlen(sola.classe));
        const VoceClasse* migliore = nullptr;
        int distanzaMigliore = MODIFICHE_MASSIME + 1;
        for (std::size_t j = 0; j < quanteComuni; ++j) {
            const VoceClasse& comune = *comuni[j];
            ++confronti;
            const int d = DistanzaModifiche(sola.classe, comune.classe, MODIFICHE_MASSIME);
            // Two edits turn any short word into another: they must leave
            // most of it standing.
            if (d > MODIFICHE_MASSIME || d >= lunghezza ||
                d >= static_cast<int>(std::strlen(comune.classe)))
                continue;
            if (d < distanzaMigliore || (d == distanzaMigliore && comune.conta > migliore->conta)) {
                migliore = &comune;
                distanzaMigliore = d;
            }
        }
        if (migliore) avvisa(contesto, sola, *migliore);
    }
    Libera(comuni);
    return 1;
}
