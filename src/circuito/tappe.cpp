#include "circuito/tappe.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "circuito/piega.h"
#include "ordinamento/ordina.h"
#include "ordinamento/spareggi.h"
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

int Registra(Circuito* c, int t, const SensoreTappa& s, Giocatore** rifG, Squadra** rifS) {
    const Stagione& st = c->stagione;
    const Tappa& tappa = st.tappe[static_cast<std::size_t>(t)];
    const int tappe = static_cast<int>(st.tappe.size());
    std::vector<std::int32_t> ultimi;
    std::vector<long long> linee = LineePerPosizione(s.lineeGiocatori, datiTorneo.contaGiocatori);
    // Most of a circuit's players come back: room for the first event's
    // players saves growing the table event after event.
    PrevediConcorrenti(&c->giocatori, c->giocatori.elenco.size() + static_cast<std::size_t>(datiTorneo.contaGiocatori));
    Blocchi(rifG, datiTorneo.contaGiocatori, PosizionePariMeritoGiocatore, &ultimi);
    const std::size_t n = static_cast<std::size_t>(datiTorneo.contaGiocatori);
    std::vector<std::string>& chiavi = c->chiavi;
    if (chiavi.size() < n) chiavi.resize(n);
    std::vector<std::uint64_t> impronte(n);
    for (std::size_t i = 0; i < n; ++i) {
        ChiaveDelNome(c->giocatori, rifG[i]->cognome, rifG[i]->nome, &chiavi[i]);
        impronte[i] = ImprontaChiave(chiavi[i]);
    }
    // The index and the season's records are far apart in memory, and a
    // player of an event is anywhere in them: each is asked for some players
    // ahead, the record once its place in the index has come.
    constexpr std::size_t AVANTI_POSTO = 16, AVANTI_RECORD = 8;
    for (std::int32_t i = 0; i < datiTorneo.contaGiocatori; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        if (k + AVANTI_POSTO < n) AnticipaPosto(c->giocatori, impronte[k + AVANTI_POSTO]);
        if (k + AVANTI_RECORD < n) AnticipaConcorrente(c->giocatori, impronte[k + AVANTI_RECORD]);
        const Giocatore* g = rifG[i];
        Concorrente* chi = TrovaPerChiave(&c->giocatori, chiavi[k], impronte[k], tappe);
        const long long linea = linee[static_cast<std::size_t>(i)];
        if (chi->ultimaTappa == t) {
            ErroreDoppio(tappa, *chi, linea, "i giocatori");
            return 0;
        }
        chi->punti[static_cast<std::size_t>(t)] =
            Punti(st, tappa, datiTorneo.contaGiocatori, PosizionePariMeritoGiocatore(g), ultimi[static_cast<std::size_t>(i)]);
        chi->cognome = g->cognome;
        chi->nome = g->nome;
        chi->squadra = g->squadra ? g->squadra->nome : "";
        chi->ultimaTappa = t;
        chi->ultimaLinea = linea;
    }
    Blocchi(rifS, datiTorneo.contaSquadre, PosizionePariMeritoSquadra, &ultimi);
    linee = LineePerPosizione(s.lineeSquadre, datiTorneo.contaSquadre);
    for (std::int32_t i = 0; i < datiTorneo.contaSquadre; ++i) {
        const Squadra* q = rifS[i];
        Concorrente* chi = TrovaConcorrente(&c->squadre, PiegaNome(q->nome), std::string(), tappe);
        const long long linea = linee[static_cast<std::size_t>(i)];
        if (chi->ultimaTappa == t) {
            ErroreDoppio(tappa, *chi, linea, "le squadre");
            return 0;
        }
        chi->punti[static_cast<std::size_t>(t)] =
            Punti(st, tappa, datiTorneo.contaSquadre, PosizionePariMeritoSquadra(q), ultimi[static_cast<std::size_t>(i)]);
        chi->cognome = q->nome;
        chi->squadra = q->provenienza;
        chi->ultimaTappa = t;
        chi->ultimaLinea = linea;
    }
    return 1;
}

// The event's standard ranking, its places on merit, and its points.
int Classifica(Circuito* c, int t, const SensoreTappa& s) {
    std::vector<Giocatore*> rifG;
    std::vector<Squadra*> rifS;
    for (Giocatore* g = datiTorneo.giocatori; g; g = g->successivo) rifG.push_back(g);
    for (Squadra* q = datiTorneo.squadre; q; q = q->successivo) rifS.push_back(q);
    ClassificaStandard(rifG.data(), rifS.data());
    int fatto = CalcolaSpareggi(rifG.data(), rifS.data());
    if (!fatto) SegnalaMancanzaMemoria();
    if (fatto) fatto = Registra(c, t, s, rifG.data(), rifS.data());
    LiberaSpareggi();
    LiberaSpazioOrdinamento();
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
    int letto = LeggiDatiCon(&file, &s.base);
    ChiudiFileTesto(&file);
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

int LeggiTappaInSilenzio(Circuito* c, int t, Flusso uscita) {
    flussoErrori = uscita;
    const int letto = Leggi(c, t, 1);
    flussoErrori = ERRORI;
    return letto;
}
