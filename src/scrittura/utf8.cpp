#include "scrittura/utf8.h"

#include <cstring>

namespace {
// The characters of Windows-1252 from 0x80 to 0x9F; 0: undefined.
const unsigned short DA_80_A_9F[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

constexpr unsigned SOSTITUTO = 0xFFFD;

unsigned CodiceWindows1252(unsigned char byte) {
    // Outside 0x80 to 0x9F the byte is its own code point: 0xE8 is U+00E8.
    if (byte < 0x80 || byte >= 0xA0) return byte;
    unsigned codice = DA_80_A_9F[byte - 0x80];
    return codice ? codice : SOSTITUTO;
}

// The UTF-8 bytes of a code point below 0x10000; returns their number.
int CodificaUtf8(unsigned codice, char* uscita) {
    if (codice < 0x80) {
        uscita[0] = static_cast<char>(codice);
        return 1;
    }
    // Two bytes, for example U+00E8 as C3 A8; the three-byte form below gives E2 82 AC for U+20AC.
    if (codice < 0x800) {
        uscita[0] = static_cast<char>(0xC0 | (codice >> 6));
        uscita[1] = static_cast<char>(0x80 | (codice & 0x3F));
        return 2;
    }
    uscita[0] = static_cast<char>(0xE0 | (codice >> 12));
    uscita[1] = static_cast<char>(0x80 | ((codice >> 6) & 0x3F));
    uscita[2] = static_cast<char>(0x80 | (codice & 0x3F));
    return 3;
}

int Continuazione(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the valid UTF-8 sequence at `p`, or 0 when it is not one.
int LunghezzaSequenza(const unsigned char* p) {
    // Each later byte is read only once the one before it proved a continuation; the terminator is
    // not one, so a cut sequence never reads past the end.
    unsigned char primo = p[0];
    if (primo < 0x80) return 1;
    // Bytes 0x80 to 0xC1 cannot start a sequence: they are continuations or overlong leads, and
    // fall through to 0.
    if (primo >= 0xC2 && primo <= 0xDF) return Continuazione(p[1]) ? 2 : 0;
    if (primo >= 0xE0 && primo <= 0xEF) {
        if (!Continuazione(p[1]) || !Continuazione(p[2])) return 0;
        if (primo == 0xE0 && p[1] < 0xA0) return 0;   // overlong
        if (primo == 0xED && p[1] >= 0xA0) return 0;  // surrogate
        return 3;
    }
    if (primo >= 0xF0 && primo <= 0xF4) {
        if (!Continuazione(p[1]) || !Continuazione(p[2]) || !Continuazione(p[3])) return 0;
        if (primo == 0xF0 && p[1] < 0x90) return 0;   // overlong
        if (primo == 0xF4 && p[1] >= 0x90) return 0;  // above U+10FFFF
        return 4;
    }
    return 0;
}
}  // namespace

int Utf8Valido(const char* testo) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(testo);
    while (*p) {
        int lunghezza = LunghezzaSequenza(p);
        if (lunghezza == 0) return 0;
        p += lunghezza;
    }
    return 1;
}

void ConvertiInUtf8(const char* testo, EmettiTesto emetti, void* contesto) {
    // An empty text is valid and gives one call of length 0.
    if (Utf8Valido(testo)) {
        emetti(contesto, testo, std::strlen(testo));
        return;
    }
    // Runs of plain ASCII go out whole, each other byte as its character.
    const char* inizio = testo;
    // "Per", F9, "!" goes out as three pieces: "Per", then C3 B9, then "!" after the loop.
    for (const char* p = testo; *p; ++p) {
        unsigned char byte = static_cast<unsigned char>(*p);
        if (byte < 0x80) continue;
        if (p > inizio) emetti(contesto, inizio, static_cast<std::size_t>(p - inizio));
        // Three bytes are enough, as every code from CodiceWindows1252 is below 0x10000.
        char codificato[3];
        emetti(contesto, codificato,
               static_cast<std::size_t>(CodificaUtf8(CodiceWindows1252(byte), codificato)));
        inizio = p + 1;
    }
    if (*inizio) emetti(contesto, inizio, std::strlen(inizio));
}

std::size_t CaratteriUtf8(const char* testo) {
    if (!Utf8Valido(testo)) return std::strlen(testo);  // one character a byte
    std::size_t caratteri = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(testo); *p; ++p)
        if (!Continuazione(*p)) ++caratteri;
    return caratteri;
}

namespace {
struct InoltroXml {
    EmettiTesto emetti;
    void* contesto;
};

constexpr const char* SOSTITUTO_UTF8 = "\xEF\xBF\xBD";

// The length of a character XML forbids at `p` (of `resto` bytes), 0 for any
// other: a control character other than tab, line feed and carriage return,
// and the non-characters U+FFFE and U+FFFF.
std::size_t Proibito(const unsigned char* p, std::size_t resto) {
    if (*p < 0x20) return *p == '\t' || *p == '\n' || *p == '\r' ? 0 : 1;
    if (*p == 0xEF && resto >= 3 && p[1] == 0xBF && (p[2] == 0xBE || p[2] == 0xBF)) return 3;
    return 0;
}

void InoltraSenzaProibiti(void* contesto, const char* pezzo, std::size_t lunghezza) {
    const InoltroXml* inoltro = static_cast<const InoltroXml*>(contesto);
    const unsigned char* byte = reinterpret_cast<const unsigned char*>(pezzo);
    std::size_t inizio = 0;
    for (std::size_t i = 0; i < lunghezza;) {
        std::size_t proibito = Proibito(byte + i, lunghezza - i);
        if (!proibito) {
            ++i;
            continue;
        }
        if (i > inizio) inoltro->emetti(inoltro->contesto, pezzo + inizio, i - inizio);
        inoltro->emetti(inoltro->contesto, SOSTITUTO_UTF8, 3);
        i += proibito;
        inizio = i;
    }
    if (lunghezza > inizio) inoltro->emetti(inoltro->contesto, pezzo + inizio, lunghezza - inizio);
}
}  // namespace

void ConvertiInUtf8PerXml(const char* testo, EmettiTesto emetti, void* contesto) {
    InoltroXml inoltro{emetti, contesto};
    ConvertiInUtf8(testo, InoltraSenzaProibiti, &inoltro);
}
