#include "circuito/tappe.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "circuito/piega.h"
#include "foglio/risultati.h"
#include "ordinamento/ordina.h"
#include "ordinamento/spareggi.h"
#include "piattaforma/anticipa.h"
#include "piattaforma/file_testo.h"
#include "piattaforma/mancanza_memoria.h"
#include "piattaforma/memoria.h"
#include "piattaforma/messaggi.h"
#include "piattaforma/uscita.h"
#include "torneo/diagnosi.h"
#include "torneo/lettore.h"
#include "torneo/torneo.h"

namespace {
// The reader's sink for an event: the usual messages, each event's preceded
// once by a line naming its file, and the line of every record kept.
struct SensoreTappa {
    Diagnostica base;  // first, so that the reader's pointer is one to the whole
    const Tappa* tappa;
    int silenzioso;
    int intestato;
    long long avvisi;
    // The accepted lines of players and teams, in reading order.
    std::vector<std::pair<const Giocatore*, long long>> lineeGiocatori;
    std::vector<std::pair<const Squadra*, long long>> lineeSquadre;
};

void Intesta(SensoreTappa* s, GravitaMessaggio gravita) {
    if (s->intestato) return;
    s->intestato = 1;
    Messaggio m = NuovoMessaggio(gravita, ORIGINE_RISULTATI);
    AggiungiPezzo(&m, "Tappa ");
    AggiungiPezzoBlocco(&m, s->tappa->etichetta.data(), s->tappa->etichetta.size());
    AggiungiPezzo(&m, ", file '");
    AggiungiPezzoBlocco(&m, s->tappa->file.data(), s->tappa->file.size());
    AggiungiPezzo(&m, "':\n");
    Riferisci(m);
}

int Ricevi(Diagnostica* d, const Diagnosi& diagnosi) {
    SensoreTappa* s = reinterpret_cast<SensoreTappa*>(d);
    if (s->silenzioso) return diagnosi.tipo != DIAGNOSI_ERRORE;
    Intesta(s, diagnosi.tipo == DIAGNOSI_ERRORE ? MESSAGGIO_ERRORE : MESSAGGIO_AVVISO);
    if (diagnosi.tipo == DIAGNOSI_AVVISO) ++s->avvisi;
    return DiagnosticaEsecuzione()->Ricevi(DiagnosticaEsecuzione(), diagnosi);
}

void Esamina(Diagnostica* d, const LineaLetta& linea) {
    SensoreTappa* s = reinterpret_cast<SensoreTappa*>(d);
    if (!linea.accettata) return;
    if (linea.tipo == LINEA_GIOCATORE && linea.giocatore) s->lineeGiocatori.emplace_back(linea.giocatore, linea.numero);
    if (linea.tipo == LINEA_SQUADRA && linea.squadra) s->lineeSquadre.emplace_back(linea.squadra, linea.numero);
}

// The same for a workbook's records, a record's line being its row.
void EsaminaRiga(void* contesto, const LineaLetta& riga) { Esamina(static_cast<Diagnostica*>(contesto), riga); }

// The line of every record by its standard position, once the event is
// ranked: positions run from 1 to the count, one a record.
template <typename Record>
std::vector<long long> LineePerPosizione(const std::vector<std::pair<const Record*, long long>>& linee,
                                         std::int32_t quanti) {
    std::vector<long long> perPosizione(static_cast<std::size_t>(quanti), 0);
    for (const auto& voce : linee) {
        const std::int32_t posizione = voce.first->posizione;
        if (posizione >= 1 && posizione <= quanti) perPosizione[static_cast<std::size_t>(posizione - 1)] = voce.second;
    }
    return perPosizione;
}

Centesimi Punti(const Stagione& st, const Tappa& t, std::int64_t n, std::int64_t p, std::int64_t q) {
    return st.puntiTabella ? PuntiTabella(t.peso, st.tabella, p, q) : PuntiPosizione(t.peso, n, p, q);
}

Flusso flussoErrori = ERRORI;

// An event's fault: a message of the run, or a line of the check's report.
void ErroreTappa(const std::string& testo) {
    if (flussoErrori == ERRORI)
        RiferisciTesto(MESSAGGIO_ERRORE, ORIGINE_RISULTATI, testo.c_str());
    else
        Scrivi(flussoErrori, testo.c_str());
}

void ErroreDoppio(const Tappa& t, const Concorrente& c, long long linea, const char* chi) {
    ErroreTappa("Errore nel file '" + t.file + "' (tappa " + t.etichetta + "): " + chi +
                " delle linee " + std::to_string(c.ultimaLinea) + " e " + std::to_string(linea) +
                " hanno lo stesso nome per il circuito, e i loro punti non si distinguerebbero.\n");
}

// A record's place on merit, and the last place of its block.
template <typename Record, typename PariMerito>
void Blocchi(Record** rif, std::int32_t n, PariMerito pariMerito, std::vector<std::int32_t>* ultimi) {
    ultimi->assign(static_cast<std::size_t>(n), 0);
    for (std::int32_t fine = n; fine > 0;) {
        std::int32_t inizio = fine - 1;
        while (inizio > 0 && pariMerito(rif[inizio - 1]) == pariMerito(rif[fine - 1])) --inizio;
        for (std::int32_t i = inizio; i < fine; ++i) (*ultimi)[static_cast<std::size_t>(i)] = fine;
        fine = inizio;
    }
}

// The place in the season's list, made on first sight, of the event's
// competitor of standard position `rango` + 1: new competitors stand in the
// list's final order by event, then by that position.
Concorrente* Trovato(Registro* r, std::string_view chiave, std::uint64_t impronta, int t, int tappe,
                     std::int32_t rango) {
    Concorrente* chi = TrovaPerChiave(r, chiave, impronta, tappe);
    if (chi->ordine == 0)
        chi->ordine = (static_cast<std::uint64_t>(t) << 32 | static_cast<std::uint32_t>(rango)) + 1;
    return chi;
}

// A team's name as its event spells it, added to the players' texts once
// an event, for the players whose team's spelling changed.
struct TestiSquadre {
    std::unordered_map<const Squadra*, std::uint32_t> posti;
};

void AggiornaSquadra(Registro* r, TestiSquadre* ts, std::uint32_t* dove, const Squadra* q) {
    const char* nome = q ? q->nome : "";
    if (std::strcmp(Testo(*r, *dove), nome) == 0) return;
    auto trovato = ts->posti.find(q);
    if (trovato == ts->posti.end()) trovato = ts->posti.emplace(q, AggiungiTesto(r, nome)).first;
    *dove = trovato->second;
}

// An event's points and spelling into its player's season record.
void Segna(Registro* r, TestiSquadre* ts, Concorrente* chi, const Stagione& st, int t, const Giocatore* g,
           std::int32_t primo, std::int32_t ultimo, long long linea) {
    const Tappa& tappa = st.tappe[static_cast<std::size_t>(t)];
    PuntiDi(r, static_cast<std::size_t>(chi - r->elenco.data()))[t] =
        Punti(st, tappa, datiTorneo.contaGiocatori, primo, ultimo);
    AggiornaTesto(r, &chi->cognome, g->cognome);
    AggiornaTesto(r, &chi->nome, g->nome);
    AggiornaSquadra(r, ts, &chi->squadra, g->squadra);
    chi->ultimaTappa = t;
    chi->ultimaLinea = linea;
}

// The event's players one by one in their ranking's order, stopping at the
// first whose name is taken by one ranked above: the fault then names the
// two lines in that order.
int GiocatoriInClassifica(Circuito* c, int t, Giocatore** rifG, const std::vector<std::int32_t>& ultimi,
                          const std::vector<long long>& linee) {
    const Tappa& tappa = c->stagione.tappe[static_cast<std::size_t>(t)];
    const int tappe = static_cast<int>(c->stagione.tappe.size());
    std::string chiave;
    TestiSquadre ts;
    for (std::int32_t i = 0; i < datiTorneo.contaGiocatori; ++i) {
        const Giocatore* g = rifG[i];
        ChiaveDelNome(c->giocatori, g->cognome, g->nome, &chiave);
        Concorrente* chi = Trovato(&c->giocatori, chiave, ImprontaChiave(chiave), t, tappe, i);
        const long long linea = linee[static_cast<std::size_t>(i)];
        if (chi->ultimaTappa == t) {
            ErroreDoppio(tappa, *chi, linea, "i giocatori");
            return 0;
        }
        Segna(&c->giocatori, &ts, chi, c->stagione, t, g, PosizionePariMeritoGiocatore(g),
              ultimi[static_cast<std::size_t>(i)], linea);
    }
    return 1;
}

// An event's points and spelling into its team's season record.
void SegnaSquadra(Registro* r, Concorrente* chi, const Stagione& st, int t, const Squadra* q, std::int32_t ultimo,
                  long long linea) {
    const Tappa& tappa = st.tappe[static_cast<std::size_t>(t)];
    PuntiDi(r, static_cast<std::size_t>(chi - r->elenco.data()))[t] =
        Punti(st, tappa, datiTorneo.contaSquadre, PosizionePariMeritoSquadra(q), ultimo);
    AggiornaTesto(r, &chi->cognome, q->nome);
    AggiornaTesto(r, &chi->squadra, q->provenienza);
    chi->ultimaTappa = t;
    chi->ultimaLinea = linea;
}

// The teams as GiocatoriInClassifica takes the players.
int SquadreInClassifica(Circuito* c, int t, Squadra** rifS, const std::vector<std::int32_t>& ultimi,
                        const std::vector<long long>& linee) {
    const Tappa& tappa = c->stagione.tappe[static_cast<std::size_t>(t)];
    const int tappe = static_cast<int>(c->stagione.tappe.size());
    std::string chiave;
    for (std::int32_t i = 0; i < datiTorneo.contaSquadre; ++i) {
        const Squadra* q = rifS[i];
        chiave = ChiaveRisolta(c->squadre, PiegaNome(q->nome), std::string());
        Concorrente* chi = Trovato(&c->squadre, chiave, ImprontaChiave(chiave), t, tappe, i);
        const long long linea = linee[static_cast<std::size_t>(i)];
        if (chi->ultimaTappa == t) {
            ErroreDoppio(tappa, *chi, linea, "le squadre");
            return 0;
        }
        SegnaSquadra(&c->squadre, chi, c->stagione, t, q, ultimi[static_cast<std::size_t>(i)], linea);
    }
    return 1;
}

template <typename Record>
using Linee = std::vector<std::pair<const Record*, long long>>;

// 1 when the accepted lines name every ranked record once: the event can
// then be walked in the order of its file.
template <typename Record>
int LineeComplete(const Linee<Record>& linee, Record** rif, std::int32_t n) {
    if (linee.size() != static_cast<std::size_t>(n)) return 0;
    std::vector<unsigned char> preso(static_cast<std::size_t>(n), 0);
    for (const auto& voce : linee) {
        const std::int32_t p = voce.first->posizione;
        if (p < 1 || p > n || rif[p - 1] != voce.first || preso[static_cast<std::size_t>(p - 1)]) return 0;
        preso[static_cast<std::size_t>(p - 1)] = 1;
    }
    return 1;
}

// What Blocchi works out, reading the records in the order of the file.
template <typename Record, typename PariMerito>
std::vector<std::int32_t> UltimiInLettura(const Linee<Record>& linee, std::int32_t n, PariMerito pariMerito) {
    std::vector<std::int32_t> merito(static_cast<std::size_t>(n)), ultimi(static_cast<std::size_t>(n));
    for (const auto& voce : linee) merito[static_cast<std::size_t>(voce.first->posizione - 1)] = pariMerito(voce.first);
    for (std::int32_t fine = n; fine > 0;) {
        std::int32_t inizio = fine - 1;
        while (inizio > 0 && merito[static_cast<std::size_t>(inizio - 1)] == merito[static_cast<std::size_t>(fine - 1)])
            --inizio;
        for (std::int32_t i = inizio; i < fine; ++i) ultimi[static_cast<std::size_t>(i)] = fine;
        fine = inizio;
    }
    return ultimi;
}

// Each name of the event, in the order of its file, with its season place
// (VUOTO for a new one). A file that keeps the order of the one before finds
// each name right after the one before it, with no look into the index.
struct NomiTappa {
    std::vector<std::uint64_t> impronte;
    std::vector<std::uint32_t> posti;
    std::size_t nuovi = 0;
};

std::string_view Chiave(const Circuito& c, std::size_t j) {
    return std::string_view(c.testoChiavi.data() + c.inizioChiavi[j], c.inizioChiavi[j + 1] - c.inizioChiavi[j]);
}

// A name spelt as the guessed record last had it is that record's: it
// folds to that record's key. Only the others are folded, and only theirs
// are kept (an empty key for the rest).
template <typename Record, typename ChiaveDi, typename StessaGrafia>
void TrovaNomi(Circuito* c, const Registro& r, const Linee<Record>& linee, ChiaveDi chiaveDi,
               StessaGrafia stessaGrafia, NomiTappa* nt) {
    const std::size_t n = linee.size();
    nt->impronte.assign(n, 0);
    nt->posti.resize(n);
    c->testoChiavi.clear();
    c->inizioChiavi.assign(1, 0);
    std::string chiave;
    std::uint32_t vicino = 0;
    for (std::size_t j = 0; j < n; ++j) {
        std::uint32_t posto = vicino;
        if (vicino >= r.elenco.size() || !stessaGrafia(r.elenco[vicino], linee[j].first)) {
            chiaveDi(linee[j].first, &chiave);
            c->testoChiavi += chiave;
            nt->impronte[j] = ImprontaChiave(chiave);
            posto = PostoDellaChiave(r, chiave, nt->impronte[j], vicino);
        }
        c->inizioChiavi.push_back(static_cast<std::uint32_t>(c->testoChiavi.size()));
        nt->posti[j] = posto;
        nt->nuovi += posto == VUOTO;
        vicino = posto == VUOTO ? VUOTO : posto + 1;
    }
}

// Two competitors of the event with one name for the season: two that found
// one record, or two new ones of one key.
int NomiRipetuti(const Circuito& c, const Registro& r, const NomiTappa& nt) {
    std::vector<unsigned char> visto(r.elenco.size(), 0);
    std::vector<std::pair<std::uint64_t, std::size_t>> nuovi;
    nuovi.reserve(nt.nuovi);
    for (std::size_t j = 0; j < nt.posti.size(); ++j) {
        const std::uint32_t posto = nt.posti[j];
        if (posto == VUOTO) {
            nuovi.emplace_back(nt.impronte[j], j);
        } else {
            if (visto[posto]) return 1;
            visto[posto] = 1;
        }
    }
    std::sort(nuovi.begin(), nuovi.end());
    for (std::size_t i = 1; i < nuovi.size(); ++i)
        if (nuovi[i].first == nuovi[i - 1].first && Chiave(c, nuovi[i].second) == Chiave(c, nuovi[i - 1].second))
            return 1;
    return 0;
}

// The event's competitors of one kind into the season in the order of its
// file, whose records a season of files kept in order then meets one after
// the other. 0, having changed nothing, when that cannot be: a record the
// lines missed, or two competitors of one name, whose fault is told as the
// ranking's order meets it.
template <typename Record, typename PariMerito, typename ChiaveDi, typename StessaGrafia, typename SegnaDi>
int InLettura(Circuito* c, Registro* r, int t, const Linee<Record>& linee, Record** rif, std::int32_t n,
              PariMerito pariMerito, ChiaveDi chiaveDi, StessaGrafia stessaGrafia, SegnaDi segna) {
    if (!LineeComplete(linee, rif, n)) return 0;
    const std::vector<std::int32_t> ultimi = UltimiInLettura(linee, n, pariMerito);
    NomiTappa nt;
    TrovaNomi(c, *r, linee, chiaveDi, stessaGrafia, &nt);
    if (NomiRipetuti(*c, *r, nt)) return 0;
    PrevediConcorrenti(r, r->elenco.size() + nt.nuovi);
    if (r->tappe == 0) r->tappe = c->stagione.tappe.size();
    PrevediRecord(r, r->elenco.size() + nt.nuovi);
    const int tappe = static_cast<int>(c->stagione.tappe.size());
    constexpr std::size_t AVANTI = 8;
    for (std::size_t j = 0; j < linee.size(); ++j) {
        if (j + AVANTI < linee.size() && nt.posti[j + AVANTI] != VUOTO)
            AnticipaInizio(&r->elenco[nt.posti[j + AVANTI]]);
        const Record* chi = linee[j].first;
        const std::int32_t rango = chi->posizione - 1;
        Concorrente* record = nt.posti[j] != VUOTO ? &r->elenco[nt.posti[j]]
                                                   : Trovato(r, Chiave(*c, j), nt.impronte[j], t, tappe, rango);
        segna(record, chi, ultimi[static_cast<std::size_t>(rango)], linee[j].second);
    }
    return 1;
}

void ChiaveGiocatore(const Registro& r, const Giocatore* g, std::string* chiave) {
    ChiaveDelNome(r, g->cognome, g->nome, chiave);
}

// A player spelt as the record last had him.
bool StessaGrafiaGiocatore(const Registro& r, const Concorrente& k, const Giocatore* g) {
    return std::strcmp(Testo(r, k.cognome), g->cognome) == 0 && std::strcmp(Testo(r, k.nome), g->nome) == 0;
}

int RegistraGiocatori(Circuito* c, int t, const SensoreTappa& s, Giocatore** rifG) {
    const std::int32_t n = datiTorneo.contaGiocatori;
    Registro* r = &c->giocatori;
    TestiSquadre ts;
    auto chiaveDi = [r](const Giocatore* g, std::string* chiave) { ChiaveGiocatore(*r, g, chiave); };
    auto segna = [&](Concorrente* chi, const Giocatore* g, std::int32_t ultimo, long long linea) {
        Segna(r, &ts, chi, c->stagione, t, g, PosizionePariMeritoGiocatore(g), ultimo, linea);
    };
    auto stessaGrafia = [r](const Concorrente& k, const Giocatore* g) { return StessaGrafiaGiocatore(*r, k, g); };
    if (InLettura(c, r, t, s.lineeGiocatori, rifG, n, PosizionePariMeritoGiocatore, chiaveDi, stessaGrafia, segna))
        return 1;
    std::vector<std::int32_t> ultimi;
    Blocchi(rifG, n, PosizionePariMeritoGiocatore, &ultimi);
    return GiocatoriInClassifica(c, t, rifG, ultimi, LineePerPosizione(s.lineeGiocatori, n));
}

int RegistraSquadre(Circuito* c, int t, const SensoreTappa& s, Squadra** rifS) {
    const std::int32_t n = datiTorneo.contaSquadre;
    Registro* r = &c->squadre;
    auto chiaveDi = [r](const Squadra* q, std::string* chiave) {
        *chiave = ChiaveRisolta(*r, PiegaNome(q->nome), std::string());
    };
    auto segna = [&](Concorrente* chi, const Squadra* q, std::int32_t ultimo, long long linea) {
        SegnaSquadra(r, chi, c->stagione, t, q, ultimo, linea);
    };
    auto stessaGrafia = [r](const Concorrente& k, const Squadra* q) { return std::strcmp(Testo(*r, k.cognome), q->nome) == 0; };
    if (InLettura(c, r, t, s.lineeSquadre, rifS, n, PosizionePariMeritoSquadra, chiaveDi, stessaGrafia, segna))
        return 1;
    std::vector<std::int32_t> ultimi;
    Blocchi(rifS, n, PosizionePariMeritoSquadra, &ultimi);
    return SquadreInClassifica(c, t, rifS, ultimi, LineePerPosizione(s.lineeSquadre, n));
}

int Registra(Circuito* c, int t, const SensoreTappa& s, Giocatore** rifG, Squadra** rifS) {
    return RegistraGiocatori(c, t, s, rifG) && RegistraSquadre(c, t, s, rifS);
}

// 1 when the accepted lines name every player of the event once: each
// record's `posizione` then holds its line's index plus one, until the
// event is ranked.
int LineeDiTutti(const Linee<Giocatore>& linee) {
    if (linee.size() != static_cast<std::size_t>(datiTorneo.contaGiocatori)) return 0;
    for (Giocatore* g = datiTorneo.giocatori; g; g = g->successivo) g->posizione = -1;
    for (std::size_t j = 0; j < linee.size(); ++j) {
        Giocatore* g = const_cast<Giocatore*>(linee[j].first);
        if (g->posizione != -1) return 0;
        g->posizione = static_cast<std::int32_t>(j + 1);
    }
    return 1;
}

// An event whose players the season knows each by one record needs no
// standard ranking of its players: their points come from the places on
// merit, which the four marks alone decide. 1 when so registered, 0 on an
// exhausted heap, -1, having registered nothing, for the ranking's way: a new
// player, whose place in the season's list is his standard position, or a
// fault, which that way tells.
int GiocatoriNoti(Circuito* c, int t, const SensoreTappa& s) {
    const Linee<Giocatore>& linee = s.lineeGiocatori;
    Registro* r = &c->giocatori;
    if (linee.empty() || r->elenco.size() < linee.size() || !LineeDiTutti(linee)) return -1;
    NomiTappa nt;
    TrovaNomi(
        c, *r, linee, [r](const Giocatore* g, std::string* chiave) { ChiaveGiocatore(*r, g, chiave); },
        [r](const Concorrente& k, const Giocatore* g) { return StessaGrafiaGiocatore(*r, k, g); }, &nt);
    if (nt.nuovi != 0 || NomiRipetuti(*c, *r, nt)) return -1;
    std::vector<const Giocatore*> giocatori(linee.size());
    for (std::size_t j = 0; j < linee.size(); ++j) giocatori[j] = linee[j].first;
    std::vector<std::int32_t> primo(linee.size()), ultimo(linee.size());
    if (!PostiPerMeritoGiocatori(giocatori.data(), static_cast<std::int32_t>(linee.size()), primo.data(),
                                 ultimo.data()))
        return 0;
    TestiSquadre ts;
    for (std::size_t j = 0; j < linee.size(); ++j)
        Segna(r, &ts, &r->elenco[nt.posti[j]], c->stagione, t, linee[j].first, primo[j], ultimo[j], linee[j].second);
    return 1;
}

// The teams' standard ranking, their places on merit and their points, once
// the players are registered.
int SoloSquadre(Circuito* c, int t, const SensoreTappa& s) {
    std::vector<Squadra*> rifS;
    for (Squadra* q = datiTorneo.squadre; q; q = q->successivo) rifS.push_back(q);
    ClassificaStandardSquadre(rifS.data());
    int fatto = CalcolaSpareggiSquadre(rifS.data());
    if (!fatto) SegnalaMancanzaMemoria();
    LiberaSpazioOrdinamento();
    if (fatto) fatto = RegistraSquadre(c, t, s, rifS.data());
    LiberaSpareggi();
    return fatto;
}

// The event's standard ranking, its places on merit, and its points.
int Classifica(Circuito* c, int t, const SensoreTappa& s) {
    const int noti = GiocatoriNoti(c, t, s);
    if (noti == 0) SegnalaMancanzaMemoria();
    if (noti >= 0) return noti && SoloSquadre(c, t, s);
    std::vector<Giocatore*> rifG;
    std::vector<Squadra*> rifS;
    for (Giocatore* g = datiTorneo.giocatori; g; g = g->successivo) rifG.push_back(g);
    for (Squadra* q = datiTorneo.squadre; q; q = q->successivo) rifS.push_back(q);
    ClassificaStandard(rifG.data(), rifS.data());
    int fatto = CalcolaSpareggi(rifG.data(), rifS.data());
    if (!fatto) SegnalaMancanzaMemoria();
    // The positions and places on merit are written: the ordering's working
    // room goes before the season's records grow.
    LiberaSpazioOrdinamento();
    if (fatto) fatto = Registra(c, t, s, rifG.data(), rifS.data());
    LiberaSpareggi();
    return fatto;
}
}  // namespace

