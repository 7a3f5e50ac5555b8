#include "piattaforma/parole_linea.h"

#include <cstring>

#include "piattaforma/anticipa.h"
#include "piattaforma/scansione.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// Bits of 16 bytes: blanks and '\0' in *separatori, '\0' alone in *zeri.
#if defined(__SSE2__)
void Classifica16(const char* p, std::uint32_t* separatori, std::uint32_t* zeri) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i spazio = _mm_cmpeq_epi8(v, _mm_set1_epi8(' '));
    // \t \n \v \f \r: the bytes from '\t' on by at most four
    const __m128i oltreTab = _mm_sub_epi8(v, _mm_set1_epi8('\t'));
    const __m128i controllo = _mm_cmpeq_epi8(_mm_min_epu8(oltreTab, _mm_set1_epi8(4)), oltreTab);
    const __m128i zero = _mm_cmpeq_epi8(v, _mm_setzero_si128());
    const __m128i tutti = _mm_or_si128(_mm_or_si128(spazio, controllo), zero);
    *separatori = static_cast<std::uint32_t>(_mm_movemask_epi8(tutti));
    *zeri = static_cast<std::uint32_t>(_mm_movemask_epi8(zero));
}
#else
void Classifica16(const char* p, std::uint32_t* separatori, std::uint32_t* zeri) {
    *separatori = *zeri = 0;
    for (int i = 0; i < 16; ++i) {
        const std::uint32_t bit = std::uint32_t{1} << i;
        if (p[i] == '\0') *zeri |= bit;
        if (p[i] == '\0' || EUnoSpazio(p[i])) *separatori |= bit;
    }
}
#endif

// 128 bits as two words, the low one first.
struct Bit128 {
    std::uint64_t basso, alto;
};

// The separators of the line; everything from its first '\0' on separates.
// The line is looked at 16 bytes at a time up to the block of its '\0', not
// further: a results file's lines are shorter than half the room.
// 0 when there is no '\0' among its first LINEA_RAPIDA bytes.
int SeparatoriDellaLinea(const char* linea, Bit128* separatori) {
    std::uint64_t meta[2] = {0, 0};
    for (int b = 0; b < LINEA_RAPIDA / 16; ++b) {
        std::uint32_t s, z;
        Classifica16(linea + 16 * b, &s, &z);
        const int scarto = 16 * (b % 4);
        meta[b / 4] |= std::uint64_t{s} << scarto;
        if (z) {
            meta[b / 4] |= ~std::uint64_t{0} << (scarto + __builtin_ctz(z));
            if (b < 4) meta[1] = ~std::uint64_t{0};
            *separatori = Bit128{meta[0], meta[1]};
            return 1;
        }
    }
    return 0;
}

// The place of the lowest set bit, cleared; one bit at least is set.
TABULON_IN_LINEA int TogliPrimoBit(Bit128* bit) {
    if (bit->basso) {
        const int posto = __builtin_ctzll(bit->basso);
        bit->basso &= bit->basso - 1;
        return posto;
    }
    const int posto = 64 + __builtin_ctzll(bit->alto);
    bit->alto &= bit->alto - 1;
    return posto;
}
}  // namespace

int DividiInCampi(const char* linea, CampiLinea* campi) {
    Bit128 separa;
    if (!SeparatoriDellaLinea(linea, &separa)) return 0;
    // Before each byte: whether the byte before it separates, as if the line
    // began after a blank.
    const Bit128 prima = {(separa.basso << 1) | 1, (separa.alto << 1) | (separa.basso >> 63)};
    // Where a word starts and where the blank after it does, one after the
    // other: every word ends within the 128 bytes, all separators from the '\0' on.
    Bit128 bordi = {separa.basso ^ prima.basso, separa.alto ^ prima.alto};
    int k = 0;
    for (; k < MAX_CAMPI_RAPIDI && (bordi.basso | bordi.alto); ++k) {
        const int inizio = TogliPrimoBit(&bordi);
        campi->inizio[k] = static_cast<std::uint8_t>(inizio);
        campi->lunghezza[k] = static_cast<std::uint8_t>(TogliPrimoBit(&bordi) - inizio);
    }
    campi->quanti = k;
    campi->altri = (bordi.basso | bordi.alto) != 0;
    return 1;
}

namespace {
// The bytes of a word read as one little-endian number: the first byte lowest.
std::uint64_t OttoByte(const char* p) {
    std::uint64_t x;
    std::memcpy(&x, p, sizeof x);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    x = __builtin_bswap64(x);
#endif
    return x;
}

// The first `byte` bytes of eight, 0 to 8.
std::uint64_t PrimiByte(int byte) {
    return byte >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * byte)) - 1;
}

constexpr std::uint64_t OGNI_BYTE = 0x0101010101010101ull;

// The high bit of every byte of x that is zero, and of no other.
std::uint64_t ByteZero(std::uint64_t x) {
    const std::uint64_t basso = 0x7F * OGNI_BYTE;
    return ~(((x & basso) + basso) | x | basso);
}

int TuttiCifre(std::uint64_t x) {
    return (x & 0xF0 * OGNI_BYTE) == 0x30 * OGNI_BYTE &&
           ((x + 0x06 * OGNI_BYTE) & 0xF0 * OGNI_BYTE) == 0x30 * OGNI_BYTE;
}

