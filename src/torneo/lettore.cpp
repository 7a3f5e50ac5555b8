#include "torneo/lettore.h"

#include <cstring>

#include "piattaforma/scansione.h"
#include "piattaforma/uscita.h"
#include "torneo/testo.h"

namespace {
constexpr int CAPACITA_LINEA = 256;

struct Somme {
    double parziali;
    double interpretazione;
    double qualita;
    double comportamento;
};

struct StatoLettura {
    long long numeroLinea;
    Somme somme;
    char linea[CAPACITA_LINEA];
};

int EBianca(const char* linea) {
    for (; *linea; ++linea)
        if (!EUnoSpazio(*linea)) return 0;
    return 1;
}

void ScriviInizioErrore(const StatoLettura& stato) {
    Scrivi(ERRORI, "Errore alla linea ");
    ScriviIntero(ERRORI, stato.numeroLinea);
    Scrivi(ERRORI, ":");
}

// The line as it was read, with its own line feed when it had one.
void ScriviLineaEFine(const StatoLettura& stato) {
    Scrivi(ERRORI, stato.linea);
    Scrivi(ERRORI, "\n");
}

int ErroreMemoria(const StatoLettura& stato) {
    ScriviInizioErrore(stato);
    Scrivi(ERRORI, " mancanza di memoria!\n");
    return 0;
}

int ErroreIncompleto(const StatoLettura& stato, const char* dettaglio) {
    ScriviInizioErrore(stato);
    Scrivi(ERRORI, " parametri incompleti o scorretti.\n");
    Scrivi(ERRORI, dettaglio);
    Scrivi(ERRORI, "\n");
    ScriviLineaEFine(stato);
    return 0;
}

int ErroreValoreReale(const StatoLettura& stato, const char* quale, double valore) {
    ScriviInizioErrore(stato);
    Scrivi(ERRORI, quale);
    Scrivi(ERRORI, " (");
    ScriviReale(ERRORI, valore, 6);
    Scrivi(ERRORI, ")\n");
    ScriviLineaEFine(stato);
    return 0;
}

int ErroreValoreIntero(const StatoLettura& stato, const char* quale, long long valore) {
    ScriviInizioErrore(stato);
    Scrivi(ERRORI, quale);
    Scrivi(ERRORI, " (");
    ScriviIntero(ERRORI, valore);
    Scrivi(ERRORI, ")\n");
    ScriviLineaEFine(stato);
    return 0;
}

int ErroreAvanzamentoOltreSquadra(const StatoLettura& stato, const Giocatore* giocatore,
                                  const Squadra* squadra) {
    ScriviInizioErrore(stato);
    Scrivi(ERRORI, "il valore di avanzamento personale (");
    ScriviIntero(ERRORI, giocatore->avanzamento);
    Scrivi(ERRORI, ") e' maggiore\ndi quello della squadra (");
    ScriviIntero(ERRORI, squadra->avanzamento);
    Scrivi(ERRORI, ")\n");
    ScriviLineaEFine(stato);
    return 0;
}

// The number of fields read from the start of a team line, after its "*".
int LeggiCampiSquadra(const char* cursore, Squadra* squadra) {
    if (!ScandisciParola(&cursore, squadra->nome, LUNG_TESTO)) return 0;
    if (!ScandisciParola(&cursore, squadra->provenienza, LUNG_TESTO)) return 1;
    if (!ScandisciIntero(&cursore, &squadra->avanzamento)) return 2;
    if (!ScandisciParola(&cursore, squadra->master, LUNG_TESTO)) return 3;
    if (!ScandisciParola(&cursore, squadra->aiutomaster, LUNG_TESTO)) return 4;
    return 5;
}

int LeggiCampiGiocatore(const char* cursore, Giocatore* giocatore) {
    if (!ScandisciParola(&cursore, giocatore->cognome, LUNG_TESTO)) return 0;
    if (!ScandisciParola(&cursore, giocatore->nome, LUNG_TESTO)) return 1;
    if (!ScandisciReale(&cursore, &giocatore->interpretazione)) return 2;
    if (!ScandisciReale(&cursore, &giocatore->qualita)) return 3;
    if (!ScandisciReale(&cursore, &giocatore->comportamento)) return 4;
    if (!ScandisciParola(&cursore, giocatore->classe, LUNG_CLASSE)) return 5;
    if (!ScandisciIntero(&cursore, &giocatore->avanzamento)) return 6;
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

int ChiudiSquadraCorrente(const StatoLettura& stato) {
    const Somme& s = stato.somme;
    return ChiudiSquadra(datiTorneo.squadre, s.parziali, s.interpretazione, s.qualita,
                         s.comportamento);
}

int LeggiLineaSquadra(StatoLettura& stato) {
    if (datiTorneo.squadre && !ChiudiSquadraCorrente(stato)) return 0;
    ++datiTorneo.contaSquadre;
    Squadra* squadra = NuovaSquadra();
    if (!squadra) return ErroreMemoria(stato);
    squadra->successivo = datiTorneo.squadre;
    datiTorneo.squadre = squadra;
    stato.somme = Somme{};

    int campi = LeggiCampiSquadra(stato.linea + 1, squadra);
    if (campi < 3) return ErroreIncompleto(stato, DettaglioSquadra(campi));
    if (campi < 5) std::strcpy(squadra->aiutomaster, "---");
    if (campi < 4) std::strcpy(squadra->master, "---");
    if (squadra->avanzamento < 1 || squadra->avanzamento > 20)
        return ErroreValoreIntero(stato, " valore avanzamento scorretto", squadra->avanzamento);
    TogliSottolineature(squadra->nome);
    TogliSottolineature(squadra->provenienza);
    TogliSottolineature(squadra->master);
    TogliSottolineature(squadra->aiutomaster);
    return 1;
}

int ControllaValori(const StatoLettura& stato, const Giocatore* giocatore,
                    const Squadra* squadra) {
    if (giocatore->interpretazione < 1 || giocatore->interpretazione > 20)
        return ErroreValoreReale(stato, " valore interpretazione scorretto",
                                 giocatore->interpretazione);
    if (giocatore->qualita < 1 || giocatore->qualita > 20)
        return ErroreValoreReale(stato, " valore qualita' di gioco scorretto", giocatore->qualita);
    if (giocatore->comportamento < 1 || giocatore->comportamento > 5)
        return ErroreValoreReale(stato, " valore di comportamento scorretto",
                                 giocatore->comportamento);
    if (giocatore->avanzamento < 1 || giocatore->avanzamento > 20)
        return ErroreValoreIntero(stato, " valore di avanzamento personale scorretto",
                                  giocatore->avanzamento);
    if (giocatore->avanzamento > squadra->avanzamento)
        return ErroreAvanzamentoOltreSquadra(stato, giocatore, squadra);
    return 1;
}

void AccettaGiocatore(StatoLettura& stato, Giocatore* giocatore, Squadra* squadra) {
    TogliSottolineature(giocatore->nome);
    TogliSottolineature(giocatore->cognome);
    TogliSottolineature(giocatore->classe);
    RendiMaiuscolo(giocatore->classe);
    ++squadra->numGiocatori;
    giocatore->squadra = squadra;
    squadra->ultimoGiocatore = giocatore;
    giocatore->parziale = giocatore->interpretazione + giocatore->qualita + giocatore->comportamento;
    giocatore->totale = giocatore->parziale + giocatore->avanzamento / 5.0;
    stato.somme.parziali +=
        giocatore->interpretazione + giocatore->qualita + giocatore->comportamento;
    stato.somme.interpretazione += giocatore->interpretazione;
    stato.somme.qualita += giocatore->qualita;
    stato.somme.comportamento += giocatore->comportamento;
}

int LeggiLineaGiocatore(StatoLettura& stato) {
    Squadra* squadra = datiTorneo.squadre;
    if (!squadra) {
        Scrivi(ERRORI, "Errore: la prima linea non puo' contenere un giocatore:\n");
        ScriviLineaEFine(stato);
        return 0;
    }
    ++datiTorneo.contaGiocatori;
    Giocatore* giocatore = NuovoGiocatore();
    if (!giocatore) return ErroreMemoria(stato);
    giocatore->successivo = datiTorneo.giocatori;
    datiTorneo.giocatori = giocatore;

    int campi = LeggiCampiGiocatore(stato.linea, giocatore);
    if (campi < 6) return ErroreIncompleto(stato, DettaglioGiocatore(campi));
    if (campi == 6) giocatore->avanzamento = squadra->avanzamento;
    if (!ControllaValori(stato, giocatore, squadra)) return 0;
    AccettaGiocatore(stato, giocatore, squadra);
    return 1;
}

int ErroreLettura(const FileTesto* file) {
    Scrivi(ERRORI, "Errore nella lettura del file '");
    Scrivi(ERRORI, file->nome);
    Scrivi(ERRORI, "'.\n");
    return 0;
}
}  // namespace

int LeggiDati(FileTesto* file) {
    datiTorneo.giocatori = nullptr;
    datiTorneo.squadre = nullptr;
    datiTorneo.contaSquadre = 0;
    datiTorneo.contaGiocatori = 0;
    StatoLettura stato{};

    while (LeggiLineaTesto(file, stato.linea, CAPACITA_LINEA) > 0) {
        ++stato.numeroLinea;
        if (EBianca(stato.linea)) continue;
        int accettata = stato.linea[0] == '*' ? LeggiLineaSquadra(stato) : LeggiLineaGiocatore(stato);
        if (!accettata) return 0;
    }
    // A read error is no end of file: a tournament cut short must not be ranked.
    if (file->errore) return ErroreLettura(file);
    if (datiTorneo.contaSquadre < 1 || datiTorneo.contaGiocatori < 1) {
        Scrivi(ERRORI, "Errore: file vuoto\n");
        return 0;
    }
    return ChiudiSquadraCorrente(stato);
}

namespace {
void ErroreDimensioneSquadra(const Squadra* squadra, const char* confronto, int limite) {
    Scrivi(ERRORI, "Errore nella squadra '");
    Scrivi(ERRORI, squadra->nome);
    Scrivi(ERRORI, "':\nnumero di giocatori (");
    ScriviIntero(ERRORI, squadra->numGiocatori);
    Scrivi(ERRORI, confronto);
    ScriviIntero(ERRORI, limite);
    Scrivi(ERRORI, ")\n");
}

void AvvisoSeiGiocatori(const Squadra* squadra) {
    Scrivi(ERRORI, "Attenzione: nella squadra '");
    Scrivi(ERRORI, squadra->nome);
    Scrivi(ERRORI, "'\nil numero di giocatori (");
    ScriviIntero(ERRORI, squadra->numGiocatori);
    Scrivi(ERRORI, ") e' superiore al massimo consentito dalle\nnuove regole per il 1997 (");
    ScriviIntero(ERRORI, MAX_GIOCATORI_1997);
    Scrivi(ERRORI, ")\n");
}
}  // namespace

int ChiudiSquadra(Squadra* squadra, double sommaParziali, double sommaInterpretazione,
                  double sommaQualita, double sommaComportamento) {
    int n = squadra->numGiocatori;
    if (n < MIN_GIOCATORI) {
        ErroreDimensioneSquadra(squadra, ") inferiore al minimo consentito (", MIN_GIOCATORI);
        return 0;
    }
    if (n > MAX_GIOCATORI) {
        ErroreDimensioneSquadra(squadra, ") superiore al massimo consentito (", MAX_GIOCATORI);
        return 0;
    }
    if (n > MAX_GIOCATORI_1997) AvvisoSeiGiocatori(squadra);
    squadra->mediaParziale = sommaParziali / n;
    squadra->totale = squadra->mediaParziale + squadra->avanzamento;
    squadra->mediaInterpretazione = sommaInterpretazione / n;
    squadra->mediaQualita = sommaQualita / n;
    squadra->mediaComportamento = sommaComportamento / n;
    return 1;
}
