// The robustness tests: tabulon_affidabilita [gtest options] [path of tabulon].
// The tests that run the program as a child process need the path.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "supporto.h"

namespace {
// The leak checks read the heap's bytes in use, which only add up when freed
// blocks go back to the heap at once instead of waiting in glibc's per-thread
// cache: so the program starts itself again with that cache off.
constexpr const char* SENZA_CACHE = "glibc.malloc.tcache_count=0";

void RiavviaSenzaCacheDelloHeap(char** argv) {
    const char* impostazioni = std::getenv("GLIBC_TUNABLES");
    if (impostazioni && std::strstr(impostazioni, SENZA_CACHE)) return;
    std::string tutte = impostazioni && *impostazioni ? impostazioni + std::string(":") : "";
    tutte += SENZA_CACHE;
    setenv("GLIBC_TUNABLES", tutte.c_str(), 1);
    execv("/proc/self/exe", argv);
}
}  // namespace

int main(int argc, char** argv) {
    RiavviaSenzaCacheDelloHeap(argv);
    testing::InitGoogleTest(&argc, argv);
    if (argc > 1) ImpostaProgramma(argv[1]);
    return RUN_ALL_TESTS();
}
