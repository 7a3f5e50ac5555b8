/*
 * Reads a request's text letter by letter, storing its type and options in the RichiestaTabella
 * and queuing what is to be done as instructions. IniziaLetturaRichiesta must come first: it reads
 * the text through once for the options alone. Each ProssimaIstruzione then hands out one queued
 * instruction, and reads another letter only when the queue is empty. The reading keeps pointers
 * to the text and the request, so both must outlive it.
 */
#include "richieste/richiesta.h"

#include <cstring>

#include "ordinamento/campi.h"
#include "piattaforma/scansione.h"
#include "torneo/testo.h"

namespace {
// The texts start as empty strings instead of null, because the executor measures and copies them
// without a test.
IstruzioneTabella Istruzione(int genere) {
    IstruzioneTabella istruzione{};
    istruzione.genere = genere;
    istruzione.testo = "";
    istruzione.dopo = "";
    return istruzione;
}

// There is no check of room: a single reading step may queue at most MAX_ISTRUZIONI_LETTERA
// instructions. The fullest is the type '%', with an empty row, the title and another empty row; a
// letter queues two at most.
void Accoda(LetturaRichiesta& lettura, const IstruzioneTabella& istruzione) {
    lettura.pronti[lettura.quantiPronti++] = istruzione;
}

void Descrivi(LetturaRichiesta& lettura, const char* testo) {
    if (lettura.silenzioso) return;
    IstruzioneTabella istruzione = Istruzione(ISTRUZIONE_DESCRIZIONE);
    istruzione.testo = testo;
    Accoda(lettura, istruzione);
}

// `prima` and `dopo` are the program's own short texts.
void DescriviConNumero(LetturaRichiesta& lettura, const char* prima, long long numero,
                       const char* dopo) {
    if (lettura.silenzioso) return;
    IstruzioneTabella istruzione = Istruzione(ISTRUZIONE_DESCRIZIONE);
    istruzione.testo = prima;
    istruzione.conNumero = 1;
    istruzione.numero = numero;
    istruzione.dopo = dopo;
    Accoda(lettura, istruzione);
}

// Unlike descriptions, warnings are queued even when `silenzioso` is set.
void Avvisa(LetturaRichiesta& lettura, int avviso, char lettera) {
    IstruzioneTabella istruzione = Istruzione(ISTRUZIONE_AVVISO);
    istruzione.avviso = avviso;
    istruzione.lettera = lettera;
    Accoda(lettura, istruzione);
}

// The title of a custom table, after an empty line.
void Intitola(LetturaRichiesta& lettura, const char* titolo) {
    if (lettura.silenzioso) return;
    Accoda(lettura, Istruzione(ISTRUZIONE_RIGA_VUOTA));
    IstruzioneTabella istruzione = Istruzione(ISTRUZIONE_TITOLO);
    istruzione.testo = titolo;
    Accoda(lettura, istruzione);
}

void LeggiTipo(LetturaRichiesta& lettura) {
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
        if (!lettura.silenzioso) Accoda(lettura, Istruzione(ISTRUZIONE_RIGA_VUOTA));
        break;
    default:
        // Without a type letter the table is one of players and has no title. The cursor stays
        // where it is, so the same character is then read as the first letter of the request.
        richiesta->tipo = TIPO_GIOCATORI;
        return;
    }
    ++lettura.cursore;
}

// The number after M or X. The scan skips blanks and takes a sign, but only
// digits standing right after the letter are stepped over: a blank or a sign
// is then read as a letter of its own.
std::int32_t LeggiNumero(LetturaRichiesta& lettura) {
    // The scan moves a copy, leaving the real cursor right after the letter. "X12T" gives 12 and
    // goes on at T; "X-5" gives 0, and then '-' and '5' are read as letters.
    const char* scansione = lettura.cursore;
    std::int32_t valore = 0;
    if (!ScandisciIntero(&scansione, &valore)) return 0;
    while (*lettura.cursore >= '0' && *lettura.cursore <= '9') ++lettura.cursore;
    return valore < 0 ? 0 : valore;
}

