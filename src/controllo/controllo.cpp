#include "controllo/controllo.h"

#include <cstring>

#include "controllo/avvisi_linea.h"
#include "controllo/classi.h"
#include "controllo/non_testo.h"
#include "controllo/nomi.h"
#include "controllo/rapporto.h"
#include "foglio/risultati.h"
#include "piattaforma/file_testo.h"
#include "piattaforma/uscita.h"
#include "torneo/apertura.h"
#include "torneo/lettore.h"

namespace {
constexpr std::size_t CAPACITA_PEZZO = 256;

// The sink of the check: its Diagnostica comes first, so that the reader's
// pointer to it is a pointer to the whole.
struct Controllo {
    Diagnostica base;
    Rapporto rapporto;
    ConteggiControllo conteggi;
    ElencoNomi giocatori;
    ElencoNomi squadre;
    ElencoClassi classi;
    long long ultimaLinea;  // the last line the reader has handled
    long lineeConVirgola;   // lines with a mark written with a decimal comma
    // The last piece read filled the reader's buffer without its line feed:
    // the line goes on in the next piece.
    int spezzata;
    int seguito;  // the last piece was itself the rest of a longer line
    char pezzo[CAPACITA_PEZZO];
    long long lineaPezzo;
    char ultimo[CAPACITA_PEZZO];  // the last piece read
    const ConteggiCartella* cartella;  // of a workbook being checked; null for a text
};

Controllo* DiControllo(Diagnostica* d) { return reinterpret_cast<Controllo*>(d); }

void Aggiungi(Controllo* c, TipoDiagnosi tipo, long long posizione, int dopo, const TestoDiagnosi& t) {
    AggiungiAlRapporto(&c->rapporto, tipo, posizione, dopo, t.testo, t.lunghezza);
}

void AggiungiAvvisoLinea(void* contesto, const TestoDiagnosi& t) {
    Controllo* c = static_cast<Controllo*>(contesto);
    Aggiungi(c, DIAGNOSI_AVVISO, c->ultimaLinea, 0, t);
}

int Ricevi(Diagnostica* d, const Diagnosi& diagnosi) {
    Controllo* c = DiControllo(d);
    TestoDiagnosi t{};
    AggiungiBlocco(&t, diagnosi.testo, diagnosi.lunghezza);
    // A team's size has no line of its own in its text: the check names it.
    if (diagnosi.ambito == AMBITO_SQUADRA && diagnosi.linea > 0) {
        AggiungiTesto(&t, "(squadra della linea ");
        AggiungiIntero(&t, diagnosi.linea);
        AggiungiTesto(&t, ")\n\n");
    }
    // Found while the reader is at the line after the last handled one, or
    // past the end of the file.
    Aggiungi(c, diagnosi.tipo, c->ultimaLinea + 1, 0, t);
    if (c->rapporto.errori >= ERRORI_MASSIMI) c->rapporto.fermatoAllaLinea = c->ultimaLinea + 1;
    return !c->rapporto.esaurito && !c->rapporto.fermatoAllaLinea;
}

void AvvisoRigaLunga(Controllo* c) {
    TestoDiagnosi t{};
    IniziaAvviso(&t, c->lineaPezzo);
    AggiungiTesto(&t, "la linea e' piu' lunga di 254 caratteri: il resto e' letto come una linea a se', "
                      "la ");
    AggiungiIntero(&t, c->lineaPezzo + 1);
    AggiungiTesto(&t, ", e ogni linea dopo ha un numero in piu' nei messaggi; accorciarla");
    ChiudiAvviso(&t, c->pezzo);
    Aggiungi(c, DIAGNOSI_AVVISO, c->lineaPezzo, 1, t);
}

void SeguiPezzi(Controllo* c, const LineaLetta& linea) {
    if (c->spezzata && !c->seguito) AvvisoRigaLunga(c);
    c->seguito = c->spezzata;
    const std::size_t lunghezza = std::strlen(linea.testo);
    c->spezzata = lunghezza == CAPACITA_PEZZO - 1 && linea.testo[lunghezza - 1] != '\n';
    if (c->spezzata && !c->seguito) {
        std::memcpy(c->pezzo, linea.testo, lunghezza + 1);
        c->lineaPezzo = linea.numero;
    }
}

void AggiungiNomeVisibile(TestoDiagnosi* t, const char* nome) {
    for (; *nome; ++nome) AggiungiBlocco(t, *nome == '_' ? " " : nome, 1);
}

int SegnaMemoriaEsaurita(Controllo* c) {
    c->rapporto.esaurito = 1;
    return 0;
}

void AggiungiDifferito(Controllo* c, long long linea, const TestoDiagnosi& t) {
    AggiungiSenzaLinea(&c->rapporto, linea, t.testo, t.lunghezza);
}

// What a player typed twice is told, after the warning's opening: `dove`
// names the earlier line (or row), `nome` writes a name as its file shows it.
void ComponiGiocatoreDoppio(TestoDiagnosi* t, const VoceNome& prima, const VoceNome& doppia,
                            const char* dove, void (*nome)(TestoDiagnosi*, const char*)) {
    AggiungiTesto(t, "il giocatore '");
    nome(t, doppia.secondo);
    AggiungiTesto(t, " ");
    nome(t, doppia.primo);
    AggiungiTesto(t, dove);
    AggiungiIntero(t, prima.linea);
    if (prima.gruppo == doppia.gruppo) {
        AggiungiTesto(t, ", nella stessa squadra: forse e' scritto due volte");
    } else {
        AggiungiTesto(t, ", nella squadra '");
        nome(t, static_cast<const Squadra*>(prima.gruppo)->nome);
        AggiungiTesto(t, "': forse e' scritto in due squadre");
    }
}

// What a class found once is told, after the warning's opening.
void ComponiClasseSola(TestoDiagnosi* t, const VoceClasse& sola, const VoceClasse& probabile) {
    AggiungiTesto(t, "la classe '");
    AggiungiTesto(t, sola.classe);
    AggiungiTesto(t, "' e' solo qui: forse e' '");
    AggiungiTesto(t, probabile.classe);
    AggiungiTesto(t, "', come per altri ");
    AggiungiIntero(t, probabile.conta);
    AggiungiTesto(t, " giocatori");
}

void AvvisoGiocatoreDoppio(void* contesto, const VoceNome& prima, const VoceNome& doppia) {
    TestoDiagnosi t{};
    IniziaAvviso(&t, doppia.linea);
    ComponiGiocatoreDoppio(&t, prima, doppia, "' e' gia' alla linea ", AggiungiNomeVisibile);
    AggiungiDifferito(static_cast<Controllo*>(contesto), doppia.linea, t);
}

void AvvisoSquadraDoppia(void* contesto, const VoceNome& prima, const VoceNome& doppia) {
    TestoDiagnosi t{};
    IniziaAvviso(&t, doppia.linea);
    AggiungiTesto(&t, "la squadra '");
    AggiungiNomeVisibile(&t, doppia.primo);
    AggiungiTesto(&t, "' e' gia' alla linea ");
    AggiungiIntero(&t, prima.linea);
    AggiungiTesto(&t, ": forse e' scritta due volte, o due squadre hanno lo stesso nome");
    AggiungiDifferito(static_cast<Controllo*>(contesto), doppia.linea, t);
}

void RegistraNome(Controllo* c, const LineaLetta& linea, int ingannevoli) {
    VoceNome nome{};
    nome.linea = linea.numero;
    nome.ingannevoli = ingannevoli;
    ElencoNomi* elenco;
    if (linea.tipo == LINEA_GIOCATORE) {
        if (!linea.giocatore || linea.campi < 2) return;
        nome.primo = linea.giocatore->cognome;
        nome.secondo = linea.giocatore->nome;
        nome.gruppo = linea.squadra;
        elenco = &c->giocatori;
    } else {
        if (linea.campi < 1) return;
        nome.primo = linea.squadra->nome;
        elenco = &c->squadre;
    }
    if (!AggiungiNome(elenco, nome)) SegnaMemoriaEsaurita(c);
}

void Esamina(Diagnostica* d, const LineaLetta& linea) {
    Controllo* c = DiControllo(d);
    c->ultimaLinea = linea.numero;
    std::memcpy(c->ultimo, linea.testo, std::strlen(linea.testo) + 1);
    SeguiPezzi(c, linea);
    if (linea.tipo == LINEA_BIANCA) return;
    // A team line written after blanks, read as a player's, is the team it opens.
    const int rientrata = linea.tipo == LINEA_GIOCATORE && linea.testo[0] != '*' &&
                          linea.testo[std::strspn(linea.testo, " \t\v\f\r")] == '*';
    if (linea.tipo == LINEA_SQUADRA || rientrata) ++c->conteggi.squadre;
    else ++c->conteggi.giocatori;
    // Where a long line was cut into pieces its words are cut too: what
    // looks wrong in the rest is the cut, told once already.
    // The words of a line cut into pieces may still hold such characters.
    int trovati = c->seguito ? AVVISI_INGANNEVOLI : 0;
    if (!c->seguito) trovati = CercaAvvisiLinea(linea, AggiungiAvvisoLinea, c);
    if (trovati & AVVISI_VIRGOLA) ++c->lineeConVirgola;
    if (linea.tipo == LINEA_GIOCATORE && !linea.squadra) return;
    RegistraNome(c, linea, trovati & AVVISI_INGANNEVOLI);
    if (linea.tipo == LINEA_GIOCATORE && linea.campi >= 6 &&
        !RegistraClasse(&c->classi, linea.giocatore->classe, linea.numero))
        SegnaMemoriaEsaurita(c);
}

void AvvisoCtrlZ(Controllo* c, FileTesto* file) {
    const long righe = ContaRigheDopoCtrlZ(file);
    if (righe < 1) return;
    // The Ctrl-Z stands on the last line read when that line has no line
    // feed; otherwise it opens a line that was never read.
    const std::size_t lunghezza = std::strlen(c->ultimo);
    const int sullUltima = lunghezza > 0 && c->ultimo[lunghezza - 1] != '\n';
    const long long linea = sullUltima ? c->ultimaLinea : c->ultimaLinea + 1;
    TestoDiagnosi t{};
    IniziaAvviso(&t, linea);
    AggiungiTesto(&t, "un carattere Ctrl-Z (byte 26) chiude qui il file: ");
    if (righe == 1) {
        AggiungiTesto(&t, "la riga che segue non viene letta");
    } else {
        AggiungiTesto(&t, "le ");
        AggiungiIntero(&t, righe);
        AggiungiTesto(&t, " righe che seguono non vengono lette");
    }
    AggiungiTesto(&t, "; toglierlo");
    ChiudiAvviso(&t, sullUltima ? c->ultimo : "");
    // Before what the end of the file brought: it explains it.
    Aggiungi(c, DIAGNOSI_AVVISO, linea, sullUltima ? 0 : -1, t);
}

// A class used once that is likely a misspelling: known only at the end.
void AvvisoClasse(void* contesto, const VoceClasse& sola, const VoceClasse& probabile) {
    TestoDiagnosi t{};
    IniziaAvviso(&t, sola.linea);
    ComponiClasseSola(&t, sola, probabile);
    AggiungiDifferito(static_cast<Controllo*>(contesto), sola.linea, t);
}

// Lines enough with a decimal comma to tell the whole file was written so.
constexpr long LINEE_CON_VIRGOLA = 3;

// A file written with decimal commas throughout is one mistake with one
// remedy, said once before the lines it explains.
void AperturaVirgola(const Controllo* c) {
    if (c->lineeConVirgola <= LINEE_CON_VIRGOLA) return;
    TestoDiagnosi t{};
    AggiungiTesto(&t, "Attenzione: ");
    AggiungiIntero(&t, c->lineeConVirgola);
    AggiungiTesto(&t, " linee hanno voti con la virgola decimale, come li scrive un foglio di calcolo in "
                      "italiano: il programma legge il punto. Rileggete il file con l'opzione --virgola, "
                      "o salvatelo con il punto decimale.\n\n");
    ScriviBlocco(USCITA, t.testo, t.lunghezza);
}

void Libera(Controllo* c) {
    LiberaRapporto(&c->rapporto);
    LiberaNomi(&c->giocatori);
    LiberaNomi(&c->squadre);
    LiberaClassi(&c->classi);
}

void Leggi(Controllo* c, FileTesto* file) {
    c->base = Diagnostica{Ricevi, Esamina, 1};
    LeggiDatiCon(file, &c->base);
    AvvisoCtrlZ(c, file);
    ChiudiFileTesto(file);
    CercaNomiDoppi(&c->giocatori, AvvisoGiocatoreDoppio, c);
    CercaNomiDoppi(&c->squadre, AvvisoSquadraDoppia, c);
    if (!ContaClassi(&c->classi) || !CercaClassiSimili(&c->classi, AvvisoClasse, c)) SegnaMemoriaEsaurita(c);
    c->conteggi.classi = static_cast<long>(c->classi.usati);
}
// A workbook's players by the rows of their records: their names, to find
// one typed twice, and their classes.
void EsaminaRiga(void* contesto, const LineaLetta& linea) {
    Controllo* c = static_cast<Controllo*>(contesto);
    const Giocatore* g = linea.giocatore;
    if (linea.tipo != LINEA_GIOCATORE || !g) return;
    if (g->cognome[0] && g->nome[0]) {
        VoceNome nome{};
        nome.linea = linea.numero;
        nome.primo = g->cognome;
        nome.secondo = g->nome;
        nome.gruppo = linea.squadra;
        if (!AggiungiNome(&c->giocatori, nome)) SegnaMemoriaEsaurita(c);
    }
    if (g->classe[0] && !RegistraClasse(&c->classi, g->classe, linea.numero)) SegnaMemoriaEsaurita(c);
}

void IniziaAvvisoFoglio(TestoDiagnosi* t, const Controllo* c, long long riga, const char* colonna) {
    AggiungiTesto(t, "Attenzione nel foglio ");
    AggiungiTesto(t, c->cartella->foglioGiocatori.c_str());
    AggiungiTesto(t, ", riga ");
    AggiungiIntero(t, riga);
    AggiungiTesto(t, ", colonna ");
    AggiungiTesto(t, colonna);
    AggiungiTesto(t, ": ");
}

// After every fault (all at the report's first place), in the order of their rows.
void AggiungiAvvisoFoglio(Controllo* c, long long riga, const TestoDiagnosi& t) {
    Aggiungi(c, DIAGNOSI_AVVISO, 1 + riga, 0, t);
}

void AvvisoGiocatoreDoppioFoglio(void* contesto, const VoceNome& prima, const VoceNome& doppia) {
    Controllo* c = static_cast<Controllo*>(contesto);
    TestoDiagnosi t{};
    IniziaAvvisoFoglio(&t, c, doppia.linea, "Cognome");
    ComponiGiocatoreDoppio(&t, prima, doppia, "' e' gia' alla riga ", AggiungiTesto);
    AggiungiTesto(&t, "\n");
    AggiungiAvvisoFoglio(c, doppia.linea, t);
}

void AvvisoClasseFoglio(void* contesto, const VoceClasse& sola, const VoceClasse& probabile) {
    Controllo* c = static_cast<Controllo*>(contesto);
    TestoDiagnosi t{};
    IniziaAvvisoFoglio(&t, c, sola.linea, "Classe");
    ComponiClasseSola(&t, sola, probabile);
    AggiungiTesto(&t, "\n");
    AggiungiAvvisoFoglio(c, sola.linea, t);
}

// A workbook: its faults, each naming its sheet, row and column, in the
// order they were found; then the players typed twice and the classes
// likely misspelt, by their rows.
void LeggiCartella(Controllo* c, const char* nome) {
    c->base = Diagnostica{Ricevi, nullptr, 0};
    ConteggiCartella conteggi;
    c->cartella = &conteggi;
    LeggiCartellaRisultati(nome, &c->base, &conteggi, EsaminaRiga, c);
    c->conteggi.squadre = conteggi.squadre;
    c->conteggi.giocatori = conteggi.giocatori;
    CercaNomiDoppi(&c->giocatori, AvvisoGiocatoreDoppioFoglio, c);
    if (!ContaClassi(&c->classi) || !CercaClassiSimili(&c->classi, AvvisoClasseFoglio, c)) SegnaMemoriaEsaurita(c);
    c->conteggi.classi = static_cast<long>(c->classi.usati);
    c->cartella = nullptr;
}
}  // namespace

