#include "controllo/non_testo.h"

#include <cstring>

namespace {
struct Firma {
    const char* byte;
    std::size_t lunghezza;
    const char* aspetto;
};

const Firma FIRME[] = {
    {"PK\x03\x04", 4,
     "sembra un archivio ZIP, come un foglio di calcolo .xlsx o .ods o un documento .docx o .odt"},
    {"PK\x05\x06", 4,
     "sembra un archivio ZIP, come un foglio di calcolo .xlsx o .ods o un documento .docx o .odt"},
    {"%PDF-", 5, "sembra un documento PDF"},
    {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8,
     "sembra un documento del vecchio Office, come un foglio .xls o un documento .doc"},
    {"\xFF\xFE", 2, "sembra testo in UTF-16 (\"Unicode\"), con due byte per ogni carattere"},
    {"\xFE\xFF", 2, "sembra testo in UTF-16 (\"Unicode\"), con due byte per ogni carattere"},
};

const char* const UTF16 = "sembra testo in UTF-16 (\"Unicode\"), con due byte per ogni carattere";
const char* const BINARIO = "contiene byte di controllo che un file di testo non ha, come i file di dati";

// Bytes that no text holds: controls other than the blanks, Ctrl-Z and Escape.
int ByteDiControllo(unsigned char c) {
    return (c < 32 && !(c >= '\t' && c <= '\r') && c != 26 && c != 27) || c == 127;
}
}  // namespace

const char* DescriviNonTesto(const unsigned char* inizio, std::size_t quanti) {
    for (const Firma& firma : FIRME)
        if (quanti >= firma.lunghezza && std::memcmp(inizio, firma.byte, firma.lunghezza) == 0)
            return firma.aspetto;
    // Latin letters in UTF-16 without its mark: every other byte a zero, the
    // bytes between them text.
    std::size_t zeri[2] = {0, 0}, testo[2] = {0, 0}, controlli = 0;
    for (std::size_t i = 0; i < quanti; ++i) {
        const unsigned char c = inizio[i];
        if (c == 0) ++zeri[i % 2];
        else if (!ByteDiControllo(c)) ++testo[i % 2];
        controlli += ByteDiControllo(c);
    }
    const std::size_t meta = quanti / 2;
    for (int parita = 0; parita < 2; ++parita)
        if (meta >= 2 && zeri[parita] * 10 >= meta * 7 && testo[1 - parita] * 10 >= meta * 9) return UTF16;
    // A stray byte 0 in a text is a fault of that line; data is full of them.
    if (controlli >= 4 && controlli * 20 > quanti) return BINARIO;
    return nullptr;
}
