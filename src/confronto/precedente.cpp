/*
 * Keeps a copy of a tournament in memory so that a later one can be compared with it.
 * FotografaPrecedente ranks the tournament in datiTorneo, copies its players and teams into
 * vectors and enters their folded keys in two maps. Lookups build the same key from a current
 * record and follow the map to the vector. The copy lives in one static object, cleared before
 * each new snapshot.
 */
#include "confronto/precedente.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "ordinamento/ordina.h"
#include "piattaforma/memoria.h"
#include "torneo/testo.h"

namespace {
struct Precedente {
    int fotografato = 0;
    std::vector<GiocatorePrecedente> giocatori;  // in the order of the file's lines
    std::vector<SquadraPrecedente> squadre;
    // The maps hold indexes into the vectors, not pointers, since a vector may move its elements
    // while it grows.
    std::unordered_map<std::string, std::size_t> perGiocatore;
    std::unordered_map<std::string, std::size_t> perSquadra;
};
Precedente precedente;

std::string Piega(const char* testo) {
    std::string piegato;
    for (; *testo; ++testo) piegato += Maiuscola(*testo);
    return piegato;
}

// The records of a list, newest first, in the order of the file's lines.
template <typename Record>
std::vector<Record*> InOrdineDelFile(Record* lista) {
    std::vector<Record*> record;
    for (Record* r = lista; r; r = r->successivo) record.push_back(r);
    std::reverse(record.begin(), record.end());
    return record;
}

// The standard positions of the tournament just read.
int Classifica() {
    // The arrays are sized by the counters but filled by walking the lists, so each counter must
    // equal its list's length.
    auto n = static_cast<std::size_t>(datiTorneo.contaGiocatori);
    auto** giocatori = static_cast<Giocatore**>(Alloca(n, sizeof(Giocatore*)));
    auto** squadre = static_cast<Squadra**>(
        Alloca(static_cast<std::size_t>(datiTorneo.contaSquadre), sizeof(Squadra*)));
    int riuscito = giocatori && squadre;
    if (riuscito) {
        std::size_t i = 0;
        for (Giocatore* g = datiTorneo.giocatori; g; g = g->successivo) giocatori[i++] = g;
        i = 0;
        for (Squadra* s = datiTorneo.squadre; s; s = s->successivo) squadre[i++] = s;
        ClassificaStandard(giocatori, squadre);
    }
    LiberaSpazioOrdinamento();
    Libera(giocatori);
    Libera(squadre);
    return riuscito;
}
}  // namespace

std::string ChiaveGiocatore(const char* cognome, const char* nome) {
    // The zero character cannot occur inside either C string, so it marks where the surname ends:
    // "AB" with "C" and "A" with "BC" give different keys.
    return Piega(cognome) + '\0' + Piega(nome);
}

std::string ChiaveSquadra(const char* nome) { return Piega(nome); }

int FotografaPrecedente() {
    DimenticaPrecedente();
    // Ranking comes before copying because posizione is among the copied fields. If it fails, the
    // snapshot stays empty and fotografato stays 0.
    if (!Classifica()) return 0;
    for (const Giocatore* g : InOrdineDelFile(datiTorneo.giocatori)) {
        // The size before push_back is the index the record is about to get, 0 for the first. With
        // a repeated key emplace leaves the first entry, though the record still joins the vector.
        precedente.perGiocatore.emplace(ChiaveGiocatore(g->cognome, g->nome), precedente.giocatori.size());
        precedente.giocatori.push_back(GiocatorePrecedente{g->cognome, g->nome, g->squadra->nome,
                                                           g->interpretazione, g->qualita,
                                                           g->comportamento, g->avanzamento,
                                                           g->posizione});
    }
    for (const Squadra* s : InOrdineDelFile(datiTorneo.squadre)) {
        precedente.perSquadra.emplace(ChiaveSquadra(s->nome), precedente.squadre.size());
        precedente.squadre.push_back(SquadraPrecedente{s->nome, s->avanzamento, s->posizione});
    }
    precedente.fotografato = 1;
    return 1;
}

// Pointers and references handed out earlier no longer hold after this.
void DimenticaPrecedente() { precedente = Precedente{}; }

int PrecedenteFotografato() { return precedente.fotografato; }

const GiocatorePrecedente* GiocatoreNelPrecedente(const Giocatore* giocatore) {
    auto trovato = precedente.perGiocatore.find(ChiaveGiocatore(giocatore->cognome, giocatore->nome));
    return trovato == precedente.perGiocatore.end() ? nullptr : &precedente.giocatori[trovato->second];
}

const SquadraPrecedente* SquadraNelPrecedente(const Squadra* squadra) {
    auto trovata = precedente.perSquadra.find(ChiaveSquadra(squadra->nome));
    return trovata == precedente.perSquadra.end() ? nullptr : &precedente.squadre[trovata->second];
}

std::int32_t QuantiGiocatoriPrecedenti() {
    return static_cast<std::int32_t>(precedente.giocatori.size());
}
// The index is not checked: i must be from 0 to QuantiGiocatoriPrecedenti() - 1.
const GiocatorePrecedente& GiocatorePrecedenteN(std::int32_t i) {
    return precedente.giocatori[static_cast<std::size_t>(i)];
}
std::int32_t QuanteSquadrePrecedenti() { return static_cast<std::int32_t>(precedente.squadre.size()); }
const SquadraPrecedente& SquadraPrecedenteN(std::int32_t i) {
    return precedente.squadre[static_cast<std::size_t>(i)];
}
