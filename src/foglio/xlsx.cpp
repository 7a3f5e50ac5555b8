// An xlsx workbook: the names of its sheets and where each stands (the
// workbook part and its relationships), its shared strings, and the cells of
// the sheets wanted.
#ifdef TABULON_FOGLI

#include <cstdlib>
#include <cstring>

#include "foglio/cartella.h"
#include "foglio/valori.h"
#include "foglio/xml.h"

namespace {
// Name and relationship id come from the workbook part; `percorso` stays empty until
// LeggiElencoFogli finds the relationship with that id.
struct VoceFoglio {
    std::string nome;
    std::string relazione;
    std::string percorso;
};

struct LetturaCartella {
    std::vector<VoceFoglio> fogli;
};

// Sheets are kept in the workbook's order, which later gives their index. A missing attribute
// becomes an empty text, so the sheet still keeps its place.
void InizioCartella(void* contesto, const char* nome, const char** attributi) {
    if (std::strcmp(NomeLocale(nome), "sheet") != 0) return;
    const char* nomeFoglio = Attributo(attributi, "name");
    const char* relazione = Attributo(attributi, "id");
    static_cast<LetturaCartella*>(contesto)->fogli.push_back(
        VoceFoglio{nomeFoglio ? nomeFoglio : "", relazione ? relazione : "", ""});
}

// End handler for the parts whose data stands wholly in attributes.
void Nessuna(void*, const char*) {}

struct Relazione {
    std::string id, destinazione;
};

// A relationship lacking its id or its target cannot lead to a sheet and is left out.
void InizioRelazioni(void* contesto, const char* nome, const char** attributi) {
    if (std::strcmp(NomeLocale(nome), "Relationship") != 0) return;
    const char* id = Attributo(attributi, "Id");
    const char* destinazione = Attributo(attributi, "Target");
    if (id && destinazione)
        static_cast<std::vector<Relazione>*>(contesto)->push_back(Relazione{id, destinazione});
}

// A relationship's target is relative to the folder of the workbook part,
// or absolute from the archive's root.
std::string PercorsoDi(const std::string& destinazione) {
    // "/xl/worksheets/sheet1.xml" loses its slash, and "worksheets/sheet1.xml" gains "xl/": both
    // give the archive's entry "xl/worksheets/sheet1.xml".
    if (!destinazione.empty() && destinazione[0] == '/') return destinazione.substr(1);
    return "xl/" + destinazione;
}

// The shared strings: each <si> the text of its <t>s, phonetic runs left out.
struct LetturaTesti {
    std::vector<std::string> testi;
    // Gathers all the runs of one <si>, since a text with mixed formatting is split over several
    // <t>.
    std::string corrente;
    int inT;
    int inFonetica;
};

void InizioTesti(void* contesto, const char* nome, const char**) {
    LetturaTesti* l = static_cast<LetturaTesti*>(contesto);
    const char* locale = NomeLocale(nome);
    if (std::strcmp(locale, "si") == 0) l->corrente.clear();
    else if (std::strcmp(locale, "t") == 0) l->inT = 1;
    else if (std::strcmp(locale, "rPh") == 0) l->inFonetica = 1;
}

void FineTesti(void* contesto, const char* nome) {
    LetturaTesti* l = static_cast<LetturaTesti*>(contesto);
    const char* locale = NomeLocale(nome);
    // Escapes are undone only on the joined text, as a piece may end in the middle of one. An
    // empty string is stored too: cells refer to these by position.
    if (std::strcmp(locale, "si") == 0) l->testi.push_back(TestoSenzaEscape(l->corrente));
    else if (std::strcmp(locale, "t") == 0) l->inT = 0;
    else if (std::strcmp(locale, "rPh") == 0) l->inFonetica = 0;
}

void TestoTesti(void* contesto, const char* testo, int lunghezza) {
    LetturaTesti* l = static_cast<LetturaTesti*>(contesto);
    if (l->inT && !l->inFonetica) l->corrente.append(testo, static_cast<std::size_t>(lunghezza));
}

// A sheet's cells.
struct LetturaFoglio {
    // Borrowed from LeggiXlsx, like `foglio` below; both must outlive the parsing of the sheet.
    const std::vector<std::string>* testi;
    FoglioLetto* foglio;
    long rigaSeguente;  // for a row without its number
    long riga;
    int colonnaSeguente;
    int colonna;
    std::string tipo;
    std::string valore;
    int inValore;  // inside <v>, or the <t> of an inline string
    int inFonetica;
    int invalido;  // a shared string's index out of range
};

void InizioFoglio(void* contesto, const char* nome, const char** attributi) {
    LetturaFoglio* l = static_cast<LetturaFoglio*>(contesto);
    const char* locale = NomeLocale(nome);
    if (std::strcmp(locale, "row") == 0) {
        const char* r = Attributo(attributi, "r");
        // After a row numbered 5, a row without a number is taken as 6.
        l->riga = r ? std::atol(r) : l->rigaSeguente;
        l->rigaSeguente = l->riga + 1;
        l->colonnaSeguente = 0;
    } else if (std::strcmp(locale, "c") == 0) {
        const char* r = Attributo(attributi, "r");
        long riga = 0;
        // Only the column of the reference is used; the row is that of the enclosing <row>. A cell
        // without a reference follows the one before it: after column 2 comes column 3.
        const int colonna = r ? ColonnaDelRiferimento(r, &riga) : -1;
        l->colonna = colonna >= 0 ? colonna : l->colonnaSeguente;
        l->colonnaSeguente = l->colonna + 1;
        const char* t = Attributo(attributi, "t");
        // The format's default type is a number.
        l->tipo = t ? t : "n";
        l->valore.clear();
    } else if (std::strcmp(locale, "v") == 0 || std::strcmp(locale, "t") == 0) {
        // A formula's own text is in neither element, so only its stored result is collected.
        l->inValore = 1;
    } else if (std::strcmp(locale, "rPh") == 0) {
        l->inFonetica = 1;
    }
}

// Turns the collected type and text into a cell. An empty value gives an empty cell, except for a
// shared string, where the missing index marks the sheet as invalid.
CellaFoglio CellaDi(LetturaFoglio* l) {
    const std::string& t = l->tipo;
    if (l->valore.empty() && t != "s") return CellaFoglio{CELLA_VUOTA, ""};
    if (t == "s") {
        // The index counts from 0, so with 10 strings 9 is the last one accepted.
        const unsigned long indice = std::strtoul(l->valore.c_str(), nullptr, 10);
        if (l->valore.empty() || indice >= l->testi->size()) {
            l->invalido = 1;
            return CellaFoglio{CELLA_VUOTA, ""};
        }
        return CellaFoglio{CELLA_TESTO, (*l->testi)[indice]};
    }
    if (t == "inlineStr" || t == "str") return CellaFoglio{CELLA_TESTO, TestoSenzaEscape(l->valore)};
    if (t == "n") return CellaFoglio{CELLA_NUMERO, l->valore};
    if (t == "b") return CellaFoglio{CELLA_ALTRO, l->valore == "1" ? "VERO" : "FALSO"};
    // The remaining types, such as errors and dates, keep their raw text but count neither as text
    // nor as number.
    return CellaFoglio{CELLA_ALTRO, l->valore};
}

void FineFoglio(void* contesto, const char* nome) {
    LetturaFoglio* l = static_cast<LetturaFoglio*>(contesto);
    const char* locale = NomeLocale(nome);
    if (std::strcmp(locale, "v") == 0 || std::strcmp(locale, "t") == 0) {
        l->inValore = 0;
    } else if (std::strcmp(locale, "rPh") == 0) {
        // Cells beyond the columns read are dropped before their value is even looked at.
        l->inFonetica = 0;
    } else if (std::strcmp(locale, "c") == 0 && l->colonna < COLONNE_LETTE) {
        CellaFoglio cella = CellaDi(l);
        if (cella.tipo == CELLA_VUOTA) return;
        std::vector<RigaFoglio>& righe = l->foglio->righe;
        // A row is stored only at its first cell with content, so empty rows leave gaps in the
        // numbers, not entries.
        if (righe.empty() || righe.back().numero != l->riga) righe.push_back(RigaFoglio{l->riga, {}});
        std::vector<CellaFoglio>& celle = righe.back().celle;
        // With only column 0 filled, a cell at column 3 grows the row from 1 to 4 cells, columns 1
        // and 2 being empty.
        if (celle.size() <= static_cast<std::size_t>(l->colonna))
            celle.resize(static_cast<std::size_t>(l->colonna) + 1, CellaFoglio{CELLA_VUOTA, ""});
        celle[static_cast<std::size_t>(l->colonna)] = std::move(cella);
    }
}

void TestoFoglio(void* contesto, const char* testo, int lunghezza) {
    LetturaFoglio* l = static_cast<LetturaFoglio*>(contesto);
    if (l->inValore && !l->inFonetica) l->valore.append(testo, static_cast<std::size_t>(lunghezza));
}

// A missing part falls under the default as damaged; callers for whom absence means something else
// test XML_ASSENTE first.
EsitoCartella DaXml(EsitoXml esito) {
    switch (esito) {
    case XML_LETTO: return CARTELLA_LETTA;
    case XML_SENZA_MEMORIA: return CARTELLA_SENZA_MEMORIA;
    default: return CARTELLA_ROVINATA;
    }
}

// Without the workbook part the archive is some other kind of file; with it but without its
// relationships the sheets cannot be found, so the workbook is damaged.
EsitoCartella LeggiElencoFogli(Archivio* archivio, LetturaCartella* cartella) {
    GestoreXml gestore{InizioCartella, Nessuna, nullptr, cartella};
    const EsitoXml esito = LeggiVoceXml(archivio, "xl/workbook.xml", gestore);
    if (esito == XML_ASSENTE) return CARTELLA_SCONOSCIUTA;
    if (esito != XML_LETTO) return DaXml(esito);
    std::vector<Relazione> relazioni;
    GestoreXml gestoreRelazioni{InizioRelazioni, Nessuna, nullptr, &relazioni};
    const EsitoXml esitoRelazioni = LeggiVoceXml(archivio, "xl/_rels/workbook.xml.rels", gestoreRelazioni);
    if (esitoRelazioni != XML_LETTO) return esitoRelazioni == XML_ASSENTE ? CARTELLA_ROVINATA : DaXml(esitoRelazioni);
    // Each sheet is matched by id, not by position, since the two parts need not share an order.
    for (VoceFoglio& voce : cartella->fogli)
        for (const Relazione& r : relazioni)
            if (r.id == voce.relazione) voce.percorso = PercorsoDi(r.destinazione);
    return CARTELLA_LETTA;
}
}  // namespace

