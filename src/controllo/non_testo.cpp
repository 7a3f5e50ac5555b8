/*
 * Decides from a file's first bytes whether it is something other than a text of results, and
 * composes the error that says what it looks like. Known opening bytes are tried first, then the
 * share of control bytes, and last, for what passes as text, the opening tag of a web page or XML
 * document. The counting has a byte-by-byte form and, where SSE2 exists, a 64-byte form that must
 * agree with it. Nothing is kept between calls, and each description is a static string that the
 * caller must not free.
 */
#include "controllo/non_testo.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
struct Firma {
    // Compared with memcmp over `lunghezza` bytes, so the length must not exceed the literal's
    // own.
    const char* byte;
    std::size_t lunghezza;
    // Ends the sentence that ComponiErroreNonRisultati begins, which adds the full stop itself.
    const char* aspetto;
};

const Firma FIRME[] = {
    {"PK\x03\x04", 4,
     "sembra un archivio ZIP, come un foglio di calcolo .xlsx o .ods o un documento .docx o .odt"},
    {"PK\x05\x06", 4,
     "sembra un archivio ZIP, come un foglio di calcolo .xlsx o .ods o un documento .docx o .odt"},
    {"%PDF-", 5, "sembra un documento PDF"},
    {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8,
     "sembra un documento del vecchio Office, come un foglio .xls o un documento .doc"},
};

const char* const BINARIO = "contiene byte di controllo che un file di testo non ha, come i file di dati";

// Bytes that no text holds: controls other than the blanks, Ctrl-Z and Escape.
int ByteDiControllo(unsigned char c) {
    // The SSE2 tests below restate this rule: a change here must be made in them too, or the count
    // would depend on where a byte falls in the block.
    return (c < 32 && !(c >= '\t' && c <= '\r') && c != 26 && c != 27) || c == 127;
}

#if defined(__SSE2__)
// Each byte of `v` that ByteDiControllo counts as 0xFF, the others 0.
__m128i ControlliDi16(__m128i v) {
    // SSE2 has no unsigned byte comparison: min(v, 31) == v stands for v <= 31, so bytes from 128
    // up are not taken for negative ones.
    const __m128i finoA31 = _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(31)), v);
    // The subtraction wraps, so one comparison checks both ends of the range: 13 gives 4 and
    // passes, 8 gives 255 and does not.
    const __m128i oltreTab = _mm_sub_epi8(v, _mm_set1_epi8('\t'));
    const __m128i spazi = _mm_cmpeq_epi8(_mm_min_epu8(oltreTab, _mm_set1_epi8(4)), oltreTab);
    const __m128i oltreCtrlZ = _mm_sub_epi8(v, _mm_set1_epi8(26));
    const __m128i ammessi = _mm_or_si128(
        spazi, _mm_cmpeq_epi8(_mm_min_epu8(oltreCtrlZ, _mm_set1_epi8(1)), oltreCtrlZ));
    const __m128i canc = _mm_cmpeq_epi8(v, _mm_set1_epi8(127));
    return _mm_or_si128(_mm_andnot_si128(ammessi, finoA31), canc);
}

// Whether any of 64 bytes may be one ByteDiControllo counts: a control byte
// other than the line feed, or DEL. A text's lines mostly hold none.
int ForseControlliIn64(const unsigned char* p) {
    // May say yes for a mere tab or carriage return, which costs only a count, but must never miss
    // a byte that ByteDiControllo counts.
    __m128i sospetti = _mm_setzero_si128();
    for (int k = 0; k < 64; k += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k));
        const __m128i finoA31 = _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(31)), v);
        const __m128i altri = _mm_andnot_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n')), finoA31);
        sospetti = _mm_or_si128(sospetti, _mm_or_si128(altri, _mm_cmpeq_epi8(v, _mm_set1_epi8(127))));
    }
    return _mm_movemask_epi8(sospetti) != 0;
}

std::size_t ContaIn64(const unsigned char* p) {
    __m128i conteggi = _mm_setzero_si128();
    for (int k = 0; k < 64; k += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k));
        // A counted byte is 0xFF, that is -1, so subtracting it adds one. Four rounds bring a lane
        // to 4 at most, far from overflow.
        conteggi = _mm_sub_epi8(conteggi, ControlliDi16(v));
    }
    // Sums the sixteen lanes into two totals, one in each 64-bit half, which are then added.
    const __m128i somme = _mm_sad_epu8(conteggi, _mm_setzero_si128());
    return static_cast<std::size_t>(_mm_cvtsi128_si32(somme)) +
           static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_srli_si128(somme, 8)));
}
#endif
}  // namespace

