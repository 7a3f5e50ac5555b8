/*
 * Holds one open descriptor and its path in shared state, so CreaFileTemporaneo must run before
 * any RiscriviFileTemporaneo.
 */
#include "temporaneo.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace {
char percorso[4096];
int descrittore = -1;

void Rimuovi() { unlink(percorso); }

void Termina(const char* azione) {
    std::perror(azione);
    std::abort();
}
}  // namespace

const char* CreaFileTemporaneo() {
    const char* cartella = std::getenv("TMPDIR");
    if (!cartella || !*cartella) cartella = "/tmp";
    std::snprintf(percorso, sizeof percorso, "%s/tabulon-fuzz-XXXXXX", cartella);
    // mkstemp replaces the X's in percorso itself, leaving there the name that Rimuovi unlinks.
    descrittore = mkstemp(percorso);
    if (descrittore < 0) Termina("mkstemp");
    std::atexit(Rimuovi);
    return percorso;
}

void RiscriviFileTemporaneo(const void* dati, std::size_t quanti) {
    // Without this, a shorter input would keep the tail of a longer one.
    if (ftruncate(descrittore, 0) != 0) Termina("ftruncate");
    const char* byte = static_cast<const char*>(dati);
    // pwrite may write only part, so each pass resumes at scritti.
    for (std::size_t scritti = 0; scritti < quanti;) {
        const ssize_t n = pwrite(descrittore, byte + scritti, quanti - scritti,
                                 static_cast<off_t>(scritti));
        if (n <= 0) Termina("pwrite");
        scritti += static_cast<std::size_t>(n);
    }
}