void PreparaCircuito(Circuito* c) {
    for (const Coppia& p : c->stagione.stessi)
        AggiungiAlias(&c->giocatori, ChiaveConcorrente(PiegaNome(p.cognome1.c_str()), PiegaNome(p.nome1.c_str())),
                      ChiaveConcorrente(PiegaNome(p.cognome2.c_str()), PiegaNome(p.nome2.c_str())));
    for (const Coppia& p : c->stagione.stesseSquadre)
        AggiungiAlias(&c->squadre, ChiaveConcorrente(PiegaNome(p.cognome1.c_str()), ""),
                      ChiaveConcorrente(PiegaNome(p.cognome2.c_str()), ""));
}

namespace {
int Leggi(Circuito* c, int t, int silenzioso) {
    const Tappa& tappa = c->stagione.tappe[static_cast<std::size_t>(t)];
    static FileTesto file;
    if (!ApriFileTesto(&file, tappa.percorso.c_str())) {
        ErroreTappa(ErroreLineaStagione(c->stagione.nomeFile, tappa.linea,
                                        "il file '" + tappa.file + "' non si apre", tappa.testoLinea));
        return 0;
    }
    SensoreTappa s{{Ricevi, Esamina, 0}, &tappa, silenzioso, 0, 0, {}, {}};
    int letto;
    // A workbook is told by its first bytes, as for a single event.
    if (ECartellaDiLavoro(file.blocco, file.riempiti)) {
        ChiudiFileTesto(&file);
        ConteggiCartella conteggi;
        letto = LeggiCartellaRisultati(tappa.percorso.c_str(), &s.base, &conteggi, EsaminaRiga, &s.base);
    } else {
        letto = LeggiDatiCon(&file, &s.base);
        ChiudiFileTesto(&file);
    }
    c->avvisiTappe += s.avvisi;
    if (letto) letto = Classifica(c, t, s);
    LiberaDati();
    return letto;
}
}  // namespace

int LeggiTappa(Circuito* c, int t) {
    flussoErrori = ERRORI;
    return Leggi(c, t, 0);
}

void ConcludiTappe(Circuito* c) {
    RiordinaConcorrenti(&c->giocatori);
    RiordinaConcorrenti(&c->squadre);
}

int LeggiTappaInSilenzio(Circuito* c, int t, Flusso uscita) {
    flussoErrori = uscita;
    const int letto = Leggi(c, t, 1);
    flussoErrori = ERRORI;
    return letto;
}
