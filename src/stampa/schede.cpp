/*
 * Prints one table for each team, in standard order: a title, the team's row, then its players'
 * rows. StampaSchede makes sure the places in class exist, then StampaScheda builds small requests
 * over local arrays for StampaClassifica, so the run's own reference arrays are not touched. The
 * places in class stay until LiberaSchede.
 */
#include "stampa/schede.h"

#include <cstring>

#include "ordinamento/campi.h"
#include "piattaforma/memoria.h"
#include "scrittura/tabella.h"
#include "stampa/classifica.h"
#include "stampa/ordine_standard.h"
#include "stampa/posti_classe.h"
#include "torneo/testo.h"

namespace {
constexpr const char* NOME_SCHEDE = "SCHEDE";
constexpr const char* TITOLO_SCHEDA = "Scheda della squadra: ";

// The closing 0 ends the list, as CopiaColonne is given no length.
const int COLONNE_SCHEDA_SQUADRA[] = {
    CAMPO_POSIZIONE, CAMPO_SQUADRA,       CAMPO_PROVENIENZA, CAMPO_MASTER,
    CAMPO_AIUTOMASTER, CAMPO_INTERPRETAZIONE, CAMPO_QUALITA, CAMPO_COMPORTAMENTO,
    CAMPO_PARZIALE,  CAMPO_AVANZAMENTO,   CAMPO_TOTALE,      0};
const int COLONNE_SCHEDA_GIOCATORI[] = {
    CAMPO_POSIZIONE, CAMPO_NOME,      CAMPO_INTERPRETAZIONE, CAMPO_QUALITA,
    CAMPO_COMPORTAMENTO, CAMPO_PARZIALE, CAMPO_AVANZAMENTO, CAMPO_TOTALE,
    CAMPO_CLASSE,    CAMPO_POSTO_CLASSE, 0};

// A team's players in standard order; how many.
int GiocatoriInOrdine(const Squadra* squadra, Giocatore** giocatori) {
    int quanti = 0;
    // The walk relies on a team's players being next to each other in the list, and stops at the
    // first of another team. Each one is inserted by position: 7, 3, 5 becomes 3, 7 and then 3, 5,
    // 7.
    for (Giocatore* g = squadra->ultimoGiocatore; g && g->squadra == squadra && quanti < MAX_GIOCATORI;
         g = g->successivo) {
        int i = quanti++;
        for (; i > 0 && giocatori[i - 1]->posizione > g->posizione; --i) giocatori[i] = giocatori[i - 1];
        giocatori[i] = g;
    }
    return quanti;
}

// A request of the run's options alone, for the rows of one sheet.
RichiestaTabella RichiestaScheda(const RichiestaTabella* richiesta, int tipo) {
    RichiestaTabella scheda{};
    scheda.tipo = tipo;
    scheda.colonnaSpareggi = richiesta->colonnaSpareggi;
    scheda.pariMerito = richiesta->pariMerito;
    return scheda;
}

void StampaScheda(Squadra* squadra, const RichiestaTabella* richiesta) {
    char titolo[64 + LUNG_TESTO];
    std::strcpy(titolo, TITOLO_SCHEDA);
    std::strncat(titolo, squadra->nome, LUNG_TESTO);
    IniziaTabella(squadra->nome);
    ScriviRiga(RIGA_VUOTA, nullptr, 0);
    ScriviTesto(RIGA_TITOLO, titolo);
    ScriviRiga(RIGA_VUOTA, nullptr, 0);

    ElencoColonne colonne;
    RichiestaTabella diSquadra = RichiestaScheda(richiesta, TIPO_SQUADRE);
    // The parameter itself serves as an array of one team, which is why the count passed below
    // must be 1.
    diSquadra.rifSquadre = &squadra;
    CopiaColonne(&colonne, COLONNE_SCHEDA_SQUADRA);
    StampaClassifica(&diSquadra, 1, &colonne);
    ScriviRiga(RIGA_VUOTA, nullptr, 0);

    Giocatore* giocatori[MAX_GIOCATORI];
    RichiestaTabella diGiocatori = RichiestaScheda(richiesta, TIPO_GIOCATORI);
    diGiocatori.rifGiocatori = giocatori;
    CopiaColonne(&colonne, COLONNE_SCHEDA_GIOCATORI);
    // GiocatoriInOrdine fills the array while the arguments are evaluated, so the rows are in
    // place before StampaClassifica starts.
    StampaClassifica(&diGiocatori, GiocatoriInOrdine(squadra, giocatori), &colonne);
    FinisciTabella();
}

int PreparaPostiClasse(int pariMerito) {
    // Places already worked out are reused as they are; `pariMerito` counts only when they are
    // calculated.
    if (PostiClasseCalcolati()) return 1;
    Giocatore** standard = InOrdineStandard(datiTorneo.giocatori, datiTorneo.contaGiocatori);
    int riuscito = standard && CalcolaPostiClasse(standard, datiTorneo.contaGiocatori, pariMerito);
    Libera(standard);
    return riuscito;
}
}  // namespace

int ChiedeSchede(const char* argomento) {
    return ConfrontaSenzaMaiuscole(argomento, NOME_SCHEDE) == 0;
}

int StampaSchede(const RichiestaTabella* richiesta) {
    // Both steps that can run out of memory come before the first sheet, so a failure leaves no
    // partial output.
    if (!PreparaPostiClasse(richiesta->pariMerito)) return 0;
    Squadra** squadre = InOrdineStandard(datiTorneo.squadre, datiTorneo.contaSquadre);
    if (!squadre) return 0;
    for (std::int32_t i = 0; i < datiTorneo.contaSquadre; ++i)
        if (squadre[i]) StampaScheda(squadre[i], richiesta);
    Libera(squadre);
    return 1;
}

void LiberaSchede() { LiberaPostiClasse(); }
