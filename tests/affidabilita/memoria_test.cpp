// Exhausted memory at every allocation of a run: the run is repeated once for
// every allocation it makes, first with that allocation alone failing, then
// with it and every later one failing, and each time the streams and the
// status must be exactly those the program owes for memory running out there.
// A run that gave up a table for lack of memory goes on with the next, and
// ends with status 20.
//
// The expected output is put together from the normal output of the same
// run, taken apart piece by piece: what each table argument prints, and how
// many allocations it makes, is the difference between two clean runs that
// stop before and after that argument.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "piattaforma/memoria.h"
#include "torneo/blocchi.h"
#include "supporto.h"
#include "tornei.h"

namespace {
const std::string MANCANZA = MANCANZA_MEMORIA;
const std::string NON_STAMPABILE = "La tabella richiesta non puo' essere stampata!\n\n";
const std::string INTERROTTA = "\nEsecuzione interrotta.\n";
const std::string NESSUNA = "Nessuna classifica e' stata generata.\n";

// How the printer of a table argument takes memory. Besides, every ordering
// pass may take room for its work, whose lack changes nothing but its speed.
enum Genere {
    SENZA_MEMORIA,  // layouts, unknown names and plain tables take none
    MIGLIORI,       // the best-per-class table: selection array and class index
    STATISTICHE,    // class index and one accumulator per class
};

struct ArgomentoProva {
    const char* testo;
    Genere genere;
};

// The first argument must produce a table, so that no run of Scomponi but the
// first prints the closing message.
const ArgomentoProva ARGOMENTI[] = {
    {"INDIVIDUALE", SENZA_MEMORIA},
    {"SQUADRE", SENZA_MEMORIA},
    {"STATISTICHE", STATISTICHE},
    {"MINIATURE", MIGLIORI},
    {"ALFABETICA", SENZA_MEMORIA},
    {"-GM0", MIGLIORI},
    {"-%", STATISTICHE},
    {"+#NADZIQCPLVRU_T", SENZA_MEMORIA},
    {"CLASSI", SENZA_MEMORIA},
    {"-GTLM2X3=*@", MIGLIORI},
    {"-SVZ*", SENZA_MEMORIA},
    {"-%TLX1", STATISTICHE},
    {"nessuna", SENZA_MEMORIA},
    {"INTERPRETAZIONE", SENZA_MEMORIA},
    {"-GAQIM0X2", MIGLIORI},
    {"PARZIALE", SENZA_MEMORIA},
    {"QUALITA", SENZA_MEMORIA},
};

struct Pezzo {
    std::string uscita;
    std::string errori;
    long allocazioni = 0;  // all of them, the printer's last
    long allocazioniStampa = 0;
    Genere genere = SENZA_MEMORIA;
};

// One record line of the file: where it stands and which team it joins.
struct Record {
    int linea;
    int squadra;  // from 0, in file order
    bool eSquadra;
};

// The team and player lines of one of our own files: non-blank lines, each a
// team line when it starts with '*'.
std::vector<Record> RecordDelFile(const std::string& testo, std::vector<int>* giocatoriPerSquadra) {
    std::vector<Record> record;
    int linea = 0;
    std::size_t inizio = 0;
    while (inizio < testo.size()) {
        std::size_t fine = testo.find('\n', inizio);
        if (fine == std::string::npos) fine = testo.size();
        const std::string riga = testo.substr(inizio, fine - inizio);
        inizio = fine + 1;
        ++linea;
        if (riga.find_first_not_of(" \t") == std::string::npos) continue;
        if (riga[0] == '*') giocatoriPerSquadra->push_back(0);
        else ++giocatoriPerSquadra->back();
        record.push_back({linea, static_cast<int>(giocatoriPerSquadra->size()) - 1, riga[0] == '*'});
    }
    return record;
}

// The record lines that take memory: records come in blocks of `perBlocco`,
// one chain of blocks for teams and one for players, and the first record of
// each block takes it.
std::vector<Record> PrimiDeiBlocchi(const std::vector<Record>& record, int perBlocco) {
    std::vector<Record> primi;
    int squadre = 0;
    int giocatori = 0;
    for (const Record& r : record) {
        int& contati = r.eSquadra ? squadre : giocatori;
        if (contati++ % perBlocco == 0) primi.push_back(r);
    }
    return primi;
}

// Blocks of records of the size under test, for the length of a test.
class RecordPerBlocco {
public:
    explicit RecordPerBlocco(int quanti) { ImpostaRecordPerBlocco(quanti); }
    ~RecordPerBlocco() { ImpostaRecordPerBlocco(0); }
};

// 1: every record takes its own memory, and so every line can meet the end
// of it; 3: blocks of teams and players interleave; the program's own.
class MemoriaEsaurita : public ::testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(BlocchiDiRecord, MemoriaEsaurita,
                         ::testing::Values(1, 3, RECORD_PER_BLOCCO));

// The warnings for six-player teams, in the order they were printed: each
// is three lines long.
std::vector<std::string> BlocchiAvviso(const std::string& errori) {
    std::vector<std::string> blocchi;
    for (std::size_t da = errori.find("Attenzione: nella squadra '"); da != std::string::npos;
         da = errori.find("Attenzione: nella squadra '", da + 1)) {
        std::size_t a = da;
        for (int righe = 0; righe < 3 && a != std::string::npos; ++righe)
            a = errori.find('\n', a + 1);
        blocchi.push_back(errori.substr(da, a == std::string::npos ? a : a + 1 - da));
    }
    return blocchi;
}

Esito EseguiConFallimento(const std::vector<std::string>& argomenti, long ennesima, bool continuo,
                          long* allocazioni = nullptr) {
    ImpostaFallimentoAllocazioni(ennesima, continuo);
    Esito esito = EseguiQui(argomenti);
    if (allocazioni) *allocazioni = AllocazioniTentate();
    ImpostaFallimentoAllocazioni(0, false);
    return esito;
}

// What the reader owes when its allocation k (from 1), taken at the line of
// record[k - 1], fails: the warnings of the teams closed before that line,
// then the memory message.
Esito AttesoInLettura(const std::vector<Record>& record, const std::vector<int>& giocatori,
                      const std::vector<std::string>& avvisi, std::size_t k) {
    Esito atteso;
    atteso.stato = 20;
    std::size_t avvisiPrima = 0;
    for (int s = 0; s < record[k - 1].squadra; ++s)
        if (giocatori[s] == 6) ++avvisiPrima;
    for (std::size_t a = 0; a < avvisiPrima; ++a) atteso.errori += avvisi[a];
    atteso.errori += "Errore alla linea " + std::to_string(record[k - 1].linea) +
                     ": mancanza di memoria!\n" + INTERROTTA;
    return atteso;
}

// A table argument whose memory ran out: its title and description lines stand,
// and in place of what the printer would have written (everything after the
// last empty line, since no table line is empty) the memory message.
Pezzo PezzoSenzaMemoria(const Pezzo& normale) {
    Pezzo fallito = normale;
    const std::size_t vuota = normale.uscita.rfind("\n\n");
    EXPECT_NE(vuota, std::string::npos) << normale.uscita;
    fallito.uscita = normale.uscita.substr(0, vuota + 2);
    if (normale.genere == MIGLIORI) fallito.uscita += MANCANZA + NON_STAMPABILE;
    fallito.errori += MANCANZA;
    return fallito;
}

void ControllaEsito(const Esito& esito, const Esito& atteso, const std::string& dove) {
    EXPECT_EQ(esito.stato, atteso.stato) << dove;
    EXPECT_EQ(esito.uscita, atteso.uscita) << dove;
    EXPECT_EQ(esito.errori, atteso.errori) << dove;
    EXPECT_EQ(esito.newDurante, 0) << dove << ": operator new called";
}

// Runs the case once per allocation in both modes, checking each run and that
// the heap holds afterwards exactly what it held before. Returns the runs made.
long ProvaOgniAllocazione(const std::vector<std::string>& argomenti, long totale,
                          const std::function<Esito(long ennesima, bool continuo)>& atteso) {
    long corse = 0;
    EseguiQui(argomenti);  // the C library's first-use allocations, out of the count
    for (bool continuo : {false, true}) {
        for (long n = 1; n <= totale + 1; ++n) {
            const std::string dove = "allocation " + std::to_string(n) +
                                     (continuo ? " and every later one" : " alone");
            const long long heapPrima = HeapInUso();
            ControllaEsito(EseguiConFallimento(argomenti, n, continuo), atteso(n, continuo), dove);
            EXPECT_EQ(HeapInUso(), heapPrima) << dove << ": memory left allocated";
            ++corse;
        }
    }
    return corse;
}

// Number of class lines in a statistics report: its lines after the header,
// less the total line.
long ClassiNelRapporto(const std::string& uscita) {
    const std::string rapporto = uscita.substr(uscita.rfind("\n\n") + 2);
    return static_cast<long>(std::count(rapporto.begin(), rapporto.end(), '\n')) - 2;
}

// The clean run taken apart: the reading's own stderr and allocations, then
// one piece per table argument, then the closing lines.
struct Scomposizione {
    std::string erroriLettura;
    long allocazioniLettura = 0;  // records, the two reference arrays, the standard ranking
    std::vector<Pezzo> pezzi;
    std::string chiusura;
    long totale = 0;
};

Scomposizione Scomponi(const std::string& file) {
    Scomposizione s;
    std::vector<std::string> argomenti = {file, "NASCONDI"};
    Esito prima = EseguiConFallimento(argomenti, 0, false, &s.allocazioniLettura);
    EXPECT_EQ(prima.uscita, NESSUNA);
    s.erroriLettura = prima.errori;
    prima.uscita.clear();
    long allocazioniPrima = s.allocazioniLettura;
    for (const ArgomentoProva& argomento : ARGOMENTI) {
        argomenti.push_back(argomento.testo);
        long allocazioni = 0;
        Esito dopo = EseguiConFallimento(argomenti, 0, false, &allocazioni);
        EXPECT_EQ(dopo.uscita.compare(0, prima.uscita.size(), prima.uscita), 0) << argomento.testo;
        EXPECT_EQ(dopo.errori.compare(0, prima.errori.size(), prima.errori), 0) << argomento.testo;
        Pezzo pezzo;
        pezzo.uscita = dopo.uscita.substr(prima.uscita.size());
        pezzo.errori = dopo.errori.substr(prima.errori.size());
        pezzo.allocazioni = allocazioni - allocazioniPrima;
        pezzo.genere = argomento.genere;
        if (pezzo.genere == MIGLIORI) pezzo.allocazioniStampa = 2;
        if (pezzo.genere == STATISTICHE)
            pezzo.allocazioniStampa = 1 + ClassiNelRapporto(pezzo.uscita);
        EXPECT_LE(pezzo.allocazioniStampa, pezzo.allocazioni) << argomento.testo;
        if (pezzo.genere == STATISTICHE) {  // its sort letters sort nothing
            EXPECT_EQ(pezzo.allocazioniStampa, pezzo.allocazioni) << argomento.testo;
        }
        s.pezzi.push_back(pezzo);
        prima = dopo;
        allocazioniPrima = allocazioni;
    }
    argomenti.erase(argomenti.begin() + 1);  // the whole run, with its footer
    const Esito intera = EseguiConFallimento(argomenti, 0, false, &s.totale);
    EXPECT_EQ(intera.stato, 0);
    EXPECT_EQ(intera.errori, prima.errori);
    EXPECT_EQ(intera.uscita.compare(0, prima.uscita.size(), prima.uscita), 0);
    s.chiusura = intera.uscita.substr(prima.uscita.size());
    EXPECT_EQ(s.totale, allocazioniPrima);
    return s;
}

TEST_P(MemoriaEsaurita, AcceptedFileAtEveryAllocation) {
    const RecordPerBlocco blocchi(GetParam());
    CartellaTemporanea cartella;
    const std::string file = cartella.Percorso("torneo.txt");
    ScriviFile(file, TORNEO_VALIDO);
    std::vector<int> giocatori;
    const std::vector<Record> record =
        PrimiDeiBlocchi(RecordDelFile(TORNEO_VALIDO, &giocatori), GetParam());
    const Scomposizione s = Scomponi(file);
    const std::vector<std::string> avvisi = BlocchiAvviso(s.erroriLettura);
    ASSERT_EQ(avvisi.size(), 1u);
    const long numeroBlocchi = static_cast<long>(record.size());
    ASSERT_GE(s.allocazioniLettura, numeroBlocchi + 2);

    // Where each printer's allocations start, counting from 1.
    std::vector<long> primaDellaStampa;
    long prossima = s.allocazioniLettura + 1;
    for (const Pezzo& pezzo : s.pezzi) {
        primaDellaStampa.push_back(prossima + pezzo.allocazioni - pezzo.allocazioniStampa);
        prossima += pezzo.allocazioni;
    }

    std::vector<std::string> argomenti = {file};
    for (const ArgomentoProva& argomento : ARGOMENTI) argomenti.push_back(argomento.testo);
    auto atteso = [&](long n, bool continuo) {
        if (n <= numeroBlocchi) return AttesoInLettura(record, giocatori, avvisi, n);
        Esito esito;
        esito.stato = 0;
        esito.errori = s.erroriLettura;
        if (n <= numeroBlocchi + 2) {  // a reference array: no table argument handled
            esito.errori += MANCANZA;
            esito.uscita = NESSUNA;
            esito.stato = 20;
            return esito;
        }
        for (std::size_t i = 0; i < s.pezzi.size(); ++i) {
            const Pezzo& pezzo = s.pezzi[i];
            const long primo = primaDellaStampa[i];
            const long ultimo = primo + pezzo.allocazioniStampa - 1;
            const bool colpito = pezzo.allocazioniStampa > 0 &&
                                 ((n >= primo && n <= ultimo) || (continuo && n <= ultimo));
            const Pezzo stampato = colpito ? PezzoSenzaMemoria(pezzo) : pezzo;
            if (colpito) esito.stato = 20;  // a table given up is no success
            esito.uscita += stampato.uscita;
            esito.errori += stampato.errori;
        }
        esito.uscita += s.chiusura;
        return esito;
    };
    const long corse = ProvaOgniAllocazione(argomenti, s.totale, atteso);
    std::cout << "accepted file: " << s.totale << " allocations, " << corse << " runs\n";
}

TEST_P(MemoriaEsaurita, RejectedFileAtEveryAllocation) {
    const RecordPerBlocco blocchi(GetParam());
    CartellaTemporanea cartella;
    const std::string file = cartella.Percorso("respinto.txt");
    ScriviFile(file, TORNEO_RESPINTO);
    std::vector<int> giocatori;
    std::vector<Record> letti = RecordDelFile(TORNEO_RESPINTO, &giocatori);
    letti.pop_back();  // the reading stops at the faulty player, the next to last line
    const std::vector<Record> record = PrimiDeiBlocchi(letti, GetParam());

    const std::vector<std::string> argomenti = {file, "INDIVIDUALE", "-GM0", "-%"};
    long totale = 0;
    const Esito pulito = EseguiConFallimento(argomenti, 0, false, &totale);
    ASSERT_EQ(pulito.stato, 20);
    ASSERT_EQ(pulito.uscita, "");
    ASSERT_EQ(totale, static_cast<long>(record.size()));
    const std::vector<std::string> avvisi = BlocchiAvviso(pulito.errori);
    ASSERT_EQ(avvisi.size(), 1u);

    auto atteso = [&](long n, bool) {
        if (n <= totale) return AttesoInLettura(record, giocatori, avvisi, n);
        return pulito;
    };
    const long corse = ProvaOgniAllocazione(argomenti, totale, atteso);
    std::cout << "rejected file: " << totale << " allocations, " << corse << " runs\n";
}
// The places' tie-breaks are worked out once, players then teams, right after
// the standard ranking and before any table: without room for them the run
// says so, prints no table, leaves nothing allocated and ends with status 20.
TEST_P(MemoriaEsaurita, NoTableWithoutRoomForTheTieBreaks) {
    const RecordPerBlocco blocchi(GetParam());
    CartellaTemporanea cartella;
    const std::string file = cartella.Percorso("torneo.txt");
    ScriviFile(file, TORNEO_VALIDO);
    long senzaOpzioni = 0;
    long conOpzioni = 0;
    EseguiConFallimento({file}, 0, false, &senzaOpzioni);
    const Esito pulito = EseguiConFallimento({"--spareggi", file}, 0, false, &conOpzioni);
    ASSERT_EQ(conOpzioni, senzaOpzioni + 2);
    for (const char* opzione : {"--spareggi", "--pari-merito"}) {
        for (long n : {conOpzioni - 1, conOpzioni}) {
            const std::vector<std::string> argomenti = {opzione, file, "INDIVIDUALE", "SQUADRE"};
            const std::string dove = std::string(opzione) + ", allocation " + std::to_string(n);
            Esito atteso = pulito;
            atteso.uscita = NESSUNA;
            atteso.errori += MANCANZA;
            atteso.stato = 20;
            EseguiQui(argomenti);  // the C library's first-use allocations, out of the count
            const long long heapPrima = HeapInUso();
            ControllaEsito(EseguiConFallimento(argomenti, n, false), atteso, dove);
            EXPECT_EQ(HeapInUso(), heapPrima) << dove << ": memory left allocated";
        }
    }
}
}  // namespace

