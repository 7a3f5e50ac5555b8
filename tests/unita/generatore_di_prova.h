// The tests' generator of values: the same sequence from the same seed, on
// every machine (splitmix64).
#pragma once

#include <cstdint>

struct Generatore {
    std::uint64_t stato;
    std::uint64_t Prossimo() {
        std::uint64_t z = (stato += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Fino(int n) { return static_cast<int>(Prossimo() % static_cast<std::uint64_t>(n)); }
};
