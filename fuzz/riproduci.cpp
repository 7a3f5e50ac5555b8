// The main of a fuzz target built without libFuzzer: runs every input of the
// corpus folders (or files) named on the command line once, so that the
// ordinary test run replays every seed and every finding kept in a corpus.
//
// The program's own output goes to /dev/null; what this main says, and any
// sanitizer report, goes to the original standard error.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
// Present only in a build with sanitizers.
extern "C" void __sanitizer_set_report_fd(void* fd) __attribute__((weak));

namespace {
namespace fs = std::filesystem;

std::FILE* messaggi = stderr;

void ZittisciUscite() {
    const int errori = dup(2);
    messaggi = fdopen(errori, "w");
    if (__sanitizer_set_report_fd)
        __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(errori)));
    const int nulla = open("/dev/null", O_WRONLY);
    dup2(nulla, 1);
    dup2(nulla, 2);
    close(nulla);
}

std::vector<fs::path> Ingressi(int argc, char** argv) {
    std::vector<fs::path> file;
    for (int i = 1; i < argc; ++i) {
        if (!fs::is_directory(argv[i])) {
            file.emplace_back(argv[i]);
            continue;
        }
        std::vector<fs::path> cartella;
        for (const fs::directory_entry& voce : fs::directory_iterator(argv[i]))
            if (voce.is_regular_file()) cartella.push_back(voce.path());
        std::sort(cartella.begin(), cartella.end());
        file.insert(file.end(), cartella.begin(), cartella.end());
    }
    return file;
}
}  // namespace

int main(int argc, char** argv) {
    ZittisciUscite();
    LLVMFuzzerInitialize(&argc, &argv);
    const std::vector<fs::path> file = Ingressi(argc, argv);
    for (const fs::path& percorso : file) {
        std::fprintf(messaggi, "%s\n", percorso.c_str());
        std::fflush(messaggi);
        std::ifstream ingresso(percorso, std::ios::binary);
        const std::vector<char> byte((std::istreambuf_iterator<char>(ingresso)),
                                     std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(byte.data()), byte.size());
    }
    std::fprintf(messaggi, "%zu inputs replayed\n", file.size());
    return file.empty() ? 1 : 0;
}
