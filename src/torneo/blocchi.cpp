#include "torneo/blocchi.h"

#include <cstddef>

#include "piattaforma/memoria.h"

struct BloccoRecord {
    BloccoRecord* precedente;
};

namespace {
std::int32_t recordPerBlocco = RECORD_PER_BLOCCO;

// The records start after the header, at the strictest alignment.
constexpr std::size_t INIZIO_RECORD =
    (sizeof(BloccoRecord) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) *
    alignof(std::max_align_t);
}  // namespace

void* NuovoRecord(BlocchiRecord* blocchi) {
    if (blocchi->liberiUltimo == 0) {
        std::size_t byte = INIZIO_RECORD + blocchi->dimensione * static_cast<std::size_t>(recordPerBlocco);
        auto* blocco = static_cast<BloccoRecord*>(Alloca(1, byte));
        if (!blocco) return nullptr;
        blocco->precedente = blocchi->ultimo;
        blocchi->ultimo = blocco;
        blocchi->liberiUltimo = recordPerBlocco;
    }
    // Taken from the end of the block down, the records of a block stand in
    // memory in the order of the lists, newest first.
    --blocchi->liberiUltimo;
    return reinterpret_cast<char*>(blocchi->ultimo) + INIZIO_RECORD +
           blocchi->dimensione * static_cast<std::size_t>(blocchi->liberiUltimo);
}

void LiberaBlocchi(BlocchiRecord* blocchi) {
    while (blocchi->ultimo) {
        BloccoRecord* precedente = blocchi->ultimo->precedente;
        Libera(blocchi->ultimo);
        blocchi->ultimo = precedente;
    }
    blocchi->liberiUltimo = 0;
}

void ImpostaRecordPerBlocco(std::int32_t quanti) {
    recordPerBlocco = quanti > 0 ? quanti : RECORD_PER_BLOCCO;
}
