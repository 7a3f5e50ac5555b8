/*
 * Turns places and weights into points, and points to and from text, all in whole-number
 * arithmetic: the two formulas build an exact fraction in 128 bits and leave the single rounding
 * to ArrotondaCentesimi.
 */
#include "circuito/punti.h"

#include <cctype>

Centesimi ArrotondaCentesimi(__int128 numeratore, __int128 denominatore) {
    const bool negativo = numeratore < 0;
    // The sign is taken off because integer division cuts towards zero: 5/2 gives (10 + 2) / 4 =
    // 3, and -5/2 gives -3.
    const __int128 assoluto = negativo ? -numeratore : numeratore;
    const __int128 arrotondato = (2 * assoluto + denominatore) / (2 * denominatore);
    return static_cast<Centesimi>(negativo ? -arrotondato : arrotondato);
}

// With weight 100 (1.00), 3 competitors and place 2 held alone: 100 x 100 x 4 / 6 = 6666.67,
// rounded to 6667, that is 66.67.
Centesimi PuntiPosizione(Centesimi peso, std::int64_t n, std::int64_t p, std::int64_t q) {
    // peso/100 x 100 x (2N + 2 - p - q) / (2N), in hundredths: x 100 again.
    const __int128 numeratore = static_cast<__int128>(peso) * 100 * (2 * n + 2 - p - q);
    return ArrotondaCentesimi(numeratore, static_cast<__int128>(2) * n);
}

Centesimi PuntiTabella(Centesimi peso, const std::vector<Centesimi>& valori, std::int64_t p,
                       std::int64_t q) {
    __int128 somma = 0;
    // Places count from 1. Those past the table add nothing but stay in the divisor: values {1000,
    // 600}, places 2 to 3 and weight 100 give 600 x 100 / 200 = 300.
    for (std::int64_t i = p; i <= q && i <= static_cast<std::int64_t>(valori.size()); ++i)
        somma += valori[static_cast<std::size_t>(i - 1)];
    // (peso/100) x (somma/100) / (q - p + 1), in hundredths.
    return ArrotondaCentesimi(somma * peso, static_cast<__int128>(100) * (q - p + 1));
}

int LeggiCentesimi(const char* parola, Centesimi massimo, Centesimi* valore) {
    const char* c = parola;
    Centesimi interi = 0;
    if (!std::isdigit(static_cast<unsigned char>(*c))) return 0;
    for (; std::isdigit(static_cast<unsigned char>(*c)); ++c) {
        interi = interi * 10 + (*c - '0');
        // Checked at each digit, so a long run of digits is refused before it can overflow.
        if (interi > massimo) return 0;
    }
    int decimali = 0;
    Centesimi frazione = 0;
    if (*c == '.' || *c == ',') {
        ++c;
        for (; std::isdigit(static_cast<unsigned char>(*c)); ++c) {
            if (++decimali > 2) return 0;
            frazione = frazione * 10 + (*c - '0');
        }
        if (decimali == 0) return 0;
    }
    if (*c != '\0') return 0;
    for (; decimali < 2; ++decimali) frazione *= 10;
    const Centesimi risultato = interi * 100 + frazione;
    // `massimo` is in whole units: with 100, "100.01" gets past the check on the whole part and is
    // refused here, as 10001 > 10000.
    if (risultato > massimo * 100) return 0;
    *valore = risultato;
    return 1;
}

std::string TestoCentesimi(Centesimi valore, char virgola) {
    std::string testo;
    if (valore < 0) {
        testo = "-";
        valore = -valore;
    }
    testo += std::to_string(valore / 100);
    const int frazione = static_cast<int>(valore % 100);
    if (frazione == 0) return testo;
    testo += virgola;
    testo += static_cast<char>('0' + frazione / 10);
    if (frazione % 10) testo += static_cast<char>('0' + frazione % 10);
    return testo;
}

int CifreCentesimi(Centesimi valore) {
    if (valore < 0) valore = -valore;
    int cifre = 1;
    for (Centesimi interi = valore / 100; interi >= 10; interi /= 10) ++cifre;
    if (valore % 100 == 0) return cifre;
    // 33.33 needs 2 + 2 = 4 digits, 45.5 needs 2 + 1 = 3.
    return cifre + (valore % 10 ? 2 : 1);
}
