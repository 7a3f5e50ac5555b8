#include "piattaforma/uscita.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "piattaforma/numeri.h"

namespace {
// Standard output, and standard error with it when asked, sent to one file
// for the length of a test; the output layer starts afresh.
class FlussiSuFile {
public:
    explicit FlussiSuFile(bool anchErrori) {
        const char* tmp = std::getenv("TMPDIR");
        percorso_ = std::string(tmp && *tmp ? tmp : "/tmp") + "/tabulon-uscita-XXXXXX";
        const int file = mkstemp(&percorso_[0]);
        std::fflush(stdout);
        std::fflush(stderr);
        uscita_ = dup(1);
        errori_ = dup(2);
        dup2(file, 1);
        if (anchErrori) dup2(file, 2);
        close(file);
        AzzeraUscita();
    }
    ~FlussiSuFile() {
        std::fflush(stdout);
        dup2(uscita_, 1);
        dup2(errori_, 2);
        close(uscita_);
        close(errori_);
        std::remove(percorso_.c_str());
    }
    std::string Scritto() const {
        std::ifstream file(percorso_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

private:
    std::string percorso_;
    int uscita_;
    int errori_;
};

// The buffer filled to the last byte, by a block, by characters or both, and
// then one more character: every byte reaches the stream once, in order.
TEST(Uscita, ABufferFullToTheByteThenOneCharacterMore) {
    const std::size_t n = CAPACITA_USCITA;
    const std::string blocco(n - 3, 'b');
    struct Caso {
        const char* nome;
        void (*scrivi)(const std::string& blocco);
        std::string atteso;
    };
    const Caso casi[] = {
        {"a block and three characters, then one",
         [](const std::string& b) {
             ScriviBlocco(USCITA, b.data(), b.size());
             for (char c : {'x', 'y', 'z', '!'}) ScriviCarattere(USCITA, c);
         },
         blocco + "xyz!"},
        {"a block and a text that fills it, then one",
         [](const std::string& b) {
             ScriviBlocco(USCITA, b.data(), b.size());
             Scrivi(USCITA, "xyz");
             ScriviCarattere(USCITA, '!');
         },
         blocco + "xyz!"},
        {"characters alone, then a text",
         [](const std::string& b) {
             for (std::size_t i = 0; i < b.size() + 3; ++i) ScriviCarattere(USCITA, 'c');
             ScriviCarattere(USCITA, '!');
             Scrivi(USCITA, "fine");
         },
         std::string(n, 'c') + "!fine"},
        {"a block as large as the buffer, then one",
         [](const std::string& b) {
             const std::string intero = b + "xyz";
             ScriviBlocco(USCITA, intero.data(), intero.size());
             ScriviCarattere(USCITA, '!');
         },
         blocco + "xyz!"},
    };
    for (const Caso& caso : casi) {
        FlussiSuFile file(false);
        caso.scrivi(blocco);
        EXPECT_EQ(ChiudiUscita(), 1) << caso.nome;
        const std::string scritto = file.Scritto();
        EXPECT_EQ(scritto.size(), caso.atteso.size()) << caso.nome;
        EXPECT_TRUE(scritto == caso.atteso) << caso.nome;
    }
}

// A single byte waiting when a message comes, or when the run ends, is
// written before it, and not lost.
TEST(Uscita, OneBytePendingIsWrittenAtAnErrorExit) {
    {
        FlussiSuFile file(true);
        ScriviCarattere(USCITA, '.');
        Scrivi(ERRORI, "Errore\n");
        EXPECT_EQ(file.Scritto(), ".Errore\n");  // before the run closes its streams
        EXPECT_EQ(ChiudiUscita(), 1);
        EXPECT_EQ(file.Scritto(), ".Errore\n");
    }
    {
        FlussiSuFile file(true);
        const std::string pieno(CAPACITA_USCITA, 'p');
        ScriviBlocco(USCITA, pieno.data(), pieno.size());
        ScriviCarattere(USCITA, '.');
        EXPECT_EQ(ChiudiUscita(), 1);
        EXPECT_TRUE(file.Scritto() == pieno + ".");
    }
}
}  // namespace

namespace {
// The texts of the reals as FormattaReale makes them, through the table of
// recent conversions from its first slots to the whole of it and back over
// the same reals: some thousands of marks, totals and averages, each at two
// numbers of digits, met again after the table has grown.
TEST(Uscita, TheTextOfARealIsFormattaRealesBeforeAndAfterTheTableGrows) {
    std::vector<double> reali;
    for (int i = 0; i < 3000; ++i) reali.push_back(i / 4.0 + (i % 3 ? 0.0 : 1.0 / 3.0));
    for (int giro = 0; giro < 3; ++giro) {
        for (std::size_t i = 0; i < reali.size(); ++i) {
            const double valore = giro == 1 ? reali[reali.size() - 1 - i] : reali[i];
            for (int cifre : {2, 6}) {
                char atteso[NUMERI_BUFFER];
                const int lunghezzaAttesa = FormattaReale(atteso, valore, cifre);
                std::size_t lunghezza;
                const char* testo = TestoReale(valore, cifre, &lunghezza);
                ASSERT_EQ(std::string(testo, lunghezza), std::string(atteso, lunghezzaAttesa))
                    << "giro " << giro << ", " << valore << " a " << cifre << " cifre";
            }
        }
    }
}
}  // namespace
