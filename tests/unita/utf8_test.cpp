#include "scrittura/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {
void Accoda(void* contesto, const char* pezzo, std::size_t lunghezza) {
    static_cast<std::string*>(contesto)->append(pezzo, lunghezza);
}

std::string InUtf8(const char* testo) {
    std::string risultato;
    ConvertiInUtf8(testo, Accoda, &risultato);
    return risultato;
}

struct Conversione {
    const char* testo;
    const char* atteso;
};

// Valid UTF-8 stays as it is; a text with any byte that is not, is read
// whole as Windows-1252, even where part of it would have been UTF-8.
const Conversione CONVERSIONI[] = {
    {"", ""},
    {"Rossi", "Rossi"},
    {"Citt\xc3\xa0", "Citt\xc3\xa0"},
    {"\xe2\x82\xac\xf0\x9f\x8e\xb2", "\xe2\x82\xac\xf0\x9f\x8e\xb2"},
    {"Citt\xe0", "Citt\xc3\xa0"},
    {"\x80 \x9f \xff", "\xe2\x82\xac \xc5\xb8 \xc3\xbf"},
    {"\x81\x8d\x8f\x90\x9d", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
    {"\xc3\xa0\xe0", "\xc3\x83\xc2\xa0\xc3\xa0"},
    {"\xc0\x80", "\xc3\x80\xe2\x82\xac"},              // overlong
    {"\xed\xa0\x80", "\xc3\xad\xc2\xa0\xe2\x82\xac"},  // surrogate
    {"\xf4\x90\x80\x80", "\xc3\xb4\xef\xbf\xbd\xe2\x82\xac\xe2\x82\xac"},  // above U+10FFFF
    {"\xc3", "\xc3\x83"},                              // cut short
};

TEST(Utf8, ValidTextsStayAndOthersAreReadAsWindows1252) {
    for (const Conversione& c : CONVERSIONI) EXPECT_EQ(InUtf8(c.testo), c.atteso) << c.testo;
}

TEST(Utf8, CharactersCountedOnceConverted) {
    EXPECT_EQ(CaratteriUtf8("Citt\xc3\xa0"), 5u);
    EXPECT_EQ(CaratteriUtf8("Citt\xe0"), 5u);
    EXPECT_EQ(CaratteriUtf8("\xf0\x9f\x8e\xb2!"), 2u);
}
}  // namespace
