// The output's messages as values: the refusals and failures of the output
// file and of the workbook's temporary space, exact text, kind and origin,
// kept by a sink in memory.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "driver/messaggi_console.h"
#include "file_di_prova.h"
#include "messaggi_tenuti.h"
#include "piattaforma/errori_muti.h"
#include "scrittura/tabella.h"
#include "scrittura/xlsx_libreria.h"
#include "scrittura/xlsx_spazio.h"

namespace {
DestinazioneScrittura VersoFile(const char* uscita, const char* risultati) {
    DestinazioneScrittura destinazione{};
    destinazione.formato = FORMATO_CSV;
    destinazione.uscita = uscita;
    destinazione.risultati = risultati;
    return destinazione;
}

void AttesoUnErrore(const std::vector<Tenuto>& tenuti, const std::string& testo) {
    ASSERT_EQ(tenuti.size(), 1u) << testo;
    EXPECT_EQ(tenuti[0].testo, testo);
    EXPECT_EQ(tenuti[0].gravita, MESSAGGIO_ERRORE);
    EXPECT_EQ(tenuti[0].origine, ORIGINE_USCITA);
}
}  // namespace

TEST(MessaggiUscita, TheOutputFileRefusedOrNotWrittenSaysWhichFileAndWhy) {
    const std::string risultati = FileDiProva("messaggi-risultati.txt");
    std::FILE* f = std::fopen(risultati.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    const std::string altro = FileDiProva("messaggi-uscita.csv");
    std::remove(altro.c_str());

    AttesoUnErrore(Messaggi([&] {
                       EXPECT_EQ(ScritturaPossibile(VersoFile(risultati.c_str(), risultati.c_str()),
                                                    risultati.c_str()),
                                 0);
                   }),
                   "Errore: il file d'uscita '" + risultati +
                       "' e' il file dei risultati: scegliere un altro nome.\n");
    AttesoUnErrore(Messaggi([] {
                       EXPECT_EQ(ApriScrittura(VersoFile("/non-esiste-davvero/t.csv", "t.txt")), 0);
                   }),
                   "Errore nella creazione del file '/non-esiste-davvero/t.csv': la cartella non "
                   "esiste.\n");
    AttesoUnErrore(Messaggi([&] {
                       ASSERT_EQ(ApriScrittura(VersoFile(altro.c_str(), "t.txt")), 1);
                       LasciaFileUscita();
                   }),
                   "Nessuna classifica e' stata generata: il file '" + altro +
                       "' non e' stato scritto.\n");
    EXPECT_EQ(std::fopen(altro.c_str(), "r"), nullptr);
    EXPECT_TRUE(Messaggi([&] { EXPECT_EQ(UscitaNonERisultati(altro.c_str(), risultati.c_str()), 1); })
                    .empty());
    std::remove(risultati.c_str());
}

TEST(MessaggiUscita, TheWorkbookSaysTheTemporarySpaceItNeeds) {
    AttesoUnErrore(Messaggi([] {
                       IniziaSpazioXlsx();
                       for (int r = 0; r < 100000; ++r) ContaRigaXlsx();
                       SegnalaSpazioXlsx("/dischi/piccolo");
                   }),
                   "Errore: il foglio di calcolo richiede circa 6 MB liberi nella cartella "
                   "'/dischi/piccolo' per i suoi file temporanei.\n");
}

#if defined(__SANITIZE_ADDRESS__)
#define TABULON_SENZA_RIFIUTI_DEL_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TABULON_SENZA_RIFIUTI_DEL_HEAP 1
#endif
#endif

// The library's allocations are checked while its own lines on standard
// error are silenced (its close allocates too): the memory message must
// still reach standard error, and the run end with status 20.
TEST(MessaggiUscita, TheLibrarysMemoryRunningOutIsSaidWhileItsOwnLinesAreSilenced) {
#ifdef TABULON_SENZA_RIFIUTI_DEL_HEAP
    GTEST_SKIP() << "the sanitizer's allocator ends the run itself when the heap refuses";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            MessaggiSuErrori();
            // Room for what the process holds, not for a block of 4 GiB more.
            rlimit limite{};
            getrlimit(RLIMIT_AS, &limite);
            limite.rlim_cur = std::size_t{1} << 32;
            setrlimit(RLIMIT_AS, &limite);
            ZittisciErrori();
            // Kept, so that no compiler drops an allocation never used.
            static void* volatile tenuto;
            tenuto = TabulonMallocXlsx(std::size_t{1} << 33);
            std::free(tenuto);
        },
        testing::ExitedWithCode(20), "^\\*\\*\\*\\* MANCANZA DI MEMORIA! \\*\\*\\*\\*\n$");
#endif
}