// The value of eight digits, the first the most significant: pairs, then
// fours, then the whole, each step in lanes twice as wide.
std::uint64_t ValoreDiOttoCifre(std::uint64_t cifre) {
    std::uint64_t v = cifre - 0x30 * OGNI_BYTE;
    v = (v & 0x00FF00FF00FF00FFull) * 10 + ((v >> 8) & 0x00FF00FF00FF00FFull);
    v = (v & 0x0000FFFF0000FFFFull) * 100 + ((v >> 16) & 0x0000FFFF0000FFFFull);
    return (v & 0xFFFFFFFFull) * 10000 + (v >> 32);
}

// The first `quante` bytes of x, 1 to 8, as a number if they are all digits.
TABULON_IN_LINEA int ValoreDelleCifre(std::uint64_t x, int quante, std::uint64_t* valore) {
    // Zeros in front, so that the digits stand at the end of eight.
    const int davanti = 8 - quante;
    const std::uint64_t spostate =
        davanti == 0 ? x : (x << (8 * davanti)) | (0x30 * OGNI_BYTE & PrimiByte(davanti));
    if (!TuttiCifre(spostate)) return 0;
    *valore = ValoreDiOttoCifre(spostate);
    return 1;
}

// The inverse of 5^d modulo 2^64, and the largest multiple's quotient: a
// number n is a multiple of 5^d just when n times the inverse is at most it.
struct DivisoreEsatto {
    std::uint64_t inverso;
    std::uint64_t massimo;
};

constexpr DivisoreEsatto CreaDivisore(std::uint64_t dispari) {
    std::uint64_t inverso = dispari;  // right to 3 bits; each step doubles them
    for (int i = 0; i < 5; ++i) inverso *= 2 - dispari * inverso;
    return DivisoreEsatto{inverso, ~std::uint64_t{0} / dispari};
}

constexpr DivisoreEsatto CINQUE_ALLA[] = {CreaDivisore(1),     CreaDivisore(5),     CreaDivisore(25),
                                          CreaDivisore(125),   CreaDivisore(625),   CreaDivisore(3125),
                                          CreaDivisore(15625), CreaDivisore(78125)};
constexpr double DUE_ALLA_MENO[] = {1.0, 0.5, 0.25, 0.125, 0.0625, 0.03125, 0.015625, 0.0078125};
constexpr double DIECI_ALLA[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};

// cifre / 10^decimali correctly rounded, as one division gives it. When 5^d
// divides the digits the value is exact in binary, the quotient by 5^d times
// 2^-d, and a division is spared: marks in halves and quarters are all so.
double DecimaleEsatto(std::uint64_t cifre, int decimali) {
    const DivisoreEsatto& cinque = CINQUE_ALLA[decimali];
    const std::uint64_t quoziente = cifre * cinque.inverso;
    if (quoziente <= cinque.massimo)
        return static_cast<double>(quoziente) * DUE_ALLA_MENO[decimali];
    return static_cast<double>(cifre) / DIECI_ALLA[decimali];
}
}  // namespace

int RealeDellaParola(const char* parola, int lunghezza, double* valore) {
    if (lunghezza < 1 || lunghezza > 8) return 0;
    const std::uint64_t parte = PrimiByte(lunghezza);
    const std::uint64_t x = OttoByte(parola);
    const std::uint64_t punti = ByteZero(x ^ ('.' * OGNI_BYTE)) & parte;
    const int punto = punti ? __builtin_ctzll(punti) / 8 : lunghezza;
    const int cifre = lunghezza - (punti != 0);
    if (cifre == 0) return 0;
    // The digits after the full stop moved down over it; a second stop is
    // then no digit, and the word no number.
    const std::uint64_t prima = PrimiByte(punto);
    const std::uint64_t senzaPunto = (x & prima) | ((x >> 8) & ~prima);
    std::uint64_t numero;
    if (!ValoreDelleCifre(senzaPunto, cifre, &numero)) return 0;
    *valore = DecimaleEsatto(numero, cifre - punto);
    return 1;
}

int InteroDellaParola(const char* parola, int lunghezza, std::int32_t* valore) {
    std::uint64_t numero;
    if (lunghezza < 1 || lunghezza > 8 || !ValoreDelleCifre(OttoByte(parola), lunghezza, &numero))
        return 0;
    *valore = static_cast<std::int32_t>(numero);
    return 1;
}

#if defined(__SSE2__)
void CopiaParolaMappata(char* destinazione, const char* parola, int lunghezza, int maiuscole) {
    const __m128i sottolineato = _mm_set1_epi8('_');
    const __m128i scambio = _mm_set1_epi8('_' ^ ' ');
    // 'a'..'z' moved to the bottom of the signed bytes, where one comparison finds them
    const __m128i spostamento = _mm_set1_epi8(static_cast<char>(0x80 - 'a'));
    const __m128i limite = _mm_set1_epi8(static_cast<char>(-128 + 26));
    const __m128i piccole = _mm_set1_epi8(maiuscole ? static_cast<char>('a' - 'A') : 0);
    for (int i = 0; i <= lunghezza; i += 16) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(parola + i));
        v = _mm_xor_si128(v, _mm_and_si128(_mm_cmpeq_epi8(v, sottolineato), scambio));
        const __m128i lettera = _mm_cmplt_epi8(_mm_add_epi8(v, spostamento), limite);
        v = _mm_sub_epi8(v, _mm_and_si128(lettera, piccole));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(destinazione + i), v);
    }
    destinazione[lunghezza] = '\0';
}
#else
void CopiaParolaMappata(char* destinazione, const char* parola, int lunghezza, int maiuscole) {
    for (int i = 0; i < lunghezza; ++i) {
        char c = parola[i] == '_' ? ' ' : parola[i];
        if (maiuscole && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        destinazione[i] = c;
    }
    destinazione[lunghezza] = '\0';
}
#endif
