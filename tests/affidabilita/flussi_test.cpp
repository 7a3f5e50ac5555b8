// The two console streams under hostile conditions, with the real program as
// a child: a standard error that loses what it is given, a standard output
// that is lost half-way, and a run watched while it is still going.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "piattaforma/file_testo.h"
#include "supporto.h"
#include "tornei.h"

namespace {
const std::string SCRITTURA = "Errore nella scrittura dei risultati.\n";
const std::string NON_ESISTE_1 =
    "** ATTENZIONE ** la tabella 'NONESISTE' non esiste ed e' stata ignorata.\n";
const std::string NON_ESISTE_2 =
    "** ATTENZIONE ** la tabella 'NEANCHE' non esiste ed e' stata ignorata.\n";

class Flussi : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(Programma().empty()) << "give the path of tabulon on the command line";
        valido_ = cartella_.Percorso("valido.txt");
        ScriviFile(valido_, TORNEO_VALIDO);
        avviso_ = Esegui({valido_}).errori;  // the six-player team's
        ASSERT_NE(avviso_, "");
    }

    Esito Esegui(const std::vector<std::string>& argomenti, const Condizioni& condizioni = {}) {
        Esito esito = EseguiFiglio(Programma(), argomenti, cartella_, condizioni);
        EXPECT_EQ(esito.segnale, 0) << "the program was killed";
        return esito;
    }

    CartellaTemporanea cartella_;
    std::string valido_;
    std::string avviso_;
};

// A message that cannot be written is a failure the run cannot report, but
// its status can: the tables themselves are all there.
TEST_F(Flussi, AWarningLostOnStandardErrorFailsTheRun) {
    const Esito intera = Esegui({valido_, "INDIVIDUALE", "SQUADRE"});
    ASSERT_EQ(intera.stato, 0);
    for (Destinazione errori : {DISPOSITIVO_PIENO, CHIUSA, TUBO_CHIUSO}) {
        Condizioni condizioni;
        condizioni.errori = errori;
        const Esito esito = Esegui({valido_, "INDIVIDUALE", "SQUADRE"}, condizioni);
        EXPECT_EQ(esito.stato, 20) << "standard error " << errori;
        EXPECT_EQ(esito.uscita, intera.uscita) << "standard error " << errori;
    }
    // With nothing to say there, nothing is lost.
    const std::string senzaAvvisi = cartella_.Percorso("cinque.txt");
    ScriviFile(senzaAvvisi, "*Rocca_Nera Aosta 12\n"
                            "Bianchi Marco 15.5 14 4 Guerriero 12\n"
                            "Neri Ada 17 15.25 4.5 mago 10\n"
                            "Rossi Franco 12 11.5 3 Ladro\n"
                            "Galli Chiara 16.25 13 5 chierico 11\n");
    Condizioni piena;
    piena.errori = DISPOSITIVO_PIENO;
    const Esito muto = Esegui({senzaAvvisi, "INDIVIDUALE"}, piena);
    EXPECT_EQ(muto.stato, 0);
    EXPECT_EQ(muto.uscita, Esegui({senzaAvvisi, "INDIVIDUALE"}).uscita);
}

// Lost output makes the rest of the run pointless: it stops after the table
// argument in hand, says why once, and ends with status 20. The warning of an
// unknown table makes the output layer write out what it holds, so the loss
// is found there; the warning after it must never come.
TEST_F(Flussi, LostOutputStopsTheRun) {
    std::vector<std::string> argomenti = {valido_, "INDIVIDUALE", "NONESISTE", "SQUADRE", "NEANCHE"};
    for (int volte = 0; volte < 300; ++volte) argomenti.push_back("MINIATURE");
    const Esito conservata = Esegui(argomenti);
    ASSERT_EQ(conservata.stato, 0);
    ASSERT_EQ(conservata.errori, avviso_ + NON_ESISTE_1 + NON_ESISTE_2);
    for (Destinazione uscita : {DISPOSITIVO_PIENO, TUBO_CHIUSO}) {
        Condizioni condizioni;
        condizioni.uscita = uscita;
        const Esito esito = Esegui(argomenti, condizioni);
        EXPECT_EQ(esito.stato, 20) << "standard output " << uscita;
        EXPECT_EQ(esito.errori, avviso_ + NON_ESISTE_1 + SCRITTURA) << "standard output " << uscita;
    }
}

// Waits up to ten seconds for `atteso` to stand at the start of a file.
bool AttendiInizio(const std::string& percorso, const std::string& atteso) {
    for (int volte = 0; volte < 1000; ++volte) {
        if (LeggiFile(percorso).compare(0, atteso.size(), atteso) == 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// A warning reaches standard error when it is made, not when the run next
// writes a table or ends: a run cut short (a timeout, Ctrl-C) keeps what it
// said. The results file is a pipe written here: the program reads the first
// team and the line that closes it, warns, and then waits for the rest, which
// comes only once the warning is seen.
TEST_F(Flussi, AWarningIsWrittenWhileTheRunGoesOn) {
    const std::string fifo = cartella_.Percorso("torneo.fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string torneo = TORNEO_VALIDO;
    const std::size_t terzaSquadra = torneo.find("*Vento_Alto");
    ASSERT_NE(terzaSquadra, std::string::npos);
    // Up to the line that closes the six-player team, then blank lines up to
    // a whole block of the reader, which waits for a block to be full.
    std::string prima = torneo.substr(0, torneo.find('\n', terzaSquadra) + 1);
    const std::size_t blocco = sizeof(FileTesto{}.blocco);
    ASSERT_LT(prima.size(), blocco);
    prima.append(blocco - prima.size(), '\n');

    const int figlio = AvviaFiglio(Programma(), {fifo, "SQUADRE"}, cartella_);
    ASSERT_GT(figlio, 0);
    const int scrittura = open(fifo.c_str(), O_WRONLY);
    ASSERT_GE(scrittura, 0);
    ASSERT_EQ(write(scrittura, prima.data(), prima.size()), static_cast<ssize_t>(prima.size()));
    const bool visto = AttendiInizio(cartella_.Percorso("figlio.errori"), avviso_);
    const std::string resto = torneo.substr(torneo.find('\n', terzaSquadra) + 1);
    ASSERT_EQ(write(scrittura, resto.data(), resto.size()), static_cast<ssize_t>(resto.size()));
    close(scrittura);
    const Esito esito = AttendiFiglio(figlio, cartella_);
    EXPECT_TRUE(visto) << "the warning was still held while the program waited for its input";
    EXPECT_EQ(esito.stato, 0);
    EXPECT_EQ(esito.errori, avviso_);
}
}  // namespace
