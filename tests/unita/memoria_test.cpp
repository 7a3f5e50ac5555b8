#include "piattaforma/memoria.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {
// A block of every kind, from the heap or mapped in huge pages, or from the
// heap where there are none: zero-filled, aligned, writable end to end, and
// given back by the one Libera.
TEST(Memoria, EveryBlockIsZeroFilledAlignedAndWritable) {
    const std::size_t taglie[] = {0, 1, 24, BLOCCO_GRANDE / 2 - MARGINE_BLOCCO,
                                  BLOCCO_GRANDE - MARGINE_BLOCCO, 3 * BLOCCO_GRANDE + 5};
    for (int mappati = 0; mappati <= 1; ++mappati) {
        ImpostaBlocchiMappati(mappati);
        for (int denso = 0; denso <= 1; ++denso) {
            for (std::size_t byte : taglie) {
                auto* blocco = static_cast<unsigned char*>(denso ? AllocaDenso(byte, 1)
                                                                 : Alloca(1, byte));
                ASSERT_NE(blocco, nullptr) << byte;
                EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocco) % alignof(std::max_align_t), 0u);
                std::size_t diversi = 0;
                for (std::size_t i = 0; i < byte; ++i) diversi += blocco[i] != 0;
                EXPECT_EQ(diversi, 0u) << byte;
                if (byte > 0) std::memset(blocco, 0xA5, byte);
                Libera(blocco);
            }
        }
    }
    ImpostaBlocchiMappati(1);
    Libera(nullptr);
}

TEST(Memoria, SizesBeyondMemoryAndInjectedFailuresAreNull) {
    EXPECT_EQ(AllocaDenso(SIZE_MAX / 2, 4), nullptr);
    EXPECT_EQ(Alloca(SIZE_MAX / 8, 16), nullptr);
    ImpostaFallimentoAllocazioni(2, false);
    void* primo = AllocaDenso(BLOCCO_GRANDE, 1);
    EXPECT_NE(primo, nullptr);
    EXPECT_EQ(AllocaDenso(BLOCCO_GRANDE, 1), nullptr);
    EXPECT_EQ(AllocazioniTentate(), 2);
    ImpostaFallimentoAllocazioni(0, false);
    Libera(primo);
}
}  // namespace
