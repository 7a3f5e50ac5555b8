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

int FormattaIntero(char* buf, long long v) {
    return Termina(buf, std::to_chars(buf, buf + NUMERI_BUFFER - 1, v));
}
