/*
 * Lays out one season table, for players or for teams, and sends it row by row to the table sink,
 * followed by a line chart when there are rows. StampaTabellaCircuito picks the register, asks for
 * the ranking now and the places one event earlier, and passes each row to Riga. Intestazione and
 * Riga build their cells separately but must agree on the columns and on which are optional.
 * Points stay in hundredths until a cell or a chart value is made.
 */
#include "circuito/tabelle.h"

#include <string>
#include <vector>

#include "circuito/classifica.h"
#include "grafici/linee.h"
#include "ordinamento/variazione.h"
#include "scrittura/tabella.h"
#include "scrittura/utf8.h"
#include "torneo/testo.h"

namespace {
// Indexed by TabellaCircuito, so the order must follow that enum; CercaTabellaCircuito returns the
// same index and has the count of two written in its loop.
const char* const NOMI_TABELLE[] = {"CIRCUITO", "SQUADRECIRCUITO"};

// Uses TappePreviste rather than the raw `previste`, so that a season without that rule gets its
// number of TAPPA lines instead of 0.
Regole RegoleDi(const Stagione& s) {
    return Regole{s.migliori, s.partecipazione, s.minimo, TappePreviste(s)};
}

std::string Situazione(const Stagione& s) {
    const std::size_t tappe = s.tappe.size();
    std::string testo = "Classifica dopo " + std::to_string(tappe) + (tappe == 1 ? " tappa" : " tappe") +
                        " su " + std::to_string(TappePreviste(s));
    // The best-results rule is mentioned only when it can drop something. With 3 events held out
    // of 6 and MIGLIORI 4 the text is `Classifica dopo 3 tappe su 6; contano le 4 migliori`; with
    // MIGLIORI 6 it ends at `su 6`.
    if (s.migliori > 0 && s.migliori < TappePreviste(s))
        testo += s.migliori == 1 ? std::string("; conta la migliore")
                                 : "; contano le " + std::to_string(s.migliori) + " migliori";
    return testo;
}

// Turns hundredths into points: 1250 becomes 12.5, with the decimals shown left to CifreCentesimi.
Cella CellaPunti(Centesimi valore) {
    return CellaReale(static_cast<double>(valore) / 100.0, CifreCentesimi(valore));
}

// The order and the conditions here must match Riga's cell for cell. Three events make 9 columns,
// or 11 with both Bonus and Spareggio.
void Intestazione(const Stagione& s, int squadre, int spareggi) {
    std::vector<std::string> testi = {"Pos", squadre ? "Squadra" : "Nome", squadre ? "Provenienza" : "Squadra"};
    for (const Tappa& t : s.tappe) testi.push_back(t.etichetta);
    testi.push_back("Tappe");
    if (s.partecipazione != 0) testi.push_back("Bonus");
    testi.push_back("TOT");
    testi.push_back("Var");
    if (spareggi) testi.push_back("Spareggio");
    std::vector<Cella> celle;
    // Cells point into `testi`, so they are made only once it is complete: a later push_back could
    // move the strings and leave the pointers dangling.
    for (const std::string& t : testi) celle.push_back(CellaTesto(t.c_str()));
    ScriviRiga(RIGA_INTESTAZIONE, celle.data(), static_cast<int>(celle.size()));
}

std::string TestoSpareggio(const Stagione& s, const RigaCircuito& r) {
    // Blank for rows in first place, ties included, and for those without a place, whose position
    // is 0.
    if (r.posizione <= 1) return std::string();
    switch (r.passo) {
    case PASSO_TOT: return "TOT";
    case PASSO_MIGLIORI: return "Migliori";
    // `tappaPasso` is used as an index into the events only for this step.
    case PASSO_TAPPA: return "Tappa " + s.tappe[static_cast<std::size_t>(r.tappaPasso)].etichetta;
    default: return "=";
    }
}

// The texts a row's cells point at, kept until the row is written.
struct TestiRiga {
    std::string nome, variazione, spareggio;
    std::vector<Cella> celle;  // kept from row to row, so that its room is taken once
};

// The name a row shows: a team's, or a player's first name and surname;
// written over `nome`, whose room a table's rows share.
void ScriviNomeMostrato(const Registro& registro, const Concorrente& c, int squadre, std::string* nome) {
    nome->clear();
    // A team's name is held in `cognome` alone; adding the first name and the space would start it
    // with a blank.
    if (!squadre) {
        nome->append(Testo(registro, c.nome));
        nome->push_back(' ');
    }
    nome->append(Testo(registro, c.cognome));
}

std::string NomeMostrato(const Registro& registro, const Concorrente& c, int squadre) {
    std::string nome;
    ScriviNomeMostrato(registro, c, squadre, &nome);
    return nome;
}

// Writes one row in the column order of Intestazione. The cells hold pointers into `testi`, so
// each of its strings is filled before its cell is made and left untouched until ScriviRiga.
// `prima` is the competitor's place one event earlier, needed only for Var.
void Riga(const Stagione& s, const Registro& registro, const Concorrente& c, const RigaCircuito& r, int prima, int squadre,
          int spareggi, TestiRiga* testi) {
    std::vector<Cella>& celle = testi->celle;
    celle.clear();
    celle.push_back(r.posizione ? CellaIntero(r.posizione) : CellaTesto(""));
    ScriviNomeMostrato(registro, c, squadre, &testi->nome);
    celle.push_back(CellaTesto(testi->nome.c_str()));
    celle.push_back(CellaTesto(Testo(registro, c.squadra)));
    for (std::size_t t = 0; t < s.tappe.size(); ++t) {
        // The test for NON_GIOCATA comes first, since it is a marker and not a score: an event
        // missed is left blank, while 0 points earned are printed. Of the events played, those
        // that do not count towards the total go in brackets.
        const Centesimi p = PuntiDi(registro, r.chi)[t];
        if (p == NON_GIOCATA) {
            celle.push_back(CellaTesto(""));
        } else if (r.contata[t]) {
            celle.push_back(CellaPunti(p));
        } else {
            celle.push_back(CellaTraParentesi(static_cast<double>(p) / 100.0, CifreCentesimi(p)));
        }
    }
    celle.push_back(CellaIntero(r.tappe));
    if (s.partecipazione != 0) celle.push_back(CellaPunti(r.bonus));
    celle.push_back(CellaPunti(r.totale));
    testi->variazione = TestoVariazione(prima, r.posizione);
    celle.push_back(CellaTesto(testi->variazione.c_str()));
    if (spareggi) {
        testi->spareggio = TestoSpareggio(s, r);
        celle.push_back(CellaTesto(testi->spareggio.c_str()));
    }
    ScriviRiga(RIGA_DATI, celle.data(), static_cast<int>(celle.size()));
}
// The sink ConvertiInUtf8 calls with each piece; `contesto` is the string being built.
void Accoda(void* contesto, const char* pezzo, std::size_t lunghezza) {
    static_cast<std::string*>(contesto)->append(pezzo, lunghezza);
}

std::string Utf8(const std::string& testo) {
    std::string fuori;
    ConvertiInUtf8(testo.c_str(), Accoda, &fuori);
    return fuori;
}

// The running totals of the first ten ranked, event by event.
GraficoLinee Andamento(const Stagione& s, const Registro& registro,
                       const std::vector<RigaCircuito>& righe, int squadre) {
    // The chart's texts go through Utf8, unlike the table's cells. The titles say ten in words
    // while the loop stops at MAX_LINEE, so the two must be changed together.
    GraficoLinee g;
    g.titolo = squadre ? "Andamento delle prime dieci squadre" : "Andamento dei primi dieci";
    g.titoloCategorie = "Tappa";
    g.titoloValori = "Punti";
    g.decimali = 2;
    for (const Tappa& t : s.tappe) g.categorie.push_back(Utf8(t.etichetta));
    const Regole regole = RegoleDi(s);
    for (const RigaCircuito& r : righe) {
        // Stops at the first row without a place instead of skipping it, which relies on the
        // ranked rows coming first in `righe`.
        if (r.posizione == 0 || g.linee.size() >= static_cast<std::size_t>(MAX_LINEE)) break;
        const Concorrente& c = registro.elenco[r.chi];
        LineaGrafico linea;
        linea.nome = Utf8(NomeMostrato(registro, c, squadre));
        // `t` is a number of events, not an index, so each line gets one value per category. Each
        // total is worked out afresh because a better result can push out an earlier one: with the
        // best two counting and no bonus, scores of 10, 5 and 8 give 10, 15 and 18, not 23.
        for (int t = 1; t <= static_cast<int>(s.tappe.size()); ++t)
            linea.valori.push_back(static_cast<double>(TotaleDopo(registro, r.chi, regole, t)) / 100.0);
        g.linee.push_back(linea);
    }
    return g;
}
}  // namespace

