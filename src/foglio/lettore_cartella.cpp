// The rows of a results workbook into the tournament's records. Every row is
// checked before any record is made, since a player's row may come before
// its team's and the records keep each team's players together.
#ifdef TABULON_FOGLI

#include <cmath>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "foglio/cartella.h"
#include "foglio/colonne.h"
#include "foglio/risultati.h"
#include "foglio/valori.h"
#include "piattaforma/percorsi.h"
#include "piattaforma/scansione.h"
#include "torneo/lettore.h"
#include "torneo/testo.h"
#include "torneo/torneo.h"

namespace {
struct Lettura {
    Diagnostica* diagnostica;
    int errori;
    int continua;  // 0 once the sink stopped the reading
    EsaminaRecord esamina;  // null: no one looks at the records
    void* contesto;
};

// Each record's texts are pointed to inside it: rows are kept in deques,
// which never move what they hold.
struct SquadraRiga {
    long riga;
    int accettata;
    SquadraLetta letto;
    std::vector<std::size_t> giocatori;  // indexes into the players, in sheet order
};

struct GiocatoreRiga {
    long riga;
    int accettato;
    GiocatoreLetto letto;
};

// Where a cell stands, for its messages.
struct Luogo {
    const FoglioLetto* foglio;
    const DescrizioneFoglio* descrizione;
    const RigaFoglio* riga;
};

int Segnala(Lettura& l, TipoDiagnosi tipo, long riga, const TestoDiagnosi& t) {
    if (tipo == DIAGNOSI_ERRORE) ++l.errori;
    const Diagnosi diagnosi = {tipo, riga > 0 ? AMBITO_LINEA : AMBITO_FILE, riga, t.testo, t.lunghezza};
    if (!l.diagnostica->Ricevi(l.diagnostica, diagnosi)) l.continua = 0;
    return l.continua;
}

void IniziaMessaggio(TestoDiagnosi* t, const char* tipo, const Luogo& luogo, int colonna) {
    AggiungiTesto(t, tipo);
    AggiungiTesto(t, " nel foglio ");
    AggiungiTesto(t, luogo.foglio->nome.c_str());
    AggiungiTesto(t, ", riga ");
    AggiungiIntero(t, luogo.riga->numero);
    AggiungiTesto(t, ", colonna ");
    AggiungiTesto(t, luogo.descrizione->colonne[colonna].intestazione);
    AggiungiTesto(t, ": ");
}

// A fault about one cell: `prima`, the cell's text between quotes when
// given, then `dopo`.
int ErroreCella(Lettura& l, const Luogo& luogo, int colonna, const char* prima, const char* testo,
                const char* dopo) {
    TestoDiagnosi t{};
    IniziaMessaggio(&t, "Errore", luogo, colonna);
    AggiungiTesto(&t, prima);
    if (testo) {
        AggiungiTesto(&t, "'");
        AggiungiTesto(&t, testo);
        AggiungiTesto(&t, "'");
    }
    AggiungiTesto(&t, dopo);
    AggiungiTesto(&t, "\n");
    return Segnala(l, DIAGNOSI_ERRORE, luogo.riga->numero, t);
}

const CellaFoglio CELLA_ASSENTE = {CELLA_VUOTA, ""};

const CellaFoglio& CellaIn(const RigaFoglio& riga, int colonna) {
    return static_cast<std::size_t>(colonna) < riga.celle.size() ? riga.celle[static_cast<std::size_t>(colonna)]
                                                                 : CELLA_ASSENTE;
}

int RigaBianca(const RigaFoglio& riga, int colonne) {
    for (int c = 0; c < colonne; ++c)
        if (!TestoRipulito(CellaIn(riga, c).testo).empty()) return 0;
    return 1;
}

// The header row and the note row of the template (or of a workbook made
// like it), told by their first cell.
int RigaDiIntestazione(const RigaFoglio& riga, const DescrizioneFoglio& descrizione) {
    const std::string primo = TestoRipulito(CellaIn(riga, 0).testo);
    return ConfrontaSenzaMaiuscole(primo.c_str(), descrizione.colonne[0].intestazione) == 0 ||
           primo == descrizione.colonne[0].nota;
}

// A text cell into `testo` (capacity + 1 bytes) as the text reader keeps the
// same word. *presente: the cell held a text. 0 after a fault.
int LeggiTesto(Lettura& l, const Luogo& luogo, int colonna, char* testo, int* lunghezza, int* presente) {
    const ColonnaFoglio& c = luogo.descrizione->colonne[colonna];
    const std::string valore = TestoRipulito(CellaIn(*luogo.riga, colonna).testo);
    *presente = !valore.empty();
    *lunghezza = 0;
    testo[0] = '\0';
    if (valore.empty()) return c.obbligatoria ? (ErroreCella(l, luogo, colonna, "la cella e' vuota", nullptr, ""), 0) : 1;
    for (unsigned char byte : valore)
        if (byte < 32 || byte == 127)
            return ErroreCella(l, luogo, colonna, "il testo ha un a capo o un carattere di controllo",
                               nullptr, ""), 0;
    const int capacita = c.genere == COLONNA_CLASSE ? LUNG_CLASSE : LUNG_TESTO;
    if (valore.size() > static_cast<std::size_t>(capacita)) {
        std::string dopo = " e' lungo " + std::to_string(valore.size()) + " byte: il massimo e' " +
                           std::to_string(capacita);
        return ErroreCella(l, luogo, colonna, "il testo ", valore.c_str(), dopo.c_str()), 0;
    }
    const TabellaParola& tabella = c.genere == COLONNA_CLASSE ? PAROLA_CLASSE : PAROLA_NOME;
    for (std::size_t i = 0; i < valore.size(); ++i)
        testo[i] = static_cast<char>(tabella.byte[static_cast<unsigned char>(valore[i])]);
    testo[valore.size()] = '\0';
    *lunghezza = static_cast<int>(valore.size());
    return 1;
}

void AggiungiValore(TestoDiagnosi* t, const ColonnaFoglio& c, double valore) {
    if (c.genere == COLONNA_INTERO) AggiungiIntero(t, static_cast<long long>(valore));
    else AggiungiReale(t, valore, 6);
}

// A number cell within its column's range. *presente: the cell held one.
int LeggiNumero(Lettura& l, const Luogo& luogo, int colonna, double* valore, int* presente) {
    const ColonnaFoglio& c = luogo.descrizione->colonne[colonna];
    const CellaFoglio& cella = CellaIn(*luogo.riga, colonna);
    const std::string testo = TestoRipulito(cella.testo);
    *presente = !testo.empty();
    *valore = 0;
    if (testo.empty()) return c.obbligatoria ? (ErroreCella(l, luogo, colonna, "la cella e' vuota", nullptr, ""), 0) : 1;
    if (!NumeroDellaCella(cella, valore))
        return ErroreCella(l, luogo, colonna, "", testo.c_str(), " non e' un numero"), 0;
    if (c.genere == COLONNA_INTERO && (*valore != std::floor(*valore) || std::fabs(*valore) > 2e9))
        return ErroreCella(l, luogo, colonna, "", testo.c_str(), " non e' un numero intero"), 0;
    if (*valore < c.minimo || *valore > c.massimo) {
        TestoDiagnosi t{};
        IniziaMessaggio(&t, "Errore", luogo, colonna);
        AggiungiTesto(&t, c.valore);
        AggiungiTesto(&t, " scorretto (");
        AggiungiValore(&t, c, *valore);
        AggiungiTesto(&t, ")\n");
        Segnala(l, DIAGNOSI_ERRORE, luogo.riga->numero, t);
        return 0;
    }
    return 1;
}

// The texts of a record, one after the other in its room, each ended by its '\0'.
struct Spazio {
    char* libero;
};

char* Metti(Spazio* s, const char* testo) {
    char* dove = s->libero;
    const std::size_t n = std::strlen(testo);
    std::memcpy(dove, testo, n + 1);
    s->libero += n + 1;
    return dove;
}

int LeggiRigaSquadra(Lettura& l, const Luogo& luogo, SquadraRiga* q) {
    char testi[SQ_COLONNE][LUNG_TESTO + 1];
    int lunghezza, presente[SQ_COLONNE], buona = 1;
    for (int c : {SQ_NOME, SQ_PROVENIENZA, SQ_MASTER, SQ_AIUTOMASTER}) {
        if (!l.continua) return 0;
        buona &= LeggiTesto(l, luogo, c, testi[c], &lunghezza, &presente[c]);
    }
    double avanzamento = 0;
    if (l.continua) buona &= LeggiNumero(l, luogo, SQ_AVANZAMENTO, &avanzamento, &presente[SQ_AVANZAMENTO]);
    Squadra* numeri = &q->letto.numeri;
    *numeri = Squadra{};
    numeri->avanzamento = static_cast<std::int32_t>(avanzamento);
    Spazio s{q->letto.testi};
    numeri->nome = Metti(&s, testi[SQ_NOME]);
    numeri->provenienza = Metti(&s, testi[SQ_PROVENIENZA]);
    // A team without a master or an assistant master has "---" in their place.
    numeri->master = Metti(&s, presente[SQ_MASTER] ? testi[SQ_MASTER] : "---");
    numeri->aiutomaster = Metti(&s, presente[SQ_AIUTOMASTER] ? testi[SQ_AIUTOMASTER] : "---");
    q->riga = luogo.riga->numero;
    q->accettata = buona;
    return l.continua;
}

// The team a player's row names: the first row of that name; -1 when none.
long CercaSquadra(const std::deque<SquadraRiga>& squadre, const char* nome) {
    for (std::size_t i = 0; i < squadre.size(); ++i)
        if (std::strcmp(squadre[i].letto.numeri.nome, nome) == 0) return static_cast<long>(i);
    return -1;
}

int ErroreOltreSquadra(Lettura& l, const Luogo& luogo, int avanzamento, int diSquadra) {
    TestoDiagnosi t{};
    IniziaMessaggio(&t, "Errore", luogo, GI_AVANZAMENTO);
    AggiungiTesto(&t, "il valore di avanzamento personale (");
    AggiungiIntero(&t, avanzamento);
    AggiungiTesto(&t, ") e' maggiore di quello della squadra (");
    AggiungiIntero(&t, diSquadra);
    AggiungiTesto(&t, ")\n");
    return Segnala(l, DIAGNOSI_ERRORE, luogo.riga->numero, t);
}

// The marks and the personal advancement of a player's row; 0 after a fault.
int LeggiNumeriGiocatore(Lettura& l, const Luogo& luogo, Giocatore* g, const SquadraRiga* squadra) {
    double voti[3], avanzamento;
    int presente, buona = 1;
    for (int c = GI_INTERPRETAZIONE; c <= GI_COMPORTAMENTO && l.continua; ++c)
        buona &= LeggiNumero(l, luogo, c, &voti[c - GI_INTERPRETAZIONE], &presente);
    if (!l.continua) return 0;
    g->interpretazione = voti[0];
    g->qualita = voti[1];
    g->comportamento = voti[2];
    if (!LeggiNumero(l, luogo, GI_AVANZAMENTO, &avanzamento, &presente)) return 0;
    if (!squadra) return buona;
    // Without its own, a player's advancement is the team's: a rejected
    // team's says nothing about its players.
    g->avanzamento = presente ? static_cast<std::int32_t>(avanzamento) : squadra->letto.numeri.avanzamento;
    if (presente && squadra->accettata && g->avanzamento > squadra->letto.numeri.avanzamento)
        return ErroreOltreSquadra(l, luogo, g->avanzamento, squadra->letto.numeri.avanzamento), 0;
    return buona;
}

// A player's row; its team's index in *squadra (-1 when it names none).
int LeggiRigaGiocatore(Lettura& l, const Luogo& luogo, std::deque<SquadraRiga>& squadre,
                       GiocatoreRiga* p, long* squadra) {
    char testi[GI_COLONNE][LUNG_TESTO + 1];
    int lunghezza[GI_COLONNE], presente, buona = 1;
    for (int c : {GI_SQUADRA, GI_COGNOME, GI_NOME, GI_CLASSE}) {
        if (!l.continua) return 0;
        buona &= LeggiTesto(l, luogo, c, testi[c], &lunghezza[c], &presente);
    }
    *squadra = -1;
    if (lunghezza[GI_SQUADRA] > 0) {
        *squadra = CercaSquadra(squadre, testi[GI_SQUADRA]);
        if (*squadra < 0)
            buona = 0, ErroreCella(l, luogo, GI_SQUADRA, "la squadra ", testi[GI_SQUADRA],
                                   " non e' nel foglio delle squadre");
    }
    if (!l.continua) return 0;
    Giocatore* g = &p->letto.numeri;
    *g = Giocatore{};
    const SquadraRiga* diSquadra = *squadra >= 0 ? &squadre[static_cast<std::size_t>(*squadra)] : nullptr;
    buona &= LeggiNumeriGiocatore(l, luogo, g, diSquadra);
    Spazio s{p->letto.testi};
    g->cognome = Metti(&s, testi[GI_COGNOME]);
    g->nome = Metti(&s, testi[GI_NOME]);
    g->classe = Metti(&s, testi[GI_CLASSE]);
    p->letto.byteTesti = static_cast<int>(s.libero - p->letto.testi);
    p->riga = luogo.riga->numero;
    return l.continua && buona;
}

void SommaGiocatore(double somme[4], const Giocatore* g) {
    somme[0] += g->parziale;
    somme[1] += g->interpretazione;
    somme[2] += g->qualita;
    somme[3] += g->comportamento;
}

// A team's size, against the rules, at its row of the Squadre sheet.
int ControllaDimensione(Lettura& l, const Luogo& luogo, const SquadraRiga& q) {
    if (!q.letto.numeri.nome[0]) return 1;  // a second row of a team's name: told already
    const long n = static_cast<long>(q.giocatori.size());
    const int errore = n < MIN_GIOCATORI || n > MAX_GIOCATORI;
    if (!errore && n <= MAX_GIOCATORI_1997) return 1;
    TestoDiagnosi t{};
    IniziaMessaggio(&t, errore ? "Errore" : "Attenzione", luogo, SQ_NOME);
    AggiungiTesto(&t, "il numero di giocatori della squadra '");
    AggiungiTesto(&t, q.letto.numeri.nome);
    AggiungiTesto(&t, "' (");
    AggiungiIntero(&t, n);
    if (n < MIN_GIOCATORI) AggiungiTesto(&t, ") e' inferiore al minimo consentito (");
    else if (errore) AggiungiTesto(&t, ") e' superiore al massimo consentito (");
    else AggiungiTesto(&t, ") e' superiore al massimo consentito dalle nuove regole per il 1997 (");
    AggiungiIntero(&t, n < MIN_GIOCATORI ? MIN_GIOCATORI : errore ? MAX_GIOCATORI : MAX_GIOCATORI_1997);
    AggiungiTesto(&t, ")\n");
    return Segnala(l, errore ? DIAGNOSI_ERRORE : DIAGNOSI_AVVISO, q.riga, t);
}

int ErroreMemoria(Lettura& l) {
    TestoDiagnosi t{};
    AggiungiTesto(&t, "Errore: mancanza di memoria!\n");
    Segnala(l, DIAGNOSI_ERRORE, 0, t);
    return 0;
}

// A record made, for the sink's own looks at it (the check's names and classes).
void Esamina(const Lettura& l, long riga, int accettata, const Squadra* squadra, const Giocatore* giocatore) {
    if (!l.esamina) return;
    LineaLetta linea{};
    linea.numero = riga;
    linea.testo = "";
    linea.tipo = giocatore ? LINEA_GIOCATORE : LINEA_SQUADRA;
    linea.campi = giocatore ? GI_COLONNE - 1 : SQ_COLONNE;
    linea.accettata = accettata;
    linea.squadra = squadra;
    linea.giocatore = giocatore;
    l.esamina(l.contesto, linea);
}

// The records, teams in the order of their rows, each followed by its players.
int CreaRecord(Lettura& l, std::deque<SquadraRiga>& squadre, std::deque<GiocatoreRiga>& giocatori) {
    PrevediRecord(static_cast<long long>(giocatori.size()) * 48);
    for (SquadraRiga& q : squadre) {
        Squadra* squadra = NuovaSquadra(&q.letto);
        if (!squadra) return ErroreMemoria(l);
        squadra->successivo = datiTorneo.squadre;
        datiTorneo.squadre = squadra;
        ++datiTorneo.contaSquadre;
        Esamina(l, q.riga, q.accettata, squadra, nullptr);
        double somme[4] = {0, 0, 0, 0};
        for (std::size_t indice : q.giocatori) {
            Giocatore* g = NuovoGiocatoreDaFoglio(&giocatori[indice].letto);
            if (!g) return ErroreMemoria(l);
            CalcolaTotaliGiocatore(g);
            SommaGiocatore(somme, g);
            g->successivo = datiTorneo.giocatori;
            datiTorneo.giocatori = g;
            ++datiTorneo.contaGiocatori;
            ++squadra->numGiocatori;
            g->squadra = squadra;
            squadra->ultimoGiocatore = g;
            Esamina(l, giocatori[indice].riga, giocatori[indice].accettato, squadra, g);
        }
        CalcolaMedieSquadra(squadra, somme[0], somme[1], somme[2], somme[3]);
    }
    return 1;
}

int ErroreSenza(Lettura& l, const char* testo) {
    TestoDiagnosi t{};
    AggiungiTesto(&t, testo);
    Segnala(l, DIAGNOSI_ERRORE, 0, t);
    return 0;
}

// The Squadre and Giocatori sheets by their names, in any case; otherwise the first two.
void ScegliFogli(const std::vector<std::string>& nomi, long* squadre, long* giocatori) {
    *squadre = *giocatori = -1;
    for (std::size_t i = 0; i < nomi.size(); ++i) {
        if (*squadre < 0 && ConfrontaSenzaMaiuscole(nomi[i].c_str(), FOGLIO_SQUADRE.nome) == 0)
            *squadre = static_cast<long>(i);
        if (*giocatori < 0 && ConfrontaSenzaMaiuscole(nomi[i].c_str(), FOGLIO_GIOCATORI.nome) == 0)
            *giocatori = static_cast<long>(i);
    }
    if (*squadre >= 0 && *giocatori >= 0) return;
    *squadre = nomi.size() >= 2 ? 0 : -1;
    *giocatori = nomi.size() >= 2 ? 1 : -1;
}

int FoglioServe(const std::vector<std::string>& nomi, std::size_t indice) {
    long squadre, giocatori;
    ScegliFogli(nomi, &squadre, &giocatori);
    return static_cast<long>(indice) == squadre || static_cast<long>(indice) == giocatori;
}

// The data rows of a sheet: blank rows, and the header and note rows before
// the first data row, left out.
std::vector<const RigaFoglio*> RigheDati(const FoglioLetto& foglio, const DescrizioneFoglio& d) {
    std::vector<const RigaFoglio*> righe;
    for (const RigaFoglio& riga : foglio.righe) {
        if (RigaBianca(riga, d.quante)) continue;
        if (righe.empty() && RigaDiIntestazione(riga, d)) continue;
        righe.push_back(&riga);
    }
    return righe;
}

void LeggiSquadre(Lettura& l, const FoglioLetto& foglio, std::deque<SquadraRiga>& squadre) {
    for (const RigaFoglio* riga : RigheDati(foglio, FOGLIO_SQUADRE)) {
        if (!l.continua) return;
        const Luogo luogo = {&foglio, &FOGLIO_SQUADRE, riga};
        squadre.emplace_back();
        SquadraRiga& q = squadre.back();
        LeggiRigaSquadra(l, luogo, &q);
        const long doppia = q.letto.numeri.nome[0] ? CercaSquadra(squadre, q.letto.numeri.nome) : -1;
        if (doppia == static_cast<long>(squadre.size()) - 1) continue;
        if (doppia >= 0 && l.continua) {
            const std::string dopo = " e' gia' alla riga " + std::to_string(squadre[static_cast<std::size_t>(doppia)].riga);
            ErroreCella(l, luogo, SQ_NOME, "la squadra ", q.letto.numeri.nome, dopo.c_str());
            q.accettata = 0;
            q.letto.numeri.nome[0] = '\0';  // its players go to the first
        }
    }
}

void LeggiGiocatori(Lettura& l, const FoglioLetto& foglio, std::deque<SquadraRiga>& squadre,
                    std::deque<GiocatoreRiga>& giocatori) {
    for (const RigaFoglio* riga : RigheDati(foglio, FOGLIO_GIOCATORI)) {
        if (!l.continua) return;
        const Luogo luogo = {&foglio, &FOGLIO_GIOCATORI, riga};
        giocatori.emplace_back();
        long squadra = -1;
        giocatori.back().accettato = LeggiRigaGiocatore(l, luogo, squadre, &giocatori.back(), &squadra);
        if (squadra >= 0) squadre[static_cast<std::size_t>(squadra)].giocatori.push_back(giocatori.size() - 1);
    }
}

int ErroreCartella(Lettura& l, const char* nome, EsitoCartella esito) {
    TestoDiagnosi t{};
    if (esito == CARTELLA_SENZA_MEMORIA) return ErroreMemoria(l);
    AggiungiTesto(&t, "Errore: il file '");
    AggiungiTesto(&t, nome);
    AggiungiTesto(&t, esito == CARTELLA_SCONOSCIUTA
                          ? "' e' un archivio ZIP, ma non un foglio di calcolo .xlsx o .ods.\n"
                          : "' sembra un foglio di calcolo (un archivio ZIP), ma e' rovinato: non si legge.\n");
    Segnala(l, DIAGNOSI_ERRORE, 0, t);
    return 0;
}

int LeggiFogli(Lettura& l, const CartellaLetta& cartella, ConteggiCartella* conteggi) {
    std::vector<std::string> nomi;
    for (const FoglioLetto& f : cartella.fogli) nomi.push_back(f.nome);
    long iSquadre, iGiocatori;
    ScegliFogli(nomi, &iSquadre, &iGiocatori);
    if (iSquadre < 0)
        return ErroreSenza(l, "Errore: la cartella di lavoro deve avere due fogli, Squadre e Giocatori.\n");
    const FoglioLetto& fSquadre = cartella.fogli[static_cast<std::size_t>(iSquadre)];
    conteggi->foglioSquadre = fSquadre.nome;
    conteggi->foglioGiocatori = cartella.fogli[static_cast<std::size_t>(iGiocatori)].nome;
    std::deque<SquadraRiga> squadre;
    std::deque<GiocatoreRiga> giocatori;
    LeggiSquadre(l, fSquadre, squadre);
    LeggiGiocatori(l, cartella.fogli[static_cast<std::size_t>(iGiocatori)], squadre, giocatori);
    conteggi->squadre = static_cast<long>(squadre.size());
    conteggi->giocatori = static_cast<long>(giocatori.size());
    if (!l.continua) return 0;
    if (squadre.empty()) return ErroreSenza(l, "Errore: nel foglio delle squadre non c'e' nessuna squadra.\n");
    if (giocatori.empty()) return ErroreSenza(l, "Errore: nel foglio dei giocatori non c'e' nessun giocatore.\n");
    const std::vector<const RigaFoglio*> righe = RigheDati(fSquadre, FOGLIO_SQUADRE);
    for (std::size_t i = 0; i < squadre.size() && l.continua; ++i)
        ControllaDimensione(l, Luogo{&fSquadre, &FOGLIO_SQUADRE, righe[i]}, squadre[i]);
    if (!l.continua) return 0;
    // Records for rejected rows too, as the text reader makes them: the
    // check counts their classes.
    return CreaRecord(l, squadre, giocatori) && l.errori == 0;
}
}  // namespace

