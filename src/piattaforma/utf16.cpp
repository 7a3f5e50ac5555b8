/*
 * Tells from a file's first bytes whether it is UTF-16 and in which byte order, then converts such
 * text to UTF-8 a buffer at a time. The result of RiconosciUtf16 is the `codifica` Utf16InUtf8
 * works with, and the mark counted in *saltare has to be stepped over first, or it is converted
 * like a character. No state is kept between calls: bytes beyond *usati must be passed again,
 * ahead of the new ones.
 */
#include "piattaforma/utf16.h"

#include <cstring>

namespace {
unsigned Unita(const unsigned char* p, CodificaTesto codifica) {
    return codifica == CODIFICA_UTF16_LE ? p[0] | p[1] << 8u : p[0] << 8u | p[1];
}

int PrimaMeta(unsigned u) { return u >= 0xD800 && u < 0xDC00; }
int SecondaMeta(unsigned u) { return u >= 0xDC00 && u < 0xE000; }

// Writes one to four bytes without checking for room and returns the place after them: U+00E9
// becomes C3 A9. Unpaired halves must be replaced beforehand, or they would be encoded as they
// are.
unsigned char* ScriviUtf8(unsigned char* a, unsigned long c) {
    if (c < 0x80) {
        *a++ = static_cast<unsigned char>(c);
    } else if (c < 0x800) {
        *a++ = static_cast<unsigned char>(0xC0 | c >> 6);
        *a++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *a++ = static_cast<unsigned char>(0xE0 | c >> 12);
        *a++ = static_cast<unsigned char>(0x80 | (c >> 6 & 0x3F));
        *a++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
    } else {
        *a++ = static_cast<unsigned char>(0xF0 | c >> 18);
        *a++ = static_cast<unsigned char>(0x80 | (c >> 12 & 0x3F));
        *a++ = static_cast<unsigned char>(0x80 | (c >> 6 & 0x3F));
        *a++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
    }
    return a;
}

constexpr unsigned long SOSTITUTO = 0xFFFD;
}  // namespace

CodificaTesto RiconosciUtf16(const unsigned char* inizio, std::size_t quanti, std::size_t* saltare) {
    *saltare = 0;
    if (quanti >= 2 && inizio[0] == 0xFF && inizio[1] == 0xFE) {
        *saltare = 2;
        return CODIFICA_UTF16_LE;
    }
    if (quanti >= 2 && inizio[0] == 0xFE && inizio[1] == 0xFF) {
        *saltare = 2;
        return CODIFICA_UTF16_BE;
    }
    // Without a byte 0 a file is no UTF-16 of Latin letters: the one look every
    // UTF-8 file pays for.
    if (!std::memchr(inizio, 0, quanti)) return CODIFICA_UTF8;
    // Latin letters: most bytes on one side zero, nearly all on the other not.
    std::size_t zeri[2] = {0, 0}, altri[2] = {0, 0};
    for (std::size_t i = 0; i < quanti; ++i) {
        std::size_t* conteggi = inizio[i] == 0 ? zeri : altri;
        ++conteggi[i % 2];
    }
    const std::size_t meta = quanti / 2;
    // With `meta` at 0 a lone zero byte would pass the tests below, as 0 >= 0.
    if (meta < 2) return CODIFICA_UTF8;
    // For 100 bytes `meta` is 50: it takes 35 zeros at odd offsets and 45 other bytes at even
    // ones.
    if (zeri[1] * 10 >= meta * 7 && altri[0] * 10 >= meta * 9) return CODIFICA_UTF16_LE;
    if (zeri[0] * 10 >= meta * 7 && altri[1] * 10 >= meta * 9) return CODIFICA_UTF16_BE;
    return CODIFICA_UTF8;
}

std::size_t Utf16InUtf8(const unsigned char* da, std::size_t quanti, CodificaTesto codifica, int fine,
                        unsigned char* a, std::size_t spazio, std::size_t* usati) {
    std::size_t i = 0;
    unsigned char* scritto = a;
    while (i + 2 <= quanti && static_cast<std::size_t>(scritto - a) + 4 <= spazio) {
        const unsigned u = Unita(da + i, codifica);
        unsigned long carattere = u;
        std::size_t presi = 2;
        if (PrimaMeta(u)) {
            if (i + 4 > quanti && !fine) break;
            // At the end of the file a missing second half reads as 0, which is no second half, so
            // the first one is replaced.
            const unsigned v = i + 4 <= quanti ? Unita(da + i + 2, codifica) : 0;
            if (SecondaMeta(v)) {
                // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
                carattere = 0x10000 + ((u - 0xD800ul) << 10) + (v - 0xDC00ul);
                presi = 4;
            } else {
                // `presi` stays 2, so the unit after the unpaired half is read again on its own.
                carattere = SOSTITUTO;
            }
        } else if (SecondaMeta(u)) {
            carattere = SOSTITUTO;
        }
        scritto = ScriviUtf8(scritto, carattere);
        i += presi;
    }
    // A lone last byte at the end of the file is half a character.
    if (fine && i + 1 == quanti && static_cast<std::size_t>(scritto - a) + 4 <= spazio) {
        scritto = ScriviUtf8(scritto, SOSTITUTO);
        ++i;
    }
    *usati = i;
    return static_cast<std::size_t>(scritto - a);
}
