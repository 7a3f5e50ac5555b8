#include "circuito/piega.h"

#include <cstdint>
#include <cstring>

#include "scrittura/utf8.h"

namespace {
// The plain letters of U+0100 to U+017F, one a code point; '#' stands for
// "ij" and '@' for "oe".
const char LATINO_ESTESO[] =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi##JjKkkLlLlLlLlLlNnNnNnnNnOoOoOo@@"
    "RrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
// U+00C0 to U+00FF; '*' keeps the character itself, '&' is "ae", '$' "th", '%' "ss".
const char LATINO_1[] = "AAAAAA&CEEEEIIIIDNOOOOO*OUUUUY$%aaaaaa&ceeeeiiiidnooooo*ouuuuy$y";

const char* Piano(std::uint32_t c, char* uno) {
    const char* doppi[] = {"ij", "oe", "ae", "th", "ss"};
    char lettera = 0;
    if (c >= 0xC0 && c <= 0xFF) lettera = LATINO_1[c - 0xC0];
    if (c >= 0x100 && c <= 0x17F) lettera = LATINO_ESTESO[c - 0x100];
    switch (lettera) {
    case 0:
    case '*': return nullptr;
    case '#': return doppi[0];
    case '@': return doppi[1];
    case '&': return doppi[2];
    case '$': return doppi[3];
    case '%': return doppi[4];
    default: uno[0] = lettera; uno[1] = '\0'; return uno;
    }
}

constexpr int Apostrofo(std::uint32_t c) { return c == '\'' || c == '`' || c == 0x2018 || c == 0x2019; }
constexpr int Spazio(std::uint32_t c) { return c == ' ' || c == '\t' || c == '_' || c == 0xA0; }

// The next code point of valid UTF-8 at *p, which it moves past.
std::uint32_t CodicePunto(const unsigned char*& p) {
    std::uint32_t c = *p++;
    if (c < 0x80) return c;
    const int seguito = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
    c &= 0x3F >> seguito;
    for (int i = 0; i < seguito; ++i) c = (c << 6) | (*p++ & 0x3F);
    return c;
}

void Aggiungi(std::string* piegato, std::uint32_t c, const unsigned char* da, const unsigned char* a) {
    char uno[2];
    if (const char* piano = Piano(c, uno)) {
        for (const char* l = piano; *l; ++l)
            *piegato += static_cast<char>(*l >= 'A' && *l <= 'Z' ? *l + 32 : *l);
        return;
    }
    if (c >= 'A' && c <= 'Z') {
        *piegato += static_cast<char>(c + 32);
        return;
    }
    piegato->append(reinterpret_cast<const char*>(da), static_cast<std::size_t>(a - da));
}

void Accoda(void* contesto, const char* pezzo, std::size_t lunghezza) {
    static_cast<std::string*>(contesto)->append(pezzo, lunghezza);
}

// What folding does to a byte below 0x80: kept (a capital made small), left
// out (an apostrophe), or a space (runs of spaces, tabs and underscores become
// one space between words).
enum ClasseAscii : unsigned char { ASCII_TENUTO, ASCII_TOLTO, ASCII_SPAZIO };

struct TabellaAscii {
    unsigned char classe[128];
};

constexpr TabellaAscii FaiTabellaAscii() {
    TabellaAscii t{};
    for (int b = 0; b < 128; ++b)
        t.classe[b] = Apostrofo(static_cast<std::uint32_t>(b)) ? ASCII_TOLTO
                      : Spazio(static_cast<std::uint32_t>(b)) ? ASCII_SPAZIO
                                                             : ASCII_TENUTO;
    return t;
}

constexpr TabellaAscii CLASSI_ASCII = FaiTabellaAscii();

// Most names are plain ASCII: they fold a byte at a time, with no
// conversion, one look into a table a byte. 0, having added nothing, when a
// byte from 0x80 up asks for the whole folding.
int AggiungiAscii(const char* testo, std::string* piegato) {
    // The folded name is never longer than the name: written in place.
    const std::size_t inizio = piegato->size();
    piegato->resize(inizio + std::strlen(testo));
    char* const primo = &(*piegato)[0] + inizio;
    char* scritto = primo;
    int spazio = 0;
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(testo); *c; ++c) {
        const unsigned char b = *c;
        if (b >= 0x80) {
            piegato->resize(inizio);
            return 0;
        }
        const unsigned char classe = CLASSI_ASCII.classe[b];
        if (classe == ASCII_TENUTO) {
            if (spazio && scritto > primo) *scritto++ = ' ';
            spazio = 0;
            *scritto++ = static_cast<char>(static_cast<unsigned>(b - 'A') < 26u ? b + 32 : b);
        } else if (classe == ASCII_SPAZIO) {
            spazio = 1;
        }
    }
    piegato->resize(inizio + static_cast<std::size_t>(scritto - primo));
    return 1;
}
}  // namespace

std::string PiegaNome(const char* testo) {
    std::string piegato;
    AggiungiPiegato(testo, &piegato);
    return piegato;
}

void AggiungiPiegato(const char* testo, std::string* risultato) {
    if (AggiungiAscii(testo, risultato)) return;
    std::string utf8;
    ConvertiInUtf8(testo, Accoda, &utf8);
    std::string piegato;
    int spazio = 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8.c_str());
    while (*p) {
        const unsigned char* da = p;
        const std::uint32_t c = CodicePunto(p);
        if (Apostrofo(c)) continue;
        if (Spazio(c)) {
            spazio = 1;
            continue;
        }
        if (spazio && !piegato.empty()) piegato += ' ';
        spazio = 0;
        Aggiungi(&piegato, c, da, p);
    }
    *risultato += piegato;
}

std::string SenzaSpazi(std::string_view piegato) {
    std::string senza;
    for (char c : piegato)
        if (c != ' ') senza += c;
    return senza;
}
