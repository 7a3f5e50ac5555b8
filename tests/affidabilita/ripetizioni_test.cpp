// Many runs in one process: every run must behave exactly as the first run of
// a fresh process does, whatever ran before it: nothing of the tournament, of
// the footer and tie-break flags, of the column layout, of the output layer or
// of the heap may be carried from one run to the next.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "piattaforma/memoria.h"
#include "supporto.h"
#include "tornei.h"

namespace {
struct Corsa {
    std::string nome;
    std::vector<std::string> argomenti;
    const char* destinazione = nullptr;  // standard output elsewhere, /dev/full for a lost output
    long fallimento = 0;                 // allocation made to fail, 0 for none
    bool continuo = false;
};

struct Riferimento {
    Esito esito;
    long allocazioni = 0;
};

Riferimento Esegui(const Corsa& corsa) {
    ImpostaFallimentoAllocazioni(corsa.fallimento, corsa.continuo);
    Riferimento r;
    r.esito = EseguiQui(corsa.argomenti, corsa.destinazione);
    r.allocazioni = AllocazioniTentate();
    ImpostaFallimentoAllocazioni(0, false);
    return r;
}

// The run as the first of a fresh process: in a child forked before this
// process has made any run.
Riferimento EseguiComePrima(const Corsa& corsa, const CartellaTemporanea& cartella) {
    const std::string uscita = cartella.Percorso("rif.uscita");
    const std::string errori = cartella.Percorso("rif.errori");
    const std::string numeri = cartella.Percorso("rif.numeri");
    std::fflush(stdout);
    const pid_t figlio = fork();
    if (figlio == 0) {
        const Riferimento r = Esegui(corsa);
        ScriviFile(uscita, r.esito.uscita);
        ScriviFile(errori, r.esito.errori);
        ScriviFile(numeri, std::to_string(r.esito.stato) + " " + std::to_string(r.allocazioni));
        _exit(0);
    }
    int stato = 0;
    waitpid(figlio, &stato, 0);
    EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0) << corsa.nome;
    Riferimento r;
    r.esito.uscita = LeggiFile(uscita);
    r.esito.errori = LeggiFile(errori);
    std::sscanf(LeggiFile(numeri).c_str(), "%d %ld", &r.esito.stato, &r.allocazioni);
    return r;
}

std::vector<Corsa> Corse(const CartellaTemporanea& c) {
    const std::string valido = c.Percorso("valido.txt");
    const std::string respinto = c.Percorso("respinto.txt");
    const std::string windows = c.Percorso("windows.txt");
    const std::string soloSquadra = c.Percorso("%s%n.txt");
    ScriviFile(valido, TORNEO_VALIDO);
    ScriviFile(respinto, TORNEO_RESPINTO);
    std::string crlf = "\xEF\xBB\xBF";
    for (const char* p = TORNEO_VALIDO; *p; ++p) {
        if (*p == '\n') crlf += '\r';
        crlf += *p;
    }
    ScriviFile(windows, crlf + "\x1A" "dopo la fine\n");
    ScriviFile(soloSquadra, "*Sola Roma 5\n");
    std::vector<std::string> grande(41, "INDIVIDUALE");
    grande[0] = valido;

    const std::vector<Corsa> corse = {
        {"every table", {valido, "INDIVIDUALE", "SQUADRE", "ALFABETICA", "STATISTICHE", "MINIATURE",
                         "CLASSI", "INTERPRETAZIONE", "PARZIALE", "QUALITA", "-GTLM2X3=*@",
                         "-SVZRUDAX2=*", "-%TL", "-GAQIM0", "-GX-3", "-gm99999999999"}},
        {"footer hidden, layout and orders changed",
         {valido, "nascondi", "+NAL", "-GAV", "-SZ", "-GLX2", "-"}},
        {"the same tables, default layout and orders", {valido, "-", "-S", "-GX2"}},
        {"no table argument", {valido}},
        {"only unknown tables", {valido, "nessuna", "%s"}},
        {"a big output", grande},
        {"rejected file", {respinto, "INDIVIDUALE"}},
        {"missing file", {c.Percorso("mancante.txt"), "INDIVIDUALE"}},
        {"a team and no player", {soloSquadra, "INDIVIDUALE"}},
        {"byte-order mark, CR LF and Ctrl-Z", {windows, "-SA", "STATISTICHE"}},
        {"usage screen", {"?"}},
        {"long usage switch", {"--help", "INDIVIDUALE"}},
        {"version", {"--version"}},
        {"no argument at all", {}},
        {"lost output", {valido, "INDIVIDUALE", "SQUADRE"}, "/dev/full"},
        {"lost usage screen", {"/H"}, "/dev/full"},
        {"memory out for a record", {valido, "INDIVIDUALE"}, nullptr, 7, false},
        {"memory out for the player references", {valido, "INDIVIDUALE"}, nullptr, 20, false},
        {"memory out in the table loop, and for good",
         {valido, "-GM0", "INDIVIDUALE", "-%", "MINIATURE"}, nullptr, 23, true},
    };
    return corse;
}