int CercaTabellaCircuito(const char* nome) {
    for (int i = 0; i < 2; ++i)
        if (ConfrontaSenzaMaiuscole(nome, NOMI_TABELLE[i]) == 0) return i;
    return -1;
}

void StampaTabellaCircuito(const Circuito& circuito, int tabella, int spareggi) {
    const Stagione& s = circuito.stagione;
    const int squadre = tabella == TABELLA_SQUADRECIRCUITO;
    const Registro& registro = squadre ? circuito.squadre : circuito.giocatori;
    const std::vector<Concorrente>& elenco = registro.elenco;
    const Regole regole = RegoleDi(s);
    const int tappe = static_cast<int>(s.tappe.size());
    const std::vector<RigaCircuito> righe = ClassificaCircuito(registro, regole, tappe);
    // The standings without the last event, for the Var column. A season that was read without
    // fault has at least one event, so the count passed is never below 0.
    const std::vector<int> prima = PostiCircuito(registro, regole, tappe - 1);

    IniziaTabella(NOMI_TABELLE[tabella]);
    ScriviRiga(RIGA_VUOTA, nullptr, 0);
    ScriviTesto(RIGA_TITOLO, squadre ? "Classifica squadre del circuito" : "Classifica del circuito");
    ScriviTesto(RIGA_DESCRIZIONE, Situazione(s).c_str());
    ScriviRiga(RIGA_VUOTA, nullptr, 0);
    Intestazione(s, squadre, spareggi);
    // One set of buffers serves all the rows; each call of Riga overwrites it after the row before
    // has been written.
    TestiRiga* testi = new TestiRiga;
    // `r.chi` is the competitor's index in the register, not the row's, and `prima` is indexed the
    // same way.
    for (const RigaCircuito& r : righe)
        Riga(s, registro, elenco[r.chi], r, prima[r.chi], squadre, spareggi, testi);
    delete testi;
    // A table without rows gets no chart; otherwise the chart is written before the table is
    // closed.
    if (!righe.empty()) ScriviGraficoLinee(Andamento(s, registro, righe, squadre));
    FinisciTabella();
}
