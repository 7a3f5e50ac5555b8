/*
 * Checks the text TestoVariazione gives for a change of position: a signed difference, an equals
 * sign, "nuovo" or nothing.
 */
#include "ordinamento/variazione.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(Variazione, OgniCaso) {
    struct Caso {
        std::int64_t prima, ora;
        const char* atteso;
    };
    // The sign is that of prima minus ora: 5 then 3 gives +2.
    const Caso casi[] = {
        {5, 3, "+2"},
        {1, 2, "-1"},
        {4, 4, "="},
        {kSenzaPosizione, 1, "nuovo"},
        {kSenzaPosizione, 7, "nuovo"},
        {3, kSenzaPosizione, ""},
        {kSenzaPosizione, kSenzaPosizione, ""},
        {100000, 1, "+99999"},
        {1, 100000, "-99999"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(TestoVariazione(c.prima, c.ora), c.atteso) << c.prima << " -> " << c.ora;
}
