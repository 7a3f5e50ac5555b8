// A sort of entries by unsigned words, the first word first, in place: a
// most-significant-digit radix sort, a byte at a time. A pass over a large
// tournament sorted by comparisons makes some fifteen of them for each entry,
// and each reads up to four words of both; the radix sort looks at each entry
// once for each byte that separates it from its neighbours, two or three for
// the totals of a tournament, and leaves only small ranges and ranges whose
// words all tie to the comparisons.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

// Below this many entries a comparison sort is quicker than another count.
constexpr std::ptrdiff_t VOCI_PER_CONFRONTI = 16;

// Whether eight counts are all zero, looked at together.
inline bool OttoVuoti(const std::uint32_t* conteggi) {
    std::uint32_t uno = 0;
    for (int i = 0; i < 8; ++i) uno |= conteggi[i];
    return uno == 0;
}

// Each entry of a range, its byte counted in `conteggi`, to the range of its
// byte, the bytes from `bassa` to `alta`: each goes straight to the next free
// place there, and the entry found in that place goes on to its own, until
// one belongs where the cycle began.
template <unsigned VALORI, typename Voce, typename Cifra>
void DistribuisciPerCifra(Voce* inizio, const std::uint32_t* conteggi, unsigned bassa,
                          unsigned alta, const Cifra& cifra) {
    Voce* prossime[VALORI];
    Voce* fini[VALORI];
    Voce* punto = inizio;
    for (unsigned c = bassa; c <= alta; ++c) {
        prossime[c] = punto;
        punto += conteggi[c];
        fini[c] = punto;
    }
    for (unsigned c = bassa; c <= alta; ++c) {
        // Four entries at a time, each to its own range: the places they go
        // to are far apart on a large range, and four can be waited for at
        // once where a cycle waits for each in turn. Each swap puts one
        // entry where it belongs; what comes back stays in this range.
        while (fini[c] - prossime[c] >= 4) {
            Voce* voci = prossime[c];
            const unsigned d0 = cifra(voci[0]), d1 = cifra(voci[1]);
            const unsigned d2 = cifra(voci[2]), d3 = cifra(voci[3]);
            std::swap(voci[0], *prossime[d0]++);
            std::swap(voci[1], *prossime[d1]++);
            std::swap(voci[2], *prossime[d2]++);
            std::swap(voci[3], *prossime[d3]++);
        }
        while (prossime[c] < fini[c]) {
            unsigned d = cifra(*prossime[c]);
            while (d != c) {
                std::swap(*prossime[c], *prossime[d]++);
                d = cifra(*prossime[c]);
            }
            ++prossime[c];
        }
    }
}

// From this many entries on, the first digit of a sort is up to
// BIT_CIFRA_LARGA_MSD bits wide: on a large range a byte leaves most of the
// entries to a second level, which moves each of them again over memory the
// cache no longer holds. Only the first level: each level keeps its counts
// while the ranges under it are sorted, and the byte's are small.
constexpr std::ptrdiff_t VOCI_PER_CIFRA_LARGA = 4096;
constexpr int BIT_CIFRA_LARGA_MSD = 11;

template <typename Voce, typename Parola, typename Piccole, typename Pari>
void OrdinaPerCifre(Voce* inizio, Voce* fine, int prima, int parole, const Parola& parola,
                    const Piccole& piccole, const Pari& pari, int primoLivello = 1);

// Kept out of line: its counts and places, some 40 KB, would otherwise stand
// in the frame of every level of OrdinaPerCifre's recursion below it.
#if defined(__GNUC__) || defined(__clang__)
#define TABULON_FUORI_LINEA __attribute__((noinline))
#else
#define TABULON_FUORI_LINEA
#endif

