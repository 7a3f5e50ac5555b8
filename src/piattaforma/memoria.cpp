#include "piattaforma/memoria.h"

#include <cstdint>
#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#define TABULON_PAGINE_GRANDI
#endif

namespace {
long tentate = 0;
long fallisciDa = 0;
bool fallisciSempre = false;
int blocchiMappati = 1;
long scelte[MAX_ALLOCAZIONI_SCELTE];
int quanteScelte = 0;

bool DeveFallire() {
    ++tentate;
    for (int i = 0; i < quanteScelte; ++i)
        if (scelte[i] == tentate) return true;
    if (fallisciDa == 0) return false;
    return fallisciSempre ? tentate >= fallisciDa : tentate == fallisciDa;
}

// Every block starts with this, just before the caller's bytes, so that
// Libera knows how the block was taken. 16 bytes keep the heap's alignment.
struct Intestazione {
    std::size_t mappati;  // bytes of the mapping, 0 for a block from the heap
    std::size_t scarto;   // from the start of the mapping to the caller's bytes
};
static_assert(sizeof(Intestazione) == 16, "the header keeps the heap's alignment");
static_assert(MARGINE_BLOCCO >= sizeof(Intestazione), "the margin holds the header");

Intestazione* IntestazioneDi(void* blocco) { return static_cast<Intestazione*>(blocco) - 1; }

void* DallaMemoriaComune(std::size_t byte) {
    void* inizio = std::calloc(1, sizeof(Intestazione) + byte);
    if (!inizio) return nullptr;
    auto* intestazione = static_cast<Intestazione*>(inizio);
    *intestazione = Intestazione{0, sizeof(Intestazione)};
    return intestazione + 1;
}

#ifdef TABULON_PAGINE_GRANDI
// A mapping that starts on a huge page and ends on one, so that every page of
// it can be a huge one; the system's fresh pages are zero-filled. Null when
// the system maps nothing or refuses huge pages for it.
void* Mappato(std::size_t byte) {
    std::size_t voluti = (MARGINE_BLOCCO + byte + BLOCCO_GRANDE - 1) & ~(BLOCCO_GRANDE - 1);
    // One huge page more than wanted, trimmed at both ends to a huge page's
    // boundary: the system aligns a mapping only to its small pages.
    std::size_t mappati = voluti + BLOCCO_GRANDE;
    void* mappa = mmap(nullptr, mappati, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mappa == MAP_FAILED) return nullptr;
    auto indirizzo = reinterpret_cast<std::uintptr_t>(mappa);
    std::uintptr_t allineato = (indirizzo + BLOCCO_GRANDE - 1) & ~std::uintptr_t{BLOCCO_GRANDE - 1};
    std::size_t prima = allineato - indirizzo;
    if (prima > 0) munmap(mappa, prima);
    munmap(reinterpret_cast<void*>(allineato + voluti), mappati - prima - voluti);
    auto* inizio = reinterpret_cast<char*>(allineato);
    if (madvise(inizio, voluti, MADV_HUGEPAGE) != 0) {
        munmap(inizio, voluti);
        return nullptr;
    }
    auto* intestazione = reinterpret_cast<Intestazione*>(inizio + MARGINE_BLOCCO) - 1;
    *intestazione = Intestazione{voluti, MARGINE_BLOCCO};
    return inizio + MARGINE_BLOCCO;
}
#else
void* Mappato(std::size_t) { return nullptr; }
#endif

void* Prendi(std::size_t quanti, std::size_t dimensione, int denso) {
    if (DeveFallire()) return nullptr;
    // A zero size still gets a real block, so that null always means failure.
    if (quanti == 0) quanti = 1;
    if (dimensione == 0) dimensione = 1;
    if (quanti > (SIZE_MAX - BLOCCO_GRANDE * 2) / dimensione) return nullptr;
    std::size_t byte = quanti * dimensione;
    if (denso && blocchiMappati && MARGINE_BLOCCO + byte > BLOCCO_GRANDE / 2)
        if (void* blocco = Mappato(byte)) return blocco;
    return DallaMemoriaComune(byte);
}
}  // namespace

void* Alloca(std::size_t quanti, std::size_t dimensione) { return Prendi(quanti, dimensione, 0); }

void* AllocaDenso(std::size_t quanti, std::size_t dimensione) {
    return Prendi(quanti, dimensione, 1);
}

void Libera(void* blocco) {
    if (!blocco) return;
    Intestazione* intestazione = IntestazioneDi(blocco);
    char* inizio = static_cast<char*>(blocco) - intestazione->scarto;
#ifdef TABULON_PAGINE_GRANDI
    if (intestazione->mappati) {
        munmap(inizio, intestazione->mappati);
        return;
    }
#endif
    std::free(inizio);
}

void ImpostaFallimentoAllocazioni(long ennesima, bool continuo) {
    tentate = 0;
    quanteScelte = 0;
    fallisciDa = ennesima;
    fallisciSempre = continuo;
}

void ImpostaAllocazioniFallite(const long* numeri, int quanti) {
    ImpostaFallimentoAllocazioni(0, false);
    for (; quanteScelte < quanti && quanteScelte < MAX_ALLOCAZIONI_SCELTE; ++quanteScelte)
        scelte[quanteScelte] = numeri[quanteScelte];
}

long AllocazioniTentate() { return tentate; }

void ImpostaBlocchiMappati(int mappati) { blocchiMappati = mappati; }
