#include "ordinamento/ordina.h"

#include <algorithm>

#include "ordinamento/campi.h"
#include "ordinamento/chiavi.h"
#include "ordinamento/cifre.h"
#include "ordinamento/ranghi.h"
#include "ordinamento/riassunti.h"
#include "ordinamento/spazio.h"
#include "piattaforma/anticipa.h"

namespace {
// One element of a pass: the summary of a record's key (see riassunti.h),
// of which the first `PAROLE` words can differ, its previous place, and
// where the record stands in the array. Sorting these compact entries
// instead of the references themselves keeps the records out of most
// comparisons, which on a large tournament are mostly cache misses; an
// index in place of the record's address makes them a third smaller, which
// on a million players is 8 MB fewer to take and fill.
template <typename Record, int PAROLE>
struct VocePassata {
    std::uint64_t parole[PAROLE];
    std::int32_t ordine;
    std::uint32_t indice;  // in the array, and BIT_INTERO when the summary is whole
};

// Counts and places are below 2^31, so the index leaves its top bit free.
constexpr std::uint32_t BIT_INTERO = std::uint32_t{1} << 31;

template <typename Record, int PAROLE>
TABULON_IN_LINEA std::uint32_t Indice(const VocePassata<Record, PAROLE>& voce) {
    return voce.indice & ~BIT_INTERO;
}

template <typename Record>
struct Passata {
    int (*confronto)(const Record*, const Record*);
    Riassunto<Record> riassunto;
    int spareggio;
    int parole;  // 1 when the key's summary fits in its first word
};

constexpr std::int32_t ANTICIPO = ANTICIPO_LUNGO;

template <typename Record>
void AggiornaIndici(Record** riferimenti, std::int32_t quanti) {
    for (std::int32_t i = 0; i < quanti; ++i) {
        if (i + ANTICIPO < quanti) AnticipaScrittura(&riferimenti[i + ANTICIPO]->ordine);
        riferimenti[i]->ordine = i;
    }
}

// The places a pass gives are written into the records only when something
// reads them there: writing each record's place after every pass, in the
// order of the ranking, waits on memory for each record of a large
// tournament, and the next pass needs no more than the array itself. While
// `riferimenti` is set, the place of riferimenti[i] is i, whatever its
// record holds.
template <typename Record>
struct PostiRinviati {
    Record** riferimenti;
    std::int32_t quanti;
};
PostiRinviati<Giocatore> postiGiocatori{};
PostiRinviati<Squadra> postiSquadre{};

PostiRinviati<Giocatore>& Rinviati(Giocatore**) { return postiGiocatori; }
PostiRinviati<Squadra>& Rinviati(Squadra**) { return postiSquadre; }

// The array of each kind and the comparison it was last sorted by. Only the
// passes move the arrays, so a stable pass by that same comparison over that
// array finds it in order, ties included, and would give it back unchanged:
// the pass is skipped, and only its places are taken. A table often asks
// again for the order the array is in (the standard ranking, then its table).
template <typename Record>
struct UltimaPassata {
    Record** riferimenti;
    int (*confronto)(const Record*, const Record*);
};
UltimaPassata<Giocatore> ultimoGiocatori{};
UltimaPassata<Squadra> ultimoSquadre{};

UltimaPassata<Giocatore>& Ultimo(Giocatore**) { return ultimoGiocatori; }
UltimaPassata<Squadra>& Ultimo(Squadra**) { return ultimoSquadre; }

// Whether the standard ranking of each kind told every two records apart by
// the total chain, and whether the names of no two players are equal. A key
// that tells every two records apart gives one order from whatever order a
// pass starts: the chain decides every pair before the previous order is
// reached. Its order is known, each record at its standard position or at
// the rank of its names, and the comparisons of a sort need not be made again.
struct OrdiniNoti {
    int standardGiocatori;
    int standardSquadre;
    int nomiDiversi;
};
OrdiniNoti ordiniNoti{};

// Set by a pass without a tie-break that sorted its entries and found no two
// of them tying on the whole key; left alone by every other way a pass can go.
int passataSenzaPari = 0;

// The field that holds, from 1, where each record goes in a pass by this
// comparison, when that is known; null otherwise.
std::int32_t Giocatore::*PostoNoto(Giocatore**, ConfrontoGiocatori confronto) {
    if (confronto == ConfrontoPerGiocatori(CAMPO_TOTALE) && ordiniNoti.standardGiocatori)
        return &Giocatore::posizione;
    if (confronto == ConfrontoPerGiocatori(CAMPO_NOME) && ordiniNoti.nomiDiversi)
        return &Giocatore::rangoNome;
    return nullptr;
}

std::int32_t Squadra::*PostoNoto(Squadra**, ConfrontoSquadre confronto) {
    if (confronto == ConfrontoPerSquadre(CAMPO_TOTALE) && ordiniNoti.standardSquadre)
        return &Squadra::posizione;
    return nullptr;
}

// Each record to the place its field gives. Returns 0, changing nothing, when
// there is no room, or when the places are not those of this array. The
// places are only written, never read, while the records are scattered: on
// a large tournament each is a place far from the last, and a read would wait
// for its memory where a write goes on. As many records as places, each in
// range, fill every place just when no two share one, which an empty place
// left over shows afterwards.
template <typename Record>
int RiportaAlPosto(Record** riferimenti, std::int32_t quanti, std::int32_t Record::*posto) {
    auto** posti = static_cast<Record**>(SpazioOrdinamento(static_cast<std::size_t>(quanti),
                                                           sizeof(Record*)));
    if (!posti) return 0;
    std::fill(posti, posti + quanti, nullptr);
    for (std::int32_t i = 0; i < quanti; ++i) {
        if (i + ANTICIPO < quanti) AnticipaInizio(riferimenti[i + ANTICIPO]);
        Record* record = riferimenti[i];
        std::int32_t dove = record->*posto - 1;
        if (dove < 0 || dove >= quanti) return 0;
        posti[dove] = record;
    }
    if (std::find(posti, posti + quanti, nullptr) != posti + quanti) return 0;
    std::copy(posti, posti + quanti, riferimenti);
    return 1;
}

template <typename Record>
void ScriviRinviati(PostiRinviati<Record>* posti) {
    if (posti->riferimenti) AggiornaIndici(posti->riferimenti, posti->quanti);
    *posti = PostiRinviati<Record>{};
}

template <typename Record, int PAROLE>
void RiempiVoce(VocePassata<Record, PAROLE>* voce, const Record* record, std::int32_t indice,
                std::int32_t ordine, const Passata<Record>& passata) {
    SommarioChiave sommario;
    passata.riassunto(record, &sommario);
    std::copy(sommario.parole, sommario.parole + PAROLE, voce->parole);
    voce->ordine = ordine;
    voce->indice = static_cast<std::uint32_t>(indice) | (sommario.intero ? BIT_INTERO : 0);
}

// Every entry in the place of its record, the records asked for a few
// places ahead: on a large tournament the records of a ranking lie all over
// memory, and each would otherwise be waited for in turn. With `noti` the
// places are the array's own; otherwise they are read from the records.
// Returns 1 when every place is the record's place in the array, as each
// pass leaves it; then ties stand in the previous order.
template <typename Record, int PAROLE>
int RiempiVoci(VocePassata<Record, PAROLE>* voci, Record** riferimenti, std::int32_t quanti,
               const Passata<Record>& passata, int noti) {
    int perPosto = 1;
    for (std::int32_t i = 0; i < quanti; ++i) {
        if (i + ANTICIPO < quanti) {
            // A one-word summary is made of numbers only.
            if (passata.parole == 1) AnticipaInizio(riferimenti[i + ANTICIPO]);
            else AnticipaRecord(riferimenti[i + ANTICIPO]);
        }
        Record* record = riferimenti[i];
        RiempiVoce(&voci[i], record, i, noti ? i : record->ordine, passata);
        if (voci[i].ordine != i) perPosto = 0;
    }
    return perPosto;
}

// The digits of a one-word radix sort: at most this many bits wide on a
// large array, whose counts cost little beside its entries; a byte on a small
// one, whose counts would cost more than its entries.
constexpr int BIT_CIFRA_LARGA = 11;
constexpr int BIT_CIFRA_STRETTA = 8;
constexpr std::size_t VOCI_PER_CIFRE_LARGHE = std::size_t{1} << BIT_CIFRA_LARGA;
constexpr int POSTI_CONTEGGI = 6 << BIT_CIFRA_LARGA;  // six wide digits, or eight narrow ones, cover 64 bits
static_assert(POSTI_CONTEGGI >= 8 << BIT_CIFRA_STRETTA, "room for the counts of eight bytes");

// A key whose summary is one whole word: a stable sort by that word, which is
// a least-significant-digit radix sort. The digits cover only the bits from
// the highest to the lowest in which the words differ, found first, in as few
// digits as their widths allow (the marks of a tournament differ in some
// seventeen bits of 64: two wide digits where bytes took three). Stability
// gives ties the order in which the entries stand. Needs room for
// 2 * quanti entries; returns where the sorted ones stand, at `voci` or
// right after them.
template <typename Record>
VocePassata<Record, 1>* OrdinaPerParola(VocePassata<Record, 1>* voci, std::int32_t quanti) {
    std::size_t n = static_cast<std::size_t>(quanti);
    std::uint64_t diverse = 0;
    for (std::size_t i = 0; i < n; ++i) diverse |= voci[i].parole[0] ^ voci[0].parole[0];
    if (!diverse) return voci;
    const int bassa = __builtin_ctzll(diverse);
    const int bit = 64 - __builtin_clzll(diverse) - bassa;
    const int massima = n >= VOCI_PER_CIFRE_LARGHE ? BIT_CIFRA_LARGA : BIT_CIFRA_STRETTA;
    const int quanteCifre = (bit + massima - 1) / massima;
    const int larghezza = (bit + quanteCifre - 1) / quanteCifre;
    const std::size_t valori = std::size_t{1} << larghezza;
    const std::uint64_t maschera = valori - 1;
    std::uint32_t conteggi[POSTI_CONTEGGI];
    std::fill(conteggi, conteggi + quanteCifre * valori, 0);
    // Two digits, the usual case, counted without a loop of their own.
    for (std::size_t i = 0; quanteCifre == 2 && i < n; ++i) {
        const std::uint64_t parola = voci[i].parole[0] >> bassa;
        ++conteggi[parola & maschera];
        ++conteggi[valori + ((parola >> larghezza) & maschera)];
    }
    for (std::size_t i = 0; quanteCifre != 2 && i < n; ++i) {
        const std::uint64_t parola = voci[i].parole[0] >> bassa;
        for (int k = 0; k < quanteCifre; ++k)
            ++conteggi[(k << larghezza) + ((parola >> (k * larghezza)) & maschera)];
    }
    VocePassata<Record, 1>* da = voci;
    VocePassata<Record, 1>* a = voci + n;
    for (int k = 0; k < quanteCifre; ++k) {
        std::uint32_t* conteggio = conteggi + (k << larghezza);
        const int scarto = bassa + k * larghezza;
        std::uint32_t inizio = 0;
        for (std::size_t c = 0; c < valori; ++c) {
            const std::uint32_t quantiC = conteggio[c];
            conteggio[c] = inizio;
            inizio += quantiC;
        }
        for (std::size_t i = 0; i < n; ++i)
            a[conteggio[(da[i].parole[0] >> scarto) & maschera]++] = da[i];
        std::swap(da, a);
    }
    return da;
}

// The array in the order of the sorted entries. They know their records only
// by their places in it: each entry takes its record first, into its first
// word, which the sort no longer needs, and only then is the array written.
template <typename Record, int PAROLE>
void RiscriviRiferimenti(VocePassata<Record, PAROLE>* voci, Record** riferimenti, std::int32_t quanti) {
    for (std::int32_t i = 0; i < quanti; ++i) {
        if (i + ANTICIPO < quanti) AnticipaInizio(&riferimenti[Indice(voci[i + ANTICIPO])]);
        voci[i].parole[0] = reinterpret_cast<std::uintptr_t>(riferimenti[Indice(voci[i])]);
    }
    for (std::int32_t i = 0; i < quanti; ++i)
        riferimenti[i] = reinterpret_cast<Record*>(static_cast<std::uintptr_t>(voci[i].parole[0]));
}

// A key of several words: the radix sort by the words, the previous places
// deciding the ties between whole summaries, the comparison all the rest.
// Records that tie on the whole key without a tie-break are left as they
// come.
template <typename Record, int PAROLE, typename VienePrima>
void OrdinaPerSommari(VocePassata<Record, PAROLE>* voci, std::int32_t quanti, int spareggio,
                      const VienePrima& vienePrima) {
    using V = VocePassata<Record, PAROLE>;
    auto confronti = [&vienePrima](V* inizio, V* fine) { std::sort(inizio, fine, vienePrima); };
    auto parolaDi = [](const V& voce, int p) { return voce.parole[p]; };
    auto ordineDi = [](const V& voce, int) {
        return std::uint64_t{static_cast<std::uint32_t>(voce.ordine)};
    };
    auto pari = [&](V* inizio, V* fine) {
        int interi = std::all_of(inizio, fine, [](const V& voce) { return voce.indice & BIT_INTERO; });
        if (!interi) confronti(inizio, fine);
        else if (spareggio) OrdinaPerCifre(inizio, fine, 0, 1, ordineDi, confronti, [](V*, V*) {});
    };
    OrdinaPerCifre(voci, voci + quanti, 0, PAROLE, parolaDi, confronti, pari);
}

// Sorted entries of which two neighbours tie: records equal on the whole key
// of a pass without a tie-break.
template <typename Record, int PAROLE, typename VienePrima>
int CiSonoPari(const VocePassata<Record, PAROLE>* voci, std::int32_t quanti, const VienePrima& vienePrima) {
    for (std::int32_t i = 0; i + 1 < quanti; ++i)
        if (!vienePrima(voci[i], voci[i + 1])) return 1;
    return 0;
}

// The values of a key with few of them, each summary whole: a class, a
// team's city. They are told apart by their words, through a table in which
// each finds its slot by a scatter of them.
constexpr int POCHI_VALORI = 256;
// The slots: twice the values, as many as the top bits of a scatter give.
constexpr int BIT_POSTI = 9;
static_assert(2 * POCHI_VALORI == 1 << BIT_POSTI, "twice as many slots as values");

struct PochiValori {
    std::uint64_t parole[POCHI_VALORI][PAROLE_SOMMARIO];  // of each value, as found
    std::int32_t quanti[POCHI_VALORI];                    // records of each value
    std::int16_t posto[2 * POCHI_VALORI];                 // value + 1 in each slot, 0 when free
    int trovati;
};

// The number of a value, a new one when it was not found yet; -1 when there
// are already POCHI_VALORI of them.
int NumeroDelValore(PochiValori* valori, const std::uint64_t* parole) {
    std::uint64_t dispersione = parole[0] * 0x9E3779B97F4A7C15ull ^ parole[1] * 0xC2B2AE3D27D4EB4Full ^
                                parole[2] * 0x165667B19E3779F9ull ^ parole[3] * 0x27D4EB2F165667C5ull;
    const unsigned primo = static_cast<unsigned>(dispersione >> (64 - BIT_POSTI));
    for (unsigned i = primo;; i = (i + 1) % (2 * POCHI_VALORI)) {
        int numero = valori->posto[i] - 1;
        if (numero < 0) break;
        if (std::equal(parole, parole + PAROLE_SOMMARIO, valori->parole[numero])) return numero;
    }
    if (valori->trovati == POCHI_VALORI) return -1;
    int numero = valori->trovati++;
    std::copy(parole, parole + PAROLE_SOMMARIO, valori->parole[numero]);
    valori->quanti[numero] = 0;
    for (unsigned i = primo;; i = (i + 1) % (2 * POCHI_VALORI))
        if (!valori->posto[i]) {
            valori->posto[i] = static_cast<std::int16_t>(numero + 1);
            return numero;
        }
}

// Where the first record of each value goes: the values in the order of
// their words, each after the records of the ones before.
void PrimiPosti(const PochiValori& valori, std::int32_t* primi) {
    int ordine[POCHI_VALORI];
    for (int v = 0; v < valori.trovati; ++v) ordine[v] = v;
    std::sort(ordine, ordine + valori.trovati, [&valori](int a, int b) {
        return std::lexicographical_compare(valori.parole[a], valori.parole[a] + PAROLE_SOMMARIO,
                                            valori.parole[b], valori.parole[b] + PAROLE_SOMMARIO);
    });
    std::int32_t posto = 0;
    for (int k = 0; k < valori.trovati; ++k) {
        primi[ordine[k]] = posto;
        posto += valori.quanti[ordine[k]];
    }
}

// A stable pass by a key with few values: each record's value found once,
// the records counted by value, and each placed straight after the ones of
// its value before it. No entries are sorted, and the records need no
// comparison. Returns 0, changing nothing, when the key has more values, a
// summary is not whole, the places are not the array's, or there is no room.
template <typename Record>
int OrdinaPerPochiValori(Record** riferimenti, std::int32_t quanti, const Passata<Record>& passata,
                         int noti) {
    // The room of the entries holds the references in their new order, and
    // the value of each record.
    std::size_t n = static_cast<std::size_t>(quanti);
    auto* blocco = static_cast<unsigned char*>(SpazioOrdinamento(n, sizeof(Record*) + 1));
    if (!blocco) return 0;
    auto** nuovi = reinterpret_cast<Record**>(blocco);
    unsigned char* valoreDi = blocco + n * sizeof(Record*);
    PochiValori valori{};
    for (std::int32_t i = 0; i < quanti; ++i) {
        if (i + ANTICIPO < quanti) AnticipaRecord(riferimenti[i + ANTICIPO]);
        Record* record = riferimenti[i];
        if (!noti && record->ordine != i) return 0;
        SommarioChiave sommario;
        passata.riassunto(record, &sommario);
        int numero = sommario.intero ? NumeroDelValore(&valori, sommario.parole) : -1;
        if (numero < 0) return 0;
        valoreDi[i] = static_cast<unsigned char>(numero);
        ++valori.quanti[numero];
    }
    std::int32_t primi[POCHI_VALORI];
    PrimiPosti(valori, primi);
    for (std::int32_t i = 0; i < quanti; ++i) nuovi[primi[valoreDi[i]]++] = riferimenti[i];
    std::copy(nuovi, nuovi + quanti, riferimenti);
    return 1;
}

// With the tie-break flag set no two records tie, so any correct sort gives
// the one order the comparison defines: a stable sort of the current order.
// Returns 0, changing nothing, when there is no room for the summaries.
template <typename Record, int PAROLE>
int OrdinaConSommari(Record** riferimenti, std::int32_t quanti, const Passata<Record>& passata,
                     int noti) {
    using V = VocePassata<Record, PAROLE>;
    // Twice the room for one word, where the radix sort needs it.
    std::size_t posti = static_cast<std::size_t>(quanti) * (PAROLE == 1 ? 2 : 1);
    auto* voci = static_cast<V*>(SpazioOrdinamento(posti, sizeof(V)));
    if (!voci) return 0;
    // In the order of the previous places, a stable sort by the summary alone
    // gives the previous order to ties; without a tie-break any order will do.
    int perPosto = RiempiVoci(voci, riferimenti, quanti, passata, noti) || !passata.spareggio;
    // The records' own places may be out of date: the comparison stops short
    // of them, and the entries' places end the chain.
    const int spareggio = datiTorneo.spareggioOrdine;
    datiTorneo.spareggioOrdine = 0;
    auto vienePrima = [&passata, riferimenti](const V& a, const V& b) {
        for (int p = 0; p < PAROLE; ++p)
            if (a.parole[p] != b.parole[p]) return a.parole[p] < b.parole[p];
        if (!(a.indice & b.indice & BIT_INTERO)) {
            int confronto = passata.confronto(riferimenti[Indice(a)], riferimenti[Indice(b)]);
            if (confronto != 0) return confronto < 0;
        }
        return passata.spareggio && a.ordine < b.ordine;
    };
    // A table often asks again for the order the array is already in.
    if (!std::is_sorted(voci, voci + quanti, vienePrima)) {
        V* ordinate = voci;
        if constexpr (PAROLE == 1) {
            if (perPosto) ordinate = OrdinaPerParola(voci, quanti);
            else std::sort(voci, voci + quanti, vienePrima);
        } else {
            OrdinaPerSommari(voci, quanti, passata.spareggio, vienePrima);
            if (!passata.spareggio) passataSenzaPari = !CiSonoPari(voci, quanti, vienePrima);
            // Records that tie have always been printed in the order the
            // general-purpose sort gives them, which only it can give.
            if (!passata.spareggio && !passataSenzaPari) {
                RiempiVoci(voci, riferimenti, quanti, passata, noti);
                std::sort(voci, voci + quanti, vienePrima);
            }
        }
        RiscriviRiferimenti(ordinate, riferimenti, quanti);
    }
    datiTorneo.spareggioOrdine = spareggio;
    return 1;
}

template <typename Record>
void OrdinaRiferimenti(Record** riferimenti, std::int32_t quanti, const Passata<Record>& passata,
                       int aggiornaIndici) {
    PostiRinviati<Record>& rinviati = Rinviati(riferimenti);
    // The places held back belong to their own array, and to this one only
    // if the new ones will be held back too.
    if (rinviati.riferimenti && (rinviati.riferimenti != riferimenti || !aggiornaIndici))
        ScriviRinviati(&rinviati);
    UltimaPassata<Record>& ultimo = Ultimo(riferimenti);
    int giaInOrdine = ultimo.riferimenti == riferimenti && ultimo.confronto == passata.confronto;
    ultimo = UltimaPassata<Record>{riferimenti, passata.confronto};
    int noti = rinviati.riferimenti != nullptr;
    std::int32_t Record::*posto = PostoNoto(riferimenti, passata.confronto);
    int fatto = quanti < 2 || giaInOrdine || (posto && RiportaAlPosto(riferimenti, quanti, posto)) ||
                (passata.parole > 1 && passata.spareggio &&
                 OrdinaPerPochiValori(riferimenti, quanti, passata, noti)) ||
                (passata.parole == 1
                     ? OrdinaConSommari<Record, 1>(riferimenti, quanti, passata, noti)
                     : OrdinaConSommari<Record, PAROLE_SOMMARIO>(riferimenti, quanti, passata, noti));
    if (!fatto) {
        // The same order comes, more slowly, from the comparison alone, which
        // reads the places in the records.
        ScriviRinviati(&rinviati);
        std::sort(riferimenti, riferimenti + quanti,
                  [&passata](const Record* a, const Record* b) { return passata.confronto(a, b) < 0; });
    }
    if (aggiornaIndici) rinviati = PostiRinviati<Record>{riferimenti, quanti};
}
}  // namespace

