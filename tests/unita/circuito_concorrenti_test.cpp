/*
 * Checks that a register keeps one record per surname and name, both while it grows to 5000
 * entries and when several spellings are declared equal.
 */
#include "circuito/concorrenti.h"

#include <gtest/gtest.h>

#include <string>

TEST(CircuitoConcorrenti, OgniNomeUnRecordAncheQuandoLIndiceCresce) {
    Registro r;
    for (int i = 0; i < 5000; ++i) {
        Concorrente* c = TrovaConcorrente(&r, "cognome" + std::to_string(i), "nome", 3);
        // The loop number marks the record, so the second pass can tell it got this very one back.
        c->ultimaLinea = i;
    }
    ASSERT_EQ(r.elenco.size(), 5000u);
    for (int i = 0; i < 5000; ++i) {
        const Concorrente* c = TrovaConcorrente(&r, "cognome" + std::to_string(i), "nome", 3);
        EXPECT_EQ(c->ultimaLinea, i);
        EXPECT_EQ(CercaConcorrente(r, "cognome" + std::to_string(i), "nome"), c);
    }
    EXPECT_EQ(r.elenco.size(), 5000u);
    // Swapped parts, then a name cut short: neither may match the stored "cognome1", "nome".
    EXPECT_EQ(CercaConcorrente(r, "nome", "cognome1"), nullptr);
    EXPECT_EQ(CercaConcorrente(r, "cognome1", "nom"), nullptr);
    EXPECT_EQ(CercaConcorrente(Registro{}, "a", "b"), nullptr);
}

TEST(CircuitoConcorrenti, LeGrafieDetteUgualiSonoUnRecord) {
    Registro r;
    AggiungiAlias(&r, ChiaveConcorrente("rosa", "elena"), ChiaveConcorrente("rossa", "elena"));
    AggiungiAlias(&r, ChiaveConcorrente("rossa", "elena"), ChiaveConcorrente("rosa", "elena"));  // a ring
    // roza is tied to rossa only through rosa, so the lookups must join indirect links and still
    // end despite the ring.
    AggiungiAlias(&r, ChiaveConcorrente("rosa", "elena"), ChiaveConcorrente("roza", "elena"));
    Concorrente* a = TrovaConcorrente(&r, "roza", "elena", 1);
    Concorrente* b = TrovaConcorrente(&r, "rosa", "elena", 1);
    EXPECT_EQ(r.elenco.size(), 1u);
    EXPECT_EQ(a, b);
    EXPECT_EQ(TrovaConcorrente(&r, "rossa", "elena", 1), b);
}
