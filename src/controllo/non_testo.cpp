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
};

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
    std::size_t controlli = 0;
    for (std::size_t i = 0; i < quanti; ++i) controlli += ByteDiControllo(inizio[i]);
    // A stray byte 0 in a text is a fault of that line; data is full of them.
    if (controlli >= 4 && controlli * 20 > quanti) return BINARIO;
    return nullptr;
}