std::size_t ContaByteDiControlloUnoAllaVolta(const unsigned char* inizio, std::size_t quanti) {
    std::size_t controlli = 0;
    for (std::size_t i = 0; i < quanti; ++i) controlli += ByteDiControllo(inizio[i]);
    return controlli;
}

// Every good file pays for this look at its first block: 64 bytes at a time
// a quick look for any control byte but the line feed, and only where there
// is one are they counted.
std::size_t ContaByteDiControllo(const unsigned char* inizio, std::size_t quanti) {
    std::size_t controlli = 0, i = 0;
#if defined(__SSE2__)
    // `i` never passes `quanti`, so the unsigned difference cannot wrap. The tail under 64 bytes,
    // or the whole block without SSE2, is left to the plain loop.
    for (; quanti - i >= 64; i += 64)
        if (ForseControlliIn64(inizio + i)) controlli += ContaIn64(inizio + i);
#endif
    return controlli + ContaByteDiControlloUnoAllaVolta(inizio + i, quanti - i);
}

const char* DescriviNonTesto(const unsigned char* inizio, std::size_t quanti) {
    for (const Firma& firma : FIRME)
        if (quanti >= firma.lunghezza && std::memcmp(inizio, firma.byte, firma.lunghezza) == 0)
            return firma.aspetto;
    // Both limits must be met: at least four such bytes, and more than one in twenty. Four in 79
    // bytes are enough (80 > 79), four in 80 are not.
    const std::size_t controlli = ContaByteDiControllo(inizio, quanti);
    // A stray byte 0 in a text is a fault of that line; data is full of them.
    if (controlli >= 4 && controlli * 20 > quanti) return BINARIO;
    return nullptr;
}

namespace {
// Folds only the file's letters, so `parola` must be given in lower case. A text that ends inside
// the word does not match.
int ComincaCon(const unsigned char* p, const unsigned char* fine, const char* parola) {
    for (; *parola; ++p, ++parola) {
        if (p == fine) return 0;
        const unsigned char c = *p >= 'A' && *p <= 'Z' ? static_cast<unsigned char>(*p - 'A' + 'a') : *p;
        if (c != static_cast<unsigned char>(*parola)) return 0;
    }
    return 1;
}
}  // namespace

const char* DescriviPagina(const unsigned char* inizio, std::size_t quanti) {
    const unsigned char* p = inizio;
    const unsigned char* fine = inizio + quanti;
    // A byte order mark, then blanks, may precede the first tag.
    if (quanti >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) p += 3;
    while (p < fine && (*p == ' ' || (*p >= '\t' && *p <= '\r'))) ++p;
    static const char* const PAGINE[] = {"<!doctype html", "<html", "<head", "<body", "<table", "<meta"};
    for (const char* inizioPagina : PAGINE)
        if (ComincaCon(p, fine, inizioPagina)) return "sembra una pagina web (HTML), come quelle che scrive --formato=html";
    if (ComincaCon(p, fine, "<?xml") || ComincaCon(p, fine, "<svg")) return "sembra un documento XML";
    return nullptr;
}

// Appends to `t` and returns 1 when the file is refused; returns 0 with `t` untouched otherwise.
int ComponiErroreNonRisultati(TestoDiagnosi* t, const char* nome, const unsigned char* inizio,
                              std::size_t quanti) {
    const char* aspetto = DescriviNonTesto(inizio, quanti);
    if (aspetto) {
        AggiungiTesto(t, "Errore: il file '");
        AggiungiTesto(t, nome);
        AggiungiTesto(t, "' non e' un file di testo: ");
        AggiungiTesto(t, aspetto);
        AggiungiTesto(t, ".\nSalvate i risultati come testo semplice: nel programma con cui li avete "
                         "scritti scegliete\n\"Salva con nome\" e il tipo \"Testo\" (.txt), codifica UTF-8, "
                         "poi controllate quel file.\n");
        return 1;
    }
    aspetto = DescriviPagina(inizio, quanti);
    if (!aspetto) return 0;
    AggiungiTesto(t, "Errore: il file '");
    AggiungiTesto(t, nome);
    AggiungiTesto(t, "' non e' un file dei risultati: ");
    AggiungiTesto(t, aspetto);
    AggiungiTesto(t, ".\nIl file dei risultati e' il file di testo con le squadre e i giocatori: aprite "
                     "quello\n(il sistema puo' nascondere l'estensione dei nomi, come .txt o .html).\n");
    return 1;
}
