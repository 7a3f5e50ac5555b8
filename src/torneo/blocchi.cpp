#include "torneo/blocchi.h"

#include <cstddef>
#include <cstdint>

#include "piattaforma/memoria.h"

struct BloccoRecord {
    BloccoRecord* precedente;
};

namespace {
std::int32_t recordPerBlocco = RECORD_PER_BLOCCO;

// The records of a block start after its header, at their alignment.
char* PrimoRecord(BloccoRecord* blocco, std::size_t allineamento) {
    auto indirizzo = reinterpret_cast<std::uintptr_t>(blocco + 1);
    indirizzo = (indirizzo + allineamento - 1) & ~(std::uintptr_t{allineamento} - 1);
    return reinterpret_cast<char*>(indirizzo);
}
}  // namespace

void* NuovoRecord(BlocchiRecord* blocchi) {
    if (blocchi->liberiUltimo == 0) {
        std::size_t byte = sizeof(BloccoRecord) + blocchi->allineamento - 1 +
                           blocchi->dimensione * static_cast<std::size_t>(recordPerBlocco);
        auto* blocco = static_cast<BloccoRecord*>(Alloca(1, byte));
        if (!blocco) return nullptr;
        blocco->precedente = blocchi->ultimo;
        blocchi->ultimo = blocco;
        blocchi->liberiUltimo = recordPerBlocco;
    }
    // Taken from the end of the block down, the records of a block stand in
    // memory in the order of the lists, newest first.
    --blocchi->liberiUltimo;
    return PrimoRecord(blocchi->ultimo, blocchi->allineamento) +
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
