/*
 * Recognises misleading characters in a text, describes them for messages and rewrites them in
 * plain form. CarattereIngannevoleIn does the recognising for both FormaSemplice and
 * PrimoIngannevole, with a quick test of the first byte before it walks the table. A table match
 * points to a static entry, while a control byte is described in the caller's own record, which
 * the next control byte found overwrites. DescriviCarattere takes either result and builds its
 * message piece by piece within the given room.
 */
#include "piattaforma/caratteri.h"

#include <cstring>

namespace {
// Each first byte here must also pass caratteri_dettaglio::Forse, or the entry is never reached.
// No plain form is longer than its character, which FormaSemplice relies on for its output room,
// and AccodaCodice decodes sequences of two or three bytes.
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
    return (c > 0 && c < 32 && !(c >= '\t' && c <= '\r') && c != 26) || c == 127;
}

}  // namespace

const CarattereIngannevole* CarattereIngannevoleIn(const char* p, CarattereIngannevole* controllo) {
    const unsigned char c = static_cast<unsigned char>(*p);
    // The record points into the text itself, so it is good only while that text stays in place.
    if (ControlloSperduto(c)) {
        *controllo = CarattereIngannevole{p, 1, "un carattere di controllo", ""};
        return controllo;
    }
    if (!ForseIngannevole(c)) return nullptr;
    // strncmp stops at the terminator, so a sequence cut short by the end of the text fails to
    // match and nothing beyond the text is read.
    for (const CarattereIngannevole& carattere : CARATTERI)
        if (std::strncmp(p, carattere.byte, carattere.lunghezza) == 0) return &carattere;
    return nullptr;
}

void FormaSemplice(const char* testo, char* uscita) {
    CarattereIngannevole controllo;
    while (*testo) {
        const CarattereIngannevole* c = CarattereIngannevoleIn(testo, &controllo);
        if (!c) {
            *uscita++ = *testo++;
            continue;
        }
        // An invisible character has length 0 here: nothing is written, yet the input still moves
        // past it. The three bytes E2 80 99 become the single byte of a plain apostrophe.
        const std::size_t n = std::strlen(c->semplice);
        std::memcpy(uscita, c->semplice, n);
        uscita += n;
        testo += c->lunghezza;
    }
    *uscita = '\0';
}

namespace {
void Accoda(char* testo, std::size_t spazio, const char* pezzo) {
    const std::size_t n = std::strlen(testo);
    if (n + 1 >= spazio) return;
    // strncat adds its own terminator, hence the 1 held back: with room for 10 and 7 bytes
    // present, at most 2 more go in and the terminator takes the last place.
    std::strncat(testo, pezzo, spazio - 1 - n);
}

// " (U+XXXX)" of the UTF-8 character, or " (byte N)" for a control.
void AccodaCodice(char* testo, std::size_t spazio, const CarattereIngannevole& c) {
    const unsigned char* b = reinterpret_cast<const unsigned char*>(c.byte);
    static const char* const cifre = "0123456789ABCDEF";
    if (c.lunghezza == 1) {
        char byte[] = " (byte 000)";
        // Offset 7 is the first digit. Leading zeros are left out, so 127 gives "127" and 7 gives
        // "7", and the three-digit template has room for the longest case.
        char* p = byte + 7;
        if (b[0] >= 100) *p++ = cifre[b[0] / 100];
        if (b[0] >= 10) *p++ = cifre[b[0] / 10 % 10];
        *p++ = cifre[b[0] % 10];
        *p++ = ')';
        *p = '\0';
        Accoda(testo, spazio, byte);
        return;
    }
    // The masks strip the UTF-8 marker bits: E2 80 99 gives 2 << 12 | 0 << 6 | 0x19, which is
    // 0x2019, and C2 A0 gives 2 << 6 | 0x20, which is 0xA0.
    const unsigned long codice = c.lunghezza == 2 ? (b[0] & 0x1Fu) << 6 | (b[1] & 0x3Fu)
                                                  : (b[0] & 0x0Fu) << 12 | (b[1] & 0x3Fu) << 6 | (b[2] & 0x3Fu);
    char u[] = " (U+0000)";
    // Shifts of 12, 8, 4 and 0 take the hexadecimal digits from the highest down, so 0xA0 keeps
    // its zeros and prints as U+00A0.
    for (int i = 0; i < 4; ++i) u[4 + i] = cifre[codice >> (12 - 4 * i) & 0xFu];
    Accoda(testo, spazio, u);
}

int ESpazioDellaRiga(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
}  // namespace

void DescriviCarattere(const CarattereIngannevole& c, char* testo, std::size_t spazio) {
    if (spazio == 0) return;
    testo[0] = '\0';
    Accoda(testo, spazio, c.nome);
    AccodaCodice(testo, spazio, c);
    // The first byte of the plain form picks the remedy; control bytes have an empty one and fall
    // to the last branch.
    if (*c.semplice == ' ') {
        Accoda(testo, spazio, ", che il programma non legge come uno spazio: scrivere uno spazio semplice fra "
                              "due campi, '_' dentro un nome");
    } else if (*c.semplice) {
        Accoda(testo, spazio, ": per il programma e' un altro carattere, e il testo e' diverso da quello "
                              "scritto con ");
        Accoda(testo, spazio, c.semplice);
        Accoda(testo, spazio, "; scrivere ");
        Accoda(testo, spazio, c.semplice);
    } else {
        Accoda(testo, spazio, ", che non si vede ma cambia il testo: toglierlo");
    }
}

const CarattereIngannevole* PrimoIngannevole(const char* testo, CarattereIngannevole* controllo,
                                             const char** parola) {
    const char* inizio = testo;
    // Stepping by single bytes is enough, since a UTF-8 continuation byte never passes the
    // first-byte test. *parola is set only when something is found.
    for (const char* p = testo; *p; ++p) {
        if (ESpazioDellaRiga(*p)) {
            inizio = p + 1;
            continue;
        }
        const CarattereIngannevole* c = CarattereIngannevoleIn(p, controllo);
        if (c) {
            *parola = inizio;
            return c;
        }
    }
    return nullptr;
}
