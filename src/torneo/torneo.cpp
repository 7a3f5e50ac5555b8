#include "torneo/torneo.h"

#include <cstring>

#include "torneo/blocchi.h"

DatiTorneo datiTorneo;

namespace {
// Blocks are sized by records with short texts, as generated and real ones have.
constexpr std::size_t BYTE_SQUADRA_TIPICA = 3 * RIGA_CACHE;
constexpr std::size_t BYTE_GIOCATORE_TIPICO = 2 * RIGA_CACHE;

constexpr std::size_t ByteDelRecord(std::size_t numeri, std::size_t testi) {
    return (numeri + testi + RIGA_CACHE - 1) & ~(std::size_t{RIGA_CACHE} - 1);
}

BlocchiRecord blocchiSquadre{BYTE_SQUADRA_TIPICA,
                             ByteDelRecord(sizeof(Squadra), BYTE_TESTI_SQUADRA),
                             RIGA_CACHE,
                             nullptr,
                             0,
                             0,
                             0,
                             0,
                             nullptr};
BlocchiRecord blocchiGiocatori{BYTE_GIOCATORE_TIPICO,
                               ByteDelRecord(sizeof(Giocatore), BYTE_TESTI_GIOCATORE),
                               RIGA_CACHE,
                               nullptr,
                               0,
                               0,
                               0,
                               0,
                               nullptr};

char* Squadra::*const TESTI_SQUADRA[] = {&Squadra::nome, &Squadra::provenienza, &Squadra::master,
                                         &Squadra::aiutomaster};
char* Giocatore::*const TESTI_GIOCATORE[] = {&Giocatore::cognome, &Giocatore::nome,
                                             &Giocatore::classe};

// The bytes of `letto`'s texts, which stand in `testi` in the order of the
// list, the last ending them all.
template <typename Record, typename Letto, std::size_t N>
std::size_t ByteDeiTesti(const Letto* letto, char* Record::*const (&testi)[N]) {
    const char* ultimo = letto->numeri.*testi[N - 1];
    return static_cast<std::size_t>(ultimo + std::strlen(ultimo) + 1 - letto->testi);
}

// Inlined in each of its callers: with the workbook reader's call beside the
// text reader's, the compiler would otherwise keep one copy, and every line
// of a text file would pay for the call.
template <typename Record, typename Letto, std::size_t N>
#if defined(__GNUC__)
__attribute__((always_inline)) inline
#endif
Record* NuovoRecordDa(BlocchiRecord* blocchi, const Letto* letto, std::size_t lunghezza,
                      char* Record::*const (&testi)[N]) {
    const Record& numeri = letto->numeri;
    auto* record =
        static_cast<Record*>(NuovoRecordDi(blocchi, ByteDelRecord(sizeof(Record), lunghezza)));
    if (!record) return nullptr;
    *record = numeri;
    char* coda = reinterpret_cast<char*>(record + 1);
    std::memcpy(coda, letto->testi, lunghezza);
    for (char* Record::*testo : testi) record->*testo = coda + (numeri.*testo - letto->testi);
    return record;
}
}  // namespace

void PrevediRecord(long long byteFile) {
    // From about 11,000 players on, the records fill more than the small
    // blocks would hold before the first huge page, and each small page costs
    // a fault of its own: going straight to huge pages spares hundreds. A
    // small file keeps the small blocks, which a huge page would dwarf.
    const int grandi = byteFile >= BYTE_FILE_GRANDE;
    ImpostaBlocchiGrandiSubito(&blocchiGiocatori, grandi);
    ImpostaBlocchiGrandiSubito(&blocchiSquadre, grandi);
}

Squadra* NuovaSquadra(const SquadraLetta* letto) {
    return NuovoRecordDa(&blocchiSquadre, letto, ByteDeiTesti(letto, TESTI_SQUADRA), TESTI_SQUADRA);
}

Giocatore* NuovoGiocatore(const GiocatoreLetto* letto) {
    const std::size_t byte = letto->byteTesti > 0 ? static_cast<std::size_t>(letto->byteTesti)
                                                  : ByteDeiTesti(letto, TESTI_GIOCATORE);
    return NuovoRecordDa(&blocchiGiocatori, letto, byte, TESTI_GIOCATORE);
}

Giocatore* NuovoGiocatoreDaFoglio(const GiocatoreLetto* letto) {
    return NuovoRecordDa(&blocchiGiocatori, letto, static_cast<std::size_t>(letto->byteTesti), TESTI_GIOCATORE);
}

void LiberaDati() {
    LiberaBlocchi(&blocchiGiocatori);
    LiberaBlocchi(&blocchiSquadre);
    datiTorneo.giocatori = nullptr;
    datiTorneo.squadre = nullptr;
    datiTorneo.contaSquadre = 0;
    datiTorneo.contaGiocatori = 0;
}