namespace {
// Forty players of forty classes: more than the class index first has room
// for, so that it grows while the tables by class are made, and memory can
// run out there as well. Every allocation of such a table fails in turn.
TEST(IndiceClassiMemoriaEsaurita, TheIndexGrowingRunsOutOfMemory) {
    CartellaTemporanea cartella;
    const std::string file = cartella.Percorso("classi.txt");
    std::string testo;
    for (int squadra = 0; squadra < 8; ++squadra) {
        testo += "*Squadra_" + std::to_string(squadra) + " Roma 10\n";
        for (int g = 0; g < 5; ++g)
            testo += "Rossi Mario 15 12 4 Classe_" + std::to_string(squadra * 5 + g) + " 7\n";
    }
    ScriviFile(file, testo);
    long prima = 0;
    EseguiConFallimento({file, "NASCONDI"}, 0, false, &prima);
    for (const ArgomentoProva& argomento :
         {ArgomentoProva{"STATISTICHE", STATISTICHE}, ArgomentoProva{"-GM0", MIGLIORI}}) {
        const std::vector<std::string> argomenti = {file, "NASCONDI", argomento.testo};
        long dopo = 0;
        Pezzo pezzo;
        const Esito pulito = EseguiConFallimento(argomenti, 0, false, &dopo);
        ASSERT_EQ(pulito.stato, 0);
        ASSERT_EQ(pulito.errori, "");
        pezzo.uscita = pulito.uscita;
        pezzo.genere = argomento.genere;
        // No sort letter: every allocation is the table's own, and more than
        // an index that never grew would make.
        const long dellaTabella = dopo - prima;
        EXPECT_GT(dellaTabella, argomento.genere == STATISTICHE ? 1 + 40 : 2) << argomento.testo;
        Esito atteso;
        atteso.stato = 20;
        atteso.uscita = PezzoSenzaMemoria(pezzo).uscita;
        atteso.errori = MANCANZA;
        for (bool continuo : {false, true}) {
            for (long n = prima + 1; n <= dopo; ++n) {
                const std::string dove = std::string(argomento.testo) + ", allocation " +
                                         std::to_string(n) + (continuo ? " and later" : " alone");
                const long long heapPrima = HeapInUso();
                ControllaEsito(EseguiConFallimento(argomenti, n, continuo), atteso, dove);
                EXPECT_EQ(HeapInUso(), heapPrima) << dove << ": memory left allocated";
            }
        }
    }
}
}  // namespace

