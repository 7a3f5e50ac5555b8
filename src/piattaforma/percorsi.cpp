/*
 * Opens, renames, deletes, probes and compares files by name, with one implementation for Windows
 * and one for the other systems. On Windows names are first turned into wide characters in static
 * buffers, and the errors of some system calls are mapped to errno values; elsewhere names go
 * straight to the C library and POSIX calls. Because of those shared buffers, calls to the Windows
 * functions must not overlap.
 */
#include "piattaforma/percorsi.h"

#ifdef _WIN32

#include <windows.h>

#include <cerrno>
#include <cstring>

#include "piattaforma/motivo_errore.h"
#include "piattaforma/testo_windows.h"

namespace {
// The longest name the wide interfaces take, with its terminator.
constexpr int MAX_NOME = 32768;

struct NomeLargo {
    wchar_t testo[MAX_NOME];
};
// Two, because renaming and comparing need both names at once; NomePerLibreriaC puts the short
// path in the second.
NomeLargo primo, secondo;

// 0, with errno set, when the name is empty or does not fit.
int InLargo(const char* nome, NomeLargo* largo) {
    std::size_t lunghezza = std::strlen(nome);
    int unita = lunghezza < MAX_NOME ? LargoDaTesto(nome, static_cast<int>(lunghezza),
                                                    largo->testo, MAX_NOME - 1)
                                     : 0;
    if (unita == 0) {
        errno = lunghezza == 0 ? ENOENT : ENAMETOOLONG;
        return 0;
    }
    largo->testo[unita] = L'\0';
    return 1;
}
}  // namespace

std::FILE* ApriFile(const char* nome, const char* modo) {
    wchar_t modoLargo[8];
    std::size_t i = 0;
    for (; modo[i] && i + 1 < sizeof modoLargo / sizeof modoLargo[0]; ++i)
        modoLargo[i] = static_cast<unsigned char>(modo[i]);
    modoLargo[i] = L'\0';
    if (!InLargo(nome, &primo)) return nullptr;
    return _wfopen(primo.testo, modoLargo);
}

namespace {
// The errno value that tells why a call failed.
int ErroreDiWindows(DWORD errore) {
    switch (errore) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE: return ERRORE_CONDIVISIONE;
    case ERROR_ACCESS_DENIED: return EACCES;
    case ERROR_WRITE_PROTECT: return EROFS;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND: return ENOENT;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    default: return EIO;
    }
}
}  // namespace

int RinominaFile(const char* vecchio, const char* nuovo) {
    if (!InLargo(vecchio, &primo) || !InLargo(nuovo, &secondo)) return 0;
    // Without the flag the move fails when the new name exists, where POSIX rename replaces it.
    if (MoveFileExW(primo.testo, secondo.testo, MOVEFILE_REPLACE_EXISTING)) return 1;
    errno = ErroreDiWindows(GetLastError());
    return 0;
}

int ScrivibileAlPosto(const char* nome) {
    if (!InLargo(nome, &primo)) return 0;
    // OPEN_EXISTING neither creates nor empties the file: opening it for writing is the whole
    // test.
    HANDLE file = CreateFileW(primo.testo, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        errno = ErroreDiWindows(GetLastError());
        return 0;
    }
    CloseHandle(file);
    return 1;
}

int CancellaFile(const char* nome) {
    if (!InLargo(nome, &primo)) return 0;
    return _wremove(primo.testo) == 0;
}

namespace {
char nomeStretto[3 * MAX_NOME];

// The text in the ANSI code page, when every letter has a place there.
const char* InAnsi(const wchar_t* largo) {
    BOOL sostituito = FALSE;
    // Without best-fit replacement a letter lacking in the code page sets the flag, instead of
    // turning into a similar one and naming another file.
    int scritti = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, largo, -1, nomeStretto,
                                      sizeof nomeStretto, nullptr, &sostituito);
    return scritti > 0 && !sostituito ? nomeStretto : nullptr;
}
}  // namespace