// The lowest free file descriptor: it grows when a run leaves a file open.
int PrimoDescrittoreLibero() {
    const int fd = open("/dev/null", O_RDONLY);
    close(fd);
    return fd;
}

// The runs and their references, made once, before this process makes any
// run of its own.
struct Dati {
    CartellaTemporanea cartella;
    std::vector<Corsa> corse;
    std::vector<Riferimento> riferimenti;
};

class Ripetizioni : public testing::Test {
protected:
    static void SetUpTestSuite() {
        PreparaCatture();
        dati_ = new Dati;
        dati_->corse = Corse(dati_->cartella);
        for (const Corsa& corsa : dati_->corse)
            dati_->riferimenti.push_back(EseguiComePrima(corsa, dati_->cartella));
    }
    static void TearDownTestSuite() {
        delete dati_;
        dati_ = nullptr;
    }

    const std::vector<Corsa>& corse() const { return dati_->corse; }

    // Runs corsa i and compares it with its first run in a fresh process.
    void EseguiEConfronta(std::size_t i, const std::string& dopo) {
        const std::string dove = "'" + corse()[i].nome + "' after " + dopo;
        const long long heapPrima = HeapInUso();
        Confronta(Esegui(corse()[i]), dati_->riferimenti[i], dove);
        EXPECT_EQ(HeapInUso(), heapPrima) << dove << ": memory left allocated";
    }

    static void Confronta(const Riferimento& r, const Riferimento& atteso,
                          const std::string& dove) {
        EXPECT_EQ(r.esito.stato, atteso.esito.stato) << dove;
        EXPECT_EQ(r.esito.uscita, atteso.esito.uscita) << dove;
        EXPECT_EQ(r.esito.errori, atteso.esito.errori) << dove;
        EXPECT_EQ(r.allocazioni, atteso.allocazioni) << dove;
        EXPECT_EQ(r.esito.newDurante, 0) << dove;
    }

    static Dati* dati_;
};

Dati* Ripetizioni::dati_ = nullptr;

TEST_F(Ripetizioni, EveryRunAfterEveryOtherIsLikeTheFirst) {
    Esegui(corse()[0]);  // the C library's first-use allocations, out of the heap checks
    const int descrittore = PrimoDescrittoreLibero();
    for (std::size_t prima = 0; prima < corse().size(); ++prima) {
        for (std::size_t dopo = 0; dopo < corse().size(); ++dopo) {
            Esegui(corse()[prima]);
            EseguiEConfronta(dopo, "'" + corse()[prima].nome + "'");
        }
    }
    EXPECT_EQ(PrimoDescrittoreLibero(), descrittore) << "a run left a file open";
}

TEST_F(Ripetizioni, ThousandsOfRunsInOneProcess) {
    Esegui(corse()[0]);
    const int descrittore = PrimoDescrittoreLibero();
    const long long heapPrima = HeapInUso();
    unsigned long stato = 12345;
    std::size_t precedente = 0;
    for (int n = 0; n < 3000 && !HasFailure(); ++n) {
        stato = stato * 6364136223846793005ul + 1442695040888963407ul;
        const std::size_t i = (stato >> 33) % corse().size();
        EseguiEConfronta(i, "'" + corse()[precedente].nome + "' (run " + std::to_string(n) + ")");
        precedente = i;
    }
    EXPECT_EQ(HeapInUso(), heapPrima);
    EXPECT_EQ(PrimoDescrittoreLibero(), descrittore) << "a run left a file open";
}
}  // namespace
