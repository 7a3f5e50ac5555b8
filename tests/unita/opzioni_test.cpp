// The options' messages as values: every refusal's exact text, kept by a sink
// in memory, with the outcome of the reading.
#include "driver/opzioni.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "piattaforma/messaggi.h"

namespace {
// What one call left behind: its outcome, the text of all its messages joined, and how many of
// them were errors. Since the texts are joined, a second message shows up as a longer string.
struct Letto {
    EsitoOpzioni esito;
    std::string messaggi;
    int errori;
};

// The sink the tests install. Its context is the Letto given along with it, which must outlive the
// installation. Each piece is appended by its stated length, so nothing here depends on a closing
// '\0'.
void Tieni(void* contesto, const Messaggio& m) {
    auto* letto = static_cast<Letto*>(contesto);
    for (int i = 0; i < m.quanti; ++i) letto->messaggi.append(DatiDelPezzo(m, i), m.pezzi[i].lunghezza);
    letto->errori += m.gravita == MESSAGGIO_ERRORE;
}

// Runs LeggiOpzioni on a command line of these arguments and returns all it said. The vector is
// taken by value because argv needs writable characters, which the strings of this copy provide.
Letto Leggi(std::vector<std::string> argomenti) {
    // The program's name goes in before any pointer is taken: an insertion moves the strings and
    // would leave earlier pointers dangling.
    argomenti.insert(argomenti.begin(), "tabulon");
    std::vector<char*> argv;
    for (std::string& a : argomenti) argv.push_back(&a[0]);
    Letto letto{OPZIONI_LETTE, "", 0};
    const SinkMessaggi prima = ImpostaSinkMessaggi(SinkMessaggi{Tieni, &letto});
    int primo = 0;
    letto.esito = LeggiOpzioni(static_cast<int>(argv.size()), argv.data(), &primo);
    // The earlier sink must be back before returning, since the installed one points at a local
    // variable.
    ImpostaSinkMessaggi(prima);
    return letto;
}

TEST(Opzioni, EachRefusalIsOneMessageOfItsExactText) {
    // The value '%s%n' must come back letter for letter, which shows that the user's text is never
    // read as a format.
    struct Caso {
        std::vector<std::string> argomenti;
        const char* messaggio;
    } casi[] = {
        {{"--formato=ods", "t.txt"},
         "Errore: il formato 'ods' non esiste; i formati sono tsv, csv, xlsx e html.\n"},
        {{"--formato=%s%n", "t.txt"},
         "Errore: il formato '%s%n' non esiste; i formati sono tsv, csv, xlsx e html.\n"},
        {{"--uscita", "t.txt"}, "Errore: all'opzione '--uscita' manca il valore: si scrive --uscita=...\n"},
        {{"--titolo=", "t.txt"}, "Errore: all'opzione '--titolo' manca il valore: si scrive --titolo=...\n"},
        {{"--controlla"}, "Errore: manca il nome del file dei risultati, dopo le opzioni.\n"},
        {{"--formato=csv", "--uscita=a.xlsx", "t.txt"},
         "Errore: --formato=csv e il nome del file 'a.xlsx' dicono due formati diversi: togliere "
         "--formato, o cambiare l'estensione del file.\n"},
        {{"--attestati=0", "t.txt"},
         "Errore: il numero di attestati '0' non e' valido: si scrive --attestati=N, con N da 1 in "
         "su.\n"},
    };
    for (const Caso& caso : casi) {
        const Letto letto = Leggi(caso.argomenti);
        EXPECT_EQ(letto.esito, OPZIONI_ERRATE) << caso.argomenti[0];
        EXPECT_EQ(letto.messaggi, caso.messaggio);
        EXPECT_EQ(letto.errori, 1) << caso.argomenti[0];
    }
}

TEST(Opzioni, AcceptedOptionsSayNothing) {
    // The letter case of a format does not matter, so XLSX agrees with a.xlsx. After "--" even
    // "--controlla" is a file name; without the "--" it is refused above for want of one.
    for (const std::vector<std::string>& argomenti :
         {std::vector<std::string>{"t.txt"}, {"--formato=XLSX", "--uscita=a.xlsx", "t.txt"},
          {"--", "--controlla"}, {"--spareggi", "--pari-merito", "t.txt", "INDIVIDUALE"}}) {
        const Letto letto = Leggi(argomenti);
        EXPECT_EQ(letto.esito, OPZIONI_LETTE) << argomenti[0];
        EXPECT_EQ(letto.messaggi, "") << argomenti[0];
    }
}

TEST(Opzioni, TableArgumentsRefusedForWhatTheyAre) {
    struct Caso {
        std::vector<std::string> argomenti;
        std::vector<std::string> tabelle;
        const char* messaggio;
    } casi[] = {
        {{"t.txt"}, {"INDIVIDUALE", "--spareggi"},
         "Errore: l'opzione '--spareggi' va scritta prima del nome del file dei risultati.\n"},
        {{"--controlla", "t.txt"}, {"SQUADRE"},
         "Errore: il controllo non produce tabelle: togliere 'SQUADRE' e gli argomenti dopo il nome "
         "del file.\n"},
    };
    for (Caso& caso : casi) {
        // This reading comes first because the check below receives the table arguments alone: the
        // refusal of 'SQUADRE' depends on the --controlla read here.
        ASSERT_EQ(Leggi(caso.argomenti).esito, OPZIONI_LETTE);
        Letto letto{OPZIONI_LETTE, "", 0};
        std::vector<char*> tabelle;
        for (std::string& t : caso.tabelle) tabelle.push_back(&t[0]);
        const SinkMessaggi prima = ImpostaSinkMessaggi(SinkMessaggi{Tieni, &letto});
        // An EXPECT, not an ASSERT, so that a failure still reaches the line that restores the
        // sink.
        EXPECT_EQ(ControllaArgomentiTabelle(static_cast<int>(tabelle.size()), tabelle.data()), 0);
        ImpostaSinkMessaggi(prima);
        EXPECT_EQ(letto.messaggi, caso.messaggio);
        EXPECT_EQ(letto.errori, 1);
    }
}
}  // namespace
