// Runs every sample of the organisers' manual (docs/MANUALE.md) with the
// program and fails, naming the sample, when the manual no longer shows what
// the program prints.
//
//   verifica_manuale [--aggiorna] <programma> <sorgenti>
//
// A sample is the fenced block on the line right after a marker:
//   <!-- esempio: ARGOMENTI [righe=N|ultime=N] [stato=N] -->  standard output
//   <!-- esempio-errori: ARGOMENTI [righe=N] [stato=N] -->   standard error
//   <!-- esempio-file: PERCORSO [righe=N] -->                the file itself
// ARGOMENTI are split on single spaces (no shell: quotes, '*' and '?' are
// literal) and run from <sorgenti>; righe=N compares only the first N lines of
// the stream, ultime=N only the last N, stato=N the exit status too. --aggiorna writes into the blocks
// what the program prints now, for the author to review before keeping it.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Esempio {
    std::size_t riga;        // of the marker, 1-based
    bool errori;             // standard error instead of standard output
    bool file;               // the content of a file, not a run
    std::string testo;       // the marker's arguments as written, for messages
    std::vector<std::string> argomenti;
    int righe = -1;          // -1: the whole stream
    bool ultime = false;     // righe counts from the end
    int stato = -1;          // -1: not checked
    std::size_t inizio, fine;  // content lines [inizio, fine) of the manual
};

struct Esecuzione {
    std::string uscita, errori;
    int stato = -1;
};

bool IniziaCon(const std::string& testo, const std::string& prefisso) {
    return testo.compare(0, prefisso.size(), prefisso) == 0;
}

std::vector<std::string> DividiSuSpazi(const std::string& testo) {
    std::vector<std::string> parti;
    std::istringstream flusso(testo);
    for (std::string parola; flusso >> parola;) parti.push_back(parola);
    return parti;
}

std::string Visibile(const std::string& riga) {
    std::string r;
    for (char c : riga) r += c == '\t' ? std::string("\\t") : std::string(1, c);
    return r;
}

// Reads the marker at riga and the block after it; false with a message when
// either is malformed, so that a typo cannot turn a sample into plain text.
bool LeggiEsempio(const std::vector<std::string>& manuale, std::size_t riga, Esempio& esempio,
                  std::string& errore) {
    const std::string& marcatore = manuale[riga];
    const std::size_t duepunti = marcatore.find(':');
    const std::string tipo = marcatore.substr(0, duepunti);
    if (duepunti == std::string::npos) {
        errore = "marcatore senza ':': " + marcatore;
        return false;
    }
    esempio.riga = riga + 1;
    esempio.errori = tipo == "<!-- esempio-errori";
    esempio.file = tipo == "<!-- esempio-file";
    if ((tipo != "<!-- esempio" && !esempio.errori && !esempio.file) || marcatore.size() < 4 ||
        marcatore.compare(marcatore.size() - 4, 4, " -->") != 0) {
        errore = "marcatore malformato: " + marcatore;
        return false;
    }
    esempio.testo = marcatore.substr(duepunti + 1, marcatore.size() - 4 - duepunti - 1);
    esempio.testo.erase(0, esempio.testo.find_first_not_of(' '));
    for (const std::string& parola : DividiSuSpazi(esempio.testo)) {
        if (IniziaCon(parola, "righe="))
            esempio.righe = std::atoi(parola.c_str() + 6);
        else if (IniziaCon(parola, "ultime=")) {
            esempio.righe = std::atoi(parola.c_str() + 7);
            esempio.ultime = true;
        } else if (IniziaCon(parola, "stato="))
            esempio.stato = std::atoi(parola.c_str() + 6);
        else
            esempio.argomenti.push_back(parola);
    }
    if (esempio.argomenti.empty()) {
        errore = "esempio senza argomenti";
        return false;
    }
    if (riga + 1 >= manuale.size() || !IniziaCon(manuale[riga + 1], "```")) {
        errore = "manca il blocco ``` subito dopo il marcatore";
        return false;
    }
    esempio.inizio = riga + 2;
    for (esempio.fine = esempio.inizio; esempio.fine < manuale.size(); ++esempio.fine)
        if (manuale[esempio.fine] == "```") return true;
    errore = "blocco ``` non chiuso";
    return false;
}

std::string LeggiFile(const std::string& percorso) {
    std::ifstream file(percorso, std::ios::binary);
    std::ostringstream testo;
    testo << file.rdbuf();
    return testo.str();
}

std::string LeggiTutto(std::FILE* file) {
    std::string testo;
    std::rewind(file);
    char blocco[4096];
    for (std::size_t n; (n = std::fread(blocco, 1, sizeof blocco, file)) > 0;) testo.append(blocco, n);
    std::fclose(file);
    return testo;
}

