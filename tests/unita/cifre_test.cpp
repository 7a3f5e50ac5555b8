// The radix sort of the passes against a plain sort by the same words.
#include "ordinamento/cifre.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {
struct Voce {
    std::uint64_t parole[2];
    std::uint32_t numero;  // decides ties, as a pass's previous place does
};

bool Prima(const Voce& a, const Voce& b) {
    if (a.parole[0] != b.parole[0]) return a.parole[0] < b.parole[0];
    if (a.parole[1] != b.parole[1]) return a.parole[1] < b.parole[1];
    return a.numero < b.numero;
}

// A word of eight bytes drawn from `byte`, the first the most significant.
std::uint64_t Parola(std::mt19937& caso, const std::vector<unsigned>& byte) {
    std::uint64_t parola = 0;
    for (int b = 0; b < 8; ++b) parola = parola << 8 | byte[caso() % byte.size()];
    return parola;
}

// Bytes of every kind: all 256, the ends of each run of eight counts the sort
// passes over together, texts' letters with the zero that ends them, a byte
// or two alone at the top or the bottom.
TEST(Cifre, SortsAsAPlainSortDoesWhateverBytesTheWordsHold) {
    std::vector<std::vector<unsigned>> alfabeti = {{}, {0, 7, 8, 15, 248, 255}, {0, 'A', 'M', 'Z'},
                                                   {'A', 255}, {0, 'B'}, {247}, {3, 4, 127, 128}};
    for (unsigned b = 0; b < 256; ++b) alfabeti[0].push_back(b);
    std::mt19937 caso(3);
    for (const std::vector<unsigned>& byte : alfabeti) {
        for (std::size_t quante : {2u, 15u, 16u, 17u, 300u, 5000u}) {
            std::vector<Voce> voci(quante);
            for (std::size_t i = 0; i < quante; ++i)
                voci[i] = Voce{{Parola(caso, byte), Parola(caso, byte)}, static_cast<std::uint32_t>(i)};
            std::vector<Voce> attese = voci;
            std::sort(attese.begin(), attese.end(), Prima);
            auto parola = [](const Voce& voce, int p) { return voce.parole[p]; };
            auto confronti = [](Voce* inizio, Voce* fine) { std::sort(inizio, fine, Prima); };
            OrdinaPerCifre(voci.data(), voci.data() + quante, 0, 2, parola, confronti, confronti);
            for (std::size_t i = 0; i < quante; ++i)
                ASSERT_EQ(voci[i].numero, attese[i].numero) << quante << " voci, posto " << i;
        }
    }
}
}  // namespace