// Letters are digits of base 26 running from 1 to 26: "AB12" gives 1 * 26 + 2 = 28, so column 27
// counted from 0, and row 12. Without a leading capital letter the result is -1. At most four
// letters are taken, which keeps the number well within an int.
int ColonnaDelRiferimento(const char* riferimento, long* riga) {
    int colonna = 0, lettere = 0;
    for (; *riferimento >= 'A' && *riferimento <= 'Z' && lettere < 4; ++riferimento, ++lettere)
        colonna = colonna * 26 + (*riferimento - 'A' + 1);
    *riga = std::atol(riferimento);
    return lettere ? colonna - 1 : -1;
}

// The shared strings are read before any sheet, because cells hold only indexes into them.
EsitoCartella LeggiXlsx(Archivio* archivio, FoglioVoluto serve, CartellaLetta* cartella) {
    LetturaCartella elenco;
    EsitoCartella esito = LeggiElencoFogli(archivio, &elenco);
    if (esito != CARTELLA_LETTA) return esito;
    std::vector<std::string> nomi;
    for (const VoceFoglio& voce : elenco.fogli) nomi.push_back(voce.nome);
    LetturaTesti testi{};
    GestoreXml gestoreTesti{InizioTesti, FineTesti, TestoTesti, &testi};
    const EsitoXml esitoTesti = LeggiVoceXml(archivio, "xl/sharedStrings.xml", gestoreTesti);
    // A workbook may have no shared strings at all, so their absence is no fault in itself.
    if (esitoTesti != XML_LETTO && esitoTesti != XML_ASSENTE) return DaXml(esitoTesti);
    for (std::size_t i = 0; i < elenco.fogli.size(); ++i) {
        // Added even when the sheet is not wanted, so that indexes agree with `nomi`.
        cartella->fogli.push_back(FoglioLetto{nomi[i], {}});
        if (serve && !serve(nomi, i)) continue;
        LetturaFoglio l{};
        l.testi = &testi.testi;
        // The pointer into the vector holds because no sheet is added until this one has been
        // read.
        l.foglio = &cartella->fogli.back();
        l.rigaSeguente = 1;
        GestoreXml gestore{InizioFoglio, FineFoglio, TestoFoglio, &l};
        const EsitoXml esitoFoglio = LeggiVoceXml(archivio, elenco.fogli[i].percorso.c_str(), gestore);
        if (esitoFoglio != XML_LETTO) return esitoFoglio == XML_ASSENTE ? CARTELLA_ROVINATA : DaXml(esitoFoglio);
        // One bad string index refuses the whole workbook rather than passing on a sheet with a
        // cell silently emptied.
        if (l.invalido) return CARTELLA_ROVINATA;
    }
    return CARTELLA_LETTA;
}

#endif
