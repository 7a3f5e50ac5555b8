/*
 * Keeps a register of competitors found by folded name: records in a list, their points in one
 * flat array, their spellings in one run of texts, and an open-addressed index from key to list
 * place. A name is folded into a key, aliases lead it to the key they end at, and its digest picks
 * where probing starts; TrovaPerChiave makes a record when the probe ends at a free place. List,
 * points and index refer to each other by list place, so whatever moves a record must move all
 * three, as RiordinaConcorrenti does.
 */
#include "circuito/concorrenti.h"

#include <algorithm>
#include <cstring>

#include "circuito/piega.h"
#include "piattaforma/anticipa.h"

// Folding turns tabs into spaces, so the tab cannot occur inside a folded half: "de" with "luca"
// and "de luca" with "" give different keys.
std::string ChiaveConcorrente(std::string_view cognomePiegato, std::string_view nomePiegato) {
    std::string chiave(cognomePiegato);
    chiave += '\t';
    chiave += nomePiegato;
    return chiave;
}

const char* Testo(const Registro& registro, std::uint32_t dove) { return registro.testi.c_str() + dove; }

std::uint32_t AggiungiTesto(Registro* registro, const char* testo) {
    const std::uint32_t dove = static_cast<std::uint32_t>(registro->testi.size());
    registro->testi.append(testo);
    registro->testi.push_back('\0');
    return dove;
}

void AggiornaTesto(Registro* registro, std::uint32_t* dove, const char* letto) {
    if (std::strcmp(Testo(*registro, *dove), letto) != 0) *dove = AggiungiTesto(registro, letto);
}

// A spelling given as its own alias is dropped, as it would make a ring of one; a later alias for
// the same `secondo` replaces the earlier.
void AggiungiAlias(Registro* registro, const std::string& primo, const std::string& secondo) {
    if (primo != secondo) registro->alias[secondo] = primo;
}

namespace {
// Follows the aliases to the spelling they end at. A ring of them (A is B
// and B is A, both warnings' lines pasted) has no end: every spelling of the
// ring then stands for the smallest key in it, wherever the walk came in.
std::string Risolvi(const Registro& registro, std::string chiave) {
    // With C -> A, A -> B and B -> A, a walk from C sees C, A, B and meets A again: the smallest
    // is taken from A on, leaving out C, which only leads into the ring.
    std::vector<std::string> viste;
    for (;;) {
        auto trovato = registro.alias.find(chiave);
        if (trovato == registro.alias.end()) return chiave;
        viste.push_back(chiave);
        chiave = trovato->second;
        auto gia = std::find(viste.begin(), viste.end(), chiave);
        if (gia != viste.end()) return *std::min_element(gia, viste.end());
    }
}

std::uint64_t Impronta(std::string_view chiave) { return std::hash<std::string_view>()(chiave); }

bool DellaChiave(const Registro& r, const Concorrente& c, std::string_view chiave) {
    return ChiaveDi(r, c) == chiave;
}

// The place of the key in the index: its competitor's, or the free one
// where it would go.
std::size_t Posto(const Registro& r, std::string_view chiave, std::uint64_t impronta) {
    // The size is a power of two, so the mask does the work of a remainder. The probe ends because
    // at least half the places are free; the index must not be empty here.
    const std::size_t maschera = r.indice.size() - 1;
    for (std::size_t i = impronta & maschera;; i = (i + 1) & maschera) {
        const PostoIndice& p = r.indice[i];
        if (p.chi == VUOTO || (p.impronta == static_cast<std::uint32_t>(impronta) && DellaChiave(r, r.elenco[p.chi], chiave))) return i;
    }
}

// Old entries go straight to the first free place: their keys are already distinct, and the half
// digest stored with each is enough to find its start.
void Ingrandisci(Registro* r, std::size_t posti) {
    std::vector<PostoIndice> vecchio(posti, PostoIndice{0, VUOTO});
    vecchio.swap(r->indice);
    const std::size_t maschera = r->indice.size() - 1;
    for (const PostoIndice& p : vecchio) {
        if (p.chi == VUOTO) continue;
        std::size_t i = p.impronta & maschera;
        while (r->indice[i].chi != VUOTO) i = (i + 1) & maschera;
        r->indice[i] = p;
    }
}
}  // namespace

// Records and points are moved by one permutation. Pointers and list places held from before may
// name other competitors afterwards.
void RiordinaConcorrenti(Registro* r) {
    std::vector<std::uint32_t> ordine(r->elenco.size());
    for (std::size_t i = 0; i < ordine.size(); ++i) ordine[i] = static_cast<std::uint32_t>(i);
    std::sort(ordine.begin(), ordine.end(),
              [r](std::uint32_t a, std::uint32_t b) { return r->elenco[a].ordine < r->elenco[b].ordine; });
    std::vector<Concorrente> riordinato;
    riordinato.reserve(r->elenco.size());
    for (std::uint32_t i : ordine) riordinato.push_back(std::move(r->elenco[i]));
    r->elenco.swap(riordinato);
    std::vector<Centesimi> punti;
    punti.reserve(r->punti.size());
    for (std::uint32_t i : ordine) punti.insert(punti.end(), PuntiDi(*r, i), PuntiDi(*r, i) + r->tappe);
    r->punti.swap(punti);
    // Each key keeps its place in the index; only the competitor it names moves.
    std::vector<std::uint32_t> dove(ordine.size());
    // The inverse of `ordine`: with ordine {2, 0, 1}, dove is {1, 2, 0}, so an index entry naming
    // old place 2 now names place 0.
    for (std::size_t i = 0; i < ordine.size(); ++i) dove[ordine[i]] = static_cast<std::uint32_t>(i);
    for (PostoIndice& p : r->indice)
        if (p.chi != VUOTO) p.chi = dove[p.chi];
}