namespace {
// A file that keeps every part of the check busy: faults, line warnings,
// names twice, a misspelt class, a long line.
const std::string DA_CONTROLLARE =
    "*Draghi Roma 12 Anna Neri Sala\n"
    "Rossi Mario 15 12 4,5 GUERRIERO 7\n"
    "Bianchi Luca 14 13 3 GUERRIERO 25\n"
    "Verdi Sara 13 11 5 GUERIERO 9\n"
    "rossi MARIO 10 10 2 LADRO 1\n"
    "*Draghi Siena 12.5\n"
    "Gori Elisa 16 14 4.5 LADRO" + std::string(240, ' ') + "7\n"
    "Bianchi Luca 11 9.5 3.5 LADRO 8\n";

void ControllaCorsaSenzaMemoria(const Esito& esito, const std::string& dove) {
    EXPECT_EQ(esito.stato, 20) << dove;
    EXPECT_EQ(esito.errori, "") << dove;
    EXPECT_EQ(esito.newDurante, 0) << dove << ": operator new called";
    ASSERT_NE(esito.uscita.rfind("Controllo: "), std::string::npos) << dove << ": " << esito.uscita;
    EXPECT_EQ(esito.uscita.back(), '\n') << dove;
    // The reader's own message when a record is lacking, the check's when
    // its own memory is.
    const bool detto = esito.uscita.find("mancanza di memoria!") != std::string::npos ||
                       esito.uscita.find(MANCANZA) != std::string::npos;
    EXPECT_TRUE(detto) << dove << ": " << esito.uscita;
}

// The check with memory running out at each of its allocations: the report
// is cut short but still closed, the status is 20, nothing is left behind.
TEST(ControlloMemoriaEsaurita, EveryAllocationOfTheCheck) {
    CartellaTemporanea cartella;
    const std::string file = cartella.Percorso("controllo.txt");
    ScriviFile(file, DA_CONTROLLARE);
    const std::vector<std::string> argomenti = {"--controlla", file};
    long totale = 0;
    const Esito pulito = EseguiConFallimento(argomenti, 0, false, &totale);
    ASSERT_EQ(pulito.stato, 20);
    ASSERT_NE(pulito.uscita.find("; 3 errori, 7 avvisi."), std::string::npos) << pulito.uscita;
    ASSERT_GT(totale, 5);
    EseguiQui(argomenti);
    for (bool continuo : {false, true}) {
        for (long n = 1; n <= totale; ++n) {
            const std::string dove = "allocation " + std::to_string(n) + (continuo ? " and later" : " alone");
            const long long heapPrima = HeapInUso();
            ControllaCorsaSenzaMemoria(EseguiConFallimento(argomenti, n, continuo), dove);
            EXPECT_EQ(HeapInUso(), heapPrima) << dove << ": memory left allocated";
        }
    }
}
}  // namespace