int EseguiControllo(const char* nome) {
    ConteggiReport conteggi;
    return EseguiControlloContando(nome, &conteggi);
}

int EseguiControlloContando(const char* nome, ConteggiReport* conteggi) {
    static FileTesto file;
    *conteggi = ConteggiReport{1, 0};
    if (!ApriFileRisultati(&file, nome)) {
        return 0;
    }
    static Controllo controllo;
    controllo = Controllo{};
    TestoDiagnosi nonRisultati{};
    if (ECartellaDiLavoro(file.blocco, file.riempiti)) {
        ChiudiFileTesto(&file);
        LeggiCartella(&controllo, nome);
    } else if (ComponiErroreNonRisultati(&nonRisultati, nome, file.blocco + file.posizione,
                                         file.riempiti - file.posizione)) {
        Aggiungi(&controllo, DIAGNOSI_ERRORE, 0, 0, nonRisultati);
        ChiudiFileTesto(&file);
    } else {
        Leggi(&controllo, &file);
    }
    AperturaVirgola(&controllo);
    StampaRapporto(&controllo.rapporto, controllo.conteggi, nome);
    const int pulito = controllo.rapporto.errori == 0 && !controllo.rapporto.esaurito;
    *conteggi = ConteggiReport{controllo.rapporto.errori + controllo.rapporto.esaurito,
                               controllo.rapporto.avvisi};
    LiberaDati();
    Libera(&controllo);
    return pulito;
}
