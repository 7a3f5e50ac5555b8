// The reader's diagnoses as values: every fault's exact bytes, its kind and
// its line, read in memory through a sink that lets the reading go on.
#include "torneo/lettore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "file_di_prova.h"
#include "torneo/blocchi.h"
#include "torneo/torneo.h"

namespace {
// One diagnosis as the reader handed it over, with its own copy of the text, so that it can still
// be compared after the file is closed and the data freed.
struct Ricevuta {
    TipoDiagnosi tipo;
    long long linea;
    std::string testo;
    AmbitoDiagnosi ambito;
};

// The sink with the room for what it receives. `base` must stay the first member: the reader knows
// only its address, and Raccogli turns that address back into the whole Raccolta.
struct Raccolta {
    Diagnostica base;
    std::vector<Ricevuta> voci;
    int fermaAlPrimo;
};

// The callback's result tells the reader whether to go on: 0 only for an error while
// `fermaAlPrimo` is set. A warning gives 1 even then, so the reading continues after it.
int Raccogli(Diagnostica* d, const Diagnosi& diagnosi) {
    Raccolta* r = reinterpret_cast<Raccolta*>(d);
    // The text is copied by its length and not up to a zero byte: a diagnosis can quote the line
    // it is about, and some of the lines made by UnaLinea have a zero inside.
    r->voci.push_back({diagnosi.tipo, diagnosi.linea, std::string(diagnosi.testo, diagnosi.lunghezza),
                       diagnosi.ambito});
    return !(r->fermaAlPrimo && diagnosi.tipo == DIAGNOSI_ERRORE);
}

struct Letto {
    int esito;
    std::vector<Ricevuta> voci;
};

// Passes `contenuto` through a real file and gives back only the outcome and the diagnoses: the
// records are freed here, so a test that looks at them needs LeggiInMemoria or LeggiTutto.
Letto Leggi(const std::string& contenuto, int fermaAlPrimo = 0) {
    const std::string percorso = FileDiProva("lettore_test.txt");
    // Binary mode, so that the bytes and line ends on disk are exactly those of `contenuto`.
    std::FILE* f = std::fopen(percorso.c_str(), "wb");
    std::fwrite(contenuto.data(), 1, contenuto.size(), f);
    std::fclose(f);
    static FileTesto file;
    Raccolta raccolta{{Raccogli, nullptr, 0}, {}, fermaAlPrimo};
    EXPECT_TRUE(ApriFileTesto(&file, percorso.c_str()));
    Letto letto;
    letto.esito = LeggiDatiCon(&file, &raccolta.base);
    ChiudiFileTesto(&file);
    LiberaDati();
    std::remove(percorso.c_str());
    letto.voci = raccolta.voci;
    return letto;
}

const char* const SQUADRA = "*Draghi Roma 12\n";
const char* const QUATTRO =
    "Rossi Mario 15 12 4 MAGO 7\nBianchi Luca 14 13 3 LADRO 10\n"
    "Verdi Sara 13 11 5 MAGO 12\nNeri Paolo 10 10 2 LADRO 1\n";

TEST(Lettore, AnAcceptedFileHasNoDiagnosis) {
    const Letto letto = Leggi(std::string(SQUADRA) + QUATTRO);
    EXPECT_EQ(letto.esito, 1);
    EXPECT_TRUE(letto.voci.empty());
}

TEST(Lettore, EachFaultIsItsMessageAndItsLine) {
    struct Caso {
        const char* file;
        long long linea;
        const char* messaggio;
    };
    const Caso casi[] = {
        {"*\n", 1,
         "Errore alla linea 1: parametri incompleti o scorretti.\nMancano tutti i dati obbligatori\n*\n\n"},
        {"\n*Draghi Roma 0", 2, "Errore alla linea 2: valore avanzamento scorretto (0)\n*Draghi Roma 0\n"},
        {"*Draghi Roma 12\nRossi Mario 15 0.5 4 MAGO\n", 2,
         "Errore alla linea 2: valore qualita' di gioco scorretto (0.5)\nRossi Mario 15 0.5 4 MAGO\n\n"},
        {"*Draghi Roma 12\nRossi Mario 15 12 4 MAGO 13\n", 2,
         "Errore alla linea 2:il valore di avanzamento personale (13) e' maggiore\n"
         "di quello della squadra (12)\nRossi Mario 15 12 4 MAGO 13\n\n"},
        {"Rossi Mario\n", 1, "Errore: la prima linea non puo' contenere un giocatore:\nRossi Mario\n\n"},
        {"*Draghi Roma 12\n", 0, "Errore: file vuoto\n"},
    };
    for (const Caso& caso : casi) {
        // Stops at the first error, so each case is about one diagnosis even where the rest of the
        // file would give more.
        const Letto letto = Leggi(caso.file, 1);
        EXPECT_EQ(letto.esito, 0) << caso.file;
        ASSERT_EQ(letto.voci.size(), 1u) << caso.file;
        EXPECT_EQ(letto.voci[0].tipo, DIAGNOSI_ERRORE);
        EXPECT_EQ(letto.voci[0].linea, caso.linea) << caso.file;
        EXPECT_EQ(letto.voci[0].ambito, caso.linea ? AMBITO_LINEA : AMBITO_FILE) << caso.file;
        EXPECT_EQ(letto.voci[0].testo, caso.messaggio);
    }
}

TEST(Lettore, ATeamsSizeNamesTheTeamLine) {
    const Letto letto = Leggi("\n*I_Draghi Roma 12\nRossi Mario 15 12 4 MAGO 7\n*Aquile Siena 3\n", 1);
    ASSERT_EQ(letto.voci.size(), 1u);
    EXPECT_EQ(letto.voci[0].linea, 2);
    // The text does not name its line: the kind says whose line it is.
    EXPECT_EQ(letto.voci[0].ambito, AMBITO_SQUADRA);
    EXPECT_EQ(letto.voci[0].testo,
              "Errore nella squadra 'I Draghi':\nnumero di giocatori (1) inferiore al minimo consentito (4)\n");
}

TEST(Lettore, SixPlayersAreAWarningAndTheReadingGoesOn) {
    // Four players and two more make six. The sink is set to stop at errors, so the outcome 1 also
    // shows that the warning was not taken for one.
    const Letto letto = Leggi(std::string(SQUADRA) + QUATTRO + "A a 1 1 1 X\nB b 1 1 1 X\n", 1);
    EXPECT_EQ(letto.esito, 1);
    ASSERT_EQ(letto.voci.size(), 1u);
    EXPECT_EQ(letto.voci[0].tipo, DIAGNOSI_AVVISO);
    EXPECT_EQ(letto.voci[0].ambito, AMBITO_SQUADRA);
    EXPECT_EQ(letto.voci[0].linea, 1);
}

// A sink that goes on gets every fault; a faulty team line's advancement is
// not held against its players, and a rejected player still counts towards
// its team's size.
TEST(Lettore, GoingOnAfterAFaultReportsEveryFaultOnce) {
    const Letto letto = Leggi(
        "Primo Prima 15 12 4 MAGO\n"
        "*Draghi Roma 0\n"
        "Rossi Mario 15 12 4 MAGO\n"
        "Bianchi Luca 14 13 3 LADRO 25\n"
        "Verdi Sara 21 11 5 MAGO\n"
        "Neri Paolo 10 10 2 LADRO 1\n"
        "*Aquile Siena 12\n"
        "Gori Elisa 16 14 4.5 LADRO\n");
    EXPECT_EQ(letto.esito, 0);
    std::vector<long long> linee;
    for (const Ricevuta& v : letto.voci) linee.push_back(v.linea);
    EXPECT_EQ(linee, (std::vector<long long>{1, 2, 4, 5, 7}));
    EXPECT_EQ(letto.voci[2].testo,
              "Errore alla linea 4: valore di avanzamento personale scorretto (25)\n"
              "Bianchi Luca 14 13 3 LADRO 25\n\n");
    EXPECT_EQ(letto.voci[4].testo,
              "Errore nella squadra 'Aquile':\nnumero di giocatori (1) inferiore al minimo consentito (4)\n");
}

// Players' texts are kept at their length right after each record's numbers:
// every length up to the capacity, across blocks
// of a few records and the program's own, each record's texts within its own
// room, and a rejected line's record in the list with the fields it got,
// as the line wrote them.
std::string Parola(char lettera, std::size_t lunghezza) { return std::string(lunghezza, lettera); }

// Reads `contenuto` through every fault, leaving the records for the test.
bool LeggiInMemoria(const std::string& contenuto) {
    const std::string percorso = FileDiProva("lettore_testi.txt");
    std::FILE* f = std::fopen(percorso.c_str(), "wb");
    std::fwrite(contenuto.data(), 1, contenuto.size(), f);
    std::fclose(f);
    static FileTesto file;
    Raccolta raccolta{{Raccogli, nullptr, 0}, {}, 0};
    const bool aperto = ApriFileTesto(&file, percorso.c_str());
    // The outcome is not returned, because the callers put rejected lines in on purpose; the
    // result says only whether the file was opened. The caller must call LiberaDati when it has
    // finished with the records.
    if (aperto) LeggiDatiCon(&file, &raccolta.base);
    // The file is closed and deleted before the caller compares the records, so their texts must
    // not depend on it.
    ChiudiFileTesto(&file);
    std::remove(percorso.c_str());
    return aperto;
}

// A record starts at a line, and its texts stand after its numbers, up to
// `fine`: the room that no other record may share.
template <typename Record>
std::pair<const char*, const char*> Stanza(const Record* record, std::initializer_list<const char*> testi) {
    const char* inizio = reinterpret_cast<const char*>(record);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(inizio) % RIGA_CACHE, 0u);
    // With no texts the room would end with the record itself. Each text must start from there on,
    // and moves the end past its terminating zero: one of 5 letters takes 6 bytes, an empty one
    // takes 1.
    const char* fine = inizio + sizeof *record;
    for (const char* t : testi) {
        EXPECT_GE(t, inizio + sizeof *record);
        fine = std::max(fine, t + std::strlen(t) + 1);
    }
    return {inizio, fine};
}