void Ordina(int tipo, void* riferimenti, int chiave, int spareggio, int aggiornaIndici) {
    datiTorneo.spareggioOrdine = spareggio;
    if (tipo == TIPO_SQUADRE) {
        Passata<Squadra> passata{ConfrontoPerSquadre(chiave), RiassuntoPerSquadre(chiave), spareggio,
                             ParoleDelRiassunto(chiave, 0)};
        if (!passata.confronto) return;
        Squadra** squadre = static_cast<Squadra**>(riferimenti);
        OrdinaRiferimenti(squadre, datiTorneo.contaSquadre, passata, aggiornaIndici);
        return;
    }
    ConfrontoGiocatori confronto = ConfrontoPerGiocatori(chiave);
    if (!confronto) return;
    Giocatore** giocatori = static_cast<Giocatore**>(riferimenti);
    // The names are ranked the first time a table sorts by them; from then on
    // the alphabetical and total passes compare numbers.
    if (chiave == CAMPO_NOME && datiTorneo.contaGiocatori > 0 && giocatori[0]->rangoNome == 0)
        ordiniNoti.nomiDiversi = ClassificaNomi(datiTorneo.giocatori, datiTorneo.contaGiocatori) ==
                                 datiTorneo.contaGiocatori;
    int nomiClassificati = datiTorneo.contaGiocatori > 0 && giocatori[0]->rangoNome > 0;
    Passata<Giocatore> passata{confronto, RiassuntoPerGiocatori(chiave), spareggio,
                           ParoleDelRiassunto(chiave, nomiClassificati)};
    OrdinaRiferimenti(giocatori, datiTorneo.contaGiocatori, passata, aggiornaIndici);
}

