// Hostile input, given to the real program as a child process: every case has
// one clear outcome, and none may crash the program or make it hold memory in
// proportion to the input. The big inputs are made here, in a temporary folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "piattaforma/file_testo.h"
#include "supporto.h"
#include "tornei.h"

namespace {
const std::string INTERROTTA = "\nEsecuzione interrotta.\n";
const std::string NESSUNA = "Nessuna classifica e' stata generata.\n";

std::string Ripeti(const std::string& testo, int volte) {
    std::string ripetuto;
    for (int i = 0; i < volte; ++i) ripetuto += testo;
    return ripetuto;
}

class Ostili : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(Programma().empty()) << "give the path of tabulon on the command line";
        valido_ = cartella_.Percorso("valido.txt");
        ScriviFile(valido_, TORNEO_VALIDO);
    }

    Esito Esegui(const std::vector<std::string>& argomenti, const Condizioni& condizioni = {}) {
        Esito esito = EseguiFiglio(Programma(), argomenti, cartella_, condizioni);
        EXPECT_EQ(esito.segnale, 0) << "the program was killed";
        return esito;
    }

    // Everything the program prints after its last table.
    std::string Crediti() {
        const std::string nascosti = Esegui({valido_, "NASCONDI", "-GX1"}).uscita;
        return Esegui({valido_, "-GX1"}).uscita.substr(nascosti.size());
    }

    // The valid tournament followed by one line of 100 MB: `pezzi` pieces of
    // 255 bytes of `carattere`, then `fine`. Written as it goes, never held.
    std::string RigaDiCentoMegabyte(long pezzi, char carattere, const char* fine) {
        const std::string file = cartella_.Percorso("riga.txt");
        std::ofstream uscita(file, std::ios::binary);
        uscita << TORNEO_VALIDO;
        const std::string pezzo(255, carattere);
        for (long i = 0; i < pezzi; ++i) uscita << pezzo;
        uscita << fine;
        return file;
    }

    CartellaTemporanea cartella_;
    std::string valido_;
};

struct CasoArgomenti {
    std::vector<std::string> argomenti;  // after the results file
    std::string errori;
    std::vector<std::string> uscitaComeCon;  // arguments giving the same standard output
};

