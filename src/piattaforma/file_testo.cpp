#include "piattaforma/file_testo.h"

#include <cstring>

#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

#include "piattaforma/percorsi.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
long bloccoInErrore = 0;

constexpr unsigned char CTRL_Z = 26;
constexpr unsigned char RITORNO_CARRELLO = '\r';

#if !defined(_WIN32)
// A pipe, a terminal, a device: what each read brings, so that the lines
// already come are read, and their faults told, while the writer goes on.
std::size_t LeggiDalTubo(FileTesto* file, unsigned char* dove, std::size_t quanti) {
    for (;;) {
        const ssize_t n = read(fileno(file->flusso), dove, quanti);
        if (n >= 0) return static_cast<std::size_t>(n);
        if (errno == EINTR) continue;
        file->errore = 1;
        return 0;
    }
}
#endif

// Reads up to `quanti` bytes of the file; 0 at its end, or after a failure,
// which it records.
std::size_t LeggiGrezzi(FileTesto* file, unsigned char* dove, std::size_t quanti) {
    if (++file->blocchiLetti == bloccoInErrore) {
        file->errore = 1;
        return 0;
    }
#if !defined(_WIN32)
    if (file->dimensione < 0) return LeggiDalTubo(file, dove, quanti);
#endif
    const std::size_t letti = std::fread(dove, 1, quanti, file->flusso);
    if (letti == 0 && std::ferror(file->flusso)) file->errore = 1;
    return letti;
}

// The next UTF-8 of a UTF-16 file into the block; 0 at the end or after a failure.
std::size_t Utf16NelBlocco(FileTesto* file) {
    for (;;) {
        std::size_t usati;
        const std::size_t scritti = Utf16InUtf8(
            file->grezzo + file->grezzoUsati, file->grezzoRiempiti - file->grezzoUsati, file->codifica,
            file->grezzoFinito, file->blocco, sizeof file->blocco, &usati);
        file->grezzoUsati += usati;
        if (scritti > 0 || file->grezzoFinito || file->errore) return scritti;
        // Half a character may be left: it goes on in the next read.
        const std::size_t resto = file->grezzoRiempiti - file->grezzoUsati;
        std::memmove(file->grezzo, file->grezzo + file->grezzoUsati, resto);
        file->grezzoUsati = 0;
        const std::size_t letti = LeggiGrezzi(file, file->grezzo + resto, sizeof file->grezzo - resto);
        file->grezzoRiempiti = resto + letti;
        file->grezzoFinito = letti == 0;
    }
}

// Makes sure a byte is waiting; returns 0 when there is none left.
int RiempiBlocco(FileTesto* file) {
    if (file->posizione < file->riempiti) return 1;
    if (file->finito || file->errore) return 0;
    file->posizione = 0;
    file->riempiti = file->codifica == CODIFICA_UTF8 ? LeggiGrezzi(file, file->blocco, sizeof file->blocco)
                                                     : Utf16NelBlocco(file);
    if (file->riempiti == 0) {
        if (!file->errore) file->finito = 1;
        return 0;
    }
    file->semplice = !std::memchr(file->blocco, RITORNO_CARRELLO, file->riempiti) &&
                     !std::memchr(file->blocco, CTRL_Z, file->riempiti);
    return 1;
}

// A UTF-16 file: the first block read is its first bytes, to be turned into UTF-8.
void RiconosciCodifica(FileTesto* file) {
    std::size_t segno;
    file->codifica = RiconosciUtf16(file->blocco, file->riempiti, &segno);
    if (file->codifica == CODIFICA_UTF8) return;
    std::memcpy(file->grezzo, file->blocco, file->riempiti);
    file->grezzoUsati = segno;
    file->grezzoRiempiti = file->riempiti;
    file->grezzoFinito = 0;
    file->riempiti = file->posizione = 0;
    RiempiBlocco(file);
}

// Only the record blocks ask for the size, to choose huge pages from the start,
// and Windows has none: there it stays unknown.
long long DimensioneDi(std::FILE* flusso) {
#if defined(_WIN32)
    (void)flusso;
    return -1;
#else
    struct stat stato;
    if (fstat(fileno(flusso), &stato) != 0 || !S_ISREG(stato.st_mode)) return -1;
    return static_cast<long long>(stato.st_size);
#endif
}

void SaltaSegnoOrdineByte(FileTesto* file) {
    if (file->riempiti >= 3 && file->blocco[0] == 0xEF && file->blocco[1] == 0xBB &&
        file->blocco[2] == 0xBF)
        file->posizione = 3;
}
}  // namespace

int ApriFileTesto(FileTesto* file, const char* nome) {
    file->flusso = ApriFile(nome, "rb");
    file->nome = nome;
    file->posizione = file->riempiti = 0;
    file->semplice = 0;
    file->finito = file->errore = 0;
    file->ctrlZ = 0;
    file->dopoCtrlZ = 0;
    file->blocchiLetti = 0;
    file->dimensione = -1;
    file->codifica = CODIFICA_UTF8;
    if (!file->flusso) return 0;
    file->dimensione = DimensioneDi(file->flusso);
    RiempiBlocco(file);
    if (!file->errore) RiconosciCodifica(file);
    if (file->errore) {
        ChiudiFileTesto(file);
        return 0;
    }
    SaltaSegnoOrdineByte(file);
    return 1;
}

