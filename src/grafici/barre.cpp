/*
 * Keeps the longest bars of a stream of rows in one sorted array and folds the others into
 * weighted sums. IniziaScelta comes first, because OffriRiga relies on zeroed counters and sums;
 * OffriRiga then inserts the row in its place and adds to the rest whichever bar no longer fits.
 * ConcludiScelta comes last, after which MediaDelResto divides the sums by the weight.
 */
#include "grafici/barre.h"

#include <cstring>

void CopiaEtichetta(char* destinazione, const char* etichetta) {
    std::size_t lunghezza = std::strlen(etichetta);
    if (lunghezza >= static_cast<std::size_t>(LUNG_ETICHETTA)) {
        lunghezza = LUNG_ETICHETTA - 1;
        // Back to the first byte of the character the cut falls in.
        while (lunghezza > 0 && (static_cast<unsigned char>(etichetta[lunghezza]) & 0xC0) == 0x80)
            --lunghezza;
    }
    std::memcpy(destinazione, etichetta, lunghezza);
    destinazione[lunghezza] = '\0';
}

namespace {
void AggiungiAlResto(SceltaBarre* scelta, const Barra& barra) {
    scelta->resto.peso += barra.peso;
    for (int s = 0; s < MAX_SERIE; ++s) scelta->resto.valori[s] += barra.peso * barra.valori[s];
    ++scelta->righeNelResto;
}

// Where a bar of this length goes among the kept ones: after every bar at
// least as long, so that equal lengths keep the table's order.
int PostoPer(const SceltaBarre* scelta, double lunghezza) {
    // In a full choice a row that only ties with the shortest bar gets MAX_BARRE, which OffriRiga
    // reads as no place.
    int posto = scelta->usate;
    while (posto > 0 && scelta->barre[posto - 1].lunghezza < lunghezza) --posto;
    return posto;
}
}  // namespace

void IniziaScelta(SceltaBarre* scelta) {
    std::memset(scelta, 0, sizeof *scelta);
    scelta->resto.riga = -1;
}

void OffriRiga(SceltaBarre* scelta, const char* etichetta, double lunghezza, double peso,
               const double* valori, int quantiValori) {
    Barra barra{};
    barra.lunghezza = lunghezza;
    barra.peso = peso;
    for (int s = 0; s < quantiValori && s < MAX_SERIE; ++s) barra.valori[s] = valori[s];
    barra.riga = scelta->righe++;
    int posto = PostoPer(scelta, lunghezza);
    if (posto == MAX_BARRE) {
        AggiungiAlResto(scelta, barra);
        return;
    }
    // The shortest bar leaves before the shift, which counts on the lowered `usate`: with 30 bars
    // and a new longest one, 29 move up and none passes the end.
    if (scelta->usate == MAX_BARRE) AggiungiAlResto(scelta, scelta->barre[--scelta->usate]);
    std::memmove(&scelta->barre[posto + 1], &scelta->barre[posto],
                 static_cast<std::size_t>(scelta->usate - posto) * sizeof(Barra));
    CopiaEtichetta(barra.etichetta, etichetta);
    scelta->barre[posto] = barra;
    ++scelta->usate;
}

void ConcludiScelta(SceltaBarre* scelta) {
    // With 31 rows one is already in the rest and a second joins it here, leaving 29 bars; with
    // exactly 30 nothing moves.
    if (scelta->righe > MAX_BARRE && scelta->usate == MAX_BARRE)
        AggiungiAlResto(scelta, scelta->barre[--scelta->usate]);
}

double MediaDelResto(const SceltaBarre* scelta, int serie) {
    if (scelta->resto.peso == 0) return 0;
    return scelta->resto.valori[serie] / scelta->resto.peso;
}
