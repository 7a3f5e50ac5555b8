/*
 * Looks for pairs of players whose folded names are close enough to be one person spelled two
 * ways, and words a warning for each. To avoid comparing everyone with everyone, CoppieVicine
 * groups players by a digest of what must be equal (PerGruppi) and compares only within a group
 * (Confronta), with one more pass for surname and first name swapped. The pairs meet in one
 * ordered set, from which CercaSomiglianze drops those the season file declares different.
 * NomiVicini applies the same name rules to a single pair.
 */
#include "circuito/somiglianze.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "circuito/piega.h"

namespace {
std::size_t Caratteri(std::string_view testo) {
    std::size_t n = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so only the first byte of each
    // character is counted.
    for (unsigned char c : testo) n += (c & 0xC0) != 0x80;
    return n;
}

int CognomiVicini(std::string_view a, std::string_view b) {
    // Short surnames are allowed one edit: "rosi" and "rossi" (shortest 4, 1 edit) are near.
    // "rossi" and "russo" (shortest 5) pass with 2.
    const int limite = std::min(Caratteri(a), Caratteri(b)) <= 4 ? 1 : 2;
    return DistanzaModifica(a, b, limite) <= limite;
}

std::string_view SenzaPunto(std::string_view nome) {
    return !nome.empty() && nome.back() == '.' ? nome.substr(0, nome.size() - 1) : nome;
}

// "G." and "Giulia", "Anna" and "Anna Maria", "Giu" and "Giulia".
int Abbreviato(std::string_view a, std::string_view b) {
    const std::string_view corto = SenzaPunto(a.size() <= b.size() ? a : b);
    const std::string_view lungo = a.size() <= b.size() ? b : a;
    // An empty text begins every name, so an empty name or a lone "." must be refused here.
    return !corto.empty() && lungo.compare(0, corto.size(), corto) == 0;
}

int NomiPropriVicini(std::string_view a, std::string_view b) {
    return DistanzaModifica(a, b, 2) <= 2 || Abbreviato(a, b);
}

// The events a player played, one bit each (at most MAX_TAPPE): two who
// played one event together are two people, and are never compared.
struct Tappe {
    // Rounded up to whole words: event 70 is bit 6 of bit[1]. The register's `tappe` must not go
    // past MAX_TAPPE.
    std::uint64_t bit[(MAX_TAPPE + 63) / 64];
};

std::vector<Tappe> TappeGiocate(const Registro& r) {
    std::vector<Tappe> tappe(r.elenco.size(), Tappe{});
    for (std::size_t i = 0; i < r.elenco.size(); ++i) {
        const Centesimi* punti = PuntiDi(r, i);
        for (std::size_t t = 0; t < r.tappe; ++t)
            if (punti[t] != NON_GIOCATA) tappe[i].bit[t / 64] |= std::uint64_t{1} << (t % 64);
    }
    return tappe;
}

int GiocataInsieme(const Tappe& a, const Tappe& b) {
    for (std::size_t k = 0; k < sizeof a.bit / sizeof a.bit[0]; ++k)
        if (a.bit[k] & b.bit[k]) return 1;
    return 0;
}

// Joins a name of several words into one; folding reads '_' as a space, so the joined form still
// gives the same key.
std::string ConTrattini(std::string testo) {
    for (char& c : testo)
        if (c == ' ') c = '_';
    return testo;
}

// `ultimaTappa` is used as an index, so the competitor must have played an event: the initial -1
// would not do.
std::string Descrivi(const Circuito& c, const Concorrente& g) {
    const Tappa& t = c.stagione.tappe[static_cast<std::size_t>(g.ultimaTappa)];
    const Registro& r = c.giocatori;
    return "'" + std::string(Testo(r, g.nome)) + " " + Testo(r, g.cognome) + "' (file '" + t.file + "', linea " +
           std::to_string(g.ultimaLinea) + ", squadra '" + Testo(r, g.squadra) + "')";
}

std::string Avviso(const Circuito& c, const Concorrente& a, const Concorrente& b) {
    const Registro& r = c.giocatori;
    return "Attenzione: " + Descrivi(c, a) + " e " + Descrivi(c, b) +
           " si somigliano, ma per il circuito sono due giocatori diversi.\n"
           "Se sono la stessa persona, aggiungere al file '" + c.stagione.nomeFile + "' la linea:\n"
           "STESSO " + ConTrattini(Testo(r, a.cognome)) + " " + ConTrattini(Testo(r, a.nome)) + " = " +
           ConTrattini(Testo(r, b.cognome)) + " " + ConTrattini(Testo(r, b.nome)) + "\n"
           "Se sono due persone, la linea DIVERSI con gli stessi nomi toglie questo avviso.\n";
}

using Coppie = std::set<std::pair<std::size_t, std::size_t>>;

// The smaller place goes first, so a pair found by several passes, or from both ends, is kept
// once.
void Aggiungi(Coppie* coppie, std::size_t a, std::size_t b) {
    if (a != b) coppie->insert(std::minmax(a, b));
}

// Within a group (its members in the list's order), the pairs `vicini`
// accepts, comparing only texts whose lengths (as `lunghezza` measures them)
// differ by at most `scarto`. Every `vicini` asks first that the two never
// played an event together, which for most pairs of a large group they did:
// that is looked at first, in arrays of the group's own.
template <typename Vicini, typename Lunghezza>
void Confronta(std::vector<std::size_t>* membri, const std::vector<Tappe>& tappe, Vicini vicini,
               Lunghezza lunghezza, std::size_t scarto, Coppie* coppie) {
    std::sort(membri->begin(), membri->end(),
              [&](std::size_t a, std::size_t b) { return lunghezza(a) < lunghezza(b); });
    const std::size_t n = membri->size();
    std::vector<std::size_t> lunghezze(n);
    std::vector<Tappe> giocate(n);
    for (std::size_t i = 0; i < n; ++i) {
        lunghezze[i] = lunghezza((*membri)[i]);
        giocate[i] = tappe[(*membri)[i]];
    }
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            // The lengths are sorted, so the difference never goes below 0 and never shrinks as j
            // grows: once one is past `scarto`, so are those after it.
            if (lunghezze[j] - lunghezze[i] > scarto) break;
            if (GiocataInsieme(giocate[i], giocate[j])) continue;
            if (vicini((*membri)[i], (*membri)[j])) Aggiungi(coppie, (*membri)[i], (*membri)[j]);
        }
}

