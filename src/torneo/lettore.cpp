#include "torneo/lettore.h"

#include <cstring>

#include "piattaforma/caratteri.h"
#include "piattaforma/parole_linea.h"
#include "piattaforma/scansione.h"
#include "torneo/testo.h"

namespace {
int letturaRapida = 1;
int virgolaDecimale = 0;
constexpr int CAPACITA_LINEA = 256;
// The quick path reads LINEA_RAPIDA bytes from a line's start (after a team
// line's "*"), and a word's 48 from any of them.
static_assert(CAPACITA_LINEA >= 1 + LINEA_RAPIDA + 48, "room for the quick path's reads");

struct Somme {
    double parziali;
    double interpretazione;
    double qualita;
    double comportamento;
};

struct StatoLettura {
    Diagnostica* diagnostica;
    long long numeroLinea;
    long long lineaSquadra;  // of the current team's line, for its size
    // The current team's line was rejected: what its players take from it
    // (the advancement) is no fault of theirs.
    int squadraErrata;
    int errori;
    int lineaErrata;  // the line in hand drew a fault
    Somme somme;
    char linea[CAPACITA_LINEA];
    // What a player line's fields are read from: the line, or with
    // --virgola its copy in `punti` with the decimal commas of its marks made
    // full stops; the messages still show the line.
    const char* campi;
    char punti[CAPACITA_LINEA];
    // The words of the line in hand as the quick split found them, for the
    // check's look; quanti -1 where the line was not split.
    CampiLinea parole;
    int silenziosa;  // the line was looked at already, read again as what it was meant to be
    int giocatoriSenzaSquadra;  // player lines met before the first team's
};

int EBianca(const char* linea) {
    for (; *linea; ++linea)
        if (!EUnoSpazio(*linea)) return 0;
    return 1;
}

// Hands a diagnosis to the sink; 1 when the reading goes on.
int Segnala(StatoLettura& stato, TipoDiagnosi tipo, AmbitoDiagnosi ambito, long long linea,
            const TestoDiagnosi& testo) {
    if (tipo == DIAGNOSI_ERRORE) {
        ++stato.errori;
        stato.lineaErrata = 1;
    }
    const Diagnosi diagnosi = {tipo, ambito, linea, testo.testo, testo.lunghezza};
    return stato.diagnostica->Ricevi(stato.diagnostica, diagnosi);
}

int SegnalaErrore(StatoLettura& stato, const TestoDiagnosi& testo) {
    return Segnala(stato, DIAGNOSI_ERRORE, AMBITO_LINEA, stato.numeroLinea, testo);
}

void IniziaErrore(TestoDiagnosi* t, const StatoLettura& stato) {
    AggiungiTesto(t, "Errore alla linea ");
    AggiungiIntero(t, stato.numeroLinea);
    AggiungiTesto(t, ":");
}

// The line as it was read, with its own line feed when it had one.
void AggiungiLineaEFine(TestoDiagnosi* t, const StatoLettura& stato) {
    AggiungiTesto(t, stato.linea);
    AggiungiTesto(t, "\n");
}

int ErroreMemoria(StatoLettura& stato) {
    TestoDiagnosi t{};
    IniziaErrore(&t, stato);
    AggiungiTesto(&t, " mancanza di memoria!\n");
    SegnalaErrore(stato, t);
    return 0;  // nothing more can be built
}

// A space that is no space to the reader, or a character that shows
// nothing, most likely made the fields go missing: which one, and where.
void AggiungiCarattereIngannevole(TestoDiagnosi* t, const char* linea) {
    CarattereIngannevole controllo;
    const char* parola;
    const CarattereIngannevole* c = PrimoIngannevole(linea, &controllo, &parola);
    if (!c) return;
    std::size_t lunghezza = 0;
    while (parola[lunghezza] && !EUnoSpazio(parola[lunghezza]) && lunghezza < LUNG_TESTO) ++lunghezza;
    AggiungiTesto(t, "Nella parola '");
    AggiungiBlocco(t, parola, lunghezza);
    AggiungiTesto(t, "' c'e' ");
    char descrizione[512];
    DescriviCarattere(*c, descrizione, sizeof descrizione);
    AggiungiTesto(t, descrizione);
    AggiungiTesto(t, ".\n");
}

int ErroreIncompleto(StatoLettura& stato, const char* dettaglio) {
    TestoDiagnosi t{};
    IniziaErrore(&t, stato);
    AggiungiTesto(&t, " parametri incompleti o scorretti.\n");
    AggiungiTesto(&t, dettaglio);
    AggiungiTesto(&t, "\n");
    AggiungiCarattereIngannevole(&t, stato.linea);
    AggiungiLineaEFine(&t, stato);
    return SegnalaErrore(stato, t);
}

int ErroreValoreReale(StatoLettura& stato, const char* quale, double valore) {
    TestoDiagnosi t{};
    IniziaErrore(&t, stato);
    AggiungiTesto(&t, quale);
    AggiungiTesto(&t, " (");
    AggiungiReale(&t, valore, 6);
    AggiungiTesto(&t, ")\n");
    AggiungiLineaEFine(&t, stato);
    return SegnalaErrore(stato, t);
}

int ErroreValoreIntero(StatoLettura& stato, const char* quale, long long valore) {
    TestoDiagnosi t{};
    IniziaErrore(&t, stato);
    AggiungiTesto(&t, quale);
    AggiungiTesto(&t, " (");
    AggiungiIntero(&t, valore);
    AggiungiTesto(&t, ")\n");
    AggiungiLineaEFine(&t, stato);
    return SegnalaErrore(stato, t);
}

int ErroreAvanzamentoOltreSquadra(StatoLettura& stato, const Giocatore* giocatore,
                                  const Squadra* squadra) {
    TestoDiagnosi t{};
    IniziaErrore(&t, stato);
    AggiungiTesto(&t, "il valore di avanzamento personale (");
    AggiungiIntero(&t, giocatore->avanzamento);
    AggiungiTesto(&t, ") e' maggiore\ndi quello della squadra (");
    AggiungiIntero(&t, squadra->avanzamento);
    AggiungiTesto(&t, ")\n");
    AggiungiLineaEFine(&t, stato);
    return SegnalaErrore(stato, t);
}

// The first player line before any team is the file's first line gone wrong;
// the check reads on, and gives the number of every such line after it.
int ErrorePrimaLinea(StatoLettura& stato) {
    TestoDiagnosi t{};
    if (stato.giocatoriSenzaSquadra++ == 0) {
        AggiungiTesto(&t, "Errore: la prima linea non puo' contenere un giocatore:\n");
    } else {
        IniziaErrore(&t, stato);
        AggiungiTesto(&t, " un giocatore prima della prima linea di squadra:\n");
    }
    AggiungiLineaEFine(&t, stato);
    return SegnalaErrore(stato, t);
}

// Scans a word into `testo` as `tabella` keeps it; `*dopo` is then where the
// next text starts, empty until scanned.
int ScandisciTesto(const char** cursore, char* testo, int larghezza, const TabellaParola& tabella,
                   char** dopo) {
    int lunghezza;
    if (!ScandisciParolaCome(cursore, testo, larghezza, tabella, &lunghezza)) return 0;
    *dopo = testo + lunghezza + 1;
    **dopo = '\0';
    return 1;
}

// Where the next text starts, after `testo` and its '\0', empty until scanned.
char* TestoDopo(char* testo) {
    char* dopo = testo + std::strlen(testo) + 1;
    *dopo = '\0';
    return dopo;
}

// Copies the word `campo` of the line to `testo` as the names are kept, and
// gives where the next text starts, empty.
char* CopiaNomeRapido(char* testo, const char* linea, const CampiLinea& campi, int campo) {
    CopiaParolaMappata(testo, linea + campi.inizio[campo], campi.lunghezza[campo], 0);
    char* dopo = testo + campi.lunghezza[campo] + 1;
    *dopo = '\0';
    return dopo;
}

// The usual team line, after its "*", its words found at once: three to five
// words, the texts within their room, the advancement plain. -1 for any
// other line, which the scanner reads a byte at a time.
int LeggiCampiSquadraRapidi(const char* cursore, SquadraLetta* letto, CampiLinea* parole) {
    CampiLinea campi;
    if (!letturaRapida || !DividiInCampi(cursore, &campi)) return -1;
    // Copied once: the texts written below could be the words' for all the compiler knows.
    if (parole) *parole = campi;
    if (campi.quanti < 3) return -1;
    const int letti = campi.quanti < 5 ? campi.quanti : 5;
    for (int i = 0; i < letti; ++i)
        if (i != 2 && campi.lunghezza[i] > LUNG_TESTO) return -1;
    Squadra* q = &letto->numeri;
    if (!InteroDellaParola(cursore + campi.inizio[2], campi.lunghezza[2], &q->avanzamento))
        return -1;
    q->nome = letto->testi;
    q->provenienza = CopiaNomeRapido(q->nome, cursore, campi, 0);
    q->master = q->aiutomaster = CopiaNomeRapido(q->provenienza, cursore, campi, 1);
    if (letti > 3) q->aiutomaster = CopiaNomeRapido(q->master, cursore, campi, 3);
    if (letti > 4) CopiaNomeRapido(q->aiutomaster, cursore, campi, 4);
    return letti;
}

// The number of fields read from the start of a team line, after its "*".
// A field the line lacks stays empty, as does every text after it.
int LeggiCampiSquadra(const char* cursore, SquadraLetta* letto) {
    Squadra* q = &letto->numeri;
    letto->testi[0] = '\0';
    q->nome = q->provenienza = q->master = q->aiutomaster = letto->testi;
    if (!ScandisciTesto(&cursore, q->nome, LUNG_TESTO, PAROLA_NOME, &q->provenienza)) return 0;
    q->master = q->aiutomaster = q->provenienza;
    if (!ScandisciTesto(&cursore, q->provenienza, LUNG_TESTO, PAROLA_NOME, &q->master)) return 1;
    q->aiutomaster = q->master;
    if (!ScandisciIntero(&cursore, &q->avanzamento)) return 2;
    if (!ScandisciTesto(&cursore, q->master, LUNG_TESTO, PAROLA_NOME, &q->aiutomaster)) return 3;
    int lunghezza;  // the last text: nothing after it to empty
    if (!ScandisciParolaCome(&cursore, q->aiutomaster, LUNG_TESTO, PAROLA_NOME, &lunghezza))
        return 4;
    return 5;
}

// A team without a master or an assistant master has "---" in their place,
// each text in its own room after those the line gave.
void CompletaMaster(SquadraLetta* letto, int campi) {
    Squadra* q = &letto->numeri;
    if (campi < 4) {
        q->master = TestoDopo(q->provenienza);
        std::strcpy(q->master, "---");
    }
    if (campi < 5) {
        q->aiutomaster = TestoDopo(q->master);
        std::strcpy(q->aiutomaster, "---");
    }
}

// How the words of a player line are kept: as the record of an accepted line
// keeps them, or as the line wrote them, underscores and small letters included.
struct TabelleGiocatore {
    const TabellaParola* nome;
    const TabellaParola* classe;
};
constexpr TabelleGiocatore COME_ACCETTATO = {&PAROLA_NOME, &PAROLA_CLASSE};
constexpr TabelleGiocatore COME_SCRITTO = {&PAROLA_IDENTICA, &PAROLA_IDENTICA};

// The usual accepted player line, its words found at once: six or seven
// words, the texts within their room, the numbers plain. -1 for any other
// line, which the scanner reads a byte at a time.
int LeggiCampiGiocatoreRapidi(const char* linea, GiocatoreLetto* letto, CampiLinea* parole) {
    CampiLinea campi;
    if (!letturaRapida || !DividiInCampi(linea, &campi)) return -1;
    if (parole) *parole = campi;  // once, as for a team line
    if (campi.quanti < 6) return -1;
    const std::uint8_t* inizio = campi.inizio;
    const std::uint8_t* lunghezza = campi.lunghezza;
    if (lunghezza[0] > LUNG_TESTO || lunghezza[1] > LUNG_TESTO || lunghezza[5] > LUNG_CLASSE)
        return -1;
    double voti[3];
    for (int i = 0; i < 3; ++i)
        if (!RealeDellaParola(linea + inizio[2 + i], lunghezza[2 + i], &voti[i])) return -1;
    std::int32_t avanzamento = 0;
    const int letti = campi.quanti > 6 ? 7 : 6;
    if (letti == 7 && !InteroDellaParola(linea + inizio[6], lunghezza[6], &avanzamento)) return -1;

    Giocatore* g = &letto->numeri;
    g->interpretazione = voti[0];
    g->qualita = voti[1];
    g->comportamento = voti[2];
    if (letti == 7) g->avanzamento = avanzamento;
    g->cognome = letto->testi;
    CopiaParolaMappata(g->cognome, linea + inizio[0], lunghezza[0], 0);
    g->nome = g->cognome + lunghezza[0] + 1;
    CopiaParolaMappata(g->nome, linea + inizio[1], lunghezza[1], 0);
    g->classe = g->nome + lunghezza[1] + 1;
    CopiaParolaMappata(g->classe, linea + inizio[5], lunghezza[5], 1);
    letto->byteTesti = static_cast<int>(g->classe + lunghezza[5] + 1 - letto->testi);
    return letti;
}

// A field the line lacks stays empty, as does every text after it.
int LeggiCampiGiocatore(const char* cursore, GiocatoreLetto* letto, const TabelleGiocatore& come) {
    Giocatore* g = &letto->numeri;
    letto->testi[0] = '\0';
    g->cognome = g->nome = g->classe = letto->testi;
    if (!ScandisciTesto(&cursore, g->cognome, LUNG_TESTO, *come.nome, &g->nome)) return 0;
    g->classe = g->nome;
    if (!ScandisciTesto(&cursore, g->nome, LUNG_TESTO, *come.nome, &g->classe)) return 1;
    if (!ScandisciReale(&cursore, &g->interpretazione)) return 2;
    if (!ScandisciReale(&cursore, &g->qualita)) return 3;
    if (!ScandisciReale(&cursore, &g->comportamento)) return 4;
    int lunghezza;  // the last text: nothing after it to empty
    if (!ScandisciParolaCome(&cursore, g->classe, LUNG_CLASSE, *come.classe, &lunghezza)) return 5;
    if (!ScandisciIntero(&cursore, &g->avanzamento)) return 6;
    return 7;
}

const char* DettaglioSquadra(int campi) {
    switch (campi) {
    case 0: return "Mancano tutti i dati obbligatori";
    case 1: return "Manca la provenienza della squadra";
    default:
        return "Manca l'avanzamento, oppure non e' un numero intero; controllare anche\n"
               "che i campi Squadra e Provenienza non contengano spazi...";
    }
}

const char* DettaglioGiocatore(int campi) {
    switch (campi) {
    case 1: return "Manca il nome del giocatore (c'e' solo il cognome)";
    case 5: return "Manca la stringa della classe";
    default:
        return "Mancano uno o piu' valori fra Interpretazione, Qualita' e Comportamento.\n"
               "Controllare anche che i campi Cognome e Nome non contengano spazi...";
    }
}

void ErroreDimensioneSquadra(TestoDiagnosi* t, const Squadra* squadra, const char* confronto,
                             int limite) {
    AggiungiTesto(t, "Errore nella squadra '");
    AggiungiTesto(t, squadra->nome);
    AggiungiTesto(t, "':\nnumero di giocatori (");
    AggiungiIntero(t, squadra->numGiocatori);
    AggiungiTesto(t, confronto);
    AggiungiIntero(t, limite);
    AggiungiTesto(t, ")\n");
}

void AvvisoSeiGiocatori(TestoDiagnosi* t, const Squadra* squadra) {
    AggiungiTesto(t, "Attenzione: nella squadra '");
    AggiungiTesto(t, squadra->nome);
    AggiungiTesto(t, "'\nil numero di giocatori (");
    AggiungiIntero(t, squadra->numGiocatori);
    AggiungiTesto(t, ") e' superiore al massimo consentito dalle\nnuove regole per il 1997 (");
    AggiungiIntero(t, MAX_GIOCATORI_1997);
    AggiungiTesto(t, ")\n");
}

// Checks a team's size and, when it stands, works out its averages and total.
// *continua is cleared when the sink stops the reading. 1 when the team stands.
int ChiudiSquadraCon(StatoLettura& stato, Squadra* squadra, const Somme& s, int* continua) {
    const int n = squadra->numGiocatori;
    *continua = 1;
    if (n < MIN_GIOCATORI || n > MAX_GIOCATORI) {
        TestoDiagnosi t{};
        if (n < MIN_GIOCATORI)
            ErroreDimensioneSquadra(&t, squadra, ") inferiore al minimo consentito (", MIN_GIOCATORI);
        else
            ErroreDimensioneSquadra(&t, squadra, ") superiore al massimo consentito (", MAX_GIOCATORI);
        *continua = Segnala(stato, DIAGNOSI_ERRORE, AMBITO_SQUADRA, stato.lineaSquadra, t);
        return 0;
    }
    if (n > MAX_GIOCATORI_1997) {
        TestoDiagnosi t{};
        AvvisoSeiGiocatori(&t, squadra);
        *continua = Segnala(stato, DIAGNOSI_AVVISO, AMBITO_SQUADRA, stato.lineaSquadra, t);
    }
    CalcolaMedieSquadra(squadra, s.parziali, s.interpretazione, s.qualita, s.comportamento);
    return 1;
}

// 1 when the reading goes on.
int ChiudiSquadraCorrente(StatoLettura& stato) {
    int continua;
    ChiudiSquadraCon(stato, datiTorneo.squadre, stato.somme, &continua);
    return continua;
}

void EsaminaLinea(const StatoLettura& stato, TipoLinea tipo, int campi, const Squadra* squadra,
                  const Giocatore* giocatore) {
    Diagnostica* d = stato.diagnostica;
    const LineaLetta linea = {stato.numeroLinea, stato.linea, tipo,        campi,
                              !stato.lineaErrata, squadra,    giocatore,   stato.campi,
                              stato.parole.quanti >= 0 ? &stato.parole : nullptr};
    d->Esamina(d, linea);
}

// Only the check looks at the lines: a plain run pays for one test a line.
inline void Esamina(const StatoLettura& stato, TipoLinea tipo, int campi, const Squadra* squadra,
                    const Giocatore* giocatore) {
    if (stato.diagnostica->Esamina && !stato.silenziosa) EsaminaLinea(stato, tipo, campi, squadra, giocatore);
}

// Where the quick split's words are kept for the check's look; null in a plain run.
CampiLinea* ParoleDaTenere(StatoLettura& stato) {
    return stato.diagnostica->Esamina ? &stato.parole : nullptr;
}

int LeggiLineaSquadra(StatoLettura& stato) {
    if (datiTorneo.squadre && !ChiudiSquadraCorrente(stato)) return 0;
    // A fault of the team just closed is its own, not this line's: the new
    // team's players are still held to its advancement.
    stato.lineaErrata = 0;
    ++datiTorneo.contaSquadre;
    // Numbers the line lacks stay zero, as with a player line.
    SquadraLetta letto;
    letto.numeri = Squadra{};
    int campi = LeggiCampiSquadraRapidi(stato.linea + 1, &letto, ParoleDaTenere(stato));
    if (campi < 0) campi = LeggiCampiSquadra(stato.linea + 1, &letto);
    CompletaMaster(&letto, campi);
    Squadra* squadra = NuovaSquadra(&letto);
    if (!squadra) return ErroreMemoria(stato);
    squadra->successivo = datiTorneo.squadre;
    datiTorneo.squadre = squadra;
    stato.somme = Somme{};
    stato.lineaSquadra = stato.numeroLinea;

    int continua = 1;
    if (campi < 3)
        continua = ErroreIncompleto(stato, DettaglioSquadra(campi));
    else if (squadra->avanzamento < 1 || squadra->avanzamento > 20)
        continua = ErroreValoreIntero(stato, " valore avanzamento scorretto", squadra->avanzamento);
    stato.squadraErrata = stato.lineaErrata;
    if (!continua) return 0;
    Esamina(stato, LINEA_SQUADRA, campi, squadra, nullptr);
    return 1;
}

// The first value out of its range, in the order of the rules; 1 when the
// reading goes on. `daSquadra`: the personal advancement is the team's.
int ControllaValori(StatoLettura& stato, const Giocatore* giocatore, const Squadra* squadra,
                    int daSquadra) {
    if (giocatore->interpretazione < 1 || giocatore->interpretazione > 20)
        return ErroreValoreReale(stato, " valore interpretazione scorretto",
                                 giocatore->interpretazione);
    if (giocatore->qualita < 1 || giocatore->qualita > 20)
        return ErroreValoreReale(stato, " valore qualita' di gioco scorretto", giocatore->qualita);
    if (giocatore->comportamento < 1 || giocatore->comportamento > 5)
        return ErroreValoreReale(stato, " valore di comportamento scorretto",
                                 giocatore->comportamento);
    // A rejected team line has already had its fault; its advancement says
    // nothing about its players.
    if (stato.squadraErrata && daSquadra) return 1;
    if (giocatore->avanzamento < 1 || giocatore->avanzamento > 20)
        return ErroreValoreIntero(stato, " valore di avanzamento personale scorretto",
                                  giocatore->avanzamento);
    if (!stato.squadraErrata && giocatore->avanzamento > squadra->avanzamento)
        return ErroreAvanzamentoOltreSquadra(stato, giocatore, squadra);
    return 1;
}

// A rejected line's record keeps its texts as the line wrote them, which is
// how the check reports them: they were read as an accepted line's, and the
// same words take the same room.
void RiscriviTestiScritti(const StatoLettura& stato, Giocatore* giocatore) {
    GiocatoreLetto scritto;
    LeggiCampiGiocatore(stato.campi, &scritto, COME_SCRITTO);
    const char* fine = giocatore->classe + std::strlen(giocatore->classe) + 1;
    std::memcpy(giocatore->cognome, scritto.testi, static_cast<std::size_t>(fine - giocatore->cognome));
}

void AccettaGiocatore(StatoLettura& stato, Giocatore* giocatore) {
    CalcolaTotaliGiocatore(giocatore);
    stato.somme.parziali +=
        giocatore->interpretazione + giocatore->qualita + giocatore->comportamento;
    stato.somme.interpretazione += giocatore->interpretazione;
    stato.somme.qualita += giocatore->qualita;
    stato.somme.comportamento += giocatore->comportamento;
}

int ECifra(char c) { return c >= '0' && c <= '9'; }

// The line with each comma between two digits of its marks (its third to
// fifth words) a full stop, in `punti`. 0 when it has none.
int VirgoleInPunti(const char* linea, char* punti) {
    std::strcpy(punti, linea);
    int parola = -1, cambiate = 0;
    for (char* p = punti; *p; ++p) {
        if (EUnoSpazio(*p)) continue;
        ++parola;
        for (; *p && !EUnoSpazio(*p); ++p)
            if (*p == ',' && parola >= 2 && parola <= 4 && p > punti && ECifra(p[-1]) && ECifra(p[1])) {
                *p = '.';
                cambiate = 1;
            }
        if (!*p) break;
    }
    return cambiate;
}

int LeggiLineaGiocatore(StatoLettura& stato) {
    Squadra* squadra = datiTorneo.squadre;
    if (!squadra) {
        if (!ErrorePrimaLinea(stato)) return 0;
        Esamina(stato, LINEA_GIOCATORE, 0, nullptr, nullptr);
        return 1;
    }
    ++datiTorneo.contaGiocatori;
    // Numbers the line lacks stay zero, in the record as read; the room for
    // the texts is read no further than they go.
    GiocatoreLetto letto;
    letto.numeri = Giocatore{};
    letto.byteTesti = 0;
    stato.campi = virgolaDecimale && VirgoleInPunti(stato.linea, stato.punti) ? stato.punti : stato.linea;
    int campi = LeggiCampiGiocatoreRapidi(stato.campi, &letto, ParoleDaTenere(stato));
    if (campi < 0) campi = LeggiCampiGiocatore(stato.campi, &letto, COME_ACCETTATO);
    Giocatore* giocatore = NuovoGiocatore(&letto);
    if (!giocatore) return ErroreMemoria(stato);
    giocatore->successivo = datiTorneo.giocatori;
    datiTorneo.giocatori = giocatore;

    int continua;
    if (campi < 6) {
        continua = ErroreIncompleto(stato, DettaglioGiocatore(campi));
    } else {
        if (campi == 6) giocatore->avanzamento = squadra->avanzamento;
        continua = ControllaValori(stato, giocatore, squadra, campi == 6);
    }
    if (!continua) return 0;
    if (stato.lineaErrata) RiscriviTestiScritti(stato, giocatore);
    else AccettaGiocatore(stato, giocatore);
    // A rejected line still counts towards its team's size: one typo is one fault.
    ++squadra->numGiocatori;
    giocatore->squadra = squadra;
    squadra->ultimoGiocatore = giocatore;
    Esamina(stato, LINEA_GIOCATORE, campi, squadra, giocatore);
    return 1;
}

int ErroreLettura(StatoLettura& stato, const FileTesto* file) {
    TestoDiagnosi t{};
    AggiungiTesto(&t, "Errore nella lettura del file '");
    AggiungiTesto(&t, file->nome);
    AggiungiTesto(&t, "'.\n");
    Segnala(stato, DIAGNOSI_ERRORE, AMBITO_FILE, 0, t);
    return 0;
}

int ErroreFileVuoto(StatoLettura& stato) {
    TestoDiagnosi t{};
    AggiungiTesto(&t, "Errore: file vuoto\n");
    Segnala(stato, DIAGNOSI_ERRORE, AMBITO_FILE, 0, t);
    return 0;
}

// 1 when the reading goes on after the line.
// The '*' of a team line written after blanks, or null.
char* AsteriscoRientrato(char* linea) {
    if (linea[0] == '*') return nullptr;
    while (EUnoSpazio(*linea)) ++linea;
    return *linea == '*' ? linea : nullptr;
}

// In the check, a team line with blanks before its '*': first the line as
// the normal run reads it, a player's, then as the team line it was meant
// to be, its players counted into its own team. Called after the player's
// reading, `precedente` the team before it; 1 when the reading goes on.
int LeggiSquadraRientrata(StatoLettura& stato, char* asterisco, Squadra* precedente) {
    // Not a player of the team before it.
    if (precedente) --precedente->numGiocatori;
    std::memmove(stato.linea, asterisco, std::strlen(asterisco) + 1);
    stato.lineaErrata = 0;
    stato.campi = nullptr;
    stato.parole.quanti = -1;
    stato.silenziosa = 1;
    const int continua = LeggiLineaSquadra(stato);
    stato.silenziosa = 0;
    return continua;
}

int LeggiLinea(StatoLettura& stato) {
    stato.lineaErrata = 0;
    stato.campi = nullptr;
    stato.parole.quanti = -1;
    if (EBianca(stato.linea)) {
        Esamina(stato, LINEA_BIANCA, 0, nullptr, nullptr);
        return 1;
    }
    if (stato.linea[0] == '*') return LeggiLineaSquadra(stato);
    char* asterisco = stato.diagnostica->rientrate ? AsteriscoRientrato(stato.linea) : nullptr;
    Squadra* precedente = datiTorneo.squadre;
    // The player's reading called in this one place, so that it stays in the loop.
    if (!LeggiLineaGiocatore(stato)) return 0;
    return asterisco ? LeggiSquadraRientrata(stato, asterisco, precedente) : 1;
}
}  // namespace