// What the user typed is data, never a format.
TEST_F(Ostili, PercentSignsInArgumentsArePrintedAsTyped) {
    const CasoArgomenti casi[] = {
        {{"-G%s%n"},
         "** ATTENZIONE ** tipo di indice sconosciuto '%' nel parametro '-G%s%n'.\n"
         "** ATTENZIONE ** tipo di indice sconosciuto 'S' nel parametro '-G%s%n'.\n"
         "** ATTENZIONE ** tipo di indice sconosciuto '%' nel parametro '-G%s%n'.\n"
         "** ATTENZIONE ** tipo di indice sconosciuto 'N' nel parametro '-G%s%n'.\n",
         {"-G"}},
        {{"+%d", "-G"},
         "** ATTENZIONE ** colonna sconosciuta '%' nel parametro '+%d'.\n",
         {"+?d", "-G"}},
        {{"%s"}, "** ATTENZIONE ** la tabella '%s' non esiste ed e' stata ignorata.\n", {}},
        {{"-%s%n%d"},
         "** ATTENZIONE ** tipo di indice sconosciuto 'S' nel parametro '-%s%n%d'.\n"
         "** ATTENZIONE ** tipo di indice sconosciuto '%' nel parametro '-%s%n%d'.\n"
         "** ATTENZIONE ** tipo di indice sconosciuto 'N' nel parametro '-%s%n%d'.\n"
         "** ATTENZIONE ** tipo di indice sconosciuto '%' nel parametro '-%s%n%d'.\n"
         "** ATTENZIONE ** l'indice 'D' e' inutile nel parametro '-%s%n%d'.\n",
         {"-%D"}},
        {{"-S%nL"},
         "** ATTENZIONE ** tipo di indice sconosciuto '%' nel parametro '-S%nL'.\n"
         "** ATTENZIONE ** tipo di indice sconosciuto 'N' nel parametro '-S%nL'.\n"
         "** ATTENZIONE ** l'indice 'L' ha senso solo in una classifica giocatori\n('-S%nL')\n",
         {"-SL"}},
        {{"+%n%n%n%n%n%n%n%n%n%n%n%n%n%n%n%n", "-GX2"},
         Ripeti("** ATTENZIONE ** colonna sconosciuta '%' nel parametro "
                "'+%n%n%n%n%n%n%n%n%n%n%n%n%n%n%n%n'.\n",
                15) +
             " ** ATTENZIONE ** troppe colonne nel parametro '+%n%n%n%n%n%n%n%n%n%n%n%n%n%n%n%n'\n"
             "(il massimo consentito e' 30).\n",
         {"+?n?n?n?n?n?n?n?n?n?n?n?n?n?n?n", "-GX2"}},
    };
    const std::string avviso = Esegui({valido_}).errori;  // the six-player team's
    for (const CasoArgomenti& caso : casi) {
        std::vector<std::string> argomenti = caso.argomenti;
        argomenti.insert(argomenti.begin(), valido_);
        const Esito esito = Esegui(argomenti);
        EXPECT_EQ(esito.stato, 0) << caso.argomenti[0];
        EXPECT_EQ(esito.errori, avviso + caso.errori) << caso.argomenti[0];
        std::vector<std::string> uguali = caso.uscitaComeCon;
        uguali.insert(uguali.begin(), valido_);
        const std::string attesa = caso.uscitaComeCon.empty() ? NESSUNA : Esegui(uguali).uscita;
        EXPECT_EQ(esito.uscita, attesa) << caso.argomenti[0];
    }
}

TEST_F(Ostili, PercentSignsInTheFileAndItsNameArePrintedAsRead) {
    const Esito mancante = Esegui({cartella_.Percorso("%s%n%d.txt"), "INDIVIDUALE"});
    EXPECT_EQ(mancante.stato, 20);
    EXPECT_EQ(mancante.errori,
              "Errore nell'apertura del file '" + cartella_.Percorso("%s%n%d.txt") + "'.\n");
    EXPECT_EQ(mancante.uscita, "");

    const std::string file = cartella_.Percorso("percento.txt");
    ScriviFile(file,
               "*%s%n Roma 5 %d%d %n_%s\n"
               "%s %n 10 10 3 %d\n%n %s 11 10 3 %d\n%d %d 12 10 3 %s\n%s%s %n 13 10 3 %n\n"
               "%s2 %n 14 10 3 %d\n%s3 %n 15 10 3 %d\n"
               "*Altra %x 4\n%p%s %n%n 25 10 3 X\n");
    const Esito esito = Esegui({file, "INDIVIDUALE"});
    EXPECT_EQ(esito.stato, 20);
    EXPECT_EQ(esito.errori,
              "Attenzione: nella squadra '%s%n'\nil numero di giocatori (6) e' superiore al "
              "massimo consentito dalle\nnuove regole per il 1997 (5)\n"
              "Errore alla linea 9: valore interpretazione scorretto (25)\n"
              "%p%s %n%n 25 10 3 X\n\n" +
                  INTERROTTA);

    ScriviFile(file, "*%s%n Roma 5 %d%d %n_%s\n%s %n 10 10 3 %d\n%n %s 11 10 3 %d\n"
                     "%d %d 12 10 3 %s\n%s%s %n 13 10 3 %n\n");
    const Esito accettato = Esegui({file, "+NADZRUL", "-GA"});
    EXPECT_EQ(accettato.stato, 0);
    EXPECT_EQ(accettato.errori, "");
    EXPECT_EQ(accettato.uscita,
              "\nCLASSIFICA GIOCATORI\nOrdinamento: alfabetico\n\n"
              "Num\tNome\tSquadra\tProvenienza\tMaster\tAiuto-master\tPG\n"
              "1\t%d %d\t%s%n\tRoma\t%d%d\t%n %s\t%S\n"
              "2\t%s %n\t%s%n\tRoma\t%d%d\t%n %s\t%D\n"
              "3\t%n %s\t%s%n\tRoma\t%d%d\t%n %s\t%D\n"
              "4\t%n %s%s\t%s%n\tRoma\t%d%d\t%n %s\t%N\n" +
                  Crediti());
}