namespace {
// Names that agree on their first 32 bytes or more, written out of order,
// and names twice over, of different classes: the passes by name must reach
// the whole texts, and their ties keep the order the class pass left.
constexpr const char* TORNEO_NOMI_LUNGHI =
    "*Prima Roma 10\n"
    "Bartolomei_Buonaccorsi_Cavalcanti_Zeta Anna 15 12 4 MAGO 7\n"
    "Bartolomei_Buonaccorsi_Cavalcanti_Alfa Anna 15 12 4 MAGO 7\n"
    "Bartolomei_Buonaccorsi_Cavalcant Zeno 15 12 4 LADRO 7\n"
    "Bartolomei_Buonaccorsi_Cavalcant Adele 15 12 4 LADRO 7\n"
    "Bartolomei_Buonaccorsi_Cavalcan Mario 15 12 4 BARDO 7\n"
    "*Seconda Roma 10\n"
    "Bartolomei_Buonaccorsi_Cavalcan Marco 15 12 4 BARDO 7\n"
    "Bartolomei_Buonaccorsi_Cavalcanti_Alfa Anna 15 12 4 ZINGARO 7\n"
    "Rossi Mario 16 12 4 ZINGARO 7\n"
    "Rossi Mario 14 12 4 ARCIERE 7\n"
    "Bartolomei_Buonaccorsi_Cavalcanti_Alf Anna 15 12 4 MAGO 7\n";

// The room for the entries of an ordering pass, and for ranking the names,
// only makes the passes faster: without it they compare the records. So any
// set of those allocations failing, in a row or apart, the ranking of the
// names and the pass after it both included, leaves every table as it is.
TEST(OrdinamentoMemoriaEsaurita, AnySetOfFailedPassesLeavesTheTablesAlone) {
    CartellaTemporanea cartella;
    const std::string file = cartella.Percorso("nomi.txt");
    ScriviFile(file, TORNEO_NOMI_LUNGHI);
    const std::vector<std::string> argomenti = {file, "+#NLT", "-GL", "-GA", "-GIT", "ALFABETICA", "-GAT"};
    long totale = 0;
    const Esito pulito = EseguiConFallimento(argomenti, 0, false, &totale);
    ASSERT_EQ(pulito.stato, 0);
    ASSERT_EQ(pulito.errori, "");
    // The records and the reference arrays come first; from the first
    // allocation whose failure changes nothing on, all are the passes'.
    long prima = 1;
    for (; prima <= totale; ++prima) {
        const Esito esito = EseguiConFallimento(argomenti, prima, false);
        if (esito.stato == 0 && esito.errori.empty()) break;
    }
    ASSERT_LE(prima, totale);
    // A failed block leaves the next pass to take a new one: a few numbers
    // past the clean run's last are reached too.
    const int quante = 10;
    long corse = 0;
    for (unsigned insieme = 1; insieme < (1u << quante); ++insieme) {
        std::vector<long> numeri;
        for (int b = 0; b < quante; ++b)
            if (insieme & (1u << b)) numeri.push_back(prima + b);
        std::string dove = "allocations";
        for (long n : numeri) dove += " " + std::to_string(n);
        const long long heapPrima = HeapInUso();
        {
            ImpostaAllocazioniFallite(numeri.data(), static_cast<int>(numeri.size()));
            const Esito esito = EseguiQui(argomenti);
            ImpostaFallimentoAllocazioni(0, false);
            ControllaEsito(esito, pulito, dove);
        }
        EXPECT_EQ(HeapInUso(), heapPrima) << dove << ": memory left allocated";
        ++corse;
        if (testing::Test::HasFailure()) break;
    }
    std::cout << "passes: from allocation " << prima << " of " << totale << ", " << corse
              << " runs\n";
}
}  // namespace

