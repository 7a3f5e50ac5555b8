// The output's messages as values: the refusals and failures of the output
// file and of the workbook's temporary space, exact text, kind and origin,
// kept by a sink in memory.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "file_di_prova.h"
#include "messaggi_tenuti.h"
#include "scrittura/tabella.h"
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
