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

// Infiniti e NaN si scrivono a mano: C lascia all'implementazione la grafia
// del NaN (altre librerie scrivono per esempio "nan(ind)"), quindi to_chars e
// printf non sono tenuti ad accordarsi. Si riproduce cio' che stampa printf di glibc:
// "inf"/"-inf", e "nan"/"-nan" secondo il bit di segno, mai il payload. Il
// segno del NaN conta davvero: su x86 0.0/0.0 da' un NaN negativo, "-nan".
// libstdc++ 12 scriverebbe lo stesso, ma cosi' non dipendiamo dal caso.
int FormattaNonFinito(char* buf, double v) {
    const bool negativo = std::signbit(v);
    if (std::isnan(v)) return CopiaTesto(buf, negativo ? "-nan" : "nan");
    return CopiaTesto(buf, negativo ? "-inf" : "inf");
}

int Termina(char* buf, std::to_chars_result esito) {
    // Con NUMERI_BUFFER dimensionato sul caso peggiore non puo' fallire.
    assert(esito.ec == std::errc());
    *esito.ptr = '\0';
    return static_cast<int>(esito.ptr - buf);
}

}  // namespace

int FormattaReale(char* buf, double v, int cifre) {
    assert(cifre >= 1 && cifre <= 17);
    // Punteggi e medie prendono quasi sempre la via breve.
    if (const int lunghezza = FormattaRealeOrdinario(buf, v, cifre)) return lunghezza;
    // Fuori contratto, ma mai fuori dal buffer: con piu' di 17 cifre printf
    // scriverebbe l'espansione decimale esatta del valore binario, che non
    // ci sta; meglio un testo meno preciso. (Con 0 printf usa 1, come qui.)
    if (cifre < 1) cifre = 1;
    if (cifre > 17) cifre = 17;
    if (!std::isfinite(v)) return FormattaNonFinito(buf, v);
    // -0.0 non ha bisogno di cure: to_chars scrive "-0" come printf.
    return Termina(buf, std::to_chars(buf, buf + NUMERI_BUFFER - 1, v,
                                      std::chars_format::general, cifre));
}

int FormattaIntero(char* buf, long long v) {
    return Termina(buf, std::to_chars(buf, buf + NUMERI_BUFFER - 1, v));
}
