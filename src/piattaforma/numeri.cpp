#include "piattaforma/numeri.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <cstring>

#include "piattaforma/reale_ordinario.h"

namespace {

int CopiaTesto(char* buf, const char* testo) {
    const int lunghezza = static_cast<int>(std::strlen(testo));
    std::memcpy(buf, testo, static_cast<size_t>(lunghezza) + 1);
    return lunghezza;
}

// Infinities and NaN are written by hand: C leaves the spelling of NaN to the
// implementation (other libraries write "nan(ind)", say), so to_chars and
// printf need not agree. This is what glibc's printf prints: "inf"/"-inf", and
// "nan"/"-nan" by the sign bit, never the payload. The NaN's sign matters: on
// x86 0.0/0.0 gives a negative NaN, "-nan". libstdc++ 12 would write the same,
// but this way nothing depends on luck.
int FormattaNonFinito(char* buf, double v) {
    const bool negativo = std::signbit(v);
    if (std::isnan(v)) return CopiaTesto(buf, negativo ? "-nan" : "nan");
    return CopiaTesto(buf, negativo ? "-inf" : "inf");
}

int Termina(char* buf, std::to_chars_result esito) {
    // NUMERI_BUFFER is sized for the worst case: this cannot fail.
    assert(esito.ec == std::errc());
    *esito.ptr = '\0';
    return static_cast<int>(esito.ptr - buf);
}

}  // namespace

int FormattaReale(char* buf, double v, int cifre) {
    assert(cifre >= 1 && cifre <= 17);
    // Scores and averages nearly always take the short way.
    if (const int lunghezza = FormattaRealeOrdinario(buf, v, cifre)) return lunghezza;
    // Outside the contract, but never outside the buffer: with more than 17
    // digits printf would write the binary value's exact decimal expansion,
    // which does not fit; a less precise text is better. (Given 0, printf
    // uses 1, as here.)
    if (cifre < 1) cifre = 1;
    if (cifre > 17) cifre = 17;
    if (!std::isfinite(v)) return FormattaNonFinito(buf, v);
    // -0.0 needs no care: to_chars writes "-0" as printf does.
    return Termina(buf, std::to_chars(buf, buf + NUMERI_BUFFER - 1, v,
                                      std::chars_format::general, cifre));
}

extern const char COPPIE_DI_CIFRE[201] =
    "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849"
    "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";
namespace {
constexpr long long PICCOLO = 1000000;

// The digits of u, below PICCOLO, from `buf` on, with the terminator; returns their count.
int ScriviCifrePiccole(char* buf, unsigned u) {
    const int cifre = u < 10 ? 1 : u < 100 ? 2 : u < 1000 ? 3 : u < 10000 ? 4 : u < 100000 ? 5 : 6;
    char* p = buf + cifre;
    *p = '\0';
    for (; u >= 100; u /= 100) {
        p -= 2;
        std::memcpy(p, COPPIE_DI_CIFRE + 2 * (u % 100), 2);
    }
    if (u >= 10)
        std::memcpy(p - 2, COPPIE_DI_CIFRE + 2 * u, 2);
    else
        p[-1] = static_cast<char>('0' + u);
    return cifre;
}
}  // namespace

int FormattaIntero(char* buf, long long v) {
    // Places, counts and marks are small: their digits two at a time, where
    // the general conversion is a call of its own for each number of a table.
    if (v > -PICCOLO && v < PICCOLO) {
        if (v >= 0) return ScriviCifrePiccole(buf, static_cast<unsigned>(v));
        *buf = '-';
        return 1 + ScriviCifrePiccole(buf + 1, static_cast<unsigned>(-v));
    }
    return Termina(buf, std::to_chars(buf, buf + NUMERI_BUFFER - 1, v));
}
