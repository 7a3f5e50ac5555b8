#include <vector>

#include "foglio/modello.h"
#include "torneo/torneo.h"

// The lists keep the newest record first: walked back to front, the records
// come in the file's order, each team followed by its players.
void PerOgniRecord(void (*squadra)(void* contesto, const Squadra* s),
                   void (*giocatore)(void* contesto, const Giocatore* g), void* contesto) {
    std::vector<const Squadra*> squadre;
    for (const Squadra* s = datiTorneo.squadre; s; s = s->successivo) squadre.push_back(s);
    std::vector<const Giocatore*> giocatori;
    for (const Giocatore* g = datiTorneo.giocatori; g; g = g->successivo) giocatori.push_back(g);
    auto g = giocatori.rbegin();
    for (auto s = squadre.rbegin(); s != squadre.rend(); ++s) {
        squadra(contesto, *s);
        for (; g != giocatori.rend() && (*g)->squadra == *s; ++g) giocatore(contesto, *g);
    }
}
