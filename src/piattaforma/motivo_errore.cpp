/*
 * Finds the clause for an error number by walking a constant table from the top and taking the
 * first match. A number the table lacks is written out after a fixed prefix, in a buffer shared by
 * all calls, so a caller must use that text before asking again.
 */
#include "piattaforma/motivo_errore.h"

#include <cerrno>
#include <cstring>

#include "piattaforma/numeri.h"

namespace {
struct Motivo {
    int errore;
    const char* testo;
};

const Motivo MOTIVI[] = {
    {ERRORE_CONDIVISIONE,
     "il file e' aperto in un altro programma: chiuderlo in Excel o LibreOffice e riprovare"},
    {EACCES, "permesso negato"},
    {EPERM, "permesso negato"},
    {EROFS, "il disco o la cartella sono in sola lettura"},
    {ENOENT, "la cartella non esiste"},
    {ENOTDIR, "una parte del percorso non e' una cartella"},
    {EISDIR, "e' una cartella"},
    {ENOSPC, "il disco e' pieno"},
#ifdef EDQUOT
    {EDQUOT, "lo spazio concesso sul disco e' esaurito"},
#endif
    {EFBIG, "il file supera la grandezza consentita"},
    {ENAMETOOLONG, "il nome e' troppo lungo"},
    {EBUSY, "il file e' in uso da un altro programma"},
#ifdef ETXTBSY
    {ETXTBSY, "il file e' in uso da un altro programma"},
#endif
#ifdef ELOOP
    {ELOOP, "troppi collegamenti simbolici uno dentro l'altro"},
#endif
    {EPIPE, "chi leggeva ha chiuso il collegamento"},
    {EBADF, "il descrittore non e' aperto"},
    {EIO, "errore del dispositivo"},
    {ENOMEM, "memoria esaurita"},
    {EMFILE, "troppi file aperti"},
    {ENFILE, "troppi file aperti"},
    {ENXIO, "nessun programma legge dal tubo"},
    {EEXIST, "un file con lo stesso nome esiste gia'"},
};

// The prefix takes 26 characters and FormattaIntero wants NUMERI_BUFFER, 32, from where it starts:
// 58 of the 64 bytes at most.
char altro[64];
}  // namespace

const char* MotivoErrore(int errore) {
    if (errore == 0) return nullptr;
    for (const Motivo& motivo : MOTIVI)
        if (motivo.errore == errore) return motivo.testo;
    std::strcpy(altro, "errore del sistema numero ");
    // Starts on the prefix's terminator, so 5000 gives "errore del sistema numero 5000".
    FormattaIntero(altro + std::strlen(altro), errore);
    return altro;
}
