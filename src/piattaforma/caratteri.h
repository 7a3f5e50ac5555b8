// Characters that look like others, or like nothing, and change what the
// program reads: typographic apostrophes and quotes, spaces that are no
// spaces to the reader, invisible characters, stray control bytes. A name or
// a class holding one is another name or class than the one it looks like.
#pragma once

#include <cstddef>

struct CarattereIngannevole {
    const char* byte;       // its UTF-8, or the byte itself for a control
    std::size_t lunghezza;  // of `byte`; 1 for a control byte
    const char* nome;       // what the message calls it
    const char* semplice;   // the plain form it stands for: "" for none
};

// The character starting at p, when it is one of them; null otherwise.
// A control byte is described in `controllo`, which the result then points
// to; its message adds the byte's value.
const CarattereIngannevole* CarattereIngannevoleIn(const char* p, CarattereIngannevole* controllo);

namespace caratteri_dettaglio {
constexpr bool Forse(unsigned c) {
    return c == 0xC2 || c == 0xE2 || c == 0xE3 || c == 0xEF || c == 127 ||
           (c > 0 && c < 32 && !(c >= '\t' && c <= '\r') && c != 26);
}
struct Tabella {
    bool forse[256];
};
constexpr Tabella FaiTabella() {
    Tabella t{};
    for (unsigned c = 0; c < 256; ++c) t.forse[c] = Forse(c);
    return t;
}
inline constexpr Tabella FORSE = FaiTabella();
}  // namespace caratteri_dettaglio

// 1 when the byte may start one of them: the quick test of every byte of a
// line and of a name, a look in a table.
inline int ForseIngannevole(unsigned char c) { return caratteri_dettaglio::FORSE.forse[c]; }

// What the messages say of it after "ha" or "c'e'": its name, its code
// (U+2019, or the byte's value for a control) and the remedy, as one text,
// cut at `spazio` - 1 bytes.
void DescriviCarattere(const CarattereIngannevole& c, char* testo, std::size_t spazio);

// The first of them in the text, and where the word holding it begins
// (*parola); null when the text holds none.
const CarattereIngannevole* PrimoIngannevole(const char* testo, CarattereIngannevole* controllo,
                                             const char** parola);

// Copies `testo` with each of them turned into its plain form (an invisible
// one dropped): the form in which names and classes are compared for likeness.
// `uscita` holds at least as many bytes as `testo` and its terminator.
void FormaSemplice(const char* testo, char* uscita);
