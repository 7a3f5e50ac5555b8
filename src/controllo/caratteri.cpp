/*
 * Recognises characters that pass for plain ones, or that do not show, and rewrites a text without
 * them. CarattereIngannevoleIn tests one position, first for stray control bytes and then against
 * a table of UTF-8 sequences; FormaSemplice calls it along the whole text and puts each match's
 * plain form in its place.
 */
#include "controllo/caratteri.h"

#include <cstring>

namespace {
const CarattereIngannevole CARATTERI[] = {
    {"\xE2\x80\x99", 3, "un apostrofo tipografico \xE2\x80\x99", "'"},
    {"\xE2\x80\x98", 3, "un apostrofo tipografico \xE2\x80\x98", "'"},
    {"\xE2\x80\x9C", 3, "una virgoletta tipografica \xE2\x80\x9C", "\""},
    {"\xE2\x80\x9D", 3, "una virgoletta tipografica \xE2\x80\x9D", "\""},
    {"\xC2\xA0", 2, "uno spazio non separabile", " "},
    {"\xE2\x80\xAF", 3, "uno spazio stretto non separabile", " "},
    {"\xE2\x80\x80", 3, "uno spazio tipografico", " "},
    {"\xE2\x80\x81", 3, "uno spazio tipografico", " "},
    {"\xE2\x80\x82", 3, "uno spazio tipografico", " "},
    {"\xE2\x80\x83", 3, "uno spazio tipografico", " "},
    {"\xE2\x80\x84", 3, "uno spazio tipografico", " "},
    {"\xE2\x80\x85", 3, "uno spazio tipografico", " "},
    {"\xE2\x80\x86", 3, "uno spazio tipografico", " "},
    {"\xE2\x80\x87", 3, "uno spazio tipografico", " "},
    {"\xE2\x80\x88", 3, "uno spazio tipografico", " "},
    {"\xE2\x80\x89", 3, "uno spazio tipografico", " "},
    {"\xE2\x80\x8A", 3, "uno spazio tipografico", " "},
    {"\xE2\x81\x9F", 3, "uno spazio tipografico", " "},
    {"\xE3\x80\x80", 3, "uno spazio ideografico", " "},
    {"\xE2\x80\x8B", 3, "un carattere invisibile, lo spazio di larghezza zero", ""},
    {"\xE2\x80\x8C", 3, "un carattere invisibile, il separatore di larghezza zero", ""},
    {"\xE2\x80\x8D", 3, "un carattere invisibile, l'unione di larghezza zero", ""},
    {"\xE2\x81\xA0", 3, "un carattere invisibile, l'unione di parole", ""},
    {"\xEF\xBB\xBF", 3, "un carattere invisibile, il segno di ordine dei byte", ""},
    {"\xC2\xAD", 2, "un carattere invisibile, il trattino facoltativo", ""},
};

// Controls the reader takes as text: none of the blanks, no Ctrl-Z (the end
// of the file) and no byte 0 (the end of the line, a fault of its own).
int ControlloSperduto(unsigned char c) {
    // What remains is 1 to 8, 14 to 25, 27 to 31, and 127.
    return (c > 0 && c < 32 && !(c >= '\t' && c <= '\r') && c != 26) || c == 127;
}

}  // namespace

const CarattereIngannevole* CarattereIngannevoleIn(const char* p, CarattereIngannevole* controllo) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (ControlloSperduto(c)) {
        *controllo = CarattereIngannevole{p, 1, "un carattere di controllo", ""};
        // The result is the caller's own record, whose bytes point into the text: it lasts until
        // the next control found with the same record, and no longer than the text.
        return controllo;
    }
    // A character added to the table is found only if ForseIngannevole lets its first byte
    // through.
    if (!ForseIngannevole(c)) return nullptr;
    // strncmp stops at the end of the text, so a sequence cut short there is not read past its
    // '\0'.
    for (const CarattereIngannevole& carattere : CARATTERI)
        if (std::strncmp(p, carattere.byte, carattere.lunghezza) == 0) return &carattere;
    return nullptr;
}

void FormaSemplice(const char* testo, char* uscita) {
    CarattereIngannevole controllo;
    while (*testo) {
        const CarattereIngannevole* c = CarattereIngannevoleIn(testo, &controllo);
        // Copying single bytes is enough even inside an accented letter: no table entry begins
        // with a continuation byte, so no match starts halfway.
        if (!c) {
            *uscita++ = *testo++;
            continue;
        }
        const std::size_t n = std::strlen(c->semplice);
        // A plain form has at most one byte, so the output never outgrows the input: D’Oro goes
        // from 7 bytes to 5.
        std::memcpy(uscita, c->semplice, n);
        uscita += n;
        testo += c->lunghezza;
    }
    *uscita = '\0';
}