// `senzaSpazi` must match how the group's texts are compared: a digest that counted spaces would
// part "de luca" from "deluca".
std::uint64_t Impronta(std::uint64_t h, std::string_view testo, int senzaSpazi) {
    for (unsigned char c : testo)
        if (!senzaSpazi || c != ' ') h = (h ^ c) * 0x100000001B3ull;
    return h;
}

// The groups of competitors whose texts `uguali` finds equal, found by a
// digest of them (`impronta`): each group of two or more handed to `visita`,
// its members in the list's order. Sorting the digests takes no room per
// group and none per text.
template <typename ImprontaDi, typename Uguali, typename Visita>
void PerGruppi(std::size_t n, ImprontaDi impronta, Uguali uguali, Visita visita) {
    std::vector<std::pair<std::uint64_t, std::size_t>> voci(n);
    for (std::size_t i = 0; i < n; ++i) voci[i] = {impronta(i), i};
    // Entries of equal digest sort by position, which is what keeps each group in the list's
    // order.
    std::sort(voci.begin(), voci.end());
    std::vector<std::size_t> membri, gruppo, resto;
    for (std::size_t inizio = 0, fine; inizio < n; inizio = fine) {
        for (fine = inizio + 1; fine < n && voci[fine].first == voci[inizio].first;) ++fine;
        if (fine - inizio < 2) continue;
        membri.clear();
        for (std::size_t k = inizio; k < fine; ++k) membri.push_back(voci[k].second);
        // Two texts of one digest are almost always one text.
        while (membri.size() > 1) {
            gruppo.clear();
            resto.clear();
            // membri[0] equals itself, so each round takes out at least one and the loop ends;
            // texts that differ wait in `resto` for the next round.
            for (std::size_t m : membri) (uguali(membri[0], m) ? gruppo : resto).push_back(m);
            if (gruppo.size() > 1) visita(&gruppo);
            membri.swap(resto);
        }
    }
}

// Folded and ordered by key, so neither the spelling's capitals and accents nor which of the two
// names comes first matters. Aliases are not followed.
std::set<std::pair<std::string, std::string>> Diversi(const Stagione& s) {
    std::set<std::pair<std::string, std::string>> diversi;
    for (const Coppia& p : s.diversi) {
        const std::string a = ChiaveConcorrente(PiegaNome(p.cognome1.c_str()), PiegaNome(p.nome1.c_str()));
        const std::string b = ChiaveConcorrente(PiegaNome(p.cognome2.c_str()), PiegaNome(p.nome2.c_str()));
        diversi.insert(std::minmax(a, b));
    }
    return diversi;
}

