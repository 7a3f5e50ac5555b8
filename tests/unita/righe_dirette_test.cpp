// The rankings' rows go to the tab-separated output as lines made straight in
// its buffer, value by value (scrittura/riga_diretta.h); every other row, and
// every row when the quick paths are off, goes as cells and is written piece
// by piece. Whole runs on generated tournaments, every predefined table and
// a set of custom layouts, must give the same bytes both ways.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "driver/esecuzione.h"
#include "file_di_prova.h"
#include "scrittura/riga_diretta.h"
#include "scrittura/scrittori.h"
#include "scrittura/testo_semplice.h"
#include "generatore_di_prova.h"
#include "uscita_catturata.h"

namespace {
// Plain names most of the time; now and then one of 40 bytes (the longest a
// field takes), accented letters in UTF-8, an apostrophe, words joined by _.
std::string Nome(Generatore* g, const char* base) {
    static const char* const STRANI[] = {
        "Nicol\xC3\xB2", "D'Angelo", "De_Luca_Rossi", "\xC3\x89lodie", "X",
        "Abcdefghijabcdefghijabcdefghijabcdefghij", "O'Neill_Mac_Gregor_Della_Valle_d_Aosta"};
    if (g->Fino(6) == 0) return STRANI[g->Fino(7)];
    return base + std::to_string(g->Fino(400));
}

// Marks on the eighths' grid and off it, from the few values of a tie.
std::string Voto(Generatore* g, int massimo, bool pari) {
    if (pari) return massimo >= 20 ? "15" : "4";
    static const char* const DECIMALI[] = {"", ".5", ".25", ".75", ".125", ".3", ".1", ".333"};
    int intero = 1 + g->Fino(massimo - 1);
    return std::to_string(intero) + DECIMALI[g->Fino(8)];
}

std::string Giocatore(Generatore* g, int avanzamento, bool pari) {
    static const char* const CLASSI[] = {"Mago", "LADRO", "chierico", "Guerriero", "Ranger",
                                         "M\xC3\xA9nestrel", "Bardo_Errante", "Abcdefghijabcdefghij"};
    std::string riga = Nome(g, "Cognome") + " " + Nome(g, "Nome") + " " + Voto(g, 20, pari) + " " +
                       Voto(g, 20, pari) + " " + Voto(g, 5, pari) + " " + CLASSI[g->Fino(8)];
    if (g->Fino(2)) riga += " " + std::to_string(1 + g->Fino(avanzamento));
    return riga + "\n";
}

// Teams of four or five, some without master or helper (the tables print
// "---" there), a share of them all alike so that places tie.
std::string Torneo(std::uint64_t seme, int squadre) {
    Generatore g{seme};
    std::string testo;
    for (int s = 0; s < squadre; ++s) {
        const int avanzamento = 1 + g.Fino(20);
        const bool pari = g.Fino(4) == 0;
        testo += "*" + Nome(&g, "Squadra_") + " " + Nome(&g, "Citta") + " " + std::to_string(avanzamento);
        const int maestri = g.Fino(3);
        if (maestri > 0) testo += " " + Nome(&g, "Master");
        if (maestri > 1) testo += " " + Nome(&g, "Aiuto");
        testo += "\n";
        for (int p = 4 + g.Fino(2); p > 0; --p) testo += Giocatore(&g, avanzamento, pari);
    }
    return testo;
}

void Scrivi(const std::string& percorso, const std::string& testo) {
    std::ofstream(percorso, std::ios::binary) << testo;
}

std::string Leggi(const std::string& percorso) {
    std::ifstream file(percorso, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// What one run writes into its output file, the quick paths on or off.
std::string Esegui(const std::vector<std::string>& argomenti, int veloci) {
    const std::string uscita = FileDiProva("righe_dirette.tsv");
    std::remove(uscita.c_str());
    std::vector<std::string> parole = {"tabulon", "--uscita=" + uscita};
    parole.insert(parole.end(), argomenti.begin(), argomenti.end());
    std::vector<char*> argv;
    for (std::string& parola : parole) argv.push_back(&parola[0]);
    argv.push_back(nullptr);
    // The comparison's report of what changed goes to standard error: away.
    std::fflush(stderr);
    const int errori = dup(2);
    const int nulla = open("/dev/null", O_WRONLY);
    dup2(nulla, 2);
    close(nulla);
    ImpostaRigheVeloci(veloci);
    const int stato = EseguiTabulon(static_cast<int>(parole.size()), argv.data());
    ImpostaRigheVeloci(1);
    dup2(errori, 2);
    close(errori);
    EXPECT_EQ(stato, 0);
    std::string scritto = Leggi(uscita);
    std::remove(uscita.c_str());
    return scritto;
}

TEST(RigheDirette, EveryTableOfGeneratedTournamentsAsTheCellsWriteIt) {
    const std::string file = FileDiProva("righe_dirette.txt");
    const std::string prima = FileDiProva("righe_dirette_prima.txt");
    const std::string confronta = "--confronta=" + prima;
    const struct {
        std::vector<std::string> opzioni, tabelle;
    } richieste[] = {
        {{}, {"INDIVIDUALE", "SQUADRE", "ALFABETICA", "STATISTICHE", "MINIATURE", "CLASSI",
              "INTERPRETAZIONE", "PARZIALE", "QUALITA", "-S"}},
        {{"--spareggi", "--pari-merito"}, {"INDIVIDUALE", "SQUADRE", "CLASSI", "-GM", "-GM3X2"}},
        {{}, {"+#ALT", "-S", "-GA", "+NAPVTLDZRU_", "-G", "-SZ", "+LLAA", "-G=*@", "-S=*"}},
        {{}, {"+", "-G", "-S", "+TT_#", "-GX5", "+#AZVT", "-SV", "+NNNNNNNNNNNNNNNNNNNNNNNNNNNNNN", "-G"}},
        {{}, {"+AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", "-G@", "-S", "+LDZRU", "-S", "-GL"}},
        {{confronta, "--spareggi"}, {"INDIVIDUALE", "SQUADRE", "+#AT", "-G"}},
    };
    const struct {
        std::uint64_t seme;
        int squadre;
    } tornei[] = {{1, 1}, {2, 3}, {3, 40}, {4, 400}, {5, 2000}};
    for (const auto& torneo : tornei) {
        Scrivi(file, Torneo(torneo.seme, torneo.squadre));
        Scrivi(prima, Torneo(torneo.seme + 100, torneo.squadre));
        for (const auto& richiesta : richieste) {
            std::vector<std::string> argomenti = richiesta.opzioni;
            argomenti.push_back(file);
            argomenti.insert(argomenti.end(), richiesta.tabelle.begin(), richiesta.tabelle.end());
            const std::string veloce = Esegui(argomenti, 1);
            const std::string lento = Esegui(argomenti, 0);
            ASSERT_GT(veloce.size(), 100u);
            ASSERT_EQ(veloce, lento) << "seed " << torneo.seme << ", " << richiesta.tabelle[0];
        }
    }
    std::remove(file.c_str());
    std::remove(prima.c_str());
}

// What the tab-separated writer makes of rows handed as cells.
std::string RigheTsv(const std::vector<std::vector<Cella>>& righe, int veloci) {
    std::FILE* file = CatturaUscita();
    ImpostaRigheVeloci(veloci);
    for (const auto& riga : righe) SCRITTORE_TSV.riga(RIGA_DATI, riga.data(), static_cast<int>(riga.size()));
    ImpostaRigheVeloci(1);
    return RilasciaUscita(file);
}

// A line keeps room for its numbers first: texts too long for the rest, and
// rows of more values than a line takes, go piece by piece, the same bytes.
TEST(RigheDirette, TextsBeyondTheLinesRoomAndRowsOfManyValuesGoPieceByPiece) {
    const std::string lunghi[] = {std::string(15, 'a'), std::string(16, 'b'), std::string(17, 'c'),
                                  std::string(1000, 'd'), std::string(3000, 'e'), std::string(5000, 'f')};
    std::vector<std::vector<Cella>> righe;
    for (const std::string& lungo : lunghi) {
        righe.push_back({CellaTesto(lungo.c_str())});
        righe.push_back({CellaIntero(-7), CellaTesto(lungo.c_str()), CellaTesto(lungo.c_str()),
                         CellaPercentuale(12.5, 4), CellaTesto("")});
    }
    for (int valori : {0, 1, 32, 100, 117, 118, 300}) {
        righe.emplace_back();
        for (int v = 0; v < valori; ++v)
            righe.back().push_back(v % 3 ? CellaReale(-1.0 / 3.0, 17) : CellaTraParentesi(1e300, 17));
    }
    const std::string lento = RigheTsv(righe, 0);
    ASSERT_GT(lento.size(), 30000u);
    EXPECT_EQ(RigheTsv(righe, 1), lento);
}

// A text's copy reads sixteen bytes at a time, but never into the next page:
// texts that end anywhere in the last bytes of a page whose next page cannot
// be read are copied whole, and their length told.
TEST(RigheDirette, ATextsCopyNeverReadsIntoTheNextPage) {
    const auto pagina = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    void* spazio = mmap(nullptr, 2 * pagina, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(spazio, MAP_FAILED);
    char* inizio = static_cast<char*>(spazio);
    ASSERT_EQ(mprotect(inizio + pagina, pagina, PROT_NONE), 0);
    std::memset(inizio, 'x', pagina);
    for (std::size_t lunghezza = 0; lunghezza <= 70; ++lunghezza) {
        for (std::size_t dopo = 0; dopo < 20; ++dopo) {
            char* testo = inizio + pagina - 1 - dopo - lunghezza;
            testo[lunghezza] = '\0';
            char copia[200];
            std::memset(copia, '-', sizeof copia);
            const std::size_t copiati = CopiaTestoABlocchi(copia, testo, 100);
            ASSERT_EQ(copiati, lunghezza) << lunghezza << " bytes, " << dopo << " before the page's end";
            ASSERT_EQ(std::string(copia, lunghezza), std::string(testo, lunghezza));
            EXPECT_EQ(CopiaTestoABlocchi(copia, testo, lunghezza), lunghezza);  // no room: only told
            testo[lunghezza] = 'x';
        }
    }
    munmap(spazio, 2 * pagina);
}

// The lines' integers below 10,000,000 are written inline: every one up to
// 1,100,000, a seventh of those above, and the others around them, as
// FormattaIntero writes it.
TEST(RigheDirette, TheLinesIntegersAsFormattaInteroWritesThem) {
    std::vector<long long> valori = {-1, -99999, 100000, 100001, 999999, 1000000, -1000000,
                                     9999999, 10000000, 10000001, 99999999,
                                     9223372036854775807LL, -9223372036854775807LL - 1};
    for (long long v = 0; v <= 1100000; ++v) valori.push_back(v);
    for (long long v = 1100000; v <= 10000100; v += 7) valori.push_back(v);
    for (long long v : valori) {
        char atteso[NUMERI_BUFFER];
        char scritto[NUMERI_BUFFER_IN_RIGA];
        const int lunghezza = FormattaIntero(atteso, v);
        const char* fine = ScriviInteroInRiga(scritto, v);
        const auto scritti = static_cast<std::size_t>(fine - scritto);
        ASSERT_EQ(std::string(scritto, scritti), std::string(atteso, static_cast<std::size_t>(lunghezza))) << v;
    }
}

// A line made value by value; with the quick paths off, none is offered and
// the rankings' rows go as cells.
TEST(RigheDirette, ALineValueByValueAndNoneWhenTheQuickPathsAreOff) {
    std::FILE* file = CatturaUscita();
    RigaDiretta riga;
    ImpostaRigheVeloci(0);
    EXPECT_FALSE(IniziaRigaDiretta(&riga, 3));
    ImpostaRigheVeloci(1);
    ASSERT_TRUE(IniziaRigaDiretta(&riga, 4));
    AggiungiIntero(&riga, 12);
    AggiungiNome(&riga, "Anna Maria", "De Luca");
    AggiungiReale(&riga, 18.75, 5);
    AggiungiTesto(&riga, "");
    ASSERT_TRUE(ConcludiRigaDiretta(&riga));
    ASSERT_TRUE(IniziaRigaDiretta(&riga, 0));
    ASSERT_TRUE(ConcludiRigaDiretta(&riga));
    EXPECT_EQ(RilasciaUscita(file), "12\tAnna Maria De Luca\t18.75\t\n\n");
}
}  // namespace