namespace {
// The team sheets, the certificates and the comparison with an earlier file,
// each allocation of their runs failing in turn, alone and with every later
// one: the run either says the memory ran out and ends with status 20, or,
// where only the ordering passes' room was missing, prints what it prints
// without the failure. Nothing is left allocated either way.
TEST(PremiazioneMemoriaEsaurita, EveryAllocationFailingInTurn) {
    CartellaTemporanea cartella;
    const std::string file = cartella.Percorso("torneo.txt");
    const std::string prima = cartella.Percorso("prima.txt");
    ScriviFile(file, TORNEO_VALIDO);
    ScriviFile(prima, TORNEO_VALIDO);
    const std::vector<std::vector<std::string>> corse = {
        {file, "SCHEDE", "INDIVIDUALE"},
        {"--pari-merito", "--spareggi", file, "SCHEDE"},
        {"--formato=html", "--attestati=2", "--pari-merito", file, "INDIVIDUALE"},
        {"--formato=html", "--attestati", file},
        {"--confronta=" + prima, file, "INDIVIDUALE", "SQUADRE", "-GT"},
    };
    for (const auto& argomenti : corse) {
        long totale = 0;
        const Esito pulito = EseguiConFallimento(argomenti, 0, false, &totale);
        ASSERT_EQ(pulito.stato, 0) << argomenti[1];
        EseguiQui(argomenti);  // the C library's first-use allocations, out of the count
        for (long n = 1; n <= totale; ++n) {
            for (bool continuo : {false, true}) {
                const std::string dove = argomenti[0] + " " + argomenti[1] + ", allocation " +
                                         std::to_string(n) + (continuo ? " and after" : "");
                const long long heapPrima = HeapInUso();
                int stato;
                bool detto, uguale;
                {
                    const Esito esito = EseguiConFallimento(argomenti, n, continuo);
                    stato = esito.stato;
                    // The reader's own message, or the one of a table's printer.
                    detto = esito.errori.find(MANCANZA) != std::string::npos ||
                            esito.errori.find("mancanza di memoria!") != std::string::npos;
                    uguale = esito.uscita == pulito.uscita && esito.errori == pulito.errori;
                }
                const long long heapDopo = HeapInUso();
                EXPECT_TRUE(stato == 0 ? uguale : stato == 20 && detto) << dove << ": status " << stato;
                EXPECT_EQ(heapDopo, heapPrima) << dove << ": memory left allocated";
            }
        }
    }
}
}  // namespace