void LeggiLetteraOrdinamento(LetturaRichiesta& lettura, const DefinizioneCampo& campo) {
    int tipo = lettura.richiesta->tipo;
    // Tested before the general case, so in the statistics too the class letter gets this warning
    // and not AVVISO_INDICE_INUTILE. Either way no ordering is queued.
    if (campo.codice == CAMPO_CLASSE && tipo != TIPO_GIOCATORI) {
        Avvisa(lettura, AVVISO_CLASSE_SOLO_GIOCATORI, campo.lettera);
        Descrivi(lettura, campo.ordinamento);
        return;
    }
    Descrivi(lettura, campo.ordinamento);
    if (tipo != TIPO_GIOCATORI && tipo != TIPO_SQUADRE) {
        Avvisa(lettura, AVVISO_INDICE_INUTILE, campo.lettera);
        return;
    }
    IstruzioneTabella istruzione = Istruzione(ISTRUZIONE_ORDINAMENTO);
    istruzione.chiave = campo.codice;
    istruzione.lettera = campo.lettera;
    Accoda(lettura, istruzione);
}

void LeggiLettera(LetturaRichiesta& lettura, char lettera) {
    RichiestaTabella* richiesta = lettura.richiesta;
    // Characters that are no field pass through here as well, so DefinizioneDi must have an entry
    // to return for them. A null `ordinamento` is what lets a letter reach the options below; a
    // field with a sort description would hide an option of the same letter.
    const DefinizioneCampo& campo = DefinizioneDi(CampoDellaLettera(lettera));
    if (campo.ordinamento) {
        LeggiLetteraOrdinamento(lettura, campo);
        return;
    }
    switch (lettera) {
    case 'M':
        richiesta->primiPerClasse = 1;
        // LeggiNumero moves the cursor past the digits, so they are not read as letters
        // afterwards. With no number the value is 0, and when an option is repeated the last one
        // counts: "X5X10" ends with 10.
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
    default: Avvisa(lettura, AVVISO_INDICE_SCONOSCIUTO, lettera);
    }
}

}  // namespace

void IniziaLetturaRichiesta(LetturaRichiesta* lettura, const char* specifica,
                            RichiestaTabella* richiesta, int silenzioso) {
    // Only what the letters control is cleared, so the arrays and the settings made elsewhere
    // survive. `tipo` needs no clearing, since LeggiTipo sets it in every case.
    richiesta->primiPerClasse = 0;
    richiesta->limite = 0;
    richiesta->senzaPosizione = 0;
    richiesta->senzaClasse = 0;
    richiesta->cognomePrima = 0;
    richiesta->esclusi = 0;
    *lettura = LetturaRichiesta{};
    lettura->richiesta = richiesta;
    lettura->silenzioso = silenzioso;
    lettura->cursore = specifica;
    // The whole text is read once first, so that the request's type and
    // options stand before its first instruction is carried out; the
    // instructions then come out of the text read again, which sets the same
    // values.
    LetturaRichiesta tutta = *lettura;
    IstruzioneTabella istruzione;
    // The copy has its own cursor and queue but shares `richiesta`: its instructions are dropped,
    // the options remain, and `lettura` still stands at the beginning.
    while (ProssimaIstruzione(&tutta, &istruzione)) {
    }
}

// For "GX5" read with titles, the calls give an empty row, the title and the description with 5,
// then 0. Further calls keep returning 0, as the cursor stays on the final zero.
int ProssimaIstruzione(LetturaRichiesta* lettura, IstruzioneTabella* istruzione) {
    // A loop and not a single test, because a step may queue nothing, as an option letter does
    // when `silenzioso` is set.
    while (lettura->prossimoPronto == lettura->quantiPronti) {
        lettura->quantiPronti = 0;
        lettura->prossimoPronto = 0;
        // The type is read before the end of the text is tested, so even an empty text sets
        // `tipo`.
        if (!lettura->letto) {
            lettura->letto = 1;
            LeggiTipo(*lettura);
            continue;
        }
        if (!*lettura->cursore) return 0;
        char lettera = Maiuscola(*lettura->cursore++);
        LeggiLettera(*lettura, lettera);
    }
    *istruzione = lettura->pronti[lettura->prossimoPronto++];
    return 1;
}
