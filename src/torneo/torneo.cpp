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
                             0};
BlocchiRecord blocchiGiocatori{BYTE_GIOCATORE_TIPICO,
                               ByteDelRecord(sizeof(Giocatore), BYTE_TESTI_GIOCATORE),
                               RIGA_CACHE,
                               nullptr,
                               0,
                               0,
                               0,
                               0};

char* Squadra::*const TESTI_SQUADRA[] = {&Squadra::nome, &Squadra::provenienza, &Squadra::master,
                                         &Squadra::aiutomaster};
char* Giocatore::*const TESTI_GIOCATORE[] = {&Giocatore::cognome, &Giocatore::nome,
                                             &Giocatore::classe};

// The record of `letto`, whose texts stand in `testi` in the order of the
// list, the last ending them all.
template <typename Record, typename Letto, std::size_t N>
Record* NuovoRecordDa(BlocchiRecord* blocchi, const Letto* letto,
                      char* Record::*const (&testi)[N]) {
    const Record& numeri = letto->numeri;
    const char* ultimo = numeri.*testi[N - 1];
    const char* fine = ultimo + std::strlen(ultimo) + 1;
    const auto lunghezza = static_cast<std::size_t>(fine - letto->testi);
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
    return NuovoRecordDa(&blocchiSquadre, letto, TESTI_SQUADRA);
}

Giocatore* NuovoGiocatore(const GiocatoreLetto* letto) {
    return NuovoRecordDa(&blocchiGiocatori, letto, TESTI_GIOCATORE);
}

void LiberaDati() {
    LiberaBlocchi(&blocchiGiocatori);
    LiberaBlocchi(&blocchiSquadre);
    datiTorneo.giocatori = nullptr;
    datiTorneo.squadre = nullptr;
    datiTorneo.contaSquadre = 0;
    datiTorneo.contaGiocatori = 0;
}