void ScriviPostiRinviati() {
    ScriviRinviati(&postiGiocatori);
    ScriviRinviati(&postiSquadre);
}

void LiberaSpazioOrdinamento() {
    LiberaSpazio();
    // The arrays are about to go, and the places and orders with them.
    postiGiocatori = PostiRinviati<Giocatore>{};
    postiSquadre = PostiRinviati<Squadra>{};
    ultimoGiocatori = UltimaPassata<Giocatore>{};
    ultimoSquadre = UltimaPassata<Squadra>{};
    ordiniNoti = OrdiniNoti{};
}

namespace {
// The standard positions, and the places with them: both in the first line
// of each record.
template <typename Record>
void ScriviPosizioni(Record** riferimenti, std::int32_t quanti) {
    for (std::int32_t i = 0; i < quanti; ++i) {
        if (i + ANTICIPO < quanti) AnticipaScrittura(&riferimenti[i + ANTICIPO]->posizione);
        riferimenti[i]->posizione = i + 1;
        riferimenti[i]->ordine = i;
    }
    PostiRinviati<Record>& rinviati = Rinviati(riferimenti);
    if (rinviati.riferimenti == riferimenti) rinviati = PostiRinviati<Record>{};
}
}  // namespace

void ClassificaStandardGiocatori(Giocatore** rifGiocatori) {
    ordiniNoti.standardGiocatori = 0;
    passataSenzaPari = 0;
    Ordina(TIPO_GIOCATORI, rifGiocatori, CAMPO_TOTALE, 0, 1);
    ordiniNoti.standardGiocatori = passataSenzaPari;
    ScriviPosizioni(rifGiocatori, datiTorneo.contaGiocatori);
}

void ClassificaStandardSquadre(Squadra** rifSquadre) {
    // Only the passes over the teams read or move what this pass writes, so
    // it gives the same order whenever it comes before the first of them;
    // the tie-break flag a player pass left is the one thing put back.
    const int spareggio = datiTorneo.spareggioOrdine;
    ordiniNoti.standardSquadre = 0;
    passataSenzaPari = 0;
    Ordina(TIPO_SQUADRE, rifSquadre, CAMPO_TOTALE, 0, 1);
    ordiniNoti.standardSquadre = passataSenzaPari;
    ScriviPosizioni(rifSquadre, datiTorneo.contaSquadre);
    datiTorneo.spareggioOrdine = spareggio;
}

void ClassificaStandard(Giocatore** rifGiocatori, Squadra** rifSquadre) {
    ClassificaStandardGiocatori(rifGiocatori);
    ClassificaStandardSquadre(rifSquadre);
}