// A NUL byte ends the text of its line as the program sees it: what follows it
// on the same line is never read.
TEST_F(Ostili, NulBytesEndTheirLine) {
    std::string conNul = TORNEO_VALIDO;
    const auto Sostituisci = [&conNul](const std::string& vecchio, const std::string& nuovo) {
        conNul.replace(conNul.find(vecchio), vecchio.size(), nuovo);
    };
    const std::string nul(1, '\0');
    Sostituisci("Guerriero  12\n", "Guerriero  12" + nul + " 99 X\n");
    Sostituisci("Bari      9\n", "Bari      9" + nul + "Mario Rossi\n");
    Sostituisci("   \n", nul + nul + " *Squadra_Nascosta Roma 3\n");
    const std::string file = cartella_.Percorso("nul.txt");
    ScriviFile(file, conNul);
    const std::vector<std::string> tabelle = {"+NADZRUL", "-SA", "-GA", "STATISTICHE"};
    std::vector<std::string> argomenti = tabelle;
    argomenti.insert(argomenti.begin(), file);
    std::vector<std::string> senzaNul = tabelle;
    senzaNul.insert(senzaNul.begin(), valido_);
    const Esito esito = Esegui(argomenti);
    const Esito atteso = Esegui(senzaNul);
    EXPECT_EQ(esito.stato, 0);
    EXPECT_EQ(esito.uscita, atteso.uscita);
    EXPECT_EQ(esito.errori, atteso.errori);

    ScriviFile(file, "*Squadra Roma 5\nBian" + nul + "chi Marco 10 10 3 Mago\n");
    const Esito troncato = Esegui({file, "INDIVIDUALE"});
    EXPECT_EQ(troncato.stato, 20);
    EXPECT_EQ(troncato.uscita, "");
    EXPECT_EQ(troncato.errori,
              "Errore alla linea 2: parametri incompleti o scorretti.\n"
              "Manca il nome del giocatore (c'e' solo il cognome)\nBian\n" +
                  INTERROTTA);
}

// Bytes from a fixed generator: a rejected file says why and prints nothing
// else; an accepted one gets its tables.
TEST_F(Ostili, RandomBytes) {
    unsigned long stato = 2463534242ul;
    const auto Prossimo = [&stato] {
        stato ^= stato << 13;
        stato ^= stato >> 7;
        stato ^= stato << 17;
        return static_cast<unsigned char>(stato >> 24);
    };
    const std::string alfabeto = "*_.-+eE0123456789 \t\n\nabcXYZ\r\x1a\xc3\xa8";
    const std::string file = cartella_.Percorso("casuale.txt");
    for (int prova = 0; prova < 24; ++prova) {
        std::string byte = prova % 3 == 0 ? "" : "*Squadra Roma 12\n";
        for (int i = 0; i < 65536; ++i) {
            const unsigned char b = Prossimo();
            byte += prova % 2 ? static_cast<char>(b) : alfabeto[b % alfabeto.size()];
        }
        ScriviFile(file, byte);
        const Esito esito =
            Esegui({file, "INDIVIDUALE", "SQUADRE", "MINIATURE", "STATISTICHE", "-GTLM2X3=*@",
                    "+#NADZIQCPLVRU_T", "-SVZRUDAX2=*"});
        const std::string dove = "attempt " + std::to_string(prova);
        ASSERT_TRUE(esito.stato == 0 || esito.stato == 20) << dove;
        if (esito.stato == 20) {
            EXPECT_EQ(esito.uscita, "") << dove;
            ASSERT_GE(esito.errori.size(), INTERROTTA.size()) << dove;
            EXPECT_EQ(esito.errori.substr(esito.errori.size() - INTERROTTA.size()), INTERROTTA)
                << dove;
        } else {
            EXPECT_NE(esito.uscita.find("\n\nQueste classifiche"), std::string::npos) << dove;
        }
    }
}