namespace {
// Copies from the block up to the end of the line, without the rules of a
// text stream: for the common piece that holds neither a carriage return nor
// a Ctrl-Z. Returns 0, copying nothing, when the piece needs the rules.
int CopiaPezzoSemplice(FileTesto* file, char* testo, int* letti, int capacita) {
    const unsigned char* p = file->blocco + file->posizione;
    std::size_t disponibili = file->riempiti - file->posizione;
    // One byte stays free for the terminator; the caller's loop condition keeps this above zero.
    std::size_t spazio = static_cast<std::size_t>(capacita - 1 - *letti);
    std::size_t quanti = disponibili < spazio ? disponibili : spazio;
    const void* a_capo = std::memchr(p, '\n', quanti);
    if (a_capo) quanti = static_cast<std::size_t>(static_cast<const unsigned char*>(a_capo) - p) + 1;
    // A block with a carriage return elsewhere still passes when this piece has none.
    if (!file->semplice &&
        (std::memchr(p, RITORNO_CARRELLO, quanti) || std::memchr(p, CTRL_Z, quanti)))
        return 0;
    std::memcpy(testo + *letti, p, quanti);
    *letti += static_cast<int>(quanti);
    file->posizione += quanti;
    return 1;
}
}  // namespace

namespace {
int lineeIntere = 1;

// The usual line, whole in a block with neither a carriage return nor a
// Ctrl-Z, its end found in the same sixteen-byte loads that copy it: one pass
// where a search for its end and a copy took two, with a call for each.
// Returns the bytes stored, or 0, having read nothing, when the line is not
// one: too near the block's end, or with no line feed within the room.
#if defined(__SSE2__)
int CopiaLineaIntera(FileTesto* file, char* testo, int capacita) {
    const std::size_t stanza = static_cast<std::size_t>(capacita);
    // Every load within the block's bytes, every store within the room.
    if (!lineeIntere || !file->semplice || file->errore || stanza % 16 != 0 ||
        file->riempiti - file->posizione < stanza)
        return 0;
    const unsigned char* p = file->blocco + file->posizione;
    const __m128i aCapo = _mm_set1_epi8('\n');
    for (std::size_t fatti = 0; fatti < stanza; fatti += 16) {
        const __m128i blocco = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + fatti));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(testo + fatti), blocco);
        const auto fine = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(blocco, aCapo)));
        if (!fine) continue;
        const std::size_t quanti = fatti + static_cast<std::size_t>(__builtin_ctz(fine)) + 1;
        // The room holds capacita - 1 bytes and the terminator.
        if (quanti > stanza - 1) return 0;
        testo[quanti] = '\0';
        file->posizione += quanti;
        return static_cast<int>(quanti);
    }
    return 0;
}
#else
int CopiaLineaIntera(FileTesto*, char*, int) { return 0; }
#endif
}  // namespace

int LeggiLineaTesto(FileTesto* file, char* testo, int capacita) {
    if (const int intera = CopiaLineaIntera(file, testo, capacita)) return intera;
    int letti = 0;
    while (letti < capacita - 1 && RiempiBlocco(file)) {
        if (CopiaPezzoSemplice(file, testo, &letti, capacita)) {
            if (testo[letti - 1] == '\n') break;
            continue;
        }
        unsigned char byte = file->blocco[file->posizione++];
        if (byte == RITORNO_CARRELLO) continue;
        if (byte == CTRL_Z) {
            file->finito = 1;
            file->ctrlZ = 1;
            file->dopoCtrlZ = file->posizione;
            file->posizione = file->riempiti;
            break;
        }
        testo[letti++] = static_cast<char>(byte);
        if (byte == '\n') break;
    }
    testo[letti] = '\0';
    if (file->errore) return 0;
    return letti;
}

void ChiudiFileTesto(FileTesto* file) {
    if (file->flusso) std::fclose(file->flusso);
    file->flusso = nullptr;
}

namespace {
struct ContoRighe {
    long righe;
    int testo;  // the line in hand holds more than blanks
};

void ContaRighe(ContoRighe* conto, const unsigned char* dati, std::size_t quanti) {
    for (std::size_t i = 0; i < quanti; ++i) {
        const unsigned char c = dati[i];
        if (c == '\n') {
            conto->righe += conto->testo;
            conto->testo = 0;
        } else if (c != ' ' && (c < '\t' || c > '\r') && c != CTRL_Z) {
            conto->testo = 1;
        }
    }
}
}  // namespace

long ContaRigheDopoCtrlZ(FileTesto* file) {
    if (!file->ctrlZ) return 0;
    ContoRighe conto = {0, 0};
    ContaRighe(&conto, file->blocco + file->dopoCtrlZ, file->riempiti - file->dopoCtrlZ);
    file->finito = 0;
    for (file->posizione = file->riempiti = 0; file->flusso && RiempiBlocco(file); file->posizione = file->riempiti)
        ContaRighe(&conto, file->blocco, file->riempiti);
    file->riempiti = file->posizione = 0;
    return conto.righe + conto.testo;
}

void ImpostaErroreLettura(long blocco) { bloccoInErrore = blocco; }

void ImpostaLineeIntere(int attive) { lineeIntere = attive; }
