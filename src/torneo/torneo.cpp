#include "torneo/torneo.h"

#include "torneo/blocchi.h"

DatiTorneo datiTorneo;

namespace {
BlocchiRecord blocchiSquadre{sizeof(Squadra), alignof(Squadra), nullptr, 0, 0};
BlocchiRecord blocchiGiocatori{sizeof(Giocatore), alignof(Giocatore), nullptr, 0, 0};
}  // namespace

Squadra* NuovaSquadra() { return static_cast<Squadra*>(NuovoRecord(&blocchiSquadre)); }

Giocatore* NuovoGiocatore() { return static_cast<Giocatore*>(NuovoRecord(&blocchiGiocatori)); }

void LiberaDati() {
    LiberaBlocchi(&blocchiGiocatori);
    LiberaBlocchi(&blocchiSquadre);
    datiTorneo.giocatori = nullptr;
    datiTorneo.squadre = nullptr;
    datiTorneo.contaSquadre = 0;
    datiTorneo.contaGiocatori = 0;
}