int LeggiCartellaRisultati(const char* nome, Diagnostica* diagnostica, ConteggiCartella* conteggi,
                           EsaminaRecord esamina, void* contesto) {
    datiTorneo.giocatori = nullptr;
    datiTorneo.squadre = nullptr;
    datiTorneo.contaSquadre = 0;
    datiTorneo.contaGiocatori = 0;
    *conteggi = ConteggiCartella{};
    Lettura l{diagnostica, 0, 1, esamina, contesto};
    // The archive is read from its end, where its table of contents stands:
    // what a pipe has already handed over cannot be read again.
    if (TipoDelFile(nome) != FILE_REGOLARE) {
        TestoDiagnosi t{};
        AggiungiTesto(&t, "Errore: il foglio di calcolo '");
        AggiungiTesto(&t, nome);
        AggiungiTesto(&t, "' si legge solo da un file, non da una pipe o da un dispositivo.\n");
        Segnala(l, DIAGNOSI_ERRORE, 0, t);
        return 0;
    }
    try {
        CartellaLetta cartella;
        const EsitoCartella esito = LeggiCartella(nome, FoglioServe, &cartella);
        if (esito != CARTELLA_LETTA) return ErroreCartella(l, nome, esito);
        return LeggiFogli(l, cartella, conteggi) && l.errori == 0;
    } catch (...) {
        return ErroreMemoria(l);
    }
}

#endif
