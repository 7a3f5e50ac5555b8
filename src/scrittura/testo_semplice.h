// One look at a text for the writers that quote, escape or convert texts
// (csv, html): most texts of a large table need none of it, and go out as a
// copy of their bytes once this look has measured them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The bytes a format does something with, beside those every such writer
// does something with: control characters, DEL, and the bytes from 0x80 up,
// which go out as they are only in a text that is valid UTF-8.
struct ByteTrattati {
    unsigned char trattato[256];  // 1: the format's own or a control; 2: from 0x80 up
    // The format's own, each sixteen times over for the look sixteen bytes
    // at a time; DEL where the format has fewer than four.
    alignas(16) char propri[4][16];
};

// `propri`: at most four bytes.
constexpr ByteTrattati TrattatiDa(const char* propri) {
    ByteTrattati tabella{};
    for (int c = 0; c < 256; ++c) tabella.trattato[c] = c < 0x20 || c == 0x7F ? 1 : c >= 0x80 ? 2 : 0;
    for (int i = 0; i < 4; ++i) {
        char proprio = i < static_cast<int>(std::char_traits<char>::length(propri)) ? propri[i] : '\x7F';
        tabella.trattato[static_cast<unsigned char>(proprio)] = 1;
        for (char& copia : tabella.propri[i]) copia = proprio;
    }
    return tabella;
}

constexpr std::size_t NON_SEMPLICE = SIZE_MAX;

// The length of `testo` when the format writes it as it is; NON_SEMPLICE when
// a byte of it is one the format treats.
std::size_t LunghezzaSemplice(const char* testo, const ByteTrattati& tabella);
// The same a byte at a time, what the quick look falls back on for a text
// with bytes from 0x80 up (and where there is no SSE2).
std::size_t LunghezzaSempliceAByte(const char* testo, const ByteTrattati& tabella);

// For the tests: 0 sends every row of the text writers (tab-separated, csv,
// html) through their cell-by-cell path, and the rankings' rows to them as
// cells (riga_diretta.h); 1 (as a run starts) lets them take the quick ones.
void ImpostaRigheVeloci(int veloci);
int RigheVeloci();
