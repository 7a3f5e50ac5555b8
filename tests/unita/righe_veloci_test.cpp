// The csv and html writers put most rows together in place, from one look at
// each text and the quick number forms; every row must come out exactly as
// their cell-by-cell path writes it.
#include "scrittura/testo_semplice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "piattaforma/uscita.h"
#include "scrittura/scrittori.h"
#include "generatore_di_prova.h"
#include "uscita_catturata.h"

namespace {
// Mostly plain words, as names are; now and then a byte one format or the
// other treats: its own marks, controls, a formula's first byte, accented
// letters in UTF-8 and in Windows-1252, a broken sequence.
std::string Testo(Generatore* g) {
    static const char* const PEZZI[] = {
        "Rossi", "Anna Maria", "I Guardiani della Laguna 12", "MAGO", "x", "", " ",
        ";", "\"", "&", "<", ">", "'", "=", "+", "-", "@", "\t", "\r", "\n", "\x7F", "\x01",
        "Nicol\xC3\xB2", "\xE2\x82\xAC", "Nicol\xF2", "\x80", "\xC3", "\xED\xA0\x80", "4.5", "12"};
    constexpr int N = sizeof PEZZI / sizeof PEZZI[0];
    std::string testo;
    int pezzi = g->Fino(4);
    for (int i = 0; i < pezzi; ++i) testo += PEZZI[g->Fino(3) ? g->Fino(7) : g->Fino(N)];
    return testo;
}

// Integers of every size, reals on the marks' grid and off it, in every
// magnitude and with every number of digits, percentages, values between
// parentheses.
Cella Numero(Generatore* g) {
    int cifre = 1 + g->Fino(17);
    switch (g->Fino(6)) {
    case 5: return CellaTraParentesi((g->Fino(800) - 80) / 4.0, cifre);
    case 0: return CellaIntero(static_cast<long long>(g->Prossimo() >> g->Fino(64)) * (g->Fino(2) ? 1 : -1));
    case 1: return CellaReale((g->Fino(4000) - 400) / 8.0, cifre);
    case 2: return CellaReale(std::ldexp(static_cast<double>(g->Prossimo() >> 11), g->Fino(120) - 100), cifre);
    case 3: return CellaPercentuale(g->Fino(100001) / 1000.0, cifre);
    default: return CellaReale(g->Fino(2000) / 7.0 - 100, 4);
    }
}

struct Tabella {
    std::vector<std::vector<std::string>> testi;  // the texts the cells point at
    std::vector<std::vector<Cella>> righe;
};

Tabella Genera(std::uint64_t seme) {
    Generatore g{seme};
    Tabella tabella;
    const int righe = 300;
    tabella.testi.resize(righe);
    for (int r = 0; r < righe; ++r) {
        int colonne = 1 + g.Fino(12);
        if (r % 50 == 7) colonne = 40;  // more than a row put together in place takes
        tabella.testi[r].reserve(colonne);
        std::vector<Cella> riga;
        for (int c = 0; c < colonne; ++c) {
            if (g.Fino(2)) {
                riga.push_back(Numero(&g));
                continue;
            }
            tabella.testi[r].push_back(Testo(&g));
            riga.push_back(CellaTesto(tabella.testi[r].back().c_str()));
        }
        tabella.righe.push_back(riga);
    }
    return tabella;
}

// What the writer makes of the table: a header, then data rows and a total.
std::string Scrivi(const Scrittore& scrittore, const Tabella& tabella, int veloci) {
    std::FILE* file = CatturaUscita();
    ImpostaRigheVeloci(veloci);
    DestinazioneScrittura destinazione{};  // standard output, no title, no charts
    scrittore.apri(destinazione, nullptr);
    scrittore.inizia("PROVA");
    Cella titolo = CellaTesto("Prova");
    scrittore.riga(RIGA_TITOLO, &titolo, 1);
    for (std::size_t r = 0; r < tabella.righe.size(); ++r) {
        TipoRiga tipo = r == 0 ? RIGA_INTESTAZIONE : r + 1 == tabella.righe.size() ? RIGA_TOTALE : RIGA_DATI;
        scrittore.riga(tipo, tabella.righe[r].data(), static_cast<int>(tabella.righe[r].size()));
    }
    scrittore.finisci();
    scrittore.chiudi();
    ImpostaRigheVeloci(1);
    return RilasciaUscita(file);
}

TEST(RigheVeloci, EveryRowOfTheCsvAndThePageAsTheCellByCellPathWritesIt) {
    const struct {
        const char* nome;
        const Scrittore* scrittore;
    } formati[] = {{"csv", &SCRITTORE_CSV}, {"html", &SCRITTORE_HTML}, {"tsv", &SCRITTORE_TSV}};
    for (const auto& formato : formati) {
        for (std::uint64_t seme = 1; seme <= 40; ++seme) {
            Tabella tabella = Genera(seme);
            std::string lento = Scrivi(*formato.scrittore, tabella, 0);
            std::string veloce = Scrivi(*formato.scrittore, tabella, 1);
            ASSERT_FALSE(lento.empty());
            ASSERT_EQ(veloce, lento) << formato.nome << ", seed " << seme;
        }
    }
}

// The look itself: the length of a text the format writes as it is, and
// none for a text with a byte it treats or that is not valid UTF-8.
TEST(RigheVeloci, OneLookMeasuresAPlainTextAndRefusesAnyOther) {
    constexpr ByteTrattati CSV = TrattatiDa(";\"");
    const struct {
        const char* testo;
        std::size_t atteso;
    } casi[] = {
        {"", 0},
        {"Rossi", 5},
        {"I Guardiani della Laguna 210", 28},
        {"Nicol\xC3\xB2 \xE2\x82\xAC", 11},
        {"a;b", NON_SEMPLICE},
        {"\"", NON_SEMPLICE},
        {"tab\there", NON_SEMPLICE},
        {"fine\r", NON_SEMPLICE},
        {"\x7F", NON_SEMPLICE},
        {"Nicol\xF2", NON_SEMPLICE},    // Windows-1252: to be converted
        {"\xED\xA0\x80", NON_SEMPLICE}, // a surrogate
        {"\xC3", NON_SEMPLICE},         // cut short
    };
    for (const auto& caso : casi) EXPECT_EQ(LunghezzaSemplice(caso.testo, CSV), caso.atteso) << caso.testo;
}

// The look sixteen bytes at a time against the look a byte at a time, on
// texts of every length at every offset from an aligned address, for both
// formats' tables.
TEST(RigheVeloci, TheLookSixteenBytesAtATimeAgreesWithTheLookAByteAtATime) {
    constexpr ByteTrattati TABELLE[] = {TrattatiDa(";\""), TrattatiDa("&<>\"")};
    alignas(16) char spazio[128];
    Generatore g{7};
    for (int prova = 0; prova < 20000; ++prova) {
        std::string testo = Testo(&g) + Testo(&g);
        if (testo.size() > 80) testo.resize(80);
        const auto scarto = static_cast<std::size_t>(g.Fino(32));
        for (char& c : spazio) c = g.Fino(2) ? 'x' : '\0';  // what stands around the text
        testo.copy(spazio + scarto, testo.size());
        spazio[scarto + testo.size()] = '\0';
        for (const ByteTrattati& tabella : TABELLE)
            ASSERT_EQ(LunghezzaSemplice(spazio + scarto, tabella), LunghezzaSempliceAByte(spazio + scarto, tabella))
                << testo << " at " << scarto;
    }
}
}  // namespace
