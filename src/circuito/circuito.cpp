#include "circuito/circuito.h"

#include <string>
#include <vector>

#include "circuito/somiglianze.h"
#include "circuito/tabelle.h"
#include "circuito/tappe.h"
#include "driver/esecuzione.h"
#include "driver/opzioni.h"
#include "piattaforma/mancanza_memoria.h"
#include "piattaforma/uscita.h"
#include "scrittura/tabella.h"

namespace {
// The tables asked for, in order; 0 after a message for an argument that
// names none of them.
int TabelleRichieste(int quante, char** argomenti, std::vector<int>* tabelle) {
    for (int i = 0; i < quante; ++i) {
        const int tabella = CercaTabellaCircuito(argomenti[i]);
        if (tabella < 0) {
            Scrivi(ERRORI, "Errore: la tabella '");
            Scrivi(ERRORI, argomenti[i]);
            Scrivi(ERRORI, "' non e' del circuito: con --circuito le tabelle sono CIRCUITO e SQUADRECIRCUITO.\n");
            return 0;
        }
        tabelle->push_back(tabella);
    }
    if (tabelle->empty()) *tabelle = {TABELLA_CIRCUITO, TABELLA_SQUADRECIRCUITO};
    return 1;
}

int LeggiCircuito(const char* nome, Circuito* circuito) {
    std::string errore;
    if (!LeggiStagione(nome, &circuito->stagione, &errore)) {
        Scrivi(ERRORI, errore.c_str());
        return 0;
    }
    PreparaCircuito(circuito);
    for (int t = 0; t < static_cast<int>(circuito->stagione.tappe.size()); ++t)
        if (!LeggiTappa(circuito, t)) {
            Scrivi(ERRORI, "\nEsecuzione interrotta.\n");
            return 0;
        }
    return 1;
}

void ScriviSuErrori(void*, const std::string& testo) { Scrivi(ERRORI, testo.c_str()); }
}  // namespace

int EseguiCircuito(const char* nomeStagione, int quante, char** argomenti) {
    std::vector<int> tabelle;
    if (!TabelleRichieste(quante, argomenti, &tabelle)) return STATO_ERRORE;
    DestinazioneScrittura destinazione{opzioni.formato, opzioni.uscita, opzioni.titolo,
                                       !opzioni.senzaGrafici};
    if (!ScritturaPossibile(destinazione, nomeStagione)) return STATO_ERRORE;
    Circuito* circuito = new Circuito;
    if (!LeggiCircuito(nomeStagione, circuito)) {
        delete circuito;
        return STATO_ERRORE;
    }
    CercaSomiglianze(*circuito, ScriviSuErrori, nullptr);
    if (!ApriScrittura(destinazione)) {
        delete circuito;
        return STATO_ERRORE;
    }
    for (int tabella : tabelle) StampaTabellaCircuito(*circuito, tabella, opzioni.spareggi);
    delete circuito;
    const int scritto = ChiudiScrittura();
    return scritto && !MemoriaMancata() ? STATO_SUCCESSO : STATO_ERRORE;
}
