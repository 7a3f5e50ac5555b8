/*
 * Redirects descriptor 2 to the null device and back, with a duplicate of the original kept in
 * salvato, -1 when there is none.
 */
#include "piattaforma/errori_muti.h"

#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#define dup _dup
#define dup2 _dup2
#define close _close
#define open _open
constexpr const char* DISPOSITIVO_NULLO = "NUL";
#else
#include <fcntl.h>
#include <unistd.h>
constexpr const char* DISPOSITIVO_NULLO = "/dev/null";
#endif

namespace {
int salvato = -1;
}  // namespace

void ZittisciErrori() {
    // A second duplicate would lose the first, the way back to the original.
    if (salvato >= 0) return;
    std::fflush(stderr);
    salvato = dup(2);
    if (salvato < 0) return;
    int nullo = open(DISPOSITIVO_NULLO, O_WRONLY);
    if (nullo < 0) return;
    dup2(nullo, 2);
    close(nullo);
}

void RidaiErrori() {
    if (salvato < 0) return;
    std::fflush(stderr);
    dup2(salvato, 2);
    close(salvato);
    salvato = -1;
}
