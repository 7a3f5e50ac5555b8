// The writer of one self-contained page: every table under its title, the
// header row in the table head so that it repeats on every printed page,
// numbers right-aligned. On screen it is meant for a projector (large type,
// shaded alternate rows); printed, every table starts on an A4 page of its
// own, wide tables on landscape pages in smaller type, and no column is cut.
// No file, font or script is asked for from anywhere.
#include <cstring>

#include "ordinamento/campi.h"
#include "ordinamento/legenda.h"
#include "piattaforma/numeri.h"
#include "grafici/svg_linee.h"
#include "scrittura/grafici_pagina.h"
#include "piattaforma/uscita.h"
#include "scrittura/intestazione_trattenuta.h"
#include "scrittura/numeri_cella.h"
#include "scrittura/proiezione.h"
#include "scrittura/scrittori.h"
#include "scrittura/testo_semplice.h"
#include "scrittura/utf8.h"

namespace {
const char* const STILE =
    "body{font-family:\"DejaVu Sans\",Verdana,Arial,sans-serif;"
    "font-size:clamp(16px,1.45vw,30px);line-height:1.35;margin:1.5rem 2rem;color:#111;"
    "background:#fff}\n"
    "h1{font-size:2.2em;margin:0 0 1rem}\n"
    "h2{font-size:1.7em;margin:2.5rem 0 .4rem;color:#1f3a5f}\n"
    "p{margin:.2rem 0}\n"
    "table{border-collapse:collapse;margin:.8rem 0 .6rem;max-width:100%}\n"
    "th,td{padding:.3em .6em;text-align:left;vertical-align:top;overflow-wrap:anywhere}\n"
    "thead th{background:#1f3a5f;color:#fff;position:sticky;top:0}\n"
    "thead tr.nome-tabella{display:none}\n"
    "tbody tr:nth-child(even){background:#e6edf6}\n"
    ".n{text-align:right;white-space:nowrap;font-variant-numeric:tabular-nums;"
    "overflow-wrap:normal}\n"
    "tr.totale td{font-weight:bold;border-top:2px solid #1f3a5f}\n"
    "p.messaggio{font-weight:bold;color:#a00}\n"
    "p.legenda{font-size:.75em;color:#333;margin:.3rem 0 1.5rem;max-width:60em}\n"
    "p.legenda span{white-space:nowrap;margin-right:1.2em}\n"
    "p.legenda dfn{font-style:normal;font-weight:bold;margin-right:.35em}\n"
    "section.larga{font-size:.85em}\n"
    "section.larghissima{font-size:.7em}\n"
    "footer{margin-top:3rem;font-size:1rem;color:#555}\n"
    "@page{size:A4 portrait;margin:12mm 12mm 16mm;"
    "@bottom-center{content:\"Pagina \" counter(page) \" di \" counter(pages);"
    "font-family:\"DejaVu Sans\",sans-serif;font-size:9pt}}\n"
    "@page orizzontale{size:A4 landscape;margin:10mm 10mm 14mm}\n"
    "@media print{\n"
    "body{font-size:9pt;margin:0}\n"
    "h1{font-size:16pt}\n"
    "h2{font-size:14pt;margin-top:0}\n"
    "section+section{break-before:page}\n"
    "section.larga{page:orizzontale;font-size:8.5pt}\n"
    "section.larghissima{page:orizzontale;font-size:6.5pt}\n"
    "table{width:100%;max-width:none}\n"
    "th,td{overflow-wrap:break-word;padding:.2em .4em}\n"
    "thead{display:table-header-group}\n"
    "thead th{position:static;background:none;color:#000;border-bottom:1.5pt solid #000}\n"
    "thead tr.nome-tabella{display:table-row}\n"
    "thead tr.nome-tabella th{border-bottom:none;font-size:1.1em;padding-left:0}\n"
    "tbody tr:nth-child(even){background:#eee;print-color-adjust:exact;"
    "-webkit-print-color-adjust:exact}\n"
    "tr{break-inside:avoid}\n"
    "p.legenda{font-size:8pt;break-inside:avoid;break-before:avoid;max-width:none}\n"
    "footer{font-size:8pt;margin-top:1.5rem;break-before:avoid;break-inside:avoid}\n"
    "}\n";

// A certificate is a landscape A4 page of its own, framed, its texts centred
// in large type, black on white; on screen, a framed sheet under the tables.
const char* const STILE_ATTESTATI =
    "section.attestato{display:flex;flex-direction:column;justify-content:space-between;"
    "align-items:center;text-align:center;box-sizing:border-box;min-height:36rem;"
    "max-width:70rem;margin:3rem auto;padding:2.5rem 3rem;border:.6rem double #000;"
    "overflow-wrap:anywhere}\n"
    ".attestato p{margin:0;max-width:100%}\n"
    ".attestato .torneo,.attestato .premio{font-size:2.2rem;font-weight:bold}\n"
    ".attestato .dicitura{font-size:1.5rem;letter-spacing:.2em;text-transform:uppercase}\n"
    ".attestato .nome{font-size:3.6rem;font-weight:bold;line-height:1.15}\n"
    ".attestato .posto{font-size:2.6rem}\n"
    ".attestato .posizione,.attestato .squadra{font-size:1.6rem}\n"
    ".attestato .firma{align-self:flex-end;width:40%;margin-top:2rem;"
    "padding-top:.3rem;border-top:1px solid #000;font-size:1.1rem}\n"
    "@page attestato{size:A4 landscape;margin:12mm}\n"
    "@media print{\n"
    "section.attestato{page:attestato;break-before:page;break-inside:avoid;width:100%;"
    "max-width:none;height:183mm;min-height:0;margin:0;padding:10mm 14mm;border-width:2.5mm}\n"
    ".attestato .torneo,.attestato .premio{font-size:24pt}\n"
    ".attestato .dicitura{font-size:15pt}\n"
    ".attestato .nome{font-size:40pt}\n"
    ".attestato .posto{font-size:30pt}\n"
    ".attestato .posizione,.attestato .squadra{font-size:17pt}\n"
    ".attestato .firma{font-size:11pt}\n"
    "}\n";

// Columns beyond these print on a landscape page, beyond the second in smaller type.
constexpr int COLONNE_VERTICALE = 8;
constexpr int COLONNE_ORIZZONTALE = 14;

// What is held back before a table, and its name.
constexpr std::size_t CAPACITA_ATTESA = 1 << 14;
constexpr std::size_t CAPACITA_NOME = 1 << 10;

enum Stato { FUORI, PRIMA_DELLA_TABELLA, SEZIONE, INTESTAZIONE_IN_ATTESA, TABELLA };

// The page being written: what the writer keeps from one call of the sink to
// the next, made anew by Apri.
struct Pagina {
    // What comes before a table's header row is held back until the header
    // tells how wide the table is, and so on which page it goes; past this
    // much it goes out at once, on an upright page.
    char attesa[CAPACITA_ATTESA];
    std::size_t occupatiAttesa = 0;
    // The header row is held until the first data row tells which columns
    // hold numbers; what each column is also makes the legend.
    IntestazioneTrattenuta intestazione;
    // The table's name, escaped, for the row over its header that every
    // printed page repeats: its title, or else what it was asked for by.
    char nomeTabella[CAPACITA_NOME];
    std::size_t occupatiNome = 0;
    Stato stato = FUORI;
    int piede = 0;  // the footer is open
    // A table's section stays open after it, so that the lines after the last
    // table (the credits) print on its page, upright or landscape as it is.
    int sezioneAperta = 0;
    int proiezione = 0;  // the page for a projector
    // The charts under the statistics and team tables.
    int grafici = 0;
    int graficiScritti = 0;
    RaccoltaGrafici raccolta;
    GraficoLinee lineeInAttesa;  // a line chart waiting for the end of its table
    int conLinee = 0;
    int attestati = 0;  // certificates will follow the tables
};
Pagina pagina;

void EmettiEscape(void* contesto, const char* pezzo, std::size_t lunghezza);

// Escaped text: to standard output, or appended to a buffer.
struct Destinazione {
    char* buffer;
    std::size_t capacita;
    std::size_t* occupati;
    int traboccato;
};

void Aggiungi(Destinazione* d, const char* dati, std::size_t lunghezza) {
    if (!d) {
        ScriviBlocco(USCITA, dati, lunghezza);
        return;
    }
    if (*d->occupati + lunghezza > d->capacita) {
        d->traboccato = 1;
        return;
    }
    std::memcpy(d->buffer + *d->occupati, dati, lunghezza);
    *d->occupati += lunghezza;
}

void EmettiEscape(void* contesto, const char* pezzo, std::size_t lunghezza) {
    Destinazione* d = static_cast<Destinazione*>(contesto);
    std::size_t inizio = 0;
    for (std::size_t i = 0; i < lunghezza; ++i) {
        const char* sostituto = nullptr;
        unsigned char c = static_cast<unsigned char>(pezzo[i]);
        switch (c) {
        case '&': sostituto = "&amp;"; break;
        case '<': sostituto = "&lt;"; break;
        case '>': sostituto = "&gt;"; break;
        case '"': sostituto = "&quot;"; break;
        default:
            // A control character has no place in a page.
            if (c < 0x20 && c != '\t') sostituto = "\xEF\xBF\xBD";
        }
        if (!sostituto) continue;
        Aggiungi(d, pezzo + inizio, i - inizio);
        Aggiungi(d, sostituto, std::strlen(sostituto));
        inizio = i + 1;
    }
    Aggiungi(d, pezzo + inizio, lunghezza - inizio);
}

void ScriviEscape(const char* testo) { ConvertiInUtf8(testo, EmettiEscape, nullptr); }

void ApriSezione(int colonne) {
    if (colonne > COLONNE_ORIZZONTALE)
        Scrivi(USCITA, "<section class=\"larghissima\">\n");
    else if (colonne > COLONNE_VERTICALE)
        Scrivi(USCITA, "<section class=\"larga\">\n");
    else
        Scrivi(USCITA, "<section>\n");
    ScriviBlocco(USCITA, pagina.attesa, pagina.occupatiAttesa);
    pagina.occupatiAttesa = 0;
    pagina.stato = SEZIONE;
}

// What waits for a table that never came.
void ScriviAttesa() {
    ScriviBlocco(USCITA, pagina.attesa, pagina.occupatiAttesa);
    pagina.occupatiAttesa = 0;
}


void ChiudiPiede() {
    if (pagina.piede) Scrivi(USCITA, "</footer>\n");
    pagina.piede = 0;
    if (pagina.sezioneAperta) Scrivi(USCITA, "</section>\n");
    pagina.sezioneAperta = 0;
}

// A line of text in its element; held back while the table's page is not known.
void ScriviParagrafo(const char* apertura, const char* testo, const char* chiusura) {
    if (pagina.stato == PRIMA_DELLA_TABELLA) {
        Destinazione d{pagina.attesa, CAPACITA_ATTESA, &pagina.occupatiAttesa, 0};
        std::size_t prima = pagina.occupatiAttesa;
        Aggiungi(&d, apertura, std::strlen(apertura));
        ConvertiInUtf8(testo, EmettiEscape, &d);
        Aggiungi(&d, chiusura, std::strlen(chiusura));
        if (!d.traboccato) return;
        pagina.occupatiAttesa = prima;
        ApriSezione(0);
    }
    Scrivi(USCITA, apertura);
    ScriviEscape(testo);
    Scrivi(USCITA, chiusura);
}

void TrattieniRigaIntestazione(const Cella* celle, int quante) {
    TrattieniIntestazione(&pagina.intestazione, celle, quante);
    pagina.stato = INTESTAZIONE_IN_ATTESA;
}

// The held header row, its numeric columns as the first row (if any) has them.
void ScriviNomeTabella() {
    if (pagina.occupatiNome == 0 || pagina.intestazione.colonne == 0) return;
    char colonne[NUMERI_BUFFER];
    FormattaIntero(colonne, pagina.intestazione.colonne);
    Scrivi(USCITA, "<tr class=\"nome-tabella\"><th colspan=\"");
    Scrivi(USCITA, colonne);
    Scrivi(USCITA, "\">");
    ScriviBlocco(USCITA, pagina.nomeTabella, pagina.occupatiNome);
    Scrivi(USCITA, "</th></tr>\n");
}

void ScriviIntestazione(const Cella* prima, int quante) {
    Scrivi(USCITA, "<table>\n<thead>");
    ScriviNomeTabella();
    Scrivi(USCITA, "<tr>");
    for (int c = 0; c < pagina.intestazione.colonne; ++c) {
        Scrivi(USCITA, SopraNumeri(prima, quante, c) ? "<th class=\"n\">" : "<th>");
        ScriviEscape(TestoIntestazione(pagina.intestazione, c));
        Scrivi(USCITA, "</th>");
    }
    Scrivi(USCITA, "</tr></thead>\n<tbody>\n");
    pagina.stato = TABELLA;
}

// Under the table, what its column codes mean; for the tie-break column,
// what its texts mean.
void ScriviVoceLegenda(const char* codice, const char* spiegazione) {
    Scrivi(USCITA, "<span><dfn>");
    ScriviEscape(codice);
    Scrivi(USCITA, "</dfn>");
    ScriviEscape(spiegazione);
    Scrivi(USCITA, "</span>");
}

void ScriviLegenda() {
    int tipo = ContenutoTabella();
    int scritte = 0, spareggio = 0;
    for (int c = 0; c < pagina.intestazione.colonne; ++c) {
        const int campo = pagina.intestazione.campo[c];
        const char* spiegazione = SpiegazioneColonna(campo, tipo);
        int ripetuta = 0;
        for (int prima = 0; prima < c; ++prima) ripetuta |= pagina.intestazione.campo[prima] == campo;
        if (!spiegazione || ripetuta || !*TestoIntestazione(pagina.intestazione, c)) continue;
        Scrivi(USCITA, scritte++ ? "\n" : "<p class=\"legenda\">");
        ScriviVoceLegenda(TestoIntestazione(pagina.intestazione, c), spiegazione);
        spareggio |= campo == COLONNA_SPAREGGIO;
    }
    if (scritte) Scrivi(USCITA, "</p>\n");
    if (!spareggio) return;
    Scrivi(USCITA, "<p class=\"legenda\">Spareggio:");
    for (const char* const* voce = SpiegazioniSpareggio(tipo); *voce; ++voce) {
        Scrivi(USCITA, "\n<span>");
        ScriviEscape(*voce);
        Scrivi(USCITA, "</span>");
    }
    Scrivi(USCITA, "</p>\n");
}

void ChiudiTabella() {
    if (pagina.stato == INTESTAZIONE_IN_ATTESA) ScriviIntestazione(nullptr, 0);
    if (pagina.stato == TABELLA) {
        Scrivi(USCITA, "</tbody>\n</table>\n");
        ScriviLegenda();
    }
    pagina.stato = SEZIONE;
}

// The markup of the table body's rows and cells.
constexpr char APRI_RIGA[] = "<tr>";
constexpr char APRI_TOTALE[] = "<tr class=\"totale\">";
constexpr char CHIUDI_RIGA[] = "</tr>\n";
constexpr char APRI_TESTO[] = "<td>";
constexpr char APRI_NUMERO[] = "<td class=\"n\">";
constexpr char CHIUDI_CELLA[] = "</td>";

void ScriviCella(const Cella& cella) {
    if (cella.tipo == CELLA_TESTO) {
        Scrivi(USCITA, APRI_TESTO);
        ScriviEscape(cella.testo);
        Scrivi(USCITA, CHIUDI_CELLA);
        return;
    }
    char testo[NUMERI_BUFFER];
    Scrivi(USCITA, APRI_NUMERO);
    if (cella.tipo == CELLA_TRA_PARENTESI) ScriviCarattere(USCITA, '(');
    ScriviBlocco(USCITA, testo, static_cast<std::size_t>(TestoNumeroConVirgola(cella, testo)));
    if (cella.tipo == CELLA_PERCENTUALE) ScriviCarattere(USCITA, '%');
    if (cella.tipo == CELLA_TRA_PARENTESI) ScriviCarattere(USCITA, ')');
    Scrivi(USCITA, CHIUDI_CELLA);
}

// Texts with none of these need no escaping.
constexpr ByteTrattati DA_ESCAPE = TrattatiDa("&<>\"");

char* Copia(char* destinazione, const char* dati, std::size_t lunghezza) {
    std::memcpy(destinazione, dati, lunghezza);
    return destinazione + lunghezza;
}

template <std::size_t N>
char* Copia(char* destinazione, const char (&testo)[N]) {
    return Copia(destinazione, testo, N - 1);
}

// Most rows of a large table: every text goes out as it is, every number in
// its quick form, the whole row put together in the output's own buffer. 0
// when a text needs escaping or conversion, or there is no room: the row is
// then still to be written.
constexpr int CELLE_IN_POSTO = 32;

int RigaInPosto(TipoRiga tipo, const Cella* celle, int quante) {
    if (quante > CELLE_IN_POSTO || !RigheVeloci()) return 0;
    std::size_t lunghezze[CELLE_IN_POSTO];
    std::size_t byte = sizeof APRI_TOTALE + sizeof CHIUDI_RIGA;
    for (int c = 0; c < quante; ++c) {
        byte += sizeof APRI_NUMERO + sizeof CHIUDI_CELLA;
        if (celle[c].tipo != CELLA_TESTO) {
            byte += NUMERI_BUFFER_IN_RIGA;
            continue;
        }
        lunghezze[c] = LunghezzaSemplice(celle[c].testo, DA_ESCAPE);
        if (lunghezze[c] == NON_SEMPLICE) return 0;
        byte += lunghezze[c];
    }
    char* fine = RiservaUscita(byte);
    if (!fine) return 0;
    fine = tipo == RIGA_TOTALE ? Copia(fine, APRI_TOTALE) : Copia(fine, APRI_RIGA);
    for (int c = 0; c < quante; ++c) {
        if (celle[c].tipo == CELLA_TESTO) {
            fine = Copia(Copia(fine, APRI_TESTO), celle[c].testo, lunghezze[c]);
        } else {
            fine = ScriviNumeroConVirgola(Copia(fine, APRI_NUMERO), celle[c]);
        }
        fine = Copia(fine, CHIUDI_CELLA);
    }
    ConfermaRiservato(Copia(fine, CHIUDI_RIGA));
    return 1;
}

void ScriviRigaTabella(TipoRiga tipo, const Cella* celle, int quante) {
    if (pagina.stato == PRIMA_DELLA_TABELLA) ApriSezione(quante);
    if (pagina.stato == INTESTAZIONE_IN_ATTESA) ScriviIntestazione(celle, quante);
    if (pagina.stato != TABELLA) {
        pagina.intestazione.colonne = 0;
        ScriviIntestazione(nullptr, 0);
    }
    if (RigaInPosto(tipo, celle, quante)) return;
    Scrivi(USCITA, tipo == RIGA_TOTALE ? APRI_TOTALE : APRI_RIGA);
    for (int c = 0; c < quante; ++c) ScriviCella(celle[c]);
    Scrivi(USCITA, CHIUDI_RIGA);
}

void RicordaNome(const char* testo) {
    pagina.occupatiNome = 0;
    Destinazione d{pagina.nomeTabella, CAPACITA_NOME, &pagina.occupatiNome, 0};
    ConvertiInUtf8(testo, EmettiEscape, &d);
    if (d.traboccato) pagina.occupatiNome = 0;
}

void ScriviTestoDellaRiga(TipoRiga tipo, const char* testo) {
    if (pagina.stato == FUORI) {
        ScriviAttesa();
        if (tipo == RIGA_CREDITI && !pagina.piede) {
            Scrivi(USCITA, "<footer>\n");
            pagina.piede = 1;
        }
        ScriviParagrafo("<p>", testo, "</p>\n");
        return;
    }
    // Text after the rows of a table stands under it.
    if (pagina.stato == INTESTAZIONE_IN_ATTESA || pagina.stato == TABELLA) ChiudiTabella();
    switch (tipo) {
    case RIGA_TITOLO:
        RicordaNome(testo);
        ScriviParagrafo("<h2>", testo, "</h2>\n");
        break;
    case RIGA_MESSAGGIO: ScriviParagrafo("<p class=\"messaggio\">", testo, "</p>\n"); break;
    default: ScriviParagrafo("<p>", testo, "</p>\n");
    }
}

void Riga(TipoRiga tipo, const Cella* celle, int quante) {
    if (pagina.grafici) RaccogliRiga(&pagina.raccolta, ContenutoTabella(), tipo, celle, quante);
    switch (tipo) {
    case RIGA_VUOTA: return;
    case RIGA_INTESTAZIONE:
        if (pagina.stato == FUORI) break;
        if (pagina.stato == INTESTAZIONE_IN_ATTESA || pagina.stato == TABELLA) ChiudiTabella();
        if (pagina.stato == PRIMA_DELLA_TABELLA) ApriSezione(quante);
        TrattieniRigaIntestazione(celle, quante);
        return;
    case RIGA_DATI:
    case RIGA_TOTALE:
        if (pagina.stato == FUORI) break;
        ScriviRigaTabella(tipo, celle, quante);
        return;
    default:
        if (quante == 1 && celle[0].tipo == CELLA_TESTO) {
            ScriviTestoDellaRiga(tipo, celle[0].testo);
            return;
        }
    }
    // A row of cells outside any table: a paragraph of its cells.
    for (int c = 0; c < quante; ++c)
        if (celle[c].tipo == CELLA_TESTO) ScriviTestoDellaRiga(RIGA_MESSAGGIO, celle[c].testo);
}

int Apri(const DestinazioneScrittura& destinazione, FileUscita*) {
    pagina = Pagina{};
    pagina.grafici = destinazione.grafici;
    pagina.attestati = destinazione.attestati;
    Scrivi(USCITA, "<!DOCTYPE html>\n<html lang=\"it\">\n<head>\n<meta charset=\"utf-8\">\n"
                   "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                   "<title>");
    ScriviEscape(destinazione.titolo ? destinazione.titolo : "Classifiche");
    Scrivi(USCITA, "</title>\n<style>\n");
    Scrivi(USCITA, STILE);
    if (pagina.grafici) Scrivi(USCITA, STILE_GRAFICI);
    if (pagina.attestati) Scrivi(USCITA, STILE_ATTESTATI);
    if (destinazione.proiezione) Scrivi(USCITA, STILE_PROIEZIONE);
    Scrivi(USCITA, "</style>\n</head>\n");
    pagina.proiezione = destinazione.proiezione;
    if (pagina.proiezione)
        ScriviInizioProiezione(destinazione, ScriviEscape);
    else
        Scrivi(USCITA, "<body>\n");
    // The tournament's name goes on the first table's page, upright or not.
    if (destinazione.titolo) {
        Destinazione d{pagina.attesa, CAPACITA_ATTESA, &pagina.occupatiAttesa, 0};
        Aggiungi(&d, "<h1>", 4);
        ConvertiInUtf8(destinazione.titolo, EmettiEscape, &d);
        Aggiungi(&d, "</h1>\n", 6);
        if (d.traboccato) {
            pagina.occupatiAttesa = 0;
            Scrivi(USCITA, "<h1>");
            ScriviEscape(destinazione.titolo);
            Scrivi(USCITA, "</h1>\n");
        }
    }
    return 1;
}

void Inizia(const char* nome) {
    ChiudiPiede();
    RicordaNome(nome);
    pagina.stato = PRIMA_DELLA_TABELLA;
    IniziaRaccolta(&pagina.raccolta);
}


void Linee(const GraficoLinee& grafico) {
    pagina.lineeInAttesa = grafico;
    pagina.conLinee = 1;
}

void ScriviLinee() {
    if (!pagina.conLinee) return;
    pagina.conLinee = 0;
    if (!pagina.grafici) return;
    Scrivi(USCITA, "<div class=\"grafico\">\n");
    Scrivi(USCITA, DisegnaLineeSvg(pagina.lineeInAttesa, ',').c_str());
    Scrivi(USCITA, "</div>\n");
}

void Finisci() {
    if (pagina.stato == PRIMA_DELLA_TABELLA) ApriSezione(0);
    ChiudiTabella();
    if (pagina.grafici) ScriviGraficiNellaPagina(&pagina.raccolta, &pagina.graficiScritti, pagina.nomeTabella, pagina.occupatiNome);
    ScriviLinee();
    pagina.sezioneAperta = 1;
    pagina.stato = FUORI;
}

int Chiudi() {
    if (pagina.stato != FUORI) Finisci();
    ScriviAttesa();
    ChiudiPiede();
    if (pagina.proiezione) ScriviCopioneProiezione();
    Scrivi(USCITA, "</body>\n</html>\n");
    return 1;
}
}  // namespace

namespace {
void ParagrafoAttestato(const char* classe, const char* testo) {
    if (!testo) return;
    Scrivi(USCITA, "<p class=\"");
    Scrivi(USCITA, classe);
    Scrivi(USCITA, "\">");
    ScriviEscape(testo);
    Scrivi(USCITA, "</p>\n");
}
}  // namespace

void ScriviAttestatoHtml(const Attestato& attestato) {
    if (pagina.stato != FUORI) Finisci();
    // The tournament's name, still waiting for a table that never came: each
    // certificate carries it.
    pagina.occupatiAttesa = 0;
    ChiudiPiede();
    Scrivi(USCITA, "<section class=\"attestato\">\n");
    ParagrafoAttestato("torneo", attestato.torneo);
    ParagrafoAttestato("dicitura", "Attestato di premiazione");
    ParagrafoAttestato("premio", attestato.premio);
    ParagrafoAttestato("nome", attestato.nome);
    ParagrafoAttestato("posto", attestato.posto);
    ParagrafoAttestato("posizione", attestato.posizione);
    ParagrafoAttestato("squadra", attestato.squadra);
    ParagrafoAttestato("firma", "Firma dell'organizzazione");
    Scrivi(USCITA, "</section>\n");
}

const Scrittore SCRITTORE_HTML = {Apri, Inizia, Riga, Finisci, Chiudi, 0, nullptr, nullptr, Linee};
