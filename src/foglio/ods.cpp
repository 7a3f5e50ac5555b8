// An OpenDocument spreadsheet: its content part holds every sheet, each row
// and cell in order, rows and cells repeated by a count in place of copies.
#ifdef TABULON_FOGLI

#include <cstdlib>
#include <cstring>

#include "foglio/cartella.h"
#include "foglio/xml.h"

namespace {
// A sheet's last rows and columns are often written as one repeated empty
// row or cell a million long: counted, never copied.
constexpr long RIPETIZIONI_COPIATE = 1000;

// Shared by Inizio, Testo and Fine over both passes; `nomi` is filled in the first and indexed by
// `foglio` in the second.
struct LetturaOds {
    FoglioVoluto serve;
    CartellaLetta* cartella;
    std::vector<std::string> nomi;  // filled by the first pass
    int soloNomi;                   // the first pass: the sheets' names alone
    std::size_t foglio;             // the sheet in hand, from 0
    int inFoglio;
    // The answer of `serve` for the sheet in hand; while it is 0 the sheet's rows and cells are
    // skipped.
    int voluto;
    long riga;            // the next row's number
    long ripetiRiga;
    RigaFoglio corrente;
    int colonna;
    long ripetiCella;
    CellaFoglio cella;
    int profonditaP;  // inside a text:p
    // Paragraphs begun in the cell, so that a line end goes between them and not before the first.
    int paragrafi;
    int inNota;       // inside an office:annotation, not the cell's text
};

// A missing, unreadable, zero or negative count becomes 1, so rows and columns always move
// forward.
long Conteggio(const char** attributi, const char* locale) {
    const char* valore = Attributo(attributi, locale);
    const long n = valore ? std::atol(valore) : 1;
    return n < 1 ? 1 : n;
}

// A number is taken from its attribute, not from the text shown: a value of 3.14159 displayed as
// 3.14 stays 3.14159. A cell without a type remains CELLA_VUOTA, and ChiudiCella drops whatever
// text it gathers.
void IniziaCella(LetturaOds* l, const char** attributi) {
    l->ripetiCella = Conteggio(attributi, "number-columns-repeated");
    l->paragrafi = 0;
    const char* tipo = Attributo(attributi, "value-type");
    l->cella = CellaFoglio{CELLA_VUOTA, ""};
    if (!tipo) return;
    if (std::strcmp(tipo, "float") == 0 || std::strcmp(tipo, "percentage") == 0 ||
        std::strcmp(tipo, "currency") == 0) {
        const char* valore = Attributo(attributi, "value");
        l->cella = CellaFoglio{CELLA_NUMERO, valore ? valore : ""};
    } else if (std::strcmp(tipo, "string") == 0) {
        l->cella.tipo = CELLA_TESTO;
    } else {
        l->cella.tipo = CELLA_ALTRO;
    }
}

void Inizio(void* contesto, const char* nome, const char** attributi) {
    LetturaOds* l = static_cast<LetturaOds*>(contesto);
    const char* locale = NomeLocale(nome);
    if (std::strcmp(locale, "table") == 0 && !l->inFoglio) {
        const char* nomeFoglio = Attributo(attributi, "name");
        l->inFoglio = 1;
        l->riga = 1;
        if (l->soloNomi) {
            l->nomi.push_back(nomeFoglio ? nomeFoglio : "");
            return;
        }
        // An unwanted sheet still gets its entry, without rows, so positions in `fogli` match
        // those in `nomi`.
        l->cartella->fogli.push_back(FoglioLetto{l->nomi[l->foglio], {}});
        l->voluto = !l->serve || l->serve(l->nomi, l->foglio);
    }
    if (l->soloNomi || !l->inFoglio || !l->voluto) return;
    if (std::strcmp(locale, "table-row") == 0) {
        l->ripetiRiga = Conteggio(attributi, "number-rows-repeated");
        l->corrente = RigaFoglio{l->riga, {}};
    } else if (std::strcmp(locale, "table-cell") == 0 || std::strcmp(locale, "covered-table-cell") == 0) {
        IniziaCella(l, attributi);
    } else if (std::strcmp(locale, "annotation") == 0) {
        ++l->inNota;
    } else if (l->inNota) {
        return;
    } else if (std::strcmp(locale, "p") == 0) {
        // Paragraphs "A" and "B" give "A", a line end, "B"; a number keeps its attribute's value
        // untouched.
        if (l->paragrafi++ > 0 && l->cella.tipo != CELLA_NUMERO) l->cella.testo += '\n';
        ++l->profonditaP;
    } else if (l->profonditaP && l->cella.tipo != CELLA_NUMERO) {
        // Runs of spaces are written as an element with a count, so a count of 3 adds three
        // spaces; without a count it adds one.
        if (std::strcmp(locale, "s") == 0) l->cella.testo.append(static_cast<std::size_t>(Conteggio(attributi, "c")), ' ');
        else if (std::strcmp(locale, "tab") == 0) l->cella.testo += '\t';
        else if (std::strcmp(locale, "line-break") == 0) l->cella.testo += '\n';
    }
}

void ChiudiCella(LetturaOds* l) {
    // A numeric cell that came without a value counts as empty.
    if (l->cella.tipo == CELLA_NUMERO && l->cella.testo.empty()) l->cella.tipo = CELLA_VUOTA;
    if (l->cella.tipo != CELLA_VUOTA) {
        std::vector<CellaFoglio>& celle = l->corrente.celle;
        // A cell at column 2 repeated 3 times fills columns 2, 3 and 4, and the row grows to 5
        // cells with empty ones in the gaps. Columns from COLONNE_LETTE on are dropped.
        for (long i = 0; i < l->ripetiCella && l->colonna + i < COLONNE_LETTE; ++i) {
            const std::size_t dove = static_cast<std::size_t>(l->colonna + i);
            if (celle.size() <= dove) celle.resize(dove + 1, CellaFoglio{CELLA_VUOTA, ""});
            celle[dove] = l->cella;
        }
    }
    // The sum is compared as a long and narrowed only when it fits, so a huge repeat count stops
    // at COLONNE_LETTE.
    l->colonna = l->colonna + l->ripetiCella > COLONNE_LETTE ? COLONNE_LETTE
                                                            : l->colonna + static_cast<int>(l->ripetiCella);
}

void ChiudiRiga(LetturaOds* l) {
    l->colonna = 0;
    if (!l->corrente.celle.empty()) {
        // Row 5 repeated 3 times becomes rows 5, 6 and 7, each with its own number.
        const long copie = l->ripetiRiga < RIPETIZIONI_COPIATE ? l->ripetiRiga : RIPETIZIONI_COPIATE;
        for (long i = 0; i < copie; ++i) {
            l->cartella->fogli.back().righe.push_back(l->corrente);
            l->cartella->fogli.back().righe.back().numero = l->riga + i;
        }
    }
    // The full count is added even when fewer copies were made or the row was empty, so later rows
    // keep their true numbers.
    l->riga += l->ripetiRiga;
}

void Fine(void* contesto, const char* nome) {
    LetturaOds* l = static_cast<LetturaOds*>(contesto);
    const char* locale = NomeLocale(nome);
    if (std::strcmp(locale, "table") == 0 && l->inFoglio) {
        l->inFoglio = 0;
        // Not advanced in the first pass, so the second starts from sheet 0.
        if (!l->soloNomi) ++l->foglio;
        return;
    }
    if (l->soloNomi || !l->inFoglio || !l->voluto) return;
    // Tested before `inNota`, or the end of a note would be skipped and the rest of the text lost.
    if (std::strcmp(locale, "annotation") == 0) --l->inNota;
    else if (l->inNota) return;
    else if (std::strcmp(locale, "p") == 0) --l->profonditaP;
    else if (std::strcmp(locale, "table-cell") == 0 || std::strcmp(locale, "covered-table-cell") == 0) ChiudiCella(l);
    else if (std::strcmp(locale, "table-row") == 0) ChiudiRiga(l);
}

// The parser may deliver one text in several pieces, so they are appended.
void Testo(void* contesto, const char* testo, int lunghezza) {
    LetturaOds* l = static_cast<LetturaOds*>(contesto);
    if (l->soloNomi || !l->voluto || !l->profonditaP || l->inNota || l->cella.tipo == CELLA_NUMERO) return;
    l->cella.testo.append(testo, static_cast<std::size_t>(lunghezza));
}

// An archive without content.xml is not this kind of workbook, hence unknown rather than damaged.
EsitoCartella DaXml(EsitoXml esito) {
    switch (esito) {
    case XML_LETTO: return CARTELLA_LETTA;
    case XML_SENZA_MEMORIA: return CARTELLA_SENZA_MEMORIA;
    case XML_ASSENTE: return CARTELLA_SCONOSCIUTA;
    default: return CARTELLA_ROVINATA;
    }
}
}  // namespace

EsitoCartella LeggiOds(Archivio* archivio, FoglioVoluto serve, CartellaLetta* cartella) {
    // Two passes: which sheets are wanted may depend on the names of all.
    LetturaOds l{};
    l.serve = serve;
    l.cartella = cartella;
    l.soloNomi = 1;
    GestoreXml gestore{Inizio, Fine, Testo, &l};
    EsitoCartella esito = DaXml(LeggiVoceXml(archivio, "content.xml", gestore));
    if (esito != CARTELLA_LETTA) return esito;
    // The second pass reads the same part again, now with every name known to `serve`.
    l.soloNomi = 0;
    l.inFoglio = 0;
    return DaXml(LeggiVoceXml(archivio, "content.xml", gestore));
}

#endif
