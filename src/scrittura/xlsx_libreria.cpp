#include "scrittura/xlsx_libreria.h"

#include <cerrno>
#include <cstdlib>

#include "piattaforma/errori_muti.h"
#include "piattaforma/file_uscita.h"
#include "piattaforma/mancanza_memoria.h"
#include "piattaforma/stati.h"
#include "piattaforma/uscita.h"

#ifdef _WIN32
#include <io.h>
#include <process.h>
#else
#include <unistd.h>
#endif

namespace {
int perso = 0;
int motivo = 0;

// The heap is exhausted: the message is made on the stack and the sink
// takes it without memory of its own (piattaforma/messaggi.h). Standard error
// may be silenced for the library's own lines (its close allocates too): it
// is given back first.
[[noreturn]] void MemoriaFinita() {
    RimuoviTemporaneiUscita();
    RidaiErrori();
    SegnalaMancanzaMemoria();
    MessaggiPersi();  // the message goes out before the end
    _exit(STATO_ERRORE);
}

void* Verificato(void* blocco, std::size_t byte) {
    if (!blocco && byte > 0) MemoriaFinita();
    return blocco;
}
}  // namespace

void AzzeraTemporaneiXlsx() {
    perso = 0;
    motivo = 0;
}

int TemporaneiXlsxScritti() { return !perso; }

int ErroreTemporaneiXlsx() { return motivo; }

extern "C" {
__attribute__((used)) void TabulonRiavvolgiXlsx(std::FILE* flusso) {
    errno = 0;
    if (std::fflush(flusso) != 0 || std::ferror(flusso)) {
        if (!perso) motivo = errno;
        perso = 1;
    }
    std::rewind(flusso);
}

__attribute__((used)) void* TabulonMallocXlsx(std::size_t byte) {
    return Verificato(std::malloc(byte), byte);
}

__attribute__((used)) void* TabulonCallocXlsx(std::size_t quanti, std::size_t byte) {
    return Verificato(std::calloc(quanti, byte), quanti * byte);
}

__attribute__((used)) void* TabulonReallocXlsx(void* blocco, std::size_t byte) {
    return Verificato(std::realloc(blocco, byte), byte);
}
}
