// The season's competitors, players or teams, as the events' results files
// make them known: one record each, matched across files by folded name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "circuito/punti.h"

constexpr Centesimi NON_GIOCATA = -1;

struct Concorrente {
    // Folded surname and first name (a team: its folded name, and ""), as
    // the key "surname<TAB>name" at place `piegato` of the register's texts:
    // what the files match on, and the alphabetical order of the last step
    // (CognomePiegato, NomePiegato).
    std::uint32_t piegato = 0;
    std::uint32_t lunghezzaCognome = 0, lunghezzaNome = 0;
    // The spelling of the latest event played, as its file has the bytes:
    // where it stands in the register's texts (Testo).
    std::uint32_t cognome = 0, nome = 0;  // a team: its name, and ""
    std::uint32_t squadra = 0;            // a player's team; a team's origin
    int ultimaTappa = -1;
    long long ultimaLinea = 0;
    // Where the competitor stands in the list once every event is read: the
    // event that made it known, then its standard position there. The list is
    // made in the files' order, which later events tend to keep, and put in
    // this order at the end (RiordinaConcorrenti).
    std::uint64_t ordine = 0;
};

// Where each competitor stands in the list, by a digest of its key: one
// flat table probed in order, so that finding a name read again (a season
// reads every player once an event) costs one look into the table and one
// at the competitor, not a chain of separate nodes.
struct PostoIndice {
    std::uint32_t impronta;  // the digest's low half: all a place in the index is found by
    std::uint32_t chi;       // VUOTO: a free place
};
constexpr std::uint32_t VUOTO = 0xFFFFFFFFu;

// The competitors of one kind, and the folded spellings the season file says
// are the same as another (STESSO, STESSA_SQUADRA).
struct Registro {
    std::vector<Concorrente> elenco;
    std::vector<PostoIndice> indice;  // a power of two places, never more than half taken
    std::unordered_map<std::string, std::string> alias;  // key -> key of the same one
    // Every competitor's points, `tappe` a competitor in the list's order:
    // one per event, NON_GIOCATA where not played (PuntiDi).
    std::vector<Centesimi> punti;
    std::size_t tappe = 0;
    // The competitors' spellings, one after the other, each ended by a NUL;
    // a spelling that changes is added, the old one left. Place 0 is "".
    std::string testi = std::string(1, '\0');
};

// A competitor's key, and its two halves.
inline std::string_view ChiaveDi(const Registro& registro, const Concorrente& c) {
    return std::string_view(registro.testi.data() + c.piegato, c.lunghezzaCognome + 1 + c.lunghezzaNome);
}
inline std::string_view CognomePiegato(const Registro& registro, const Concorrente& c) {
    return ChiaveDi(registro, c).substr(0, c.lunghezzaCognome);
}
inline std::string_view NomePiegato(const Registro& registro, const Concorrente& c) {
    return ChiaveDi(registro, c).substr(c.lunghezzaCognome + 1);
}

// The points of the competitor at place `chi` of the list, one per event.
inline const Centesimi* PuntiDi(const Registro& registro, std::size_t chi) {
    return registro.punti.data() + chi * registro.tappe;
}
inline Centesimi* PuntiDi(Registro* registro, std::size_t chi) { return registro->punti.data() + chi * registro->tappe; }

// Room for `quanti` competitors in all, in the list and for their points.
void PrevediRecord(Registro* registro, std::size_t quanti);

// The spelling at place `dove` of the register's texts, valid until the
// next is added.
const char* Testo(const Registro& registro, std::uint32_t dove);
// Adds a spelling to the texts; its place.
std::uint32_t AggiungiTesto(Registro* registro, const char* testo);
// Makes `*dove` name the spelling `letto`, adding it only when it is not
// the one named already: most competitors keep their spelling.
void AggiornaTesto(Registro* registro, std::uint32_t* dove, const char* letto);

// The list in the order of `ordine`, the index made again to match.
void RiordinaConcorrenti(Registro* registro);

// Room in the index for `quanti` competitors without growing it.
void PrevediConcorrenti(Registro* registro, std::size_t quanti);

// The competitor of a folded spelling, aliases not followed; null when none.
const Concorrente* CercaConcorrente(const Registro& registro, std::string_view cognomePiegato,
                                    std::string_view nomePiegato);

std::string ChiaveConcorrente(std::string_view cognomePiegato, std::string_view nomePiegato);

// Says that the spelling with key `secondo` is the competitor of key `primo`.
void AggiungiAlias(Registro* registro, const std::string& primo, const std::string& secondo);

// The record for a folded spelling, made on first sight for `tappe` events.
Concorrente* TrovaConcorrente(Registro* registro, const std::string& cognomePiegato,
                              const std::string& nomePiegato, int tappe);

// The same in steps, for a whole event's names: the key with the season's
// aliases followed and its digest, worked out first; a hint to fetch what
// finding a key will read, some names ahead; and the finding itself, which
// may grow the index (PrevediConcorrenti first spares that).
std::string ChiaveRisolta(const Registro& registro, const std::string& cognomePiegato,
                          const std::string& nomePiegato);
// The key of a spelling as a results file has it, folded, aliases followed.
void ChiaveDelNome(const Registro& registro, const char* cognome, const char* nome, std::string* chiave);
std::uint64_t ImprontaChiave(std::string_view chiave);
void AnticipaPosto(const Registro& registro, std::uint64_t impronta);
void AnticipaConcorrente(const Registro& registro, std::uint64_t impronta);
Concorrente* TrovaPerChiave(Registro* registro, std::string_view chiave, std::uint64_t impronta, int tappe);
// The place in the list of a key already worked out, not made when missing;
// VUOTO then. `vicino` is a guess (the place after the name read before, in
// a file that keeps the order of the one before it), tried first.
std::uint32_t PostoDellaChiave(const Registro& registro, std::string_view chiave, std::uint64_t impronta,
                               std::uint32_t vicino);
