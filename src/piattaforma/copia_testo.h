// A short text copied sixteen bytes at a time, for the hot paths that copy
// millions of names and classes: its end is found in the same loads, with no
// call to strlen and memcpy.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// What a copy may write beyond the text's end.
inline constexpr std::size_t MARGINE_COPIA = 16;

// Copies `testo` to `destinazione` when it is shorter than `resto`; returns
// its length either way (`resto` or more: it has no room). Sixteen bytes at a
// time where the text's page holds them: up to MARGINE_COPIA bytes beyond the
// text's end are written too (the caller keeps room for them) and read, which
// the sanitizer is told are not the text's.
#if defined(__SSE2__) && (defined(__clang__) || defined(__GNUC__))
__attribute__((no_sanitize_address))
#endif
inline std::size_t CopiaTestoABlocchi(char* destinazione, const char* testo, std::size_t resto) {
#if defined(__SSE2__)
    for (std::size_t fatti = 0; fatti < resto; fatti += 16) {
        if ((reinterpret_cast<std::uintptr_t>(testo + fatti) & 4095) > 4096 - 16) break;
        const __m128i blocco = _mm_loadu_si128(reinterpret_cast<const __m128i*>(testo + fatti));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(destinazione + fatti), blocco);
        const auto fine = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_cmpeq_epi8(blocco, _mm_setzero_si128())));
        if (fine) return fatti + static_cast<std::size_t>(__builtin_ctz(fine));
    }
#endif
    const std::size_t lunghezza = std::strlen(testo);
    if (lunghezza < resto) std::memcpy(destinazione, testo, lunghezza);
    return lunghezza;
}

