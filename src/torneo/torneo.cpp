#include "torneo/torneo.h"

#include <cstring>

#include "torneo/blocchi.h"

DatiTorneo datiTorneo;

namespace {
BlocchiRecord blocchiSquadre{sizeof(Squadra), sizeof(Squadra), alignof(Squadra), nullptr, 0, 0, 0};
// Blocks are sized by a player with short names, as generated and real ones are.
constexpr std::size_t BYTE_GIOCATORE_TIPICO = 2 * RIGA_CACHE;

constexpr std::size_t ByteDelGiocatore(std::size_t testi) {
    return (sizeof(Giocatore) + testi + RIGA_CACHE - 1) & ~(std::size_t{RIGA_CACHE} - 1);
}

BlocchiRecord blocchiGiocatori{BYTE_GIOCATORE_TIPICO,
                               ByteDelGiocatore(sizeof(GiocatoreLetto::testi)),
                               RIGA_CACHE,
                               nullptr,
                               0,
                               0,
                               0};

}  // namespace

Squadra* NuovaSquadra() { return static_cast<Squadra*>(NuovoRecord(&blocchiSquadre)); }

Giocatore* NuovoGiocatore(const GiocatoreLetto* letto) {
    const Giocatore& numeri = letto->numeri;
    const char* fine = numeri.classe + std::strlen(numeri.classe) + 1;
    const auto lunghezza = static_cast<std::size_t>(fine - letto->testi);
    auto* giocatore =
        static_cast<Giocatore*>(NuovoRecordDi(&blocchiGiocatori, ByteDelGiocatore(lunghezza)));
    if (!giocatore) return nullptr;
    *giocatore = numeri;
    char* coda = reinterpret_cast<char*>(giocatore + 1);
    std::memcpy(coda, letto->testi, lunghezza);
    giocatore->cognome = coda + (numeri.cognome - letto->testi);
    giocatore->nome = coda + (numeri.nome - letto->testi);
    giocatore->classe = coda + (numeri.classe - letto->testi);
    return giocatore;
}

void LiberaDati() {
    LiberaBlocchi(&blocchiGiocatori);
    LiberaBlocchi(&blocchiSquadre);
    datiTorneo.giocatori = nullptr;
    datiTorneo.squadre = nullptr;
    datiTorneo.contaSquadre = 0;
    datiTorneo.contaGiocatori = 0;
}
