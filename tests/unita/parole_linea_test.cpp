// The quick path's pieces against the field scanner, whose reading they must
// give exactly wherever they accept a word.
#include "piattaforma/parole_linea.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "piattaforma/scansione.h"
#include "torneo/testo.h"

namespace {
// A line in a buffer of the size the reader gives it, stale bytes after it.
struct Linea {
    char byte[256];
};

// Fills the whole buffer, then lays the text and its '\0' over it. The copy goes by size, so a
// '\0' inside the text is kept as well. The text may have at most 255 bytes.
Linea InBuffer(const std::string& testo, char riempimento) {
    Linea linea;
    std::memset(linea.byte, riempimento, sizeof linea.byte);
    std::memcpy(linea.byte, testo.c_str(), testo.size() + 1);
    return linea;
}

struct Parola {
    int inizio, lunghezza;
};

// The words as the scanner sees them: up to the first '\0'.
std::vector<Parola> ParoleAttese(const char* linea) {
    std::vector<Parola> parole;
    // The index advances only in the body: by one over a space, by a whole word otherwise.
    for (int i = 0; linea[i];) {
        if (EUnoSpazio(linea[i])) {
            ++i;
            continue;
        }
        const int inizio = i;
        while (linea[i] && !EUnoSpazio(linea[i])) ++i;
        parole.push_back({inizio, i - inizio});
    }
    return parole;
}

TEST(ParoleLinea, FindsTheScannersWordsUpToTheFirstNul) {
    std::mt19937 caso(5);
    // All six of the C library's spaces, then letters and signs, and the bytes 1 and 255, which a
    // test such as "not above ' '" or a signed char would take for spaces. The array has no
    // closing '\0', so its sizeof is the number of choices.
    const char alfabeto[] = {' ', '\t', '\n', '\v', '\f', '\r', 'a', 'Z', '_', '.', '\x01', '\xff'};
    for (int prova = 0; prova < 20000; ++prova) {
        // At most LINEA_RAPIDA - 1 bytes, so the closing '\0' is within the quick path's reach and
        // a refusal is an error.
        std::string testo(caso() % LINEA_RAPIDA, 'x');
        for (char& c : testo) c = alfabeto[caso() % sizeof alfabeto];
        if (caso() % 10 == 0 && !testo.empty()) testo[caso() % testo.size()] = '\0';
        // The filler alternates between a letter and a space, so that reading past the '\0' would
        // lengthen the last word or add another.
        const Linea linea = InBuffer(testo, prova % 2 ? 'q' : ' ');
        CampiLinea campi;
        ASSERT_EQ(DividiInCampi(linea.byte, &campi), 1) << testo;
        const std::vector<Parola> attese = ParoleAttese(linea.byte);
        // Words beyond MAX_CAMPI_RAPIDI are not kept; only the flag altri tells that there were
        // more.
        const int tenute = static_cast<int>(std::min<std::size_t>(attese.size(), MAX_CAMPI_RAPIDI));
        ASSERT_EQ(campi.quanti, tenute) << testo;
        EXPECT_EQ(campi.altri, attese.size() > MAX_CAMPI_RAPIDI) << testo;
        for (int k = 0; k < tenute; ++k) {
            EXPECT_EQ(campi.inizio[k], attese[k].inizio) << testo;
            EXPECT_EQ(campi.lunghezza[k], attese[k].lunghezza) << testo;
        }
    }
}

TEST(ParoleLinea, LeavesALineWithNoEndInItsFirstBytesToTheScanner) {
    // The '\0' stands at index 200, too far for the quick path.
    Linea lunga = InBuffer(std::string(200, 'a'), 'a');
    CampiLinea campi;
    EXPECT_EQ(DividiInCampi(lunga.byte, &campi), 0);
    // The last place where an end is still accepted, leaving one word of LINEA_RAPIDA - 1 bytes.
    lunga.byte[LINEA_RAPIDA - 1] = '\0';
    EXPECT_EQ(DividiInCampi(lunga.byte, &campi), 1);
    EXPECT_EQ(campi.quanti, 1);
    EXPECT_EQ(campi.lunghezza[0], LINEA_RAPIDA - 1);
}

// Every word of up to five bytes over digits, stops and the bytes that make a
// number or end one, and longer words of digits and one stop.
std::vector<std::string> ParoleNumeriche() {
    const std::string alfabeto = "0159.-+eE,x";
    std::vector<std::string> parole = {""};
    // Each round extends only the words of the round before: first "" gives 11 words, then those
    // at 1 to 11 give 121, up to 161051 words of five bytes. The end is fixed before the loop, as
    // the vector grows inside it.
    for (std::size_t inizio = 0, lunghezza = 0; lunghezza < 5; ++lunghezza) {
        const std::size_t fine = parole.size();
        for (std::size_t i = inizio; i < fine; ++i)
            for (char c : alfabeto) parole.push_back(parole[i] + c);
        inizio = fine;
    }
    std::mt19937 caso(9);
    for (int prova = 0; prova < 50000; ++prova) {
        // From 1 to 9 bytes, one more than the quick path accepts.
        std::string parola(1 + caso() % 9, '0');
        for (char& c : parola) c = static_cast<char>('0' + caso() % 10);
        if (caso() % 4) parola[caso() % parola.size()] = '.';
        parole.push_back(parola);
    }
    return parole;
}

// Says which words the quick path must accept: digits, with at most one stop if conPunto, in no
// more than 8 bytes, stop included. So "5." and ".5" pass as reals, while ".", "-1" and
// "1234.5678", of 9 bytes, are left to the scanner.
int NumeroSemplice(const std::string& parola, int conPunto) {
    int cifre = 0, punti = 0;
    for (char c : parola) {
        if (c >= '0' && c <= '9') ++cifre;
        else if (c == '.' && conPunto) ++punti;
        else return 0;
    }
    return cifre > 0 && punti <= 1 && parola.size() <= 8;
}

TEST(ParoleLinea, ARealIsTheScannersToTheLastBitOrLeftToIt) {
    for (const std::string& parola : ParoleNumeriche()) {
        // Digits fill the buffer after the '\0', so that a read beyond the word could change the
        // number.
        const Linea linea = InBuffer(parola, '7');
        double rapido = -1;
        const int preso = RealeDellaParola(linea.byte, static_cast<int>(parola.size()), &rapido);
        EXPECT_EQ(preso, NumeroSemplice(parola, 1)) << parola;
        if (!preso) continue;
        const char* cursore = linea.byte;
        double atteso;
        ASSERT_EQ(ScandisciReale(&cursore, &atteso), 1) << parola;
        EXPECT_EQ(cursore, linea.byte + parola.size()) << parola;
        // The bytes are compared because == would let a 0.0 pass for a -0.0.
        EXPECT_EQ(std::memcmp(&rapido, &atteso, sizeof atteso), 0) << parola;
    }
}

TEST(ParoleLinea, AnIntegerIsTheScannersOrLeftToIt) {
    for (const std::string& parola : ParoleNumeriche()) {
        const Linea linea = InBuffer(parola, '7');
        std::int32_t rapido = -1;
        const int preso = InteroDellaParola(linea.byte, static_cast<int>(parola.size()), &rapido);
        EXPECT_EQ(preso, NumeroSemplice(parola, 0)) << parola;
        if (!preso) continue;
        const char* cursore = linea.byte;
        std::int32_t atteso;
        ASSERT_EQ(ScandisciIntero(&cursore, &atteso), 1) << parola;
        EXPECT_EQ(cursore, linea.byte + parola.size()) << parola;
        EXPECT_EQ(rapido, atteso) << parola;
    }
}

// Every byte in every place of words of every length the reader copies, as
// the reader's tables map them.
TEST(ParoleLinea, ACopiedWordIsMappedAsTheReadersTables) {
    for (int maiuscole = 0; maiuscole < 2; ++maiuscole) {
        const TabellaParola& tabella = maiuscole ? PAROLA_CLASSE : PAROLA_NOME;
        for (int lunghezza = 0; lunghezza <= 40; ++lunghezza)
            for (int c = 1; c < 256; ++c) {
                char parola[48], copia[48];
                // The values run from 1 to 255, never '\0'. As c goes through its 255 values, each
                // place of the word meets every one of them.
                for (int i = 0; i < 48; ++i) parola[i] = static_cast<char>((c + i) % 255 + 1);
                char atteso[48];
                for (int i = 0; i < lunghezza; ++i)
                    atteso[i] = static_cast<char>(tabella.byte[static_cast<unsigned char>(parola[i])]);
                atteso[lunghezza] = '\0';
                CopiaParolaMappata(copia, parola, lunghezza, maiuscole);
                // One byte more than the length, so the closing '\0' is checked too, and is all
                // there is to check in an empty word.
                ASSERT_EQ(std::memcmp(copia, atteso, static_cast<std::size_t>(lunghezza) + 1), 0)
                    << lunghezza << " " << c;
            }
    }
}
}  // namespace