// Once the rooms are sorted by their start, comparing neighbours is enough to find an overlap. The
// end is one past the last byte, so a room may begin exactly where the previous one ends.
void VerificaStanzeSeparate(std::vector<std::pair<const char*, const char*>> stanze) {
    std::sort(stanze.begin(), stanze.end());
    for (std::size_t k = 1; k < stanze.size(); ++k) EXPECT_LE(stanze[k - 1].second, stanze[k].first);
}

struct Atteso {
    std::string cognome, nome, classe;
};

// Writes lines whose texts are known in advance, reads them and compares each record with its
// line, then checks that no two rooms overlap. `perBlocco` must be set before the reading, which
// creates the records.
void VerificaTesti(std::int32_t perBlocco) {
    ImpostaRecordPerBlocco(perBlocco);
    std::string contenuto = "*Draghi Roma 12\n";
    std::vector<Atteso> attesi;  // in the order of the lines
    // The surname is n letters and "_x", so n stops at LUNG_TESTO - 2 to stay within the capacity.
    // While it grows the name shrinks, from LUNG_TESTO letters at n = 0, and the class length goes
    // round between 1 and LUNG_CLASSE.
    for (std::size_t n = 0; n <= LUNG_TESTO - 2; n += 3) {
        const std::size_t c = 1 + n % LUNG_CLASSE;
        contenuto += Parola('a', n) + "_x " + Parola('b', LUNG_TESTO - n) + " 15 12 4 " +
                     Parola('m', c) + " 7\n";
        // What an accepted line must become: the underscore a space, the class in capitals.
        attesi.push_back({Parola('a', n) + " x", Parola('b', LUNG_TESTO - n), Parola('M', c)});
    }
    // All three texts at their full capacity in the same record, the largest room a player can
    // need.
    contenuto += Parola('a', LUNG_TESTO) + " " + Parola('b', LUNG_TESTO) + " 15 12 4 " +
                 Parola('m', LUNG_CLASSE) + " 7\n";
    attesi.push_back({Parola('a', LUNG_TESTO), Parola('b', LUNG_TESTO), Parola('M', LUNG_CLASSE)});
    // A rejected line keeps its texts as written: underscores, small letters.
    contenuto += "Ver_di Lu_ca 25 12 3 guer_riero 4\n";
    attesi.push_back({"Ver_di", "Lu_ca", "guer_riero"});
    // A line with one field still leaves a record, with the fields it lacks as empty strings.
    contenuto += "Solo\n";
    attesi.push_back({"Solo", "", ""});

    ASSERT_TRUE(LeggiInMemoria(contenuto));

    std::vector<std::pair<const char*, const char*>> stanze;
    // The list runs from the last line read to the first, so `i` starts past the end of `attesi`
    // and goes down. The check on `i` in the loop catches a record too many, before the index can
    // wrap round; the one after the loop catches a record missing.
    std::size_t i = attesi.size();
    for (const Giocatore* g = datiTorneo.giocatori; g; g = g->successivo) {
        ASSERT_GT(i, 0u);
        const Atteso& a = attesi[--i];
        EXPECT_EQ(g->cognome, a.cognome) << "line " << i + 2;
        EXPECT_EQ(g->nome, a.nome) << "line " << i + 2;
        EXPECT_EQ(g->classe, a.classe) << "line " << i + 2;
        stanze.push_back(Stanza(g, {g->cognome, g->nome, g->classe}));
    }
    EXPECT_EQ(i, 0u);
    VerificaStanzeSeparate(stanze);
    // Only now, since the comparisons above read the records' own memory.
    LiberaDati();
    ImpostaRecordPerBlocco(0);
}