// The first level of a large range whose word `prima` differs in the bits of
// `diverse`: the digit is the highest BIT_CIFRA_LARGA_MSD of them and those
// below it, down to the word's last.
template <typename Voce, typename Parola, typename Piccole, typename Pari>
TABULON_FUORI_LINEA void OrdinaPerCifraLarga(Voce* inizio, Voce* fine, int prima, int parole, const Parola& parola,
                         const Piccole& piccole, const Pari& pari, std::uint64_t diverse) {
    constexpr unsigned VALORI = 1u << BIT_CIFRA_LARGA_MSD;
    const int alto = 63 - __builtin_clzll(diverse);
    const int scarto = alto >= BIT_CIFRA_LARGA_MSD - 1 ? alto - (BIT_CIFRA_LARGA_MSD - 1) : 0;
    auto cifra = [&parola, prima, scarto](const Voce& voce) {
        return static_cast<unsigned>((parola(voce, prima) >> scarto) & (VALORI - 1));
    };
    std::uint32_t conteggi[VALORI] = {};
    for (Voce* voce = inizio; voce < fine; ++voce) ++conteggi[cifra(*voce)];
    unsigned bassa = 0, alta = VALORI - 1;
    while (!conteggi[bassa]) ++bassa;
    while (alta >= 7 && OttoVuoti(conteggi + alta - 7)) alta -= 8;
    while (!conteggi[alta]) --alta;
    DistribuisciPerCifra<VALORI>(inizio, conteggi, bassa, alta, cifra);
    for (unsigned c = bassa; c <= alta; ++c) {
        if (conteggi[c] > 1)
            OrdinaPerCifre(inizio, inizio + conteggi[c], prima, parole, parola, piccole, pari, 0);
        inizio += conteggi[c];
    }
}

// Sorts [inizio, fine) by the words parola(voce, p) for p from `prima` to
// `parole` - 1, more significant first. A range of fewer than
// VOCI_PER_CONFRONTI entries goes whole to piccole(inizio, fine), which must
// sort it by the same words and whatever decides their ties; a larger range
// whose words all tie goes to pari(inizio, fine). The order of ties is not
// kept: whatever decides them must be in those two.
template <typename Voce, typename Parola, typename Piccole, typename Pari>
void OrdinaPerCifre(Voce* inizio, Voce* fine, int prima, int parole, const Parola& parola,
                    const Piccole& piccole, const Pari& pari, int primoLivello) {
    if (fine - inizio < 2) return;
    if (fine - inizio < VOCI_PER_CONFRONTI) {
        piccole(inizio, fine);
        return;
    }
    // The first word in which the range differs, and in it the highest byte:
    // the bytes above it are equal throughout the range.
    std::uint64_t diverse = 0;
    for (; prima < parole; ++prima) {
        const std::uint64_t primaParola = parola(*inizio, prima);
        for (Voce* voce = inizio + 1; voce < fine; ++voce) diverse |= parola(*voce, prima) ^ primaParola;
        if (diverse) break;
    }
    if (prima == parole) {
        pari(inizio, fine);
        return;
    }
    if (primoLivello && fine - inizio >= VOCI_PER_CIFRA_LARGA) {
        OrdinaPerCifraLarga(inizio, fine, prima, parole, parola, piccole, pari, diverse);
        return;
    }
    int scarto = 56;
    while (!((diverse >> scarto) & 0xFF)) scarto -= 8;
    auto cifra = [&parola, prima, scarto](const Voce& voce) {
        return static_cast<unsigned>((parola(voce, prima) >> scarto) & 0xFF);
    };
    std::uint32_t conteggi[256] = {};
    for (Voce* voce = inizio; voce < fine; ++voce) ++conteggi[cifra(*voce)];
    // Texts use a few dozen bytes of the 256, all below 128 when they are
    // plain: the empty top is passed over eight counts at a time.
    unsigned bassa = 0, alta = 255;
    while (!conteggi[bassa]) ++bassa;
    while (alta >= 7 && OttoVuoti(conteggi + alta - 7)) alta -= 8;
    while (!conteggi[alta]) --alta;
    DistribuisciPerCifra<256>(inizio, conteggi, bassa, alta, cifra);
    // Within each byte's range the same word may still differ lower down.
    for (unsigned c = bassa; c <= alta; ++c) {
        if (conteggi[c] > 1)
            OrdinaPerCifre(inizio, inizio + conteggi[c], prima, parole, parola, piccole, pari, 0);
        inizio += conteggi[c];
    }
}
