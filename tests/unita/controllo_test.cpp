// The check's own pieces in memory: the exact bytes of the line warnings,
// the closing line's singulars, the edit distance of classes and what makes a
// file no text at all.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "controllo/avvisi_linea.h"
#include "piattaforma/caratteri.h"
#include "controllo/classi.h"
#include "controllo/non_testo.h"
#include "controllo/rapporto.h"

namespace {
// Callback for the functions that report diagnoses: contesto is the vector to fill, and each text
// is copied by its stated length.
void Raccogli(void* contesto, const TestoDiagnosi& t) {
    static_cast<std::vector<std::string>*>(contesto)->emplace_back(t.testo, t.lunghezza);
}

// Runs the warnings on a single line with no help from a reader: the count of fields is 0 and the
// pointers, the last of them for words already split, are null. The fixed 7 is the line number
// that the expected texts quote.
std::vector<std::string> Avvisi(const char* testo, TipoLinea tipo, int accettata = 1) {
    std::vector<std::string> avvisi;
    const LineaLetta linea = {7, testo, tipo, 0, accettata, nullptr, nullptr, nullptr, nullptr};
    CercaAvvisiLinea(linea, Raccogli, &avvisi);
    return avvisi;
}

TEST(AvvisiLinea, EachWarningIsItsExactText) {
    struct Caso {
        const char* linea;
        TipoLinea tipo;
        const char* avviso;
    };
    // Each warning ends with the line as given plus one line feed, so a line that brings its own
    // ends in two and the second case, which has none, ends in one. The class is cut after 20
    // bytes: Cavaliere_della_Rosa is exactly 20, which leaves _Nera to be read as the next field.
    const Caso casi[] = {
        {"Rossi Mario 15 12 4 MAGO 7 Bianchi Luca\n", LINEA_GIOCATORE,
         "Avviso alla linea 7: dopo l'ultimo campo c'e' ancora 'Bianchi', che il programma non legge: "
         "forse due giocatori sulla stessa riga, o un nome con uno spazio al posto di '_'\n"
         "Rossi Mario 15 12 4 MAGO 7 Bianchi Luca\n\n"},
        {"*Draghi Roma 12 Anna Neri Sala", LINEA_SQUADRA,
         "Avviso alla linea 7: dopo l'ultimo campo c'e' ancora 'Sala', che il programma non legge: "
         "forse un nome con uno spazio al posto di '_'\n*Draghi Roma 12 Anna Neri Sala\n"},
        {"Verdi Sara 13 11 5 Mago Nero 9\n", LINEA_GIOCATORE,
         "Avviso alla linea 7: al posto dell'avanzamento personale c'e' 'Nero', che non e' un numero: "
         "forse la classe ha uno spazio al posto di '_'; il giocatore prende l'avanzamento della squadra\n"
         "Verdi Sara 13 11 5 Mago Nero 9\n\n"},
        {"Rossi Mario 15 12 4,5 MAGO 7\n", LINEA_GIOCATORE,
         "Avviso alla linea 7: il campo Comportamento e' scritto con la virgola (4,5): il programma legge 4 "
         "e prende ',5' come campo seguente; i decimali si scrivono con il punto (4.5)\n"
         "Rossi Mario 15 12 4,5 MAGO 7\n\n"},
        {"*Draghi Roma 5.5\n", LINEA_SQUADRA,
         "Avviso alla linea 7: il campo Avanzamento ha dei decimali (5.5): il programma legge 5 e prende "
         "'.5' come campo seguente; l'avanzamento e' un numero intero\n*Draghi Roma 5.5\n\n"},
        {"Rossi Mario 15 12 4 Cavaliere_della_Rosa_Nera 7\n", LINEA_GIOCATORE,
         "Avviso alla linea 7: il campo Classe ha piu' di 20 caratteri: il programma tiene "
         "'Cavaliere_della_Rosa' e prende il resto, '_Nera', come campo seguente; accorciarlo\n"
         "Rossi Mario 15 12 4 Cavaliere_della_Rosa_Nera 7\n\n"},
    };
    for (const Caso& caso : casi) {
        const std::vector<std::string> avvisi = Avvisi(caso.linea, caso.tipo);
        ASSERT_EQ(avvisi.size(), 1u) << caso.linea;
        EXPECT_EQ(avvisi[0], caso.avviso);
    }
}

TEST(AvvisiLinea, ACutInAUtf8CharacterIsTold) {
    // Cavaliere_della_Ros takes 19 bytes, so the first byte of the two-byte letter is the 20th and
    // is kept, while the second falls outside. The warning about the split letter comes second,
    // after another one for the same line.
    const std::vector<std::string> avvisi =
        Avvisi("Rossi Mario 15 12 4 Cavaliere_della_Ros\xC3\xA0 7\n", LINEA_GIOCATORE);
    ASSERT_EQ(avvisi.size(), 2u);
    EXPECT_EQ(avvisi[1],
              "Avviso alla linea 7: il campo Classe e' tagliato a 20 byte nel mezzo di un carattere accentato "
              "(UTF-8): il testo tenuto finisce con un carattere spezzato; accorciarlo\n"
              "Rossi Mario 15 12 4 Cavaliere_della_Ros\xC3\xA0 7\n\n");
}

// A cause already told explains the words left over; a rejected line has its
// fault instead; a clean line and a blank one say nothing.
TEST(AvvisiLinea, NoWarningWhereTheLineSaysNothingNew) {
    EXPECT_EQ(Avvisi("Rossi Mario 15 12 4,5 MAGO 7\n", LINEA_GIOCATORE).size(), 1u);
    // The last argument marks the line as rejected; the extra word would otherwise be one left
    // over, like Bianchi in the first case of the test above.
    EXPECT_TRUE(Avvisi("Rossi Mario 15 12 4 MAGO 7 extra\n", LINEA_GIOCATORE, 0).empty());
    EXPECT_TRUE(Avvisi("Rossi Mario 15 12 4 MAGO 7\n", LINEA_GIOCATORE).empty());
    EXPECT_TRUE(Avvisi("*I_Draghi Roma 12 Anna_Neri Bruno_Sala\n", LINEA_SQUADRA).empty());
    EXPECT_TRUE(Avvisi("   \n", LINEA_BIANCA).empty());
}

// The quick look at a line (its words split sixteen bytes at a time) must
// spare exactly the lines that the walk a byte at a time spares: lines with
// commas, full stops, long words and words in excess, with every count of
// fields the reader may have read.
TEST(AvvisiLinea, TheQuickLookSparesTheLinesTheWalkSpares) {
    static const char* const PAROLE[] = {"Rossi", "Mario", "15", "12.5", "4,5", "MAGO", "7", "7.5",
                                         "Cavaliere_della_Rosa_Nera", "x", "Nero", "3.", "Mezz\u2019elfo",
                                         "Ad\xC3\xA8le", "De\xC2\xA0Luca", "Eli\x07sa", "+4", ".5"};
    constexpr int QUANTE_PAROLE = sizeof PAROLE / sizeof PAROLE[0];
    static const char* const SPAZI[] = {" ", "  ", "\t", " \t ", "        "};
    // A fixed seed gives the same lines on each run, so a failure can be repeated.
    std::mt19937 caso(17);
    int confrontate = 0;
    for (int prova = 0; prova < 20000; ++prova) {
        std::string testo = caso() % 2 ? "*" : "";
        const TipoLinea tipo = testo.empty() ? LINEA_GIOCATORE : LINEA_SQUADRA;
        const int parole = 1 + static_cast<int>(caso() % 9);
        for (int i = 0; i < parole; ++i) {
            if (i > 0 || caso() % 4 == 0) testo += SPAZI[caso() % 5];
            testo += PAROLE[caso() % QUANTE_PAROLE];
        }
        if (caso() % 2) testo += "\n";
        // Two times in three the count of fields matches the words; otherwise it is any number
        // from 0 to 9, so the two looks must also agree when the count and the line do not fit
        // together.
        const int campi = caso() % 3 ? parole : static_cast<int>(caso() % 10);
        const LineaLetta linea = {7, testo.c_str(), tipo, campi, 1, nullptr, nullptr, nullptr, nullptr};
        // As the reader hands it: its buffer, with what earlier lines left
        // after the '\0', and the words its quick split found.
        char buffer[256];
        // The filling is a comma or a high byte, bytes that mean something to the look at a line:
        // if it read past the '\0' and took them as text, its answer could change.
        std::memset(buffer, caso() % 2 ? ',' : '\x80', sizeof buffer);
        std::memcpy(buffer, testo.c_str(), testo.size() + 1);
        CampiLinea divise;
        // The split starts after the '*' of a team line. When there is no split, the line is
        // passed with a null pointer and the look has to manage without the words.
        const int diviso = testo.size() < 200 && DividiInCampi(buffer + (tipo == LINEA_SQUADRA), &divise);
        const LineaLetta dalLettore = {7, buffer, tipo, campi, 1, nullptr, nullptr, nullptr, diviso ? &divise : nullptr};
        std::vector<std::string> rapida, lettore, pianoPiano;
        // The switch is global and outlives the calls. The quick look runs on the bare line and on
        // the reader's, the slow walk on the bare line, and the switch goes back to 1 before the
        // asserts, so that a failure here does not leave later tests on the slow walk.
        ImpostaEsameRapido(1);
        CercaAvvisiLinea(linea, Raccogli, &rapida);
        CercaAvvisiLinea(dalLettore, Raccogli, &lettore);
        ImpostaEsameRapido(0);
        CercaAvvisiLinea(linea, Raccogli, &pianoPiano);
        ImpostaEsameRapido(1);
        ASSERT_EQ(rapida, pianoPiano) << testo << " campi " << campi;
        ASSERT_EQ(lettore, pianoPiano) << testo << " campi " << campi;
        confrontate += !pianoPiano.empty();
    }
    EXPECT_GT(confrontate, 1000);  // warnings were there to be missed
}

TEST(Riepilogo, EachWordTakesItsSingularForOne) {
    TestoDiagnosi uno{};
    ComponiRiepilogo(&uno, ConteggiControllo{1, 1, 1}, 1, 1);
    EXPECT_STREQ(uno.testo, "Controllo: 1 squadra, 1 giocatore, 1 classe; 1 errore, 1 avviso.\n");
    TestoDiagnosi altri{};
    // Zero takes the plural like the other numbers; only 1 is singular. The counts in braces are
    // teams, players and classes, followed by errors and warnings.
    ComponiRiepilogo(&altri, ConteggiControllo{0, 12, 2}, 0, 3);
    EXPECT_STREQ(altri.testo, "Controllo: 0 squadre, 12 giocatori, 2 classi; 0 errori, 3 avvisi.\n");
}

TEST(DistanzaModifiche, CountsEditsUpToTheLimit) {
    EXPECT_EQ(DistanzaModifiche("GUERRIERO", "GUERRIERO", 2), 0);
    EXPECT_EQ(DistanzaModifiche("GUERIERO", "GUERRIERO", 2), 1);
    // Two swapped letters count as two edits, since a swap is not a single step here.
    EXPECT_EQ(DistanzaModifiche("GEURRIERO", "GUERRIERO", 2), 2);
    EXPECT_EQ(DistanzaModifiche("CHIERICO", "CHIERICA", 2), 1);
    // Beyond the limit of 2 the answer is 3, one more than the limit, which a caller can read as
    // too far.
    EXPECT_EQ(DistanzaModifiche("MAGO", "LADRO", 2), 3);
    EXPECT_EQ(DistanzaModifiche("", "ABC", 2), 3);
}

TEST(NonTesto, SignaturesAndBinaryDataButNotAStrayNul) {
    // A null answer means that the data passes as text; otherwise a description comes back.
    auto Descrivi = [](const std::string& dati) {
        return DescriviNonTesto(reinterpret_cast<const unsigned char*>(dati.data()), dati.size());
    };
    // The length is spelled out because the data ends in a NUL, which a plain C string would lose.
    EXPECT_NE(Descrivi(std::string("PK\x03\x04\x14\x00", 6)), nullptr);
    EXPECT_NE(Descrivi("%PDF-1.4\n"), nullptr);
    // The literal is broken after \x7F because the E that follows is a hex digit and would be
    // taken into the escape.
    EXPECT_NE(Descrivi(std::string("\x7F" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0", 20)), nullptr);
    EXPECT_EQ(Descrivi(std::string("*Draghi Roma 12\nRossi\0 Mario 15 12 4 MAGO\n", 41)), nullptr);
    EXPECT_EQ(Descrivi("*D\xC3\xA8 Roma 12\n"), nullptr);
    EXPECT_EQ(Descrivi(""), nullptr);
}

// The quick count of bytes no text holds against the byte loop: every byte
// value, alone and in texts of every length and offset that mix them with
// letters, blanks and the bytes on either side of each bound.
TEST(NonTesto, QuickCountOfControlBytesAgreesWithTheByteLoop) {
    auto Conta = [](const unsigned char* p, std::size_t n) { return ContaByteDiControllo(p, n); };
    for (int c = 0; c < 256; ++c) {
        // With 5000 equal bytes a control byte is counted far more than 255 times, so a sum kept
        // in single bytes and not emptied in time would show.
        const std::vector<unsigned char> tutti(5000, static_cast<unsigned char>(c));
        EXPECT_EQ(Conta(tutti.data(), tutti.size()), ContaByteDiControlloUnoAllaVolta(tutti.data(), tutti.size()))
            << "byte " << c;
    }
    const unsigned char scelti[] = {0, 1, 8, 9, 10, 13, 14, 25, 26, 27, 28, 31, 32, 'a', 126, 127, 128, 255};
    std::mt19937 caso(29);
    std::vector<unsigned char> dati(20000);
    for (int giro = 0; giro < 200; ++giro) {
        // Each round draws its own share of chosen bytes, from 0 to 99 in a hundred, so the data
        // runs from nearly all random to nearly all bytes at the bounds.
        const int quota = static_cast<int>(caso() % 100);
        for (unsigned char& b : dati)
            b = static_cast<int>(caso() % 100) < quota ? scelti[caso() % sizeof scelti]
                                                       : static_cast<unsigned char>(caso());
        // The start moves over 32 offsets, and the length is drawn from what remains after it, so
        // the range stays inside the vector; a length of 0 can come up too.
        const std::size_t da = caso() % 32, quanti = caso() % (dati.size() - da);
        ASSERT_EQ(Conta(dati.data() + da, quanti), ContaByteDiControlloUnoAllaVolta(dati.data() + da, quanti))
            << "round " << giro;
    }
}
}  // namespace

namespace {
// One reported pair: the class suspected of being misspelled, the class it probably stands for,
// and how many times the latter was found.
struct Simile {
    std::string sola, probabile;
    long conta;
};

void RaccogliSimile(void* contesto, const VoceClasse& sola, const VoceClasse& probabile) {
    static_cast<std::vector<Simile>*>(contesto)->push_back({sola.classe, probabile.classe, probabile.conta});
}

// Past the small table the classes are counted by sorting: the counts, the
// first lines and the likely misspellings are the same on both sides.
TEST(Classi, CountedAlikeInTheTableAndBeyondIt) {
    static ElencoClassi elenco;
    // The list is static, so it is emptied here in case the test runs more than once in the same
    // process.
    elenco = ElencoClassi{};
    std::vector<std::string> testi;
    // These names are all different, and 500 more than the table holds, so the count has to go on
    // beyond it.
    for (std::size_t i = 0; i < CLASSI_IN_TAVOLA + 500; ++i) testi.push_back("classe_" + std::to_string(i));
    testi.push_back("mago");
    testi.push_back("MAGO");
    testi.push_back("Mago_Nero");
    testi.push_back("mago_nero");
    testi.push_back("MAGO_NERA");
    testi.push_back("CLASSE 7");  // the same as classe_7 once folded
    long long linea = 0;
    // Line numbers start at 1, so classe_i is registered at line i + 1. All the classes must be
    // registered before the count, and the entries are read only after it.
    for (const std::string& testo : testi) ASSERT_TRUE(RegistraClasse(&elenco, testo.c_str(), ++linea));
    ASSERT_TRUE(ContaClassi(&elenco));
    // Names are folded to capitals with '_' as a space, so the six added at the end bring only
    // three new classes: MAGO, MAGO NERO and MAGO NERA. CLASSE 7 joins classe_7.
    EXPECT_EQ(elenco.usati, CLASSI_IN_TAVOLA + 500 + 3);
    long contaMago = 0, contaSette = 0;
    long long primaSette = 0;
    for (std::size_t i = 0; i < elenco.usati; ++i) {
        const std::string classe = elenco.voci[i].classe;
        if (classe == "MAGO NERO") contaMago = elenco.voci[i].conta;
        if (classe == "CLASSE 7") {
            contaSette = elenco.voci[i].conta;
            primaSette = elenco.voci[i].linea;
        }
    }
    EXPECT_EQ(contaMago, 2);
    EXPECT_EQ(contaSette, 2);
    EXPECT_EQ(primaSette, 8);
    std::vector<Simile> simili;
    ASSERT_TRUE(CercaClassiSimili(&elenco, RaccogliSimile, &simili));
    bool trovata = false;
    // MAGO NERA appears once and is one letter away from MAGO NERO, which appears twice; the count
    // reported is that of the likely class.
    for (const Simile& s : simili) trovata |= s.sola == "MAGO NERA" && s.probabile == "MAGO NERO" && s.conta == 2;
    EXPECT_TRUE(trovata);
    LiberaClassi(&elenco);
}
}  // namespace

namespace {
TEST(CaratteriIngannevoli, EachIsFoundAndHasItsPlainForm) {
    struct Caso {
        // Literals are split after an escape because a following a or e is a hex digit and would
        // become part of it.
        const char* testo;
        const char* nome;  // null: none at the start
        const char* semplice;
    } casi[] = {
        {"\xE2\x80\x99" "elfo", "un apostrofo tipografico \xE2\x80\x99", "'elfo"},
        {"\xE2\x80\x9C" "x\xE2\x80\x9D", "una virgoletta tipografica \xE2\x80\x9C", "\"x\""},
        {"\xC2\xA0" "Luca", "uno spazio non separabile", " Luca"},
        {"\xE2\x80\xAF" "a", "uno spazio stretto non separabile", " a"},
        {"\xE3\x80\x80" "a", "uno spazio ideografico", " a"},
        {"\xE2\x80\x8B" "a", "un carattere invisibile, lo spazio di larghezza zero", "a"},
        {"\xEF\xBB\xBF" "a", "un carattere invisibile, il segno di ordine dei byte", "a"},
        {"\x07" "a", "un carattere di controllo", "a"},
        {"\x7F" "a", "un carattere di controllo", "a"},
        {"\xC3\xA8" "a", nullptr, "\xC3\xA8" "a"},  // an accented letter is a letter
        {"\xE2\x82\xAC" "a", nullptr, "\xE2\x82\xAC" "a"},
        {"\ta", nullptr, "\ta"},
        {"\x1A" "a", nullptr, "\x1A" "a"},  // Ctrl-Z ends the file before any look
    };
    for (const Caso& caso : casi) {
        CarattereIngannevole controllo;
        const CarattereIngannevole* c = CarattereIngannevoleIn(caso.testo, &controllo);
        if (caso.nome) {
            ASSERT_NE(c, nullptr) << caso.testo;
            EXPECT_STREQ(c->nome, caso.nome);
        } else {
            EXPECT_EQ(c, nullptr) << caso.testo;
        }
        char semplice[32];
        // Unlike the search above, which looks at the start only, this rewrites the whole text:
        // both curly quotes around x become plain. Typographic signs and odd spaces are replaced,
        // while invisible and control characters are dropped.
        FormaSemplice(caso.testo, semplice);
        EXPECT_STREQ(semplice, caso.semplice);
    }
}
}  // namespace