TEST(Lettore, PlayersTextsAreKeptAtTheirLengthInTheirOwnRoom) {
    for (std::int32_t perBlocco : {1, 3, 0}) {
        SCOPED_TRACE(perBlocco);
        VerificaTesti(perBlocco);
    }
}

// The same for teams, with "---" for a missing master or assistant master,
// also on rejected lines, whose records stay in the list.
struct AttesaSquadra {
    std::string nome, provenienza, master, aiutomaster;
};

void VerificaTestiSquadre(std::int32_t perBlocco) {
    ImpostaRecordPerBlocco(perBlocco);
    std::string contenuto;
    std::vector<AttesaSquadra> attese;  // in the order of the lines
    for (std::size_t n = 0; n <= LUNG_TESTO - 2; n += 2) {
        // The added (n == 0) makes the name one letter long at n = 0, so it is not empty. The
        // provenance gets "_x" after it, which brings it to exactly LUNG_TESTO at n = 0.
        const std::string nome = Parola('n', n + (n == 0)), provenienza = Parola('p', LUNG_TESTO - 2 - n);
        const std::string master = Parola('m', 1 + n % LUNG_TESTO), aiuto = Parola('u', LUNG_TESTO);
        // n goes up by 2, so the number of fields runs 3, 5, 4 and again 3: neither master, both,
        // then the master alone.
        const std::size_t campi = 3 + n % 3;
        contenuto += "*" + nome + " " + provenienza + "_x 12";
        if (campi >= 4) contenuto += " " + master;
        if (campi >= 5) contenuto += " " + aiuto;
        contenuto += "\n";
        attese.push_back({nome, provenienza + " x", campi >= 4 ? master : "---",
                          campi >= 5 ? aiuto : "---"});
    }
    // A name alone, nothing at all, and an advancement of 30 that is refused. In the last one the
    // master's underscore becomes a space all the same, unlike the texts of a rejected player.
    contenuto += "*Solo\n*\n*Lupi Pisa 30 Anna_Neri\n";
    attese.push_back({"Solo", "", "---", "---"});
    attese.push_back({"", "", "---", "---"});
    attese.push_back({"Lupi", "Pisa", "Anna Neri", "---"});
    ASSERT_TRUE(LeggiInMemoria(contenuto));

    std::vector<std::pair<const char*, const char*>> stanze;
    std::size_t i = attese.size();
    for (const Squadra* q = datiTorneo.squadre; q; q = q->successivo) {
        ASSERT_GT(i, 0u);
        const AttesaSquadra& a = attese[--i];
        EXPECT_EQ(q->nome, a.nome) << "line " << i + 1;
        EXPECT_EQ(q->provenienza, a.provenienza) << "line " << i + 1;
        EXPECT_EQ(q->master, a.master) << "line " << i + 1;
        EXPECT_EQ(q->aiutomaster, a.aiutomaster) << "line " << i + 1;
        stanze.push_back(Stanza(q, {q->nome, q->provenienza, q->master, q->aiutomaster}));
    }
    EXPECT_EQ(i, 0u);
    VerificaStanzeSeparate(stanze);
    LiberaDati();
    ImpostaRecordPerBlocco(0);
}