// `e` must be the register's own list: the swapped-name pass subtracts its start from a pointer
// into that list.
Coppie CoppieVicine(const std::vector<Concorrente>& e, const Registro& registro) {
    const std::vector<Tappe> tappe = TappeGiocate(registro);
    auto separati = [&tappe](std::size_t a, std::size_t b) { return !GiocataInsieme(tappe[a], tappe[b]); };
    Coppie coppie;
    const std::size_t nessuno = static_cast<std::size_t>(-1);
    const std::uint64_t base = 0xCBF29CE484222325ull;
    auto cognome = [&](std::size_t i) { return CognomePiegato(registro, e[i]); };
    auto nome = [&](std::size_t i) { return NomePiegato(registro, e[i]); };
    // Same first name, surnames near. The cut at 2 bytes of length loses nothing: CognomiVicini
    // allows at most 2 edits, and an edit changes the length by at most one byte.
    PerGruppi(e.size(), [&](std::size_t i) { return Impronta(base, nome(i), 0); },
              [&](std::size_t a, std::size_t b) { return nome(a) == nome(b); },
              [&](std::vector<std::size_t>* gruppo) {
                  Confronta(gruppo, tappe, [&](std::size_t a, std::size_t b) {
                                return separati(a, b) && CognomiVicini(cognome(a), cognome(b)); },
                            [&](std::size_t a) { return cognome(a).size(); }, 2, &coppie);
              });
    // Same surname, first names near. An abbreviation can be far shorter than the full name, so
    // length must cut nothing: a constant length and the largest `scarto` let every pair through.
    PerGruppi(e.size(), [&](std::size_t i) { return Impronta(base, cognome(i), 0); },
              [&](std::size_t a, std::size_t b) { return cognome(a) == cognome(b); },
              [&](std::vector<std::size_t>* gruppo) {
                  Confronta(gruppo, tappe, [&](std::size_t a, std::size_t b) {
                                return separati(a, b) && NomiPropriVicini(nome(a), nome(b)); },
                            [&](std::size_t) { return std::size_t{0}; }, nessuno, &coppie);
              });
    // Equal once spaces are left out, such as "de luca" and "deluca". The group already proves the
    // likeness, so only having no event in common is asked.
    PerGruppi(e.size(),
              [&](std::size_t i) { return Impronta(Impronta(base, cognome(i), 1) ^ '\t', nome(i), 1); },
              [&](std::size_t a, std::size_t b) {
                  return SenzaSpazi(cognome(a)) == SenzaSpazi(cognome(b)) &&
                         SenzaSpazi(nome(a)) == SenzaSpazi(nome(b)); },
              [&](std::vector<std::size_t>* gruppo) {
                  Confronta(gruppo, tappe, separati, [](std::size_t) { return std::size_t{0}; }, nessuno, &coppie);
              });
    for (std::size_t i = 0; i < e.size(); ++i) {
        // For surname "rossi" and first name "mario", looks for surname "mario" and first name
        // "rossi". A name with equal halves finds itself, and Aggiungi drops that pair.
        const Concorrente* scambiato = CercaConcorrente(registro, nome(i), cognome(i));
        const std::size_t altro = scambiato ? static_cast<std::size_t>(scambiato - e.data()) : i;
        if (scambiato && separati(i, altro)) Aggiungi(&coppie, i, altro);
    }
    return coppie;
}
}  // namespace

// Counts edits byte by byte, keeping two rows of the table. Any distance above `limite` comes back
// as limite + 1, so the result is exact only up to the limit.
int DistanzaModifica(std::string_view a, std::string_view b, int limite) {
    const std::size_t n = a.size(), m = b.size();
    // Each byte of difference in length costs an edit, so the gap alone may settle it.
    if ((n > m ? n - m : m - n) > static_cast<std::size_t>(limite)) return limite + 1;
    std::vector<int> riga(m + 1), prossima(m + 1);
    for (std::size_t j = 0; j <= m; ++j) riga[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= n; ++i) {
        prossima[0] = static_cast<int>(i);
        int minimo = prossima[0];
        for (std::size_t j = 1; j <= m; ++j) {
            const int sostituzione = riga[j - 1] + (a[i - 1] != b[j - 1]);
            prossima[j] = std::min({riga[j] + 1, prossima[j - 1] + 1, sostituzione});
            minimo = std::min(minimo, prossima[j]);
        }
        // No later row can go below this one's minimum.
        if (minimo > limite) return limite + 1;
        std::swap(riga, prossima);
    }
    return std::min(riga[m], limite + 1);
}

// Expects folded names. Equal names give 0, being one competitor and not two that look alike; the
// events played are not looked at.
int NomiVicini(const std::string& cognome1, const std::string& nome1, const std::string& cognome2,
               const std::string& nome2) {
    if (cognome1 == cognome2 && nome1 == nome2) return 0;
    if (nome1 == nome2 && CognomiVicini(cognome1, cognome2)) return 1;
    if (cognome1 == cognome2 && NomiPropriVicini(nome1, nome2)) return 1;
    if (cognome1 == nome2 && nome1 == cognome2) return 1;
    return SenzaSpazi(cognome1) == SenzaSpazi(cognome2) && SenzaSpazi(nome1) == SenzaSpazi(nome2);
}

long CercaSomiglianze(const Circuito& c, void (*emetti)(void*, const std::string&), void* contesto) {
    const std::vector<Concorrente>& e = c.giocatori.elenco;
    const auto diversi = Diversi(c.stagione);
    long avvisi = 0;
    // The set gives the pairs by list place, so the same list yields its warnings in the same
    // order.
    for (const auto& coppia : CoppieVicine(e, c.giocatori)) {
        const Concorrente& a = e[coppia.first];
        const Concorrente& b = e[coppia.second];
        const std::string ka(ChiaveDi(c.giocatori, a));
        const std::string kb(ChiaveDi(c.giocatori, b));
        // Ordered as Diversi orders its pairs, or the lookup would miss.
        if (diversi.count(std::minmax(ka, kb))) continue;
        // The spelling seen last first: the STESSO line keeps the name of the
        // latest event anyway.
        const bool primaB = b.ultimaTappa > a.ultimaTappa;
        emetti(contesto, Avviso(c, primaB ? b : a, primaB ? a : b));
        ++avvisi;
    }
    return avvisi;
}