// One line of 100 MB with no line feed, after a valid tournament: it is read
// in pieces of 255 bytes, each counted as a line, in little memory.
TEST_F(Ostili, AHundredMegabyteLine) {
    const long pezzi = 100L * 1024 * 1024 / 255;
    const std::string file = RigaDiCentoMegabyte(pezzi, ' ', "Rossi");
    const Esito esito = Esegui({file, "INDIVIDUALE"});
    const long lineaRossi = 20 + pezzi + 1;
    EXPECT_EQ(esito.stato, 20);
    EXPECT_EQ(esito.uscita, "");
    EXPECT_EQ(esito.errori, Esegui({valido_}).errori + "Errore alla linea " +
                                std::to_string(lineaRossi) +
                                ": parametri incompleti o scorretti.\n"
                                "Manca il nome del giocatore (c'e' solo il cognome)\nRossi\n" +
                                INTERROTTA);
    EXPECT_LT(esito.piccoMemoriaKb, 64 * 1024) << "peak resident memory, in KB";
}

// Checked whole, a line of 100 MB of letters is some 400,000 faulty player
// lines: the report shows the first of their faults and warnings and counts
// the rest, so that memory holds the players and not their messages.
TEST_F(Ostili, AHundredMegabyteLineChecked) {
    const long pezzi = 100L * 1024 * 1024 / 255;
    const std::string file = RigaDiCentoMegabyte(pezzi, 'x', "\n");
    const Esito esito = Esegui({"--controlla", file});
    EXPECT_EQ(esito.stato, 20);
    EXPECT_EQ(esito.errori, "");
    EXPECT_NE(esito.uscita.find("Il rapporto mostra solo i primi 100000 errori e avvisi trovati"),
              std::string::npos);
    const std::size_t chiusura = esito.uscita.rfind("\nControllo: ");
    ASSERT_NE(chiusura, std::string::npos);
    // Every piece is a player line with its fault.
    const std::string giocatori = std::to_string(pezzi + 15) + " giocatori, ";
    EXPECT_NE(esito.uscita.find(giocatori, chiusura), std::string::npos) << esito.uscita.substr(chiusura);
    EXPECT_LT(esito.piccoMemoriaKb, 512 * 1024) << "peak resident memory, in KB";
}

TEST_F(Ostili, AMillionBlankLinesBeforeTheFirstTeam) {
    const std::string file = cartella_.Percorso("vuote.txt");
    {
        std::ofstream uscita(file, std::ios::binary);
        const char* vuote[] = {"\n", "   \n", "\t\r\n", " \v\f\n"};
        for (int i = 0; i < 1000000; ++i) uscita << vuote[i % 4];
        uscita << "*Squadra Roma 0\n";
    }
    const Esito esito = Esegui({file, "INDIVIDUALE"});
    EXPECT_EQ(esito.stato, 20);
    EXPECT_EQ(esito.uscita, "");
    EXPECT_EQ(esito.errori, "Errore alla linea 1000001: valore avanzamento scorretto (0)\n"
                            "*Squadra Roma 0\n\n" + INTERROTTA);
}