TEST(Lettore, TeamsTextsAreKeptAtTheirLengthInTheirOwnRoom) {
    for (std::int32_t perBlocco : {1, 3, 0}) {
        SCOPED_TRACE(perBlocco);
        VerificaTestiSquadre(perBlocco);
    }
}

// The reader takes a quick path for the usual lines and leaves the others to
// the field scanner: on every kind of line, the records and the diagnoses
// must be those of the scanner alone.
std::string UnaParola(std::mt19937& caso) {
    static const char* const NUMERI[] = {"15",  "12.5", "3.25", ".5",  "5.",  "007",   "0",
                                         "20",  "1e3",  "-3",   "+2",  "1.2.3", "15abc", "3.14159265",
                                         "123456789", "99999999", "12,5", ".", "-", "4",
                                         "18.75", "1.125", "12.3456", "9.3"};
    static const char* const TESTI[] = {"Rossi", "De_Luca", "mago", "Cavaliere_Nero", "x",
                                        "Zz9",   "a.b",     "5",    "\xc3\xa8", "`{@[~", "\xff\x80"};
    // One word in four is a number, well formed or not, one is a single letter repeated 1 to 48
    // times, and two come from the fixed texts.
    switch (caso() % 4) {
    case 0: return NUMERI[caso() % (sizeof NUMERI / sizeof *NUMERI)];
    case 1: return std::string(caso() % 48 + 1, static_cast<char>('a' + caso() % 26));
    default: return TESTI[caso() % (sizeof TESTI / sizeof *TESTI)];
    }
}

