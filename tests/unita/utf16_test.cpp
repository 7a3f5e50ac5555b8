// Text in UTF-16 read as the same text in UTF-8: recognised at the start of
// a file, whole characters turned, halves of a pair kept across reads.
#include "piattaforma/utf16.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "file_di_prova.h"
#include "piattaforma/file_testo.h"

namespace {
std::string InUtf16(const std::u32string& testo, CodificaTesto codifica, bool segno) {
    std::u16string unita;
    if (segno) unita += u'\xFEFF';
    for (char32_t c : testo) {
        if (c < 0x10000) {
            unita += static_cast<char16_t>(c);
        } else {
            unita += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            unita += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    std::string byte;
    for (char16_t u : unita) {
        const char alto = static_cast<char>(u >> 8), basso = static_cast<char>(u & 0xFF);
        if (codifica == CODIFICA_UTF16_LE) byte += {basso, alto};
        else byte += {alto, basso};
    }
    return byte;
}

CodificaTesto Riconosci(const std::string& dati, std::size_t* saltare) {
    return RiconosciUtf16(reinterpret_cast<const unsigned char*>(dati.data()), dati.size(), saltare);
}

TEST(Utf16, RecognisedByItsMarkOrByItsZeros) {
    const std::u32string squadra = U"*Draghi Roma 12\r\nRossi Mario 15 12 4 MAGO\r\n";
    std::size_t saltare;
    EXPECT_EQ(Riconosci(InUtf16(squadra, CODIFICA_UTF16_LE, true), &saltare), CODIFICA_UTF16_LE);
    EXPECT_EQ(saltare, 2u);
    EXPECT_EQ(Riconosci(InUtf16(squadra, CODIFICA_UTF16_BE, true), &saltare), CODIFICA_UTF16_BE);
    EXPECT_EQ(Riconosci(InUtf16(squadra, CODIFICA_UTF16_LE, false), &saltare), CODIFICA_UTF16_LE);
    EXPECT_EQ(saltare, 0u);
    EXPECT_EQ(Riconosci(InUtf16(squadra, CODIFICA_UTF16_BE, false), &saltare), CODIFICA_UTF16_BE);
    EXPECT_EQ(Riconosci("*Draghi Roma 12\n", &saltare), CODIFICA_UTF8);
    EXPECT_EQ(Riconosci(std::string("*Draghi Roma 12\nRossi\0 Mario 15 12 4 MAGO\n", 41), &saltare), CODIFICA_UTF8);
    EXPECT_EQ(Riconosci(std::string("\x7F" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0", 20), &saltare),
              CODIFICA_UTF8);
    EXPECT_EQ(Riconosci("", &saltare), CODIFICA_UTF8);
}

std::string Converti(const std::string& dati, CodificaTesto codifica, int fine, std::size_t* usati) {
    unsigned char a[64];
    const std::size_t scritti = Utf16InUtf8(reinterpret_cast<const unsigned char*>(dati.data()), dati.size(),
                                            codifica, fine, a, sizeof a, usati);
    return std::string(reinterpret_cast<char*>(a), scritti);
}

// The bytes of a literal, its zeros included.
template <std::size_t N>
std::string Byte(const char (&letterale)[N]) {
    return std::string(letterale, N - 1);
}

TEST(Utf16, WholeCharactersAndUnpairedHalves) {
    struct Caso {
        std::string dati;
        int fine;
        std::string atteso;
        std::size_t usati;
    } casi[] = {
        {Byte("A\0\xE0\0\xAC\x20"), 1, "A\xC3\xA0\xE2\x82\xAC", 6},
        {Byte("\x3D\xD8\x00\xDE"), 1, "\xF0\x9F\x98\x80", 4},  // a pair: U+1F600
        {Byte("\x3D\xD8"), 0, "", 0},                           // its first half waits for the second
        {Byte("\x3D\xD8"), 1, "\xEF\xBF\xBD", 2},               // unless nothing follows
        {Byte("\x3D\xD8\x41\x00"), 1, "\xEF\xBF\xBD" "A", 4},   // a first half alone
        {Byte("\x00\xDE\x41\x00"), 1, "\xEF\xBF\xBD" "A", 4},   // a second half alone
        {Byte("\x41\x00\x42"), 0, "A", 2},                      // a lone byte waits
        {Byte("\x41\x00\x42"), 1, "A\xEF\xBF\xBD", 3},          // the last byte of the file is half a character
    };
    for (const Caso& caso : casi) {
        std::size_t usati;
        EXPECT_EQ(Converti(caso.dati, CODIFICA_UTF16_LE, caso.fine, &usati), caso.atteso);
        EXPECT_EQ(usati, caso.usati);
    }
}

std::string LeggiTutto(const std::string& contenuto) {
    const std::string percorso = FileDiProva("utf16_test.txt");
    std::FILE* f = std::fopen(percorso.c_str(), "wb");
    std::fwrite(contenuto.data(), 1, contenuto.size(), f);
    std::fclose(f);
    static FileTesto file;
    EXPECT_TRUE(ApriFileTesto(&file, percorso.c_str()));
    std::string letto;
    char pezzo[256];
    while (LeggiLineaTesto(&file, pezzo, sizeof pezzo) > 0) letto += pezzo + std::string("|");
    ChiudiFileTesto(&file);
    std::remove(percorso.c_str());
    return letto;
}

// Many blocks of text with characters of one to four bytes, some cut by the
// end of a read: read in UTF-16 they give the pieces the UTF-8 gives.
TEST(Utf16, AFileReadInPiecesAsItsUtf8) {
    const char32_t caratteri[] = {U'a', U'Z', U' ', U'_', U'\n', U'\r', U'\xE8', U'\x2019', U'\x1F600'};
    std::mt19937 caso(16);
    std::u32string testo;
    for (int i = 0; i < 60000; ++i) testo += caratteri[caso() % 9];
    std::string utf8;
    for (char32_t c : testo) {
        if (c < 0x80) utf8 += static_cast<char>(c);
        else if (c < 0x800) utf8 += {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
        else if (c < 0x10000)
            utf8 += {static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
                     static_cast<char>(0x80 | (c & 0x3F))};
        else
            utf8 += {static_cast<char>(0xF0 | c >> 18), static_cast<char>(0x80 | (c >> 12 & 0x3F)),
                     static_cast<char>(0x80 | (c >> 6 & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
    }
    const std::string atteso = LeggiTutto(utf8);
    EXPECT_EQ(LeggiTutto(InUtf16(testo, CODIFICA_UTF16_LE, true)), atteso);
    EXPECT_EQ(LeggiTutto(InUtf16(testo, CODIFICA_UTF16_BE, true)), atteso);
    // Without its mark, the text a results file holds: Latin letters.
    std::u32string latino;
    for (int i = 0; i < 3000; ++i) latino += U"Rossi Niccol\xF2 15 12.5 4 MAGO " + std::u32string(1, U'0' + i % 10) + U"\r\n";
    std::string latinoUtf8;
    for (char32_t c : latino) latinoUtf8 += c == U'\xF2' ? std::string("\xC3\xB2") : std::string(1, static_cast<char>(c));
    EXPECT_EQ(LeggiTutto(InUtf16(latino, CODIFICA_UTF16_LE, false)), LeggiTutto(latinoUtf8));
    EXPECT_EQ(LeggiTutto(InUtf16(latino, CODIFICA_UTF16_BE, false)), LeggiTutto(latinoUtf8));
}
}  // namespace
