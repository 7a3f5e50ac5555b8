#include "torneo/blocchi.h"

#include <cstddef>
#include <cstdint>

#include "piattaforma/memoria.h"

struct BloccoRecord {
    BloccoRecord* precedente;
};

namespace {
std::int32_t recordPerBloccoFisso = 0;

// The records of a block start after its header, at their alignment.
char* PrimoRecord(BloccoRecord* blocco, std::size_t allineamento) {
    auto indirizzo = reinterpret_cast<std::uintptr_t>(blocco + 1);
    indirizzo = (indirizzo + allineamento - 1) & ~(std::uintptr_t{allineamento} - 1);
    return reinterpret_cast<char*>(indirizzo);
}

std::size_t ByteDelBlocco(const BlocchiRecord* blocchi, std::int32_t record) {
    return sizeof(BloccoRecord) + blocchi->allineamento - 1 +
           blocchi->dimensione * static_cast<std::size_t>(record);
}

// Twice the records of the block before while that stays well short of a
// huge page, then as many as the largest block holds with the memory layer's
// margin: a block just over a huge page would take a second one whole for
// the few records beyond the first.
std::int32_t RecordDelProssimo(const BlocchiRecord* blocchi) {
    if (recordPerBloccoFisso > 0) return recordPerBloccoFisso;
    if (blocchi->recordUltimo == 0 && !blocchi->grandiSubito) return RECORD_PER_BLOCCO;
    std::int32_t doppio = 2 * blocchi->recordUltimo;
    if (doppio > 0 && MARGINE_BLOCCO + ByteDelBlocco(blocchi, doppio) <= BLOCCO_GRANDE / 2) return doppio;
    return static_cast<std::int32_t>(
        (BYTE_BLOCCO_MASSIMO - MARGINE_BLOCCO - ByteDelBlocco(blocchi, 0)) / blocchi->dimensione);
}
}  // namespace

int NuovoBloccoRecord(BlocchiRecord* blocchi, std::size_t byte) {
    std::int32_t record = RecordDelProssimo(blocchi);
    // The rest of the block before, too short for this record, stays unused.
    const std::size_t dimensione =
        recordPerBloccoFisso > 0 ? blocchi->dimensioneMassima : blocchi->dimensione;
    std::size_t capacita = dimensione * static_cast<std::size_t>(record);
    if (capacita < byte) capacita = byte;
    auto* blocco = static_cast<BloccoRecord*>(AllocaDenso(1, ByteDelBlocco(blocchi, 0) + capacita));
    if (!blocco) return 0;
    blocco->precedente = blocchi->ultimo;
    blocchi->ultimo = blocco;
    blocchi->inizioRecord = PrimoRecord(blocco, blocchi->allineamento);
    blocchi->byteLiberi = capacita;
    blocchi->liberiUltimo = record;
    blocchi->recordUltimo = record;
    return 1;
}

void LiberaBlocchi(BlocchiRecord* blocchi) {
    while (blocchi->ultimo) {
        BloccoRecord* precedente = blocchi->ultimo->precedente;
        Libera(blocchi->ultimo);
        blocchi->ultimo = precedente;
    }
    blocchi->byteLiberi = 0;
    blocchi->liberiUltimo = 0;
    blocchi->recordUltimo = 0;
    blocchi->inizioRecord = nullptr;
}

void ImpostaBlocchiGrandiSubito(BlocchiRecord* blocchi, int grandi) { blocchi->grandiSubito = grandi; }

void ImpostaRecordPerBlocco(std::int32_t quanti) { recordPerBloccoFisso = quanti > 0 ? quanti : 0; }