std::string UnaLinea(std::mt19937& caso) {
    static const char* const BIANCHI[] = {" ", "  ", "       ", "\t", " \t ", "\v", "\f"};
    std::string linea = caso() % 8 == 0 ? "*" : "";
    if (caso() % 6 == 0) linea += BIANCHI[caso() % 7];
    // From none to nine words, so that empty lines, lines short of fields and lines with too many
    // all turn up.
    const int parole = static_cast<int>(caso() % 10);
    for (int i = 0; i < parole; ++i) {
        if (i > 0) linea += BIANCHI[caso() % 7];
        linea += UnaParola(caso);
    }
    if (caso() % 5 == 0) linea += BIANCHI[caso() % 7];
    // One line in forty gets a zero byte at any position, the end included; the + 1 also keeps the
    // divisor from being 0 when the line is empty.
    if (caso() % 40 == 0) linea.insert(caso() % (linea.size() + 1), 1, '\0');
    if (caso() % 30 == 0) linea += std::string(100, ' ') + "7";
    return linea + "\n";
}

// Every record as text, numbers to the last bit, in the order of the lists.
std::vector<std::string> Istantanea() {
    std::vector<std::string> righe;
    // A double printed with %a takes at most 24 characters, so four of them and an integer fit
    // with room to spare.
    char numeri[256];
    for (const Squadra* q = datiTorneo.squadre; q; q = q->successivo) {
        std::snprintf(numeri, sizeof numeri, "%d %d %a %a", q->numGiocatori, q->avanzamento,
                      q->totale, q->mediaQualita);
        righe.push_back(std::string("*") + q->nome + "|" + q->provenienza + "|" + q->master + "|" +
                        q->aiutomaster + "|" + numeri);
    }
    for (const Giocatore* g = datiTorneo.giocatori; g; g = g->successivo) {
        std::snprintf(numeri, sizeof numeri, "%a %a %a %d %a", g->interpretazione, g->qualita,
                      g->comportamento, g->avanzamento, g->totale);
        righe.push_back(std::string(g->cognome) + "|" + g->nome + "|" + g->classe + "|" + numeri);
    }
    return righe;
}

