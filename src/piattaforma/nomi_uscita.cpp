/*
 * Works on output names mostly as text: tells stream names from file names, splits off the folder,
 * builds a temporary name and follows symbolic links. UltimaParte finds where the last component
 * starts, and the folder, temporary name and link steps cut there. Only link following asks the
 * file system; on Windows the name is copied as it is.
 */
#include "piattaforma/nomi_uscita.h"

#include <cerrno>
#include <cstring>

#ifndef _WIN32
#include <unistd.h>
#endif

#include "piattaforma/numeri.h"

namespace {
// The longest name of a file inside its folder on the usual file systems.
constexpr std::size_t LUNG_COMPONENTE = 255;

#ifndef _WIN32
// The number that makes up the whole rest of the name, or -1: "/dev/fd/3" gives 3, "/dev/fd/" and
// "/dev/fd/3x" give -1.
int NumeroDopo(const char* nome, const char* prefisso) {
    std::size_t lunghezza = std::strlen(prefisso);
    if (std::strncmp(nome, prefisso, lunghezza) != 0) return -1;
    const char* p = nome + lunghezza;
    if (!*p) return -1;
    long numero = 0;
    for (; *p; ++p) {
        // The bound is tested before the digit is added, so the number ends at 10000009 at most
        // and fits an int.
        if (*p < '0' || *p > '9' || numero > 1000000) return -1;
        numero = numero * 10 + (*p - '0');
    }
    return static_cast<int>(numero);
}
#endif

const char* UltimaParte(const char* nome) {
    const char* fine = std::strrchr(nome, '/');
#ifdef _WIN32
    const char* rovescia = std::strrchr(nome, '\\');
    if (rovescia && (!fine || rovescia > fine)) fine = rovescia;
#endif
    return fine ? fine + 1 : nome;
}
}  // namespace

int DescrittoreDelNome(const char* nome) {
    if (std::strcmp(nome, "-") == 0) return 1;
#ifdef _WIN32
    return -1;
#else
    if (std::strcmp(nome, "/dev/stdin") == 0) return 0;
    if (std::strcmp(nome, "/dev/stdout") == 0) return 1;
    if (std::strcmp(nome, "/dev/stderr") == 0) return 2;
    int numero = NumeroDopo(nome, "/dev/fd/");
    return numero >= 0 ? numero : NumeroDopo(nome, "/proc/self/fd/");
#endif
}

void CartellaDi(const char* nome, char* cartella) {
    const char* ultima = UltimaParte(nome);
    std::size_t lunghezza = static_cast<std::size_t>(ultima - nome);
    if (lunghezza == 0) {
        std::strcpy(cartella, ".");
        return;
    }
    std::memcpy(cartella, nome, lunghezza);
    // "/x" is in "/", "a/x" in "a/"; a folder name may keep its slash.
    cartella[lunghezza] = '\0';
}

void NomeTemporaneoAccanto(const char* bersaglio, unsigned processo, unsigned tentativo,
                           char* nome) {
    char coda[64] = ".tabulon-";
    FormattaIntero(coda + std::strlen(coda), processo);
    std::strcat(coda, "-");
    FormattaIntero(coda + std::strlen(coda), tentativo);
    const char* ultima = UltimaParte(bersaglio);
    // With a tail of 15 characters a last part of 240 still fits, 255 in all; one of 241 is
    // dropped and only the folder kept.
    if (std::strlen(ultima) + std::strlen(coda) <= LUNG_COMPONENTE) {
        std::strcpy(nome, bersaglio);
    } else {
        std::size_t cartella = static_cast<std::size_t>(ultima - bersaglio);
        std::memcpy(nome, bersaglio, cartella);
        nome[cartella] = '\0';
    }
    std::strcat(nome, coda);
}

#ifdef _WIN32
int RisolviCollegamenti(const char* nome, char* bersaglio, std::size_t capacita) {
    if (std::strlen(nome) + 1 > capacita) {
        errno = ENAMETOOLONG;
        return 0;
    }
    std::strcpy(bersaglio, nome);
    return 1;
}
#else
namespace {
// Follows one link at `bersaglio`: 1 when it was one, 0 when not, -1 on error.
int SeguiCollegamento(char* bersaglio, std::size_t capacita) {
    char destinazione[4096];
    ssize_t lunghezza = readlink(bersaglio, destinazione, sizeof destinazione);
    // EINVAL means the name exists and is no link, ENOENT that nothing is there yet; both end the
    // chain without error.
    if (lunghezza < 0) return errno == EINVAL || errno == ENOENT ? 0 : -1;
    // readlink cuts a long target silently and writes no terminator, so a full buffer counts as
    // cut.
    if (static_cast<std::size_t>(lunghezza) >= sizeof destinazione) {
        errno = ENAMETOOLONG;
        return -1;
    }
    destinazione[lunghezza] = '\0';
    // A relative link points from its own folder.
    std::size_t cartella =
        destinazione[0] == '/' ? 0 : static_cast<std::size_t>(UltimaParte(bersaglio) - bersaglio);
    // For "out/ultimo" pointing at "b.txt" the first 4 bytes stay and the result is "out/b.txt".
    if (cartella + static_cast<std::size_t>(lunghezza) + 1 > capacita) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(bersaglio + cartella, destinazione, static_cast<std::size_t>(lunghezza) + 1);
    return 1;
}
}  // namespace

int RisolviCollegamenti(const char* nome, char* bersaglio, std::size_t capacita) {
    if (std::strlen(nome) + 1 > capacita) {
        errno = ENAMETOOLONG;
        return 0;
    }
    std::strcpy(bersaglio, nome);
    // The last pass must find no link: a chain of 39 resolves, one of 40 ends in ELOOP, and a loop
    // cannot run for ever.
    for (int passo = 0; passo < 40; ++passo) {
        int esito = SeguiCollegamento(bersaglio, capacita);
        if (esito <= 0) return esito == 0;
    }
    errno = ELOOP;
    return 0;
}
#endif
