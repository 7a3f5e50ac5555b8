/*
 * Checks how the text of a season file becomes a Stagione, and the exact message when it does not.
 * The texts go through one helper, which reads them from memory under a made-up path and hands
 * back the error, or an empty string on success. One test reads a text that uses each rule and
 * then looks at the fields and their defaults. The other pairs faulty texts with the full message
 * expected, down to the echoed line.
 */
#include "circuito/stagione.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// The path given here matters twice: error messages quote it, and its folder is put before the
// relative event files, which is where the "dir/" in the expected values comes from.
std::string Leggi(const std::string& testo, Stagione* s) {
    std::string errore;
    if (LeggiStagioneDaTesto(testo, "dir/stagione.txt", s, &errore)) return "";
    return errore;
}
}  // namespace

TEST(CircuitoStagione, OgniDirettiva) {
    Stagione s;
    // The text mixes the freedoms the reader allows: blank lines, comments with blanks before the
    // #, rule names in either case, a quoted file name with spaces, and a decimal comma as well as
    // a point.
    ASSERT_EQ(Leggi("# commento\n\n  #anche questo\n"
                    "TAPPA roma.txt Roma\n"
                    "tappa \"file con spazi.txt\" Gran_Premio 1.5\n"
                    "Tappa /assoluto/c.txt Terza 2\n"
                    "punti tabella 25 18 15,5\n"
                    "MIGLIORI 2\nPARTECIPAZIONE 2.5\nMINIMO 2\nPREVISTE 5\n"
                    "STESSO De_Luca Anna = Deluca Anna\n"
                    "DIVERSI Rossi Mario = Rossi Maria\n"
                    "STESSA_SQUADRA I_Draghi = Draghi\n",
                    &s),
              "");
    ASSERT_EQ(s.tappe.size(), 3u);
    // Relative files are taken from the season file's own folder; an absolute path, as in the
    // third event, is kept as written.
    EXPECT_EQ(s.tappe[0].percorso, "dir/roma.txt");
    EXPECT_EQ(s.tappe[1].percorso, "dir/file con spazi.txt");
    EXPECT_EQ(s.tappe[1].etichetta, "Gran Premio");
    // Weights are hundredths too: 1.5 becomes 150, and the first event, written without a weight,
    // gets 100.
    EXPECT_EQ(s.tappe[1].peso, 150);
    EXPECT_EQ(s.tappe[2].percorso, "/assoluto/c.txt");
    EXPECT_EQ(s.tappe[2].peso, 200);
    EXPECT_EQ(s.tappe[0].peso, 100);
    EXPECT_EQ(s.puntiTabella, 1);
    EXPECT_EQ(s.tabella, (std::vector<Centesimi>{2500, 1800, 1550}));
    EXPECT_EQ(s.migliori, 2);
    EXPECT_EQ(s.partecipazione, 250);
    EXPECT_EQ(s.minimo, 2);
    // PREVISTE wins over the number of TAPPA lines, which is 3 here.
    EXPECT_EQ(TappePreviste(s), 5);
    ASSERT_EQ(s.stessi.size(), 1u);
    // An underscore in the file stands for a space inside a name, so De_Luca is stored as De Luca.
    // The words are split at blanks, which is why the file needs it.
    EXPECT_EQ(s.stessi[0].cognome1, "De Luca");
    EXPECT_EQ(s.stessi[0].cognome2, "Deluca");
    ASSERT_EQ(s.diversi.size(), 1u);
    EXPECT_EQ(s.diversi[0].nome2, "Maria");
    ASSERT_EQ(s.stesseSquadre.size(), 1u);
    // Pairs of teams keep the whole team name in cognome1.
    EXPECT_EQ(s.stesseSquadre[0].cognome1, "I Draghi");

    // The same Stagione is read into again on purpose. Values left from the first text (table
    // points, best 2, minimum 2, five events expected) must give way to the defaults: points by
    // position, 0 for MIGLIORI, a minimum of 1, and as many expected events as there are TAPPA
    // lines.
    ASSERT_EQ(Leggi("TAPPA a.txt A\n", &s), "");
    EXPECT_EQ(s.puntiTabella, 0);
    EXPECT_EQ(s.migliori, 0);
    EXPECT_EQ(s.minimo, 1);
    EXPECT_EQ(TappePreviste(s), 1);
    EXPECT_EQ(s.tappe[0].percorso, "dir/a.txt");
}

