/*
 * Hands minizip a stdio stream through its 64-bit callback table and passes single entries on to a
 * receiver in pieces of at most 64 KiB. ApriArchivio opens the stream; once unzOpen2_64 has taken
 * it, unzClose ends it through Chiudi. LeggiVoce moves the archive's one current entry, so entries
 * are read one after another. The signature test stands outside TABULON_FOGLI and needs no
 * minizip.
 */
#include "foglio/archivio.h"

#include <cstring>

// The length is tested first, so a shorter buffer is never compared. An archive with no entries
// starts with another signature and gives 0.
int EArchivioZip(const unsigned char* inizio, std::size_t lunghezza) {
    return lunghezza >= 4 && std::memcmp(inizio, "PK\3\4", 4) == 0;
}

#ifdef TABULON_FOGLI

#include <unzip.h>

#include <cstdio>
#include <new>

#include "piattaforma/percorsi.h"

struct Archivio {
    unzFile zip;
};

namespace {
// minizip reads through these, on a stream the program opened itself: the
// "file name" it is handed is that stream.
voidpf ZCALLBACK Apri64(voidpf, const void* flusso, int) { return const_cast<void*>(flusso); }

uLong ZCALLBACK Leggi(voidpf, voidpf flusso, void* dati, uLong quanti) {
    return static_cast<uLong>(std::fread(dati, 1, quanti, static_cast<std::FILE*>(flusso)));
}

uLong ZCALLBACK Scrivi(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T ZCALLBACK Dove64(voidpf, voidpf flusso) {
#ifdef _WIN32
    const long long dove = _ftelli64(static_cast<std::FILE*>(flusso));
#else
    const long long dove = ftello(static_cast<std::FILE*>(flusso));
#endif
    // A failed tell (-1) becomes the largest ZPOS64_T, not a position.
    return dove < 0 ? static_cast<ZPOS64_T>(-1) : static_cast<ZPOS64_T>(dove);
}

long ZCALLBACK Sposta64(voidpf, voidpf flusso, ZPOS64_T scarto, int origine) {
    // minizip's origins are mapped by name to stdio's; its start origin needs no test, being the
    // default.
    int da = SEEK_SET;
    if (origine == ZLIB_FILEFUNC_SEEK_CUR) da = SEEK_CUR;
    if (origine == ZLIB_FILEFUNC_SEEK_END) da = SEEK_END;
#ifdef _WIN32
    return _fseeki64(static_cast<std::FILE*>(flusso), static_cast<long long>(scarto), da) == 0 ? 0 : -1;
#else
    return fseeko(static_cast<std::FILE*>(flusso), static_cast<off_t>(scarto), da) == 0 ? 0 : -1;
#endif
}

int ZCALLBACK Chiudi(voidpf, voidpf flusso) { return std::fclose(static_cast<std::FILE*>(flusso)); }

int ZCALLBACK Errore(voidpf, voidpf flusso) { return std::ferror(static_cast<std::FILE*>(flusso)); }
}  // namespace

Archivio* ApriArchivio(const char* nome) {
    std::FILE* flusso = ApriFile(nome, "rb");
    if (!flusso) return nullptr;
    zlib_filefunc64_def funzioni = {Apri64, Leggi, Scrivi, Dove64, Sposta64, Chiudi, Errore, nullptr};
    unzFile zip = unzOpen2_64(flusso, &funzioni);
    if (!zip) return nullptr;  // minizip has closed the stream
    Archivio* archivio = new (std::nothrow) Archivio{zip};
    // unzClose also closes the stream, through Chiudi.
    if (!archivio) unzClose(zip);
    return archivio;
}

void ChiudiArchivio(Archivio* archivio) {
    if (!archivio) return;
    unzClose(archivio->zip);
    delete archivio;
}

EsitoVoce LeggiVoce(Archivio* archivio, const char* voce, RiceviPezzo ricevi, void* contesto) {
    // 2: names compared ignoring case, as Windows' own zip folders do.
    if (unzLocateFile(archivio->zip, voce, 2) != UNZ_OK) return VOCE_ASSENTE;
    if (unzOpenCurrentFile(archivio->zip) != UNZ_OK) return VOCE_ROVINATA;
    // Static keeps 64 KiB off the stack; calls share it, so `ricevi` must use or copy a piece
    // before it returns.
    static char pezzo[1 << 16];
    EsitoVoce esito = VOCE_LETTA;
    for (;;) {
        const int letti = unzReadCurrentFile(archivio->zip, pezzo, sizeof pezzo);
        if (letti < 0) {
            esito = VOCE_ROVINATA;
            break;
        }
        if (letti == 0) break;
        if (!ricevi(contesto, pezzo, static_cast<std::size_t>(letti))) {
            esito = VOCE_FERMATA;
            break;
        }
    }
    // The checksum is checked once the whole entry was read.
    if (unzCloseCurrentFile(archivio->zip) != UNZ_OK && esito == VOCE_LETTA) esito = VOCE_ROVINATA;
    // An earlier outcome outlives a failed close: a stopped entry stays VOCE_FERMATA.
    return esito;
}

#endif
