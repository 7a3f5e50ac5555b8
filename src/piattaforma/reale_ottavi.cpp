#include "piattaforma/reale_ottavi.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {
constexpr double OTTAVI_PER_UNITA = 8.0;
constexpr double OTTAVI_MASSIMI = 16384 * OTTAVI_PER_UNITA;

// An eighth is a thousandth times 125: its decimals end within three digits.
// The decimals of each eighth without their trailing zeros, and how many.
constexpr char DECIMALI[8][4] = {"", "125", "25", "375", "5", "625", "75", "875"};
constexpr int CIFRE_DECIMALI[8] = {0, 3, 2, 3, 1, 3, 2, 3};

constexpr int CifreIntere(std::uint32_t intero) {
    return intero < 10 ? 1 : intero < 100 ? 2 : intero < 1000 ? 3 : intero < 10000 ? 4 : 5;
}

constexpr TabellaOttavi CreaTabellaOttavi() {
    TabellaOttavi tabella{};
    for (std::uint32_t intero = 0; intero < OTTAVI_IN_TABELLA; ++intero) {
        TestoOttavi& voce = tabella.voci[intero];
        const std::uint32_t unita = intero / 8;
        const std::uint32_t ottavo = intero % 8;
        const int cifreIntere = unita == 0 ? 0 : CifreIntere(unita);
        voce.significative = cifreIntere + CIFRE_DECIMALI[ottavo];
        const int scritteIntere = cifreIntere == 0 ? 1 : cifreIntere;
        std::uint32_t resto = unita;
        for (int c = scritteIntere - 1; c >= 0; --c) {
            voce.testo[c] = static_cast<char>('0' + resto % 10);
            resto /= 10;
        }
        int lunghezza = scritteIntere;
        if (CIFRE_DECIMALI[ottavo] > 0) {
            voce.testo[lunghezza++] = '.';
            for (int d = 0; d < CIFRE_DECIMALI[ottavo]; ++d)
                voce.testo[lunghezza++] = DECIMALI[ottavo][d];
        }
        voce.lunghezza = lunghezza;
    }
    return tabella;
}
constexpr TabellaOttavi TABELLA_CALCOLATA = CreaTabellaOttavi();
}  // namespace

const TabellaOttavi TABELLA_OTTAVI = TABELLA_CALCOLATA;

int FormattaRealeInOttavi(char* buf, double v, int cifre) {
    // Multiplying by a power of two is exact: v is on the grid exactly when
    // the product is a whole number. NaN fails the comparison.
    const double ottavi = v * OTTAVI_PER_UNITA;
    if (!(ottavi >= 0.0 && ottavi < OTTAVI_MASSIMI) || std::signbit(v)) return 0;
    const auto intero = static_cast<std::uint32_t>(ottavi);
    if (static_cast<double>(intero) != ottavi) return 0;
    if (intero < OTTAVI_IN_TABELLA) {
        const TestoOttavi& voce = TABELLA_OTTAVI.voci[intero];
        if (voce.significative > cifre) return 0;
        std::memcpy(buf, voce.testo, sizeof voce.testo);
        return voce.lunghezza;
    }
    const std::uint32_t unita = intero / 8;
    const std::uint32_t ottavo = intero % 8;
    // A leading zero is no significant digit: 0.125 has three, as 1.125 has four.
    const int cifreIntere = unita == 0 ? 0 : CifreIntere(unita);
    const int cifreDecimali = CIFRE_DECIMALI[ottavo];
    if (cifreIntere + cifreDecimali > cifre) return 0;
    const int scritteIntere = cifreIntere == 0 ? 1 : cifreIntere;
    std::uint32_t resto = unita;
    for (int c = scritteIntere - 1; c >= 0; --c) {
        buf[c] = static_cast<char>('0' + resto % 10);
        resto /= 10;
    }
    int lunghezza = scritteIntere;
    if (cifreDecimali > 0) {
        buf[lunghezza++] = '.';
        std::memcpy(buf + lunghezza, DECIMALI[ottavo], 4);  // the terminator too
        return lunghezza + cifreDecimali;
    }
    buf[lunghezza] = '\0';
    return lunghezza;
}
