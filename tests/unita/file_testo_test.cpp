// The pieces of a text file as the reader takes them: the quick copy of a
// usual line against the general way, byte for byte.
#include "piattaforma/file_testo.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "file_di_prova.h"

namespace {
struct Pezzo {
    int letti;
    std::string testo;  // the bytes stored, and whether the terminator followed them
    bool terminato;
};

// Every piece of the file, read with room for `capacita` bytes at a time,
// and the lines found after a Ctrl-Z that ended it.
std::vector<Pezzo> Pezzi(const std::string& percorso, int capacita, long* dopoCtrlZ) {
    static FileTesto file;
    EXPECT_TRUE(ApriFileTesto(&file, percorso.c_str()));
    std::vector<Pezzo> pezzi;
    std::vector<char> stanza(static_cast<std::size_t>(capacita), 'q');
    for (int letti; (letti = LeggiLineaTesto(&file, stanza.data(), capacita)) > 0;)
        pezzi.push_back({letti, std::string(stanza.data(), static_cast<std::size_t>(letti)),
                         stanza[static_cast<std::size_t>(letti)] == '\0'});
    *dopoCtrlZ = ContaRigheDopoCtrlZ(&file);
    ChiudiFileTesto(&file);
    return pezzi;
}

// Files of several blocks whose lines run from empty to longer than the
// room, of letters, blanks, NULs and high bytes; some have a carriage return
// or a Ctrl-Z in a block, which the quick copy leaves to the general way.
TEST(FileTesto, TheQuickCopyOfALineGivesThePiecesTheGeneralWayGives) {
    const std::string percorso = FileDiProva("file_testo_test.txt");
    std::mt19937 caso(29);
    const std::string alfabeto = std::string("abcXYZ _.0123456789\t\xC3\xA8", 22) + std::string(1, '\0');
    for (int prova = 0; prova < 24; ++prova) {
        std::string contenuto;
        while (contenuto.size() < 70000) {
            const std::size_t lunghezza = caso() % 8 == 0 ? caso() % 400 : caso() % 90;
            for (std::size_t i = 0; i < lunghezza; ++i) contenuto += alfabeto[caso() % alfabeto.size()];
            if (prova % 3 == 1 && caso() % 50 == 0) contenuto += '\r';
            if (prova % 6 == 2 && caso() % 900 == 0) contenuto += '\x1a';
            contenuto += '\n';
        }
        if (prova % 4 == 3) contenuto.pop_back();  // the last line without its line feed
        std::FILE* f = std::fopen(percorso.c_str(), "wb");
        ASSERT_TRUE(f);
        std::fwrite(contenuto.data(), 1, contenuto.size(), f);
        std::fclose(f);
        for (int capacita : {256, 64, 100, 16}) {
            long dopoRapida, dopoGenerale;
            ImpostaLineeIntere(1);
            const std::vector<Pezzo> rapidi = Pezzi(percorso, capacita, &dopoRapida);
            ImpostaLineeIntere(0);
            const std::vector<Pezzo> generali = Pezzi(percorso, capacita, &dopoGenerale);
            ImpostaLineeIntere(1);
            ASSERT_EQ(rapidi.size(), generali.size()) << "prova " << prova << ", stanza " << capacita;
            for (std::size_t i = 0; i < rapidi.size(); ++i) {
                ASSERT_EQ(rapidi[i].letti, generali[i].letti) << "prova " << prova << ", pezzo " << i;
                ASSERT_EQ(rapidi[i].testo, generali[i].testo) << "prova " << prova << ", pezzo " << i;
                ASSERT_TRUE(rapidi[i].terminato && generali[i].terminato) << "prova " << prova;
            }
            EXPECT_EQ(dopoRapida, dopoGenerale);
        }
    }
    std::remove(percorso.c_str());
}
}  // namespace