TEST_F(Ostili, AHundredKilobyteArgument) {
    const std::string colonne = "+" + Ripeti("#A", 50000);
    const std::string ordinamenti = "-G" + Ripeti("TA", 50000);
    const std::string nome(100000, 'Z');
    const Esito esito = Esegui({valido_, colonne, ordinamenti, nome});
    EXPECT_EQ(esito.stato, 0);
    const std::string avviso = Esegui({valido_}).errori;
    EXPECT_EQ(esito.errori, avviso + " ** ATTENZIONE ** troppe colonne nel parametro '" + colonne +
                                "'\n(il massimo consentito e' 30).\n"
                                "** ATTENZIONE ** la tabella '" + nome +
                                "' non esiste ed e' stata ignorata.\n");
    // The same table as the one of a short argument with the last letter alone.
    const std::string corta = Esegui({valido_, colonne.substr(0, 31), "-GA"}).uscita;
    const std::string testa = "\nCLASSIFICA GIOCATORI\n";
    EXPECT_EQ(esito.uscita,
              testa + Ripeti("Ordinamento: punteggio totale\nOrdinamento: alfabetico\n", 50000) +
                  corta.substr(testa.size() + std::string("Ordinamento: alfabetico\n").size()));
}

TEST_F(Ostili, TenThousandTableArguments) {
    const std::string una = Esegui({valido_, "-GX1"}).uscita;
    const std::string due = Esegui({valido_, "-GX1", "-GX1"}).uscita;
    const std::string tabella = due.substr(0, due.size() - una.size());
    std::vector<std::string> argomenti(10000, "-GX1");
    argomenti.insert(argomenti.begin(), valido_);
    const Esito esito = Esegui(argomenti);
    EXPECT_EQ(esito.stato, 0);
    EXPECT_EQ(esito.uscita, Ripeti(tabella, 10000) + una.substr(tabella.size()));
}

// Write a tournament of `squadre` teams of five players, player k (from 0, in
// file order) having the interpretation 1 + k / 100000, so that the higher k
// the better the rank.
void ScriviTorneoGrande(const std::string& file, int squadre, const char* ultimaRiga) {
    std::FILE* uscita = std::fopen(file.c_str(), "wb");
    ASSERT_NE(uscita, nullptr);
    for (int s = 0; s < squadre; ++s) {
        std::fprintf(uscita, "*T%06d Citta 20\n", s);
        for (int g = 0; g < 5; ++g) {
            const int k = s * 5 + g;
            std::fprintf(uscita, "C%07d N %d.%05d 10 3 x\n", k, 1 + k / 100000, k % 100000);
        }
    }
    std::fputs(ultimaRiga, uscita);
    std::fclose(uscita);
}

// Counts, positions and line numbers are well beyond 16 bits.
TEST_F(Ostili, AMillionPlayers) {
    const std::string file = cartella_.Percorso("milione.txt");
    ScriviTorneoGrande(file, 200000, "");
    const Esito esito = Esegui({file, "+#A", "-", "-S", "-%"});
    EXPECT_EQ(esito.stato, 0);
    EXPECT_EQ(esito.errori, "");
    std::string attesa = "\nPos\tNome\n";
    char riga[64];
    for (int posizione = 1; posizione <= 1000000; ++posizione) {
        std::snprintf(riga, sizeof riga, "%d\tN C%07d\n", posizione, 1000000 - posizione);
        attesa += riga;
    }
    attesa += "\nCLASSIFICA SQUADRE\n\nPos\tNome\n";
    for (int posizione = 1; posizione <= 200000; ++posizione) {
        std::snprintf(riga, sizeof riga, "%d\tT%06d\n", posizione, 200000 - posizione);
        attesa += riga;
    }
    attesa += "\nSTATISTICHE\n\n\nPG\tnum\t%\tIn\tQu\tCo\tAv\tTOT\n"
              "X\t1000000\t100%\t6\t10\t3\t20\t23\n"
              "TOT\t1000000\t100%\t6\t10\t3\t20\t23\n";
    EXPECT_TRUE(esito.uscita == attesa + Crediti()) << "the output differs; it begins:\n"
                                                    << esito.uscita.substr(0, 200);

    const std::string respinto = cartella_.Percorso("respinto.txt");
    ScriviTorneoGrande(respinto, 12000, "C9999999 N 25 10 3 X\n");
    const Esito errore = Esegui({respinto, "INDIVIDUALE"});
    EXPECT_EQ(errore.stato, 20);
    EXPECT_EQ(errore.errori, "Errore alla linea 72001: valore interpretazione scorretto (25)\n"
                             "C9999999 N 25 10 3 X\n\n" + INTERROTTA);
}

