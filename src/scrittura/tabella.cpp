#include "scrittura/tabella.h"

#include "scrittura/scrittori.h"

namespace {
const Scrittore* scrittore = &SCRITTORE_TSV;
int contenuto = -1;
}  // namespace

int ApriScrittura(const DestinazioneScrittura& destinazione) {
    scrittore = &SCRITTORE_TSV;
    return scrittore->apri(destinazione);
}

void IniziaTabella(const char* nome) {
    contenuto = -1;
    scrittore->inizia(nome);
}

void DichiaraContenuto(int tipoTabella) { contenuto = tipoTabella; }

int ContenutoTabella() { return contenuto; }

void ScriviRiga(TipoRiga tipo, const Cella* celle, int quante) {
    scrittore->riga(tipo, celle, quante);
}

void FinisciTabella() { scrittore->finisci(); }

void ScriviTesto(TipoRiga tipo, const char* testo) {
    Cella cella = CellaTesto(testo);
    scrittore->riga(tipo, &cella, 1);
}

int ChiudiScrittura() { return scrittore->chiudi(); }
