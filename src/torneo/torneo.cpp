#include "torneo/torneo.h"

#include "piattaforma/memoria.h"

DatiTorneo datiTorneo;

void LiberaDati() {
    while (datiTorneo.giocatori) {
        Giocatore* giocatore = datiTorneo.giocatori;
        datiTorneo.giocatori = giocatore->successivo;
        Libera(giocatore);
    }
    while (datiTorneo.squadre) {
        Squadra* squadra = datiTorneo.squadre;
        datiTorneo.squadre = squadra->successivo;
        Libera(squadra);
    }
    datiTorneo.contaSquadre = 0;
    datiTorneo.contaGiocatori = 0;
}