// With room for 100, a call for 103 reserves 150. While `tappe` is still 0, nothing is reserved
// for points.
void PrevediRecord(Registro* registro, std::size_t quanti) {
    if (quanti <= registro->elenco.capacity()) return;
    // Grown as a vector grows, not by the few a later event brings.
    const std::size_t posti = std::max(quanti, registro->elenco.capacity() + registro->elenco.capacity() / 2);
    registro->elenco.reserve(posti);
    registro->punti.reserve(posti * registro->tappe);
}

void PrevediConcorrenti(Registro* registro, std::size_t quanti) {
    // Nine competitors ask for 18 places and so get 32; a smaller request never shrinks the index.
    std::size_t posti = 16;
    while (posti < 2 * quanti) posti *= 2;
    if (posti > registro->indice.size()) Ingrandisci(registro, posti);
}

const Concorrente* CercaConcorrente(const Registro& registro, std::string_view cognomePiegato,
                                    std::string_view nomePiegato) {
    if (registro.indice.empty()) return nullptr;
    const std::string chiave = ChiaveConcorrente(cognomePiegato, nomePiegato);
    const PostoIndice& p = registro.indice[Posto(registro, chiave, Impronta(chiave))];
    return p.chi == VUOTO ? nullptr : &registro.elenco[p.chi];
}

std::string ChiaveRisolta(const Registro& registro, const std::string& cognomePiegato,
                          const std::string& nomePiegato) {
    std::string chiave = ChiaveConcorrente(cognomePiegato, nomePiegato);
    return registro.alias.empty() ? chiave : Risolvi(registro, chiave);
}

void ChiaveDelNome(const Registro& registro, const char* cognome, const char* nome, std::string* chiave) {
    chiave->clear();
    AggiungiPiegato(cognome, chiave);
    *chiave += '\t';
    AggiungiPiegato(nome, chiave);
    if (!registro.alias.empty()) *chiave = Risolvi(registro, *chiave);
}

std::uint64_t ImprontaChiave(std::string_view chiave) { return Impronta(chiave); }

// Fetches only the place where probing starts; a key pushed further on by others is still found,
// just without the help.
void AnticipaPosto(const Registro& registro, std::uint64_t impronta) {
    if (registro.indice.empty()) return;
    AnticipaInizio(&registro.indice[impronta & (registro.indice.size() - 1)]);
}

// Reads the index place itself, so it pays once AnticipaPosto has brought that in. The competitor
// there may have another key, which costs only a useless fetch.
void AnticipaConcorrente(const Registro& registro, std::uint64_t impronta) {
    if (registro.indice.empty()) return;
    const PostoIndice& p = registro.indice[impronta & (registro.indice.size() - 1)];
    if (p.chi != VUOTO) AnticipaInizio(&registro.elenco[p.chi]);
}

// `impronta` must be the digest of `chiave`, and `tappe` the same on every call, being the width
// of each row of `punti`. The pointer returned holds until the list grows or is reordered.
Concorrente* TrovaPerChiave(Registro* registro, std::string_view chiave, std::uint64_t impronta, int tappe) {
    // Grown before the place is looked up: growing afterwards would leave `posto` referring to the
    // old table.
    PrevediConcorrenti(registro, registro->elenco.size() + 1);
    PostoIndice& posto = registro->indice[Posto(*registro, chiave, impronta)];
    if (posto.chi != VUOTO) return &registro->elenco[posto.chi];
    posto = PostoIndice{static_cast<std::uint32_t>(impronta), static_cast<std::uint32_t>(registro->elenco.size())};
    registro->elenco.emplace_back();
    Concorrente* nuovo = &registro->elenco.back();
    const std::size_t tab = chiave.find('\t');
    nuovo->lunghezzaCognome = static_cast<std::uint32_t>(tab);
    nuovo->lunghezzaNome = static_cast<std::uint32_t>(chiave.size() - tab - 1);
    nuovo->piegato = static_cast<std::uint32_t>(registro->testi.size());
    registro->testi.append(chiave.data(), chiave.size());
    registro->testi.push_back('\0');
    registro->tappe = static_cast<std::size_t>(tappe);
    registro->punti.resize(registro->elenco.size() * registro->tappe, NON_GIOCATA);
    return nuovo;
}

// The guess is checked against the key itself, so a wrong one costs a comparison and falls through
// to the index.
std::uint32_t PostoDellaChiave(const Registro& registro, std::string_view chiave, std::uint64_t impronta,
                               std::uint32_t vicino) {
    if (vicino < registro.elenco.size() && DellaChiave(registro, registro.elenco[vicino], chiave)) return vicino;
    if (registro.indice.empty()) return VUOTO;
    return registro.indice[Posto(registro, chiave, impronta)].chi;
}

Concorrente* TrovaConcorrente(Registro* registro, const std::string& cognomePiegato,
                              const std::string& nomePiegato, int tappe) {
    const std::string chiave = ChiaveRisolta(*registro, cognomePiegato, nomePiegato);
    return TrovaPerChiave(registro, chiave, Impronta(chiave), tappe);
}