Esecuzione Esegui(const std::string& programma, const std::string& sorgenti,
                  const std::vector<std::string>& argomenti) {
    Esecuzione esito;
    std::FILE* uscita = std::tmpfile();
    std::FILE* errori = std::tmpfile();
    if (!uscita || !errori) return esito;
    std::vector<char*> argv{const_cast<char*>(programma.c_str())};
    for (const std::string& a : argomenti) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::cout.flush();
    const pid_t figlio = fork();
    if (figlio == 0) {
        const int nulla = open("/dev/null", O_RDONLY);
        if (chdir(sorgenti.c_str()) != 0 || nulla < 0) _exit(126);
        dup2(nulla, 0);
        dup2(fileno(uscita), 1);
        dup2(fileno(errori), 2);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int stato = 0;
    if (figlio > 0 && waitpid(figlio, &stato, 0) == figlio && WIFEXITED(stato))
        esito.stato = WEXITSTATUS(stato);
    esito.uscita = LeggiTutto(uscita);
    esito.errori = LeggiTutto(errori);
    return esito;
}

std::vector<std::string> PrimeRighe(const std::string& testo, int quante) {
    std::vector<std::string> righe;
    std::size_t inizio = 0;
    while (inizio < testo.size() && (quante < 0 || static_cast<int>(righe.size()) < quante)) {
        std::size_t fine = testo.find('\n', inizio);
        if (fine == std::string::npos) fine = testo.size();
        // A CR LF line end (the csv format's) is a line end like any other.
        std::size_t lunghezza = fine - inizio;
        if (lunghezza > 0 && testo[fine - 1] == '\r' && fine < testo.size()) --lunghezza;
        righe.push_back(testo.substr(inizio, lunghezza));
        inizio = fine + 1;
    }
    return righe;
}

std::vector<std::string> UltimeRighe(const std::string& testo, int quante) {
    std::vector<std::string> righe = PrimeRighe(testo, -1);
    if (static_cast<int>(righe.size()) > quante) righe.erase(righe.begin(), righe.end() - quante);
    return righe;
}

// The first difference between the block and the stream, or "" when none.
std::string Differenza(const std::vector<std::string>& attese, const std::vector<std::string>& ottenute) {
    for (std::size_t i = 0; i < attese.size() || i < ottenute.size(); ++i) {
        const std::string a = i < attese.size() ? "\"" + Visibile(attese[i]) + "\"" : "(niente)";
        const std::string o = i < ottenute.size() ? "\"" + Visibile(ottenute[i]) + "\"" : "(niente)";
        if (a != o) return "riga " + std::to_string(i + 1) + ": attesa " + a + ", ottenuta " + o;
    }
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    const bool aggiorna = argc > 1 && std::string(argv[1]) == "--aggiorna";
    if (argc != 3 + aggiorna) {
        std::cerr << "uso: verifica_manuale [--aggiorna] <programma> <sorgenti>\n";
        return 2;
    }
    char* assoluto = realpath(argv[1 + aggiorna], nullptr);
    const std::string programma = assoluto ? assoluto : argv[1 + aggiorna];
    std::free(assoluto);
    const std::string sorgenti = argv[2 + aggiorna];
    const std::string percorso = sorgenti + "/docs/MANUALE.md";

    std::vector<std::string> manuale;
    std::ifstream file(percorso);
    for (std::string riga; std::getline(file, riga);) manuale.push_back(riga);
    if (manuale.empty()) {
        std::cerr << percorso << ": non leggibile o vuoto\n";
        return 1;
    }

    int falliti = 0, trovati = 0;
    std::vector<std::string> aggiornato;
    std::size_t copiate = 0;
    for (std::size_t riga = 0; riga < manuale.size(); ++riga) {
        if (!IniziaCon(manuale[riga], "<!-- esempio")) continue;
        Esempio esempio;
        std::string errore;
        if (!LeggiEsempio(manuale, riga, esempio, errore)) {
            std::cerr << "MANUALE.md:" << riga + 1 << ": " << errore << "\n";
            return 1;
        }
        ++trovati;
        Esecuzione esito;
        if (esempio.file)
            esito.uscita = LeggiFile(sorgenti + "/" + esempio.argomenti[0]);
        else
            esito = Esegui(programma, sorgenti, esempio.argomenti);
        const std::string& flusso = esempio.errori ? esito.errori : esito.uscita;
        const std::vector<std::string> ottenute = esempio.ultime
                                                      ? UltimeRighe(flusso, esempio.righe)
                                                      : PrimeRighe(flusso, esempio.righe);
        const std::vector<std::string> attese(manuale.begin() + esempio.inizio,
                                              manuale.begin() + esempio.fine);
        // An update rewrites the block, but cannot make a wrong status right.
        std::string differenza = aggiorna ? "" : Differenza(attese, ottenute);
        if (esempio.stato >= 0 && esito.stato != esempio.stato)
            differenza = "stato " + std::to_string(esito.stato) + " invece di " +
                         std::to_string(esempio.stato) + (differenza.empty() ? "" : "; " + differenza);
        if (aggiorna) {
            aggiornato.insert(aggiornato.end(), manuale.begin() + copiate, manuale.begin() + esempio.inizio);
            aggiornato.insert(aggiornato.end(), ottenute.begin(), ottenute.end());
            copiate = esempio.fine;
        }
        if (!differenza.empty()) {
            std::cerr << "MANUALE.md:" << esempio.riga << ": esempio '" << esempio.testo
                      << "': " << differenza << "\n";
            ++falliti;
        }
        riga = esempio.fine;
    }
    if (trovati == 0) {
        std::cerr << "MANUALE.md: nessun esempio marcato\n";
        return 1;
    }
    if (aggiorna) {
        aggiornato.insert(aggiornato.end(), manuale.begin() + copiate, manuale.end());
        std::ofstream riscritto(percorso);
        for (const std::string& riga : aggiornato) riscritto << riga << "\n";
        return riscritto && falliti == 0 ? 0 : 1;
    }
    return falliti == 0 ? 0 : 1;
}