TEST(CircuitoStagione, Errori) {
    struct Caso {
        const char* testo;
        const char* messaggio;
    };
    const std::string p = "Errore alla linea ";
    // A fault in a line names that line and echoes it; a season without events has no line to
    // blame and names only the file. Some checks look across lines: labels are compared without
    // regard to case, so a clashes with A, a repeated rule points back to its first line, and too
    // small a PREVISTE is reported at its own line even when the TAPPA lines come after it.
    const Caso casi[] = {
        {"", "Errore nel file 'dir/stagione.txt': manca la linea TAPPA: ogni tappa si scrive TAPPA FILE ETICHETTA [PESO].\n"},
        {"# solo commenti\n", "Errore nel file 'dir/stagione.txt': manca la linea TAPPA: ogni tappa si scrive TAPPA FILE ETICHETTA [PESO].\n"},
        {"TAPPA a.txt A\nGARA b.txt B\n", "2 del file 'dir/stagione.txt': la parola 'GARA' non e' una regola del circuito; le regole sono TAPPA, PUNTI, MIGLIORI, PARTECIPAZIONE, MINIMO, PREVISTE, STESSO, DIVERSI e STESSA_SQUADRA.\nGARA b.txt B\n"},
        {"TAPPA a.txt\n", "1 del file 'dir/stagione.txt': si scrive TAPPA FILE ETICHETTA [PESO].\nTAPPA a.txt\n"},
        {"TAPPA a.txt A 1 2\n", "1 del file 'dir/stagione.txt': si scrive TAPPA FILE ETICHETTA [PESO].\nTAPPA a.txt A 1 2\n"},
        {"TAPPA \"a.txt A\n", "1 del file 'dir/stagione.txt': le virgolette aperte non sono chiuse.\nTAPPA \"a.txt A\n"},
        {"TAPPA a.txt A 0\n", "1 del file 'dir/stagione.txt': il peso '0' non va: un numero maggiore di 0 e al piu' 100, con al piu' due decimali.\nTAPPA a.txt A 0\n"},
        {"TAPPA a.txt A 100.5\n", "1 del file 'dir/stagione.txt': il peso '100.5' non va: un numero maggiore di 0 e al piu' 100, con al piu' due decimali.\nTAPPA a.txt A 100.5\n"},
        {"TAPPA a.txt A 1.255\n", "1 del file 'dir/stagione.txt': il peso '1.255' non va: un numero maggiore di 0 e al piu' 100, con al piu' due decimali.\nTAPPA a.txt A 1.255\n"},
        {"TAPPA a.txt A\nTAPPA b.txt a\n", "2 del file 'dir/stagione.txt': l'etichetta 'a' e' gia' della tappa della linea 1.\nTAPPA b.txt a\n"},
        {"TAPPA a.txt A\nPUNTI\n", "2 del file 'dir/stagione.txt': si scrive PUNTI POSIZIONE oppure PUNTI TABELLA V1 V2 V3 e cosi' via.\nPUNTI\n"},
        {"TAPPA a.txt A\nPUNTI TABELLA\n", "2 del file 'dir/stagione.txt': si scrive PUNTI POSIZIONE oppure PUNTI TABELLA V1 V2 V3 e cosi' via.\nPUNTI TABELLA\n"},
        {"TAPPA a.txt A\nPUNTI POSIZIONE 3\n", "2 del file 'dir/stagione.txt': si scrive PUNTI POSIZIONE oppure PUNTI TABELLA V1 V2 V3 e cosi' via.\nPUNTI POSIZIONE 3\n"},
        {"TAPPA a.txt A\nPUNTI TABELLA 10 x\n", "2 del file 'dir/stagione.txt': il valore 'x' non va: un numero da 0 a 1000000, con al piu' due decimali.\nPUNTI TABELLA 10 x\n"},
        {"TAPPA a.txt A\nPUNTI POSIZIONE\nPUNTI POSIZIONE\n", "3 del file 'dir/stagione.txt': PUNTI e' gia' alla linea 2: ogni regola si scrive una volta sola.\nPUNTI POSIZIONE\n"},
        {"TAPPA a.txt A\nMIGLIORI 0\n", "2 del file 'dir/stagione.txt': il numero '0' non va: un intero da 1 a 1000.\nMIGLIORI 0\n"},
        {"TAPPA a.txt A\nMIGLIORI\n", "2 del file 'dir/stagione.txt': si scrive MIGLIORI N.\nMIGLIORI\n"},
        {"TAPPA a.txt A\nMINIMO 1.5\n", "2 del file 'dir/stagione.txt': il numero '1.5' non va: un intero da 1 a 1000.\nMINIMO 1.5\n"},
        {"TAPPA a.txt A\nMINIMO 2\nMINIMO 3\n", "3 del file 'dir/stagione.txt': MINIMO e' gia' alla linea 2: ogni regola si scrive una volta sola.\nMINIMO 3\n"},
        {"TAPPA a.txt A\nPARTECIPAZIONE -1\n", "2 del file 'dir/stagione.txt': il valore '-1' non va: un numero da 0 a 1000000, con al piu' due decimali.\nPARTECIPAZIONE -1\n"},
        {"TAPPA a.txt A\nPARTECIPAZIONE 1 2\n", "2 del file 'dir/stagione.txt': si scrive PARTECIPAZIONE X.\nPARTECIPAZIONE 1 2\n"},
        {"PREVISTE 1\nTAPPA a.txt A\nTAPPA b.txt B\n", "1 del file 'dir/stagione.txt': le tappe previste (1) sono meno delle linee TAPPA (2).\nPREVISTE 1\n"},
        {"TAPPA a.txt A\nPREVISTE x\n", "2 del file 'dir/stagione.txt': il numero 'x' non va: un intero da 1 a 1000.\nPREVISTE x\n"},
        {"TAPPA a.txt A\nSTESSO Rossi Mario Rosi Mario\n", "2 del file 'dir/stagione.txt': si scrive STESSO Cognome Nome = Cognome Nome (con '_' per gli spazi dentro un nome).\nSTESSO Rossi Mario Rosi Mario\n"},
        {"TAPPA a.txt A\ndiversi Rossi = Rosi\n", "2 del file 'dir/stagione.txt': si scrive DIVERSI Cognome Nome = Cognome Nome (con '_' per gli spazi dentro un nome).\ndiversi Rossi = Rosi\n"},
        {"TAPPA a.txt A\nSTESSA_SQUADRA Lupi Draghi\n", "2 del file 'dir/stagione.txt': si scrive STESSA_SQUADRA Nome = Nome (con '_' per gli spazi dentro un nome).\nSTESSA_SQUADRA Lupi Draghi\n"},
    };
    for (const Caso& c : casi) {
        Stagione s;
        // Messages that begin with "Errore" are already whole; the others start at the line number
        // and get the common prefix p.
        const std::string atteso = std::string(c.messaggio).rfind("Errore", 0) == 0 ? c.messaggio : p + c.messaggio;
        EXPECT_EQ(Leggi(c.testo, &s), atteso) << c.testo;
    }
    // the hundred and first event
    std::string cento;
    // The loop includes MAX_TAPPE, so it writes one event too many. The labels T0 to T100 all
    // differ, otherwise the error for a repeated label would come first; the file name may repeat.
    // The line refused is the 101st, with label T100.
    for (int i = 0; i <= MAX_TAPPE; ++i) cento += "TAPPA f.txt T" + std::to_string(i) + "\n";
    Stagione s;
    EXPECT_EQ(Leggi(cento, &s), p + "101 del file 'dir/stagione.txt': una stagione ha al piu' 100 tappe.\nTAPPA f.txt T100\n");
}
