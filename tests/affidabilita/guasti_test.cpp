// Every fault in one check: for random files holding faults in several teams,
// each fault that the normal run prints when it is the file's only one (the
// others repaired, every line where it was) is in the check's report with the
// same text, and the report's closing line counts exactly those faults.
#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>
#include <vector>

#include "supporto.h"

namespace {
const std::string INTERROTTA = "\nEsecuzione interrotta.\n";
constexpr int SQUADRE = 8;
constexpr int POSTI_LIBERI = 3;  // blank lines after each team, room for more players

// A line of the file changed by a fault.
struct Modifica {
    std::size_t linea;
    std::string testo;
};

struct Squadra {
    std::size_t primaLinea;  // its team line
    int giocatori, avanzamento;
};

struct File {
    std::vector<std::string> linee;
    std::vector<Squadra> squadre;
};

// A personal advancement below 0 is none.
std::string Giocatore(int squadra, int numero, int voto, int avanzamento) {
    static const char* const classi[] = {"MAGO", "Ladro", "guerriero", "Chierico"};
    std::string linea = "Cognome" + std::to_string(squadra) + "x" + std::to_string(numero) + " Nome " +
                        std::to_string(8 + voto) + " " + std::to_string(7 + voto) + ".5 " +
                        std::to_string(1 + voto % 5) + " " + classi[(squadra + numero) % 4];
    if (avanzamento >= 0) linea += " " + std::to_string(avanzamento);
    return linea;
}

std::string LineaSquadra(int squadra, int avanzamento, bool conProvenienza = true) {
    std::string linea = "*Squadra" + std::to_string(squadra);
    if (conProvenienza) linea += " Citta " + std::to_string(avanzamento);
    return linea;
}

File FileValido(std::mt19937& caso) {
    File file;
    for (int s = 0; s < SQUADRE; ++s) {
        Squadra squadra{file.linee.size(), 4 + static_cast<int>(caso() % 2), 5 + static_cast<int>(caso() % 11)};
        file.linee.push_back(LineaSquadra(s, squadra.avanzamento));
        for (int g = 0; g < squadra.giocatori; ++g) {
            const int avanzamento = caso() % 2 ? 1 + static_cast<int>(caso() % squadra.avanzamento) : -1;
            file.linee.push_back(Giocatore(s, g, static_cast<int>(caso() % 10), avanzamento));
        }
        for (int i = 0; i < POSTI_LIBERI; ++i) file.linee.push_back("");
        file.squadre.push_back(squadra);
    }
    return file;
}

// One fault of a team, as the lines it changes.
std::vector<Modifica> Guasto(const File& file, int s, std::mt19937& caso) {
    const Squadra& q = file.squadre[static_cast<std::size_t>(s)];
    const std::size_t giocatore = q.primaLinea + 1 + caso() % static_cast<unsigned>(q.giocatori);
    std::vector<Modifica> modifiche;
    switch (caso() % 8) {
    case 0:  // too few players
        for (int g = 3; g < q.giocatori; ++g) modifiche.push_back({q.primaLinea + 1 + static_cast<std::size_t>(g), ""});
        break;
    case 1:  // too many
        for (int g = q.giocatori; g < 7; ++g)
            modifiche.push_back({q.primaLinea + 1 + static_cast<std::size_t>(g), Giocatore(s, g, 3, -1)});
        break;
    case 2:  // a personal advancement above the team's
        modifiche.push_back({giocatore, Giocatore(s, 9, 2, q.avanzamento + 1)});
        break;
    case 3:
        modifiche.push_back({giocatore, Giocatore(s, 9, 2, caso() % 2 ? 0 : 21)});
        break;
    case 4: {  // a mark out of its range
        static const char* const voti[] = {"21 12 4", "12 0.5 4", "12 12 6"};
        modifiche.push_back({giocatore, "Fuori Voto " + std::string(voti[caso() % 3]) + " MAGO"});
        break;
    }
    case 5: modifiche.push_back({giocatore, "Corto Nome 12"}); break;
    case 6: modifiche.push_back({q.primaLinea, LineaSquadra(s, caso() % 2 ? 0 : 21)}); break;
    default: modifiche.push_back({q.primaLinea, LineaSquadra(s, 0, false)}); break;
    }
    return modifiche;
}

std::string Testo(const File& file, const std::vector<std::vector<Modifica>>& guasti) {
    std::vector<std::string> linee = file.linee;
    for (const auto& guasto : guasti)
        for (const Modifica& m : guasto) linee[m.linea] = m.testo;
    std::string testo;
    for (const std::string& linea : linee) testo += linea + "\n";
    return testo;
}

// The fault a normal run of the file stops at, as it prints it.
std::string GuastoDellaCorsa(const std::string& percorso) {
    const Esito esito = EseguiQui({percorso});
    EXPECT_EQ(esito.stato, 20) << LeggiFile(percorso);
    const std::size_t fine = esito.errori.rfind(INTERROTTA);
    EXPECT_EQ(fine + INTERROTTA.size(), esito.errori.size()) << esito.errori;
    return fine == std::string::npos ? esito.errori : esito.errori.substr(0, fine);
}

long ErroriContati(const std::string& rapporto) {
    std::smatch trovati;
    if (!std::regex_search(rapporto, trovati, std::regex("; ([0-9]+) error[ei], [0-9]+ avvis[oi]\\.\n$")))
        return -1;
    return std::stol(trovati[1]);
}

TEST(Guasti, TheCheckReportsEveryFaultOfAFileOfSeveral) {
    CartellaTemporanea cartella;
    const std::string percorso = cartella.Percorso("torneo.txt");
    std::mt19937 caso(23);
    for (int prova = 0; prova < 400; ++prova) {
        const File file = FileValido(caso);
        std::vector<int> squadre(SQUADRE);
        for (int s = 0; s < SQUADRE; ++s) squadre[static_cast<std::size_t>(s)] = s;
        std::shuffle(squadre.begin(), squadre.end(), caso);
        const std::size_t quanti = 2 + caso() % 4;
        std::vector<std::vector<Modifica>> guasti;
        for (std::size_t i = 0; i < quanti; ++i) guasti.push_back(Guasto(file, squadre[i], caso));

        std::vector<std::string> attesi;
        for (const auto& guasto : guasti) {
            ScriviFile(percorso, Testo(file, {guasto}));
            attesi.push_back(GuastoDellaCorsa(percorso));
        }
        const std::string tutti = Testo(file, guasti);
        ScriviFile(percorso, tutti);
        const Esito controllo = EseguiQui({"--controlla", percorso});
        EXPECT_EQ(controllo.stato, 20);
        for (const std::string& atteso : attesi)
            EXPECT_NE(controllo.uscita.find(atteso), std::string::npos)
                << "missing:\n" << atteso << "\nreport:\n" << controllo.uscita << "\nfile:\n" << tutti;
        ASSERT_EQ(ErroriContati(controllo.uscita), static_cast<long>(quanti))
            << controllo.uscita << "\nfile:\n" << tutti;
    }
}
}  // namespace
