/*
 * Checks how an output name is understood: as a stream already open, as a folder, as the base of a
 * temporary name or as a symbolic link to follow, and how a system error becomes a sentence for
 * the user. The tests on plain names pass strings and compare the result, with no file created.
 * Those on links use a fixture that makes a new folder for each test, fills it with real links and
 * deletes it at the end.
 */
#include "piattaforma/nomi_uscita.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "piattaforma/motivo_errore.h"

namespace {
// The number after /dev/fd/ or /proc/self/fd/ must be digits to the end: "12" gives 12, while
// nothing or "1x" gives -1. Another process's folder, as in /proc/1/fd/1, is refused too.
TEST(NomiUscita, TheStreamsOfTheRunAreKnownByTheirNamesOnly) {
    struct Caso {
        const char* nome;
        int descrittore;
    } casi[] = {
        {"-", 1},           {"/dev/stdout", 1},      {"/dev/stderr", 2},
        {"/dev/stdin", 0},  {"/dev/fd/1", 1},        {"/proc/self/fd/1", 1},
        {"/dev/fd/12", 12}, {"/proc/self/fd/7", 7},  {"/dev/fd/", -1},
        {"/dev/fd/1x", -1}, {"/proc/1/fd/1", -1},    {"--", -1},
        {"stdout", -1},     {"/dev/stdout/", -1},    {"./-", -1},
    };
    for (const Caso& caso : casi)
        EXPECT_EQ(DescrittoreDelNome(caso.nome), caso.descrittore) << caso.nome;
}

TEST(NomiUscita, TheFolderOfAName) {
    struct Caso {
        const char* nome;
        const char* cartella;
    } casi[] = {
        {"f.xlsx", "."}, {"a/f.xlsx", "a/"}, {"/f", "/"}, {"/a/b/c.csv", "/a/b/"}, {"a/", "a/"},
    };
    for (const Caso& caso : casi) {
        char cartella[64];
        // The folder keeps its final slash, so a file name can be joined straight to it; a name
        // with no slash gives ".". No size is passed, so the buffer must be large enough for the
        // folder.
        CartellaDi(caso.nome, cartella);
        EXPECT_STREQ(cartella, caso.cartella) << caso.nome;
    }
}

TEST(NomiUscita, TheTemporaryNameFitsWhereTheFileDoes) {
    char nome[600];
    NomeTemporaneoAccanto("dir/classifiche.xlsx", 123, 4, nome);
    EXPECT_STREQ(nome, "dir/classifiche.xlsx.tabulon-123-4");
    // The longest name of a folder with the tail still fits; one more does not.
    std::string lungo(255 - std::string(".tabulon-123-4").size(), 'x');
    // The tail is 14 characters, so `lungo` has 241 and the two together reach 255, the usual
    // limit for one name. With one more the file's name is dropped, and only the folder and the
    // tail remain.
    NomeTemporaneoAccanto(("d/" + lungo).c_str(), 123, 4, nome);
    EXPECT_EQ(std::string(nome), "d/" + lungo + ".tabulon-123-4");
    NomeTemporaneoAccanto(("d/" + lungo + "y").c_str(), 123, 4, nome);
    EXPECT_STREQ(nome, "d/.tabulon-123-4");
    NomeTemporaneoAccanto((lungo + "y").c_str(), 123, 0, nome);
    EXPECT_STREQ(nome, ".tabulon-123-0");
}

class Collegamenti : public ::testing::Test {
protected:
    void SetUp() override {
        const char* radice = std::getenv("TMPDIR");
        std::string modello = std::string(radice && *radice ? radice : "/tmp") +
                              "/collegamentiXXXXXX";
        // mkdtemp writes the name it chose over the six X, so it needs the string's own writable
        // characters.
        const char* fatta = mkdtemp(&modello[0]);
        ASSERT_NE(fatta, nullptr);
        cartella_ = fatta;
    }
    void TearDown() override {
        std::string comando = "rm -rf '" + cartella_ + "'";
        ASSERT_EQ(std::system(comando.c_str()), 0);
    }
    std::string Qui(const std::string& nome) const { return cartella_ + "/" + nome; }
    std::string cartella_;
};

TEST_F(Collegamenti, ALinkLeadsToItsTargetFromItsOwnFolder) {
    ASSERT_EQ(mkdir(Qui("sotto").c_str(), 0755), 0);
    ASSERT_EQ(symlink("vero.tsv", Qui("uno").c_str()), 0);
    ASSERT_EQ(symlink("uno", Qui("due").c_str()), 0);
    // A relative target starts from the folder of the link and is joined without being simplified:
    // sotto/tre leads to sotto/../due, then sotto/../uno, then sotto/../vero.tsv.
    ASSERT_EQ(symlink("../due", Qui("sotto/tre").c_str()), 0);
    // An absolute target replaces the whole path. Neither it nor vero.tsv exists, and following
    // the links must succeed all the same.
    ASSERT_EQ(symlink(Qui("manca.tsv").c_str(), Qui("assoluto").c_str()), 0);
    struct Caso {
        std::string nome, bersaglio;
    } casi[] = {
        {Qui("niente.tsv"), Qui("niente.tsv")},
        {Qui("uno"), Qui("vero.tsv")},
        {Qui("due"), Qui("vero.tsv")},
        {Qui("sotto/tre"), Qui("sotto/../vero.tsv")},
        {Qui("assoluto"), Qui("manca.tsv")},
    };
    for (const Caso& caso : casi) {
        char bersaglio[4096];
        ASSERT_EQ(RisolviCollegamenti(caso.nome.c_str(), bersaglio, sizeof bersaglio), 1)
            << caso.nome;
        EXPECT_EQ(bersaglio, caso.bersaglio);
    }
}

TEST_F(Collegamenti, LinksThatGoRoundAreRefused) {
    ASSERT_EQ(symlink("b", Qui("a").c_str()), 0);
    ASSERT_EQ(symlink("a", Qui("b").c_str()), 0);
    char bersaglio[4096];
    // Cleared first, so that the ELOOP found below can only come from this call.
    errno = 0;
    EXPECT_EQ(RisolviCollegamenti(Qui("a").c_str(), bersaglio, sizeof bersaglio), 0);
    EXPECT_EQ(errno, ELOOP);
    EXPECT_STREQ(MotivoErrore(errno), "troppi collegamenti simbolici uno dentro l'altro");
}

TEST(MotivoErrore, TheSystemsReasonInTheProgramsWords) {
    EXPECT_EQ(MotivoErrore(0), nullptr);
    EXPECT_STREQ(MotivoErrore(ENOENT), "la cartella non esiste");
    EXPECT_STREQ(MotivoErrore(EROFS), "il disco o la cartella sono in sola lettura");
    EXPECT_STREQ(MotivoErrore(ENOSPC), "il disco e' pieno");
    EXPECT_STREQ(MotivoErrore(ERRORE_CONDIVISIONE),
                 "il file e' aperto in un altro programma: chiuderlo in Excel o LibreOffice e "
                 "riprovare");
    // A number with no sentence of its own is still reported, with the number in the text.
    EXPECT_STREQ(MotivoErrore(9999), "errore del sistema numero 9999");
}
}  // namespace