int LeggiDatiCon(FileTesto* file, Diagnostica* diagnostica) {
    datiTorneo.giocatori = nullptr;
    datiTorneo.squadre = nullptr;
    datiTorneo.contaSquadre = 0;
    datiTorneo.contaGiocatori = 0;
    StatoLettura stato{};
    stato.diagnostica = diagnostica;
    PrevediRecord(file->dimensione);

    while (LeggiLineaTesto(file, stato.linea, CAPACITA_LINEA) > 0) {
        ++stato.numeroLinea;
        if (!LeggiLinea(stato)) return 0;
    }
    // A read error is no end of file: a tournament cut short must not be ranked.
    if (file->errore) return ErroreLettura(stato, file);
    if (datiTorneo.contaSquadre < 1 || datiTorneo.contaGiocatori < 1) return ErroreFileVuoto(stato);
    if (!ChiudiSquadraCorrente(stato)) return 0;
    return stato.errori == 0;
}

int LeggiDati(FileTesto* file) { return LeggiDatiCon(file, DiagnosticaEsecuzione()); }

void ImpostaLetturaRapida(int attiva) { letturaRapida = attiva; }

void ImpostaVirgolaDecimale(int attiva) { virgolaDecimale = attiva; }
int VirgolaDecimale() { return virgolaDecimale; }
