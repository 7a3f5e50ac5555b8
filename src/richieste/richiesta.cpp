#include "richieste/richiesta.h"

#include <cstring>

#include "ordinamento/campi.h"
#include "ordinamento/ordina.h"
#include "piattaforma/numeri.h"
#include "piattaforma/scansione.h"
#include "piattaforma/uscita.h"
#include "richieste/avvisi.h"
#include "scrittura/tabella.h"
#include "torneo/testo.h"

namespace {
struct LetteraOrdinamento {
    char lettera;
    int chiave;
    const char* descrizione;
};

const LetteraOrdinamento LETTERE_ORDINAMENTO[] = {
    {'T', CAMPO_TOTALE, "Ordinamento: punteggio totale"},
    {'P', CAMPO_PARZIALE, "Ordinamento: totale parziale"},
    {'I', CAMPO_INTERPRETAZIONE, "Ordinamento: interpretazione"},
    {'Q', CAMPO_QUALITA, "Ordinamento: qualita' di gioco"},
    {'C', CAMPO_COMPORTAMENTO, "Ordinamento: comportamento"},
    {'A', CAMPO_NOME, "Ordinamento: alfabetico"},
    {'L', CAMPO_CLASSE, "Ordinamento: classe"},
    {'D', CAMPO_SQUADRA, "Ordinamento: squadra"},
    {'Z', CAMPO_PROVENIENZA, "Ordinamento: provenienza"},
    {'V', CAMPO_AVANZAMENTO, "Ordinamento: avanzamento"},
    {'R', CAMPO_MASTER, "Ordinamento: master"},
    {'U', CAMPO_AIUTOMASTER, "Ordinamento: aiutomaster"},
};

const LetteraOrdinamento* CercaLetteraOrdinamento(char lettera) {
    for (const LetteraOrdinamento& voce : LETTERE_ORDINAMENTO)
        if (voce.lettera == lettera) return &voce;
    return nullptr;
}

struct Lettura {
    RichiestaTabella* richiesta;
    int silenzioso;
    const char* argomento;
    const char* cursore;
};

void Descrivi(const Lettura& lettura, const char* testo) {
    if (!lettura.silenzioso) ScriviTesto(RIGA_DESCRIZIONE, testo);
}

// The title of a custom table, after an empty line.
void Intitola(const Lettura& lettura, const char* titolo) {
    if (lettura.silenzioso) return;
    ScriviRiga(RIGA_VUOTA, nullptr, 0);
    ScriviTesto(RIGA_TITOLO, titolo);
}

// `prima` and `dopo` are the program's own short texts.
void DescriviConNumero(const Lettura& lettura, const char* prima, long long numero,
                       const char* dopo) {
    if (lettura.silenzioso) return;
    char testo[128 + NUMERI_BUFFER];
    std::size_t lunghezza = std::strlen(prima);
    std::memcpy(testo, prima, lunghezza);
    lunghezza += static_cast<std::size_t>(FormattaIntero(testo + lunghezza, numero));
    std::strcpy(testo + lunghezza, dopo);
    ScriviTesto(RIGA_DESCRIZIONE, testo);
}

void LeggiTipo(Lettura& lettura) {
    RichiestaTabella* richiesta = lettura.richiesta;
    switch (Maiuscola(*lettura.cursore)) {
    case 'G':
        richiesta->tipo = TIPO_GIOCATORI;
        Intitola(lettura, "CLASSIFICA GIOCATORI");
        break;
    case 'S':
        richiesta->tipo = TIPO_SQUADRE;
        Intitola(lettura, "CLASSIFICA SQUADRE");
        break;
    case '%':
        richiesta->tipo = TIPO_STATISTICHE;
        Intitola(lettura, "STATISTICHE");
        if (!lettura.silenzioso) ScriviRiga(RIGA_VUOTA, nullptr, 0);
        break;
    default:
        richiesta->tipo = TIPO_GIOCATORI;
        return;
    }
    ++lettura.cursore;
}

// The number after M or X. The scan skips blanks and takes a sign, but only
// digits standing right after the letter are stepped over: a blank or a sign
// is then read as a letter of its own.
std::int32_t LeggiNumero(Lettura& lettura) {
    const char* scansione = lettura.cursore;
    std::int32_t valore = 0;
    if (!ScandisciIntero(&scansione, &valore)) return 0;
    while (*lettura.cursore >= '0' && *lettura.cursore <= '9') ++lettura.cursore;
    return valore < 0 ? 0 : valore;
}

void OrdinaPerChiave(const Lettura& lettura, char lettera, int chiave) {
    RichiestaTabella* richiesta = lettura.richiesta;
    switch (richiesta->tipo) {
    case TIPO_GIOCATORI: Ordina(TIPO_GIOCATORI, richiesta->rifGiocatori, chiave, 1, 1); break;
    case TIPO_SQUADRE: Ordina(TIPO_SQUADRE, richiesta->rifSquadre, chiave, 1, 1); break;
    default:
        AvvisoSuCarattere("** ATTENZIONE ** l'indice '", lettera, "' e' inutile nel parametro '",
                          lettura.argomento, "'.\n");
    }
}

void LeggiLetteraOrdinamento(Lettura& lettura, const LetteraOrdinamento& voce) {
    if (voce.chiave == CAMPO_CLASSE && lettura.richiesta->tipo != TIPO_GIOCATORI) {
        AvvisoSuCarattere("** ATTENZIONE ** l'indice '", voce.lettera,
                          "' ha senso solo in una classifica giocatori\n('", lettura.argomento,
                          "')\n");
        Descrivi(lettura, voce.descrizione);
        return;
    }
    Descrivi(lettura, voce.descrizione);
    OrdinaPerChiave(lettura, voce.lettera, voce.chiave);
}

void LeggiLettera(Lettura& lettura, char lettera) {
    RichiestaTabella* richiesta = lettura.richiesta;
    if (const LetteraOrdinamento* voce = CercaLetteraOrdinamento(lettera)) {
        LeggiLetteraOrdinamento(lettura, *voce);
        return;
    }
    switch (lettera) {
    case 'M':
        richiesta->primiPerClasse = 1;
        richiesta->esclusi = LeggiNumero(lettura);
        DescriviConNumero(lettura, "Tabella: primi giocatori per classe, esclusi ",
                          richiesta->esclusi, "");
        break;
    case 'X':
        richiesta->limite = LeggiNumero(lettura);
        DescriviConNumero(lettura, "Opzione: stampa limitata a ", richiesta->limite,
                          " elementi");
        break;
    case '=':
        richiesta->senzaPosizione = 1;
        Descrivi(lettura, "Opzione: stampa senza posizione");
        break;
    case '*':
        richiesta->senzaClasse = 1;
        Descrivi(lettura, "Opzione: stampa senza classe");
        break;
    case '@':
        richiesta->cognomePrima = 1;
        Descrivi(lettura, "Opzione: cognome prima del nome");
        break;
    default:
        AvvisoSuCarattere("** ATTENZIONE ** tipo di indice sconosciuto '", lettera,
                          "' nel parametro '", lettura.argomento, "'.\n");
    }
}
}  // namespace

void InterpretaRichiesta(const char* specifica, RichiestaTabella* richiesta, int silenzioso,
                         const char* argomento) {
    richiesta->primiPerClasse = 0;
    richiesta->limite = 0;
    richiesta->senzaPosizione = 0;
    richiesta->senzaClasse = 0;
    richiesta->cognomePrima = 0;
    richiesta->esclusi = 0;
    Lettura lettura{richiesta, silenzioso, argomento, specifica};
    LeggiTipo(lettura);
    while (*lettura.cursore) {
        char lettera = Maiuscola(*lettura.cursore++);
        LeggiLettera(lettura, lettera);
    }
}