#if defined(__SANITIZE_ADDRESS__)
#define TABULON_CON_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TABULON_CON_ASAN 1
#endif
#endif

// The tables by class need little more memory than the individual ranking,
// however many players play the classes: under a limit of the address space
// just above what the ranking alone needs, found here by halving, the
// statistics still come whole after it (an index of a slot per player would
// want some 12 MiB more at this size).
TEST_F(Ostili, TheStatisticsInLittleMoreMemoryThanTheRanking) {
#ifdef TABULON_CON_ASAN
    GTEST_SKIP() << "AddressSanitizer needs an address space without limit";
#endif
    const std::string file = cartella_.Percorso("duecentomila.txt");
    ScriviTorneoGrande(file, 40000, "");
    const auto Riesce = [&](const std::vector<std::string>& argomenti, long limiteKb) {
        Condizioni condizioni;
        condizioni.limiteMemoriaKb = limiteKb;
        const Esito esito = Esegui(argomenti, condizioni);
        return esito.stato == 0 && esito.errori.empty();
    };
    long basta = 1024 * 1024;  // KiB
    long manca = 0;
    ASSERT_TRUE(Riesce({file, "INDIVIDUALE"}, basta));
    while (basta - manca > 256) {
        const long mezzo = (basta + manca) / 2;
        (Riesce({file, "INDIVIDUALE"}, mezzo) ? basta : manca) = mezzo;
    }
    Condizioni condizioni;
    condizioni.limiteMemoriaKb = basta + 1024;
    const Esito esito = Esegui({file, "INDIVIDUALE", "STATISTICHE"}, condizioni);
    EXPECT_EQ(esito.stato, 0) << "under " << condizioni.limiteMemoriaKb << " KiB";
    EXPECT_EQ(esito.errori, "");
    // Compared whole, not shown: a difference of megabytes is no message.
    EXPECT_TRUE(esito.uscita == Esegui({file, "INDIVIDUALE", "STATISTICHE"}).uscita);
}
}  // namespace

namespace {
// A disk error half-way through the file: the part read so far must not be
// ranked as if it were the whole tournament.
TEST(Lettura, AReadErrorIsNoEndOfFile) {
    CartellaTemporanea cartella;
    const std::string file = cartella.Percorso("torneo.txt");
    std::string testo;
    for (int squadra = 0; squadra < 400; ++squadra) {
        testo += "*Squadra_" + std::to_string(squadra) + " Roma 10\n";
        for (int g = 0; g < 4; ++g) testo += "Rossi Mario 15 12 4 MAGO 7\n";
    }
    ScriviFile(file, testo);  // some 60 KB: several blocks
    ImpostaErroreLettura(2);
    const Esito esito = EseguiQui({file, "INDIVIDUALE"});
    ImpostaErroreLettura(0);
    EXPECT_EQ(esito.stato, 20);
    EXPECT_EQ(esito.uscita, "");
    EXPECT_EQ(esito.errori,
              "Errore nella lettura del file '" + file + "'.\n\nEsecuzione interrotta.\n");

    ImpostaErroreLettura(1);  // the very first read: the file cannot be opened
    const Esito subito = EseguiQui({file, "INDIVIDUALE"});
    ImpostaErroreLettura(0);
    EXPECT_EQ(subito.stato, 20);
    EXPECT_EQ(subito.errori, "Errore nell'apertura del file '" + file + "'.\n");

    const Esito sano = EseguiQui({file, "NASCONDI"});
    EXPECT_EQ(sano.stato, 0);
    EXPECT_EQ(sano.uscita, "Nessuna classifica e' stata generata.\n");
}
}  // namespace