const char* NomePerLibreriaC(const char* nome) {
    if (!InLargo(nome, &primo)) return nullptr;
    if (const char* ansi = InAnsi(primo.testo)) return ansi;
    // The short path can be had only for a file that exists. A return as large as the buffer tells
    // the room needed, with no path written.
    DWORD unita = GetShortPathNameW(primo.testo, secondo.testo, MAX_NOME);
    if (unita == 0 || unita >= static_cast<DWORD>(MAX_NOME)) return nullptr;
    return InAnsi(secondo.testo);
}

int StessoFile(const char* nomePrimo, const char* nomeSecondo) {
    if (!InLargo(nomePrimo, &primo) || !InLargo(nomeSecondo, &secondo)) return 0;
    HANDLE file[2];
    const wchar_t* nomi[2] = {primo.testo, secondo.testo};
    BY_HANDLE_FILE_INFORMATION informazioni[2];
    int uguali = 1;
    for (int i = 0; i < 2; ++i) {
        // No access rights are asked for: reading the identity needs none, and a file another
        // program holds open can still be compared.
        file[i] = CreateFileW(nomi[i], 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        // No early exit: the closing loop reads both handles, so both must be set even after a
        // failure.
        if (file[i] == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(file[i], &informazioni[i]))
            uguali = 0;
    }
    for (HANDLE f : file)
        if (f != INVALID_HANDLE_VALUE) CloseHandle(f);
    return uguali && informazioni[0].dwVolumeSerialNumber == informazioni[1].dwVolumeSerialNumber &&
           informazioni[0].nFileIndexHigh == informazioni[1].nFileIndexHigh &&
           informazioni[0].nFileIndexLow == informazioni[1].nFileIndexLow;
}

int UscitaEIlFile(const char*) { return 0; }

TipoFile TipoDelFile(const char* nome) {
    if (!InLargo(nome, &primo)) return FILE_ASSENTE;
    DWORD attributi = GetFileAttributesW(primo.testo);
    if (attributi == INVALID_FILE_ATTRIBUTES) return FILE_ASSENTE;
    return (attributi & FILE_ATTRIBUTE_DIRECTORY) ? FILE_ALTRO : FILE_REGOLARE;
}

#else

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::FILE* ApriFile(const char* nome, const char* modo) { return std::fopen(nome, modo); }

int RinominaFile(const char* vecchio, const char* nuovo) {
    return std::rename(vecchio, nuovo) == 0;
}

int CancellaFile(const char* nome) { return std::remove(nome) == 0; }

int ScrivibileAlPosto(const char* nome) {
    // With O_NONBLOCK a pipe nobody reads fails at once with ENXIO instead of blocking, and
    // O_NOCTTY keeps a terminal from becoming the controlling one. With neither O_CREAT nor
    // O_TRUNC the file's contents stay as they were.
    int descrittore = open(nome, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descrittore < 0) return 0;
    close(descrittore);
    return 1;
}

const char* NomePerLibreriaC(const char* nome) { return nome; }

int StessoFile(const char* primo, const char* secondo) {
    struct stat uno, due;
    // stat follows links, so a link and its target count as the same file; a name that cannot be
    // looked up equals nothing.
    if (stat(primo, &uno) != 0 || stat(secondo, &due) != 0) return 0;
    return uno.st_dev == due.st_dev && uno.st_ino == due.st_ino;
}

int UscitaEIlFile(const char* nome) {
    struct stat uscita, file;
    if (fstat(STDOUT_FILENO, &uscita) != 0 || stat(nome, &file) != 0) return 0;
    // Only a regular file counts: with standard output on /dev/null, that same name gives 0.
    return S_ISREG(file.st_mode) && uscita.st_dev == file.st_dev && uscita.st_ino == file.st_ino;
}

TipoFile TipoDelFile(const char* nome) {
    struct stat stato;
    // A dangling link counts as absent too, since stat looks at its target.
    if (stat(nome, &stato) != 0) return FILE_ASSENTE;
    return S_ISREG(stato.st_mode) ? FILE_REGOLARE : FILE_ALTRO;
}

#endif
