#include "scrittura/testo_semplice.h"

#include <cstdint>

#include "scrittura/utf8.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
int veloci = 1;
}  // namespace

std::size_t LunghezzaSempliceAByte(const char* testo, const ByteTrattati& tabella) {
    int alti = 0;  // a byte from 0x80 up was seen
    const char* p = testo;
    for (;; ++p) {
        unsigned char k = tabella.trattato[static_cast<unsigned char>(*p)];
        if (k == 0) continue;
        if (*p == '\0') break;  // the terminator, a control character to the table
        if (k == 1) return NON_SEMPLICE;
        alti = 1;
    }
    if (alti && !Utf8Valido(testo)) return NON_SEMPLICE;
    return static_cast<std::size_t>(p - testo);
}

#if defined(__SSE2__)
// Sixteen bytes at a time, up to the first that is not plain: the terminator
// ends a plain text, a byte from 0x80 up sends it to the byte-at-a-time look,
// any other is one the format treats. The loads are aligned, so that none
// reaches into another page than the text's own; the bytes around the text
// they bring in are masked or beyond its end, and never counted, which is
// also why the sanitizer is told not to check them.
#if defined(__clang__) || defined(__GNUC__)
__attribute__((no_sanitize_address))
#endif
std::size_t LunghezzaSemplice(const char* testo, const ByteTrattati& tabella) {
    const __m128i spazio = _mm_set1_epi8(0x20);  // signed: controls and bytes from 0x80 up are below
    const __m128i canc = _mm_set1_epi8(0x7F);
    const auto* propri = reinterpret_cast<const __m128i*>(tabella.propri);
    const __m128i a = _mm_load_si128(propri), b = _mm_load_si128(propri + 1),
                  c = _mm_load_si128(propri + 2), d = _mm_load_si128(propri + 3);
    const auto inizio = reinterpret_cast<std::uintptr_t>(testo);
    const char* blocco = reinterpret_cast<const char*>(inizio & ~std::uintptr_t{15});
    unsigned prima = ~0u << (inizio & 15);  // the bytes before the text's first
    for (;; blocco += 16, prima = ~0u) {
        __m128i x = _mm_load_si128(reinterpret_cast<const __m128i*>(blocco));
        __m128i dubbi = _mm_or_si128(_mm_or_si128(_mm_cmplt_epi8(x, spazio), _mm_cmpeq_epi8(x, canc)),
                                     _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, a), _mm_cmpeq_epi8(x, b)),
                                                  _mm_or_si128(_mm_cmpeq_epi8(x, c), _mm_cmpeq_epi8(x, d))));
        unsigned maschera = static_cast<unsigned>(_mm_movemask_epi8(dubbi)) & prima;
        if (!maschera) continue;
        const char* primo = blocco + __builtin_ctz(maschera);
        if (*primo == '\0') return static_cast<std::size_t>(primo - testo);
        if (static_cast<unsigned char>(*primo) >= 0x80) return LunghezzaSempliceAByte(testo, tabella);
        return NON_SEMPLICE;
    }
}
#else
std::size_t LunghezzaSemplice(const char* testo, const ByteTrattati& tabella) {
    return LunghezzaSempliceAByte(testo, tabella);
}
#endif

void ImpostaRigheVeloci(int nuove) { veloci = nuove; }
int RigheVeloci() { return veloci; }