struct LettoTutto {
    Letto letto;
    std::vector<std::string> record;
};

// Reads the same content with the quick path on or off, and keeps the diagnoses and the records as
// text, so that two readings can be compared after the data of both are freed.
LettoTutto LeggiTutto(const std::string& contenuto, int rapida) {
    ImpostaLetturaRapida(rapida);
    const std::string percorso = FileDiProva("lettore_rapida.txt");
    std::FILE* f = std::fopen(percorso.c_str(), "wb");
    std::fwrite(contenuto.data(), 1, contenuto.size(), f);
    std::fclose(f);
    static FileTesto file;
    Raccolta raccolta{{Raccogli, nullptr, 0}, {}, 0};
    EXPECT_TRUE(ApriFileTesto(&file, percorso.c_str()));
    LettoTutto tutto;
    tutto.letto.esito = LeggiDatiCon(&file, &raccolta.base);
    ChiudiFileTesto(&file);
    // Before LiberaDati, because the snapshot walks the lists.
    tutto.record = Istantanea();
    LiberaDati();
    std::remove(percorso.c_str());
    tutto.letto.voci = raccolta.voci;
    // The setting outlives the call, so the quick path is turned on again for whatever reads next.
    ImpostaLetturaRapida(1);
    return tutto;
}

TEST(Lettore, TheQuickPathReadsEveryLineAsTheScannerDoes) {
    std::mt19937 caso(17);
    for (int prova = 0; prova < 40; ++prova) {
        std::string contenuto = "*Draghi Roma 12 Anna_Neri Ugo\n";
        // Two lines in three are the usual kind and the third is random, so the reading keeps
        // passing from one sort to the other within a file. The fixed seed repeats the same run.
        for (int i = 0; i < 300; ++i)
            contenuto += caso() % 3 ? "Rossi Mario 15 12.5 4 mago 7\n" : UnaLinea(caso);
        const LettoTutto rapida = LeggiTutto(contenuto, 1), lenta = LeggiTutto(contenuto, 0);
        EXPECT_EQ(rapida.letto.esito, lenta.letto.esito);
        EXPECT_EQ(rapida.record, lenta.record) << contenuto;
        // Stops the test here if the counts differ, since the loop below uses one index for both
        // lists.
        ASSERT_EQ(rapida.letto.voci.size(), lenta.letto.voci.size());
        for (std::size_t k = 0; k < rapida.letto.voci.size(); ++k) {
            EXPECT_EQ(rapida.letto.voci[k].linea, lenta.letto.voci[k].linea);
            EXPECT_EQ(rapida.letto.voci[k].testo, lenta.letto.voci[k].testo);
        }
    }
}
}  // namespace

