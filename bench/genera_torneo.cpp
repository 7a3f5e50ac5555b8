// Writes a valid tournament results file of a chosen number of players, the
// same one for the same seed on every machine, so that benchmark runs can be
// compared with each other. With -t it writes the same players as
// tab-separated rows instead, ready for an external sort that ranks them by
// the keys of the individual ranking.
//
//   genera_torneo -n GIOCATORI [-s SEME] [-c] [-l] [-t] [-o FILE]
//     -c  every player gets a class of his own (CLASSE1, CLASSE2, ...)
//     -l  names of the length people's have: surnames and first names of 6 to
//         14 letters, team names of 20 to 40 bytes
//     -t  rows of: total, interpretation, quality, advancement, surname,
//         first name, behaviour, class, team
//
// Only the standard library: the random numbers come from our own generator,
// since the distributions of <random> may differ between libraries.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t LUNG_TESTO = 40;
constexpr std::size_t LUNG_CLASSE = 20;

struct Generatore {
    std::uint64_t stato;
};

// splitmix64: tiny, fast and the same everywhere.
std::uint64_t Prossimo(Generatore* g) {
    std::uint64_t z = (g->stato += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// A whole number from minimo to massimo, both included.
int TraIntervallo(Generatore* g, int minimo, int massimo) {
    std::uint64_t ampiezza = static_cast<std::uint64_t>(massimo - minimo + 1);
    return minimo + static_cast<int>(Prossimo(g) % ampiezza);
}

int Probabile(Generatore* g, int percentuale) { return TraIntervallo(g, 1, 100) <= percentuale; }

template <std::size_t N>
const char* Scegli(Generatore* g, const char* const (&elenco)[N]) {
    return elenco[TraIntervallo(g, 0, static_cast<int>(N) - 1)];
}

const char* const RADICI_COGNOMI[] = {
    "Bianc", "Ross",   "Ferr",   "Espos", "Ricc",   "Marin",  "Grec",   "Brun",  "Gall",
    "Cont",  "Mancin", "Lombard", "Morett", "Barbier", "Font", "Sant",  "Mariott", "Rinald",
    "Carus", "Ferrar", "Colomb", "Gatt",  "Pellegr", "Vill",  "Parod",  "Cost",  "Giordan",
    "Rizz",  "Bartol", "Marchet", "Zanon", "Vianell", "Canep", "Repett", "Oliv", "Cusuman",
    "Longh", "Brambill", "Fabbr", "Guerr"};
const char* const DESINENZE_COGNOMI[] = {"i",   "o",    "ini",  "elli", "etti", "ucci",
                                         "oni", "ato",  "ese",  "one",  "asso", "ello"};
const char* const PREFISSI_COGNOMI[] = {"", "", "", "", "", "", "", "", "De_", "Di_", "Lo_",
                                        "Dal_", "Della_", "La_"};
const char* const NOMI[] = {
    "Marco",     "Anna_Maria", "Francesco", "Chiara",   "Luca",      "Elena",     "Davide",
    "Sara",      "Matteo",     "Alessandro", "Giulia",  "Pietro",    "Francesca", "Andrea",
    "Maria_Grazia", "Gennaro", "Carmela",   "Salvatore", "Assunta",  "Giorgio",   "Federica",
    "Riccardo",  "Gian_Luca",  "Marta",     "Tommaso",  "Irene",     "Nicola",    "Beatrice",
    "Rosalia",   "Giuseppe",   "Vincenzo",  "Santa",    "Ilaria",    "Emanuele",  "Giovanna",
    "Daniele",   "Camilla",    "Enrico",    "Paolo",    "Stefano",   "Lorenzo",   "Silvia",
    "Roberta",   "Massimo",    "Alvise",    "Lucia",    "Michele",   "Valentina", "Simone",
    "Martina",   "Fabio",      "Alessia",   "Antonio",  "Teresa",    "Cristina",  "Filippo",
    "Agnese",    "Ottavio",    "Noemi",     "Jacopo"};
const char* const CLASSI[] = {"Guerriero", "Mago",    "Ladro",   "Chierico",
                              "Paladino",  "Druido",  "Bardo",   "Ranger",
                              "Monaco",    "Stregone", "Negromante", "Cavaliere_Nero"};
const char* const GRUPPI_SQUADRE[] = {"I_Cavalieri", "La_Compagnia", "Gli_Erranti",
                                      "Le_Ombre",    "Il_Sigillo",   "I_Guardiani",
                                      "La_Torre",    "Le_Lame",      "I_Custodi",
                                      "La_Confraternita", "Gli_Eredi", "I_Viandanti"};
const char* const COMPLEMENTI_SQUADRE[] = {"del_Drago",  "della_Lanterna", "di_Valdarno",
                                           "del_Vesuvio", "di_Pietra",     "della_Laguna",
                                           "d_Avorio",   "del_Nord",       "dell_Aquila",
                                           "del_Grifone", "della_Luna",    "di_Ferro"};
const char* const CITTA[] = {"Torino",  "Bologna", "Firenze", "Napoli",  "Milano",
                             "Venezia", "Palermo", "Genova",  "Roma",    "Bari",
                             "Trieste", "Cagliari", "Perugia", "Verona", "Ancona",
                             "Lecce",   "Trento",  "Parma",   "Pisa",    "Siena"};

constexpr int NUM_RADICI = sizeof RADICI_COGNOMI / sizeof RADICI_COGNOMI[0];
constexpr int NUM_DESINENZE = sizeof DESINENZE_COGNOMI / sizeof DESINENZE_COGNOMI[0];
constexpr int NUM_COGNOMI = NUM_RADICI * NUM_DESINENZE;
constexpr int NUM_NOMI = sizeof NOMI / sizeof NOMI[0];
// With -l: the names are made of syllables, the first two of which tell the
// name apart from every other (70 * 70 of them), the rest drawn up to a
// length of 6 to 14 letters.
constexpr int NUM_COGNOMI_LUNGHI = 4000;
constexpr int NUM_NOMI_LUNGHI = 250;  // 4000 * 250: a million players, no two alike
constexpr int LETTERE_MINIME = 6;
constexpr int LETTERE_MASSIME = 14;
constexpr int SQUADRA_MINIMA = 20;  // bytes of a team's name with -l
const char CONSONANTI[] = "bcdfglmnprstvz";
const char VOCALI[] = "aeiou";
constexpr int NUM_CONSONANTI = sizeof CONSONANTI - 1;
constexpr int NUM_SILLABE = NUM_CONSONANTI * (sizeof VOCALI - 1);
constexpr int NUM_GRUPPI = sizeof GRUPPI_SQUADRE / sizeof GRUPPI_SQUADRE[0];
constexpr int NUM_COMPLEMENTI = sizeof COMPLEMENTI_SQUADRE / sizeof COMPLEMENTI_SQUADRE[0];

struct Opzioni {
    long giocatori = 0;
    std::uint64_t seme = 1;
    int classiDiverse = 0;
    int nomiLunghi = 0;
    int tsv = 0;
    const char* uscita = nullptr;
};

// Players are numbered 0..n-1 and their names drawn from a shuffled list of
// surname, first name and repetition, so that no two share both names while
// the names still come in no visible order.
struct Nomi {
    std::vector<std::uint32_t> combinazioni;  // shuffled; at least one per player
};

struct Giocatore {
    std::string cognome;
    std::string nome;
    std::string classe;
    int interpretazioneQuarti;  // marks in quarters of a point
    int qualitaQuarti;
    int comportamentoQuarti;
    int avanzamento;  // 0 when the line leaves it to the team's
};

struct Squadra {
    std::string nome;
    std::string provenienza;
    std::string master;
    std::string aiutomaster;
    int avanzamento;
};

void Uso() {
    std::fprintf(stderr, "uso: genera_torneo -n GIOCATORI [-s SEME] [-c] [-l] [-t] [-o FILE]\n");
    std::exit(2);
}

Opzioni LeggiOpzioni(int argc, char** argv) {
    Opzioni opzioni;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        int conValore = std::strcmp(a, "-n") == 0 || std::strcmp(a, "-s") == 0 ||
                        std::strcmp(a, "-o") == 0;
        if (conValore && i + 1 >= argc) Uso();
        if (std::strcmp(a, "-n") == 0) opzioni.giocatori = std::strtol(argv[++i], nullptr, 10);
        else if (std::strcmp(a, "-s") == 0) opzioni.seme = std::strtoull(argv[++i], nullptr, 10);
        else if (std::strcmp(a, "-o") == 0) opzioni.uscita = argv[++i];
        else if (std::strcmp(a, "-c") == 0) opzioni.classiDiverse = 1;
        else if (std::strcmp(a, "-l") == 0) opzioni.nomiLunghi = 1;
        else if (std::strcmp(a, "-t") == 0) opzioni.tsv = 1;
        else Uso();
    }
    // Teams hold 4 to 6 players: 1, 2, 3 and 7 players cannot be split.
    long n = opzioni.giocatori;
    if (n < 4 || n == 7) {
        std::fprintf(stderr, "genera_torneo: %ld giocatori non formano squadre da 4 a 6\n", n);
        std::exit(2);
    }
    return opzioni;
}

Nomi PreparaNomi(long giocatori, const Opzioni& opzioni, Generatore* g) {
    std::uint32_t coppie = opzioni.nomiLunghi
                               ? static_cast<std::uint32_t>(NUM_COGNOMI_LUNGHI) * NUM_NOMI_LUNGHI
                               : static_cast<std::uint32_t>(NUM_COGNOMI) * NUM_NOMI;
    std::uint32_t ripetizioni =
        static_cast<std::uint32_t>((static_cast<std::uint64_t>(giocatori) + coppie - 1) / coppie);
    Nomi nomi;
    nomi.combinazioni.resize(static_cast<std::size_t>(coppie) * ripetizioni);
    for (std::size_t i = 0; i < nomi.combinazioni.size(); ++i)
        nomi.combinazioni[i] = static_cast<std::uint32_t>(i);
    // Fisher-Yates, but only as far as the players need.
    std::size_t n = nomi.combinazioni.size();
    for (std::size_t i = 0; i < static_cast<std::size_t>(giocatori); ++i) {
        std::size_t j = i + static_cast<std::size_t>(Prossimo(g) % (n - i));
        std::swap(nomi.combinazioni[i], nomi.combinazioni[j]);
    }
    return nomi;
}

void AggiungiSillaba(std::string* parola, std::uint32_t sillaba) {
    *parola += CONSONANTI[sillaba % NUM_CONSONANTI];
    *parola += VOCALI[sillaba / NUM_CONSONANTI];
}

// The name numbered `numero` (below NUM_SILLABE squared), of 6 to 14 letters.
std::string ParolaLunga(std::uint32_t numero, Generatore* g) {
    std::string parola;
    AggiungiSillaba(&parola, numero % NUM_SILLABE);
    AggiungiSillaba(&parola, numero / NUM_SILLABE);
    auto lettere = static_cast<std::size_t>(TraIntervallo(g, LETTERE_MINIME, LETTERE_MASSIME));
    while (parola.size() < lettere)
        AggiungiSillaba(&parola, static_cast<std::uint32_t>(TraIntervallo(g, 0, NUM_SILLABE - 1)));
    parola.resize(lettere);
    parola[0] = static_cast<char>(parola[0] - 'a' + 'A');
    return parola;
}

void NominaGiocatoreLungo(const Nomi& nomi, long indice, Generatore* g, Giocatore* giocatore) {
    std::uint32_t c = nomi.combinazioni[static_cast<std::size_t>(indice)];
    std::uint32_t ripetizione = c / (static_cast<std::uint32_t>(NUM_COGNOMI_LUNGHI) * NUM_NOMI_LUNGHI);
    giocatore->cognome = ParolaLunga(c % NUM_COGNOMI_LUNGHI, g);
    if (ripetizione > 0) giocatore->cognome += std::to_string(ripetizione + 1);
    giocatore->nome = ParolaLunga((c / NUM_COGNOMI_LUNGHI) % NUM_NOMI_LUNGHI, g);
}

// The surname stays plain while surname and first name are enough to tell
// the players apart; past that a number follows it.
void NominaGiocatore(const Nomi& nomi, long indice, Generatore* g, Giocatore* giocatore) {
    std::uint32_t c = nomi.combinazioni[static_cast<std::size_t>(indice)];
    std::uint32_t cognome = c % NUM_COGNOMI;
    std::uint32_t nome = (c / NUM_COGNOMI) % NUM_NOMI;
    std::uint32_t ripetizione = c / (static_cast<std::uint32_t>(NUM_COGNOMI) * NUM_NOMI);
    giocatore->cognome = Scegli(g, PREFISSI_COGNOMI);
    giocatore->cognome += RADICI_COGNOMI[cognome % NUM_RADICI];
    giocatore->cognome += DESINENZE_COGNOMI[cognome / NUM_RADICI];
    if (ripetizione > 0) giocatore->cognome += std::to_string(ripetizione + 1);
    giocatore->nome = NOMI[nome];
}

// Classes are typed by hand: some in capitals, some in small letters.
std::string ClasseScritta(Generatore* g) {
    std::string classe = Scegli(g, CLASSI);
    int modo = TraIntervallo(g, 0, 5);
    for (char& c : classe) {
        if (modo == 0 && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (modo == 1 && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return classe;
}

// Marks gather around the middle of the scale, as juries give them: the sum of
// two draws, in quarters of a point.
int VotoQuarti(Generatore* g, int minimo, int massimo) {
    int quarti = (massimo - minimo) * 4;
    return minimo * 4 + TraIntervallo(g, 0, quarti / 2) + TraIntervallo(g, 0, quarti - quarti / 2);
}

void CreaGiocatore(const Opzioni& opzioni, const Nomi& nomi, long indice, const Squadra& squadra,
                   Generatore* g, Giocatore* giocatore) {
    if (opzioni.nomiLunghi) NominaGiocatoreLungo(nomi, indice, g, giocatore);
    else NominaGiocatore(nomi, indice, g, giocatore);
    giocatore->classe = opzioni.classiDiverse ? "CLASSE" + std::to_string(indice + 1)
                                              : ClasseScritta(g);
    giocatore->interpretazioneQuarti = VotoQuarti(g, 1, 20);
    giocatore->qualitaQuarti = VotoQuarti(g, 1, 20);
    giocatore->comportamentoQuarti = VotoQuarti(g, 1, 5);
    giocatore->avanzamento = Probabile(g, 80) ? TraIntervallo(g, 1, squadra.avanzamento) : 0;
}

std::string NomeDiPersona(Generatore* g) {
    std::string nome = Scegli(g, NOMI);
    nome += '_';
    nome += RADICI_COGNOMI[TraIntervallo(g, 0, NUM_RADICI - 1)];
    nome += Scegli(g, DESINENZE_COGNOMI);
    return nome;
}

// With -l: a group and as many of two complements as fit in 20 to 40 bytes,
// the team's number included, which tells it apart.
std::string NomeSquadraLungo(long indice, Generatore* g) {
    std::string numero = "_" + std::to_string(indice + 1);
    auto voluti = static_cast<std::size_t>(TraIntervallo(g, SQUADRA_MINIMA, static_cast<int>(LUNG_TESTO)));
    const std::string complementi[] = {COMPLEMENTI_SQUADRE[(indice / NUM_GRUPPI) % NUM_COMPLEMENTI],
                                       Scegli(g, COMPLEMENTI_SQUADRE)};
    std::string nome = GRUPPI_SQUADRE[indice % NUM_GRUPPI];
    for (const std::string& complemento : complementi)
        if (nome.size() + 1 + complemento.size() + numero.size() <= voluti) nome += "_" + complemento;
    return nome + numero;
}

void CreaSquadra(const Opzioni& opzioni, long indice, long squadreTotali, Generatore* g,
                 Squadra* squadra) {
    squadra->nome = GRUPPI_SQUADRE[indice % NUM_GRUPPI];
    squadra->nome += '_';
    squadra->nome += COMPLEMENTI_SQUADRE[(indice / NUM_GRUPPI) % NUM_COMPLEMENTI];
    if (squadreTotali > NUM_GRUPPI * NUM_COMPLEMENTI) squadra->nome += "_" + std::to_string(indice + 1);
    if (opzioni.nomiLunghi) squadra->nome = NomeSquadraLungo(indice, g);
    squadra->provenienza = Scegli(g, CITTA);
    squadra->avanzamento = TraIntervallo(g, 1, 20);
    int aiuti = TraIntervallo(g, 0, 3);  // none, a master, or both
    squadra->master = aiuti >= 1 ? NomeDiPersona(g) : "";
    squadra->aiutomaster = aiuti >= 2 ? NomeDiPersona(g) : "";
}

// Mostly fours and fives; now and then a six, which the program accepts
// with a warning. The last teams take whatever makes the total come out.
int GiocatoriDellaSquadra(long rimasti, Generatore* g) {
    if (rimasti <= 6) return static_cast<int>(rimasti);
    int preferita = Probabile(g, 5) ? 6 : TraIntervallo(g, 4, 5);
    const int prove[] = {preferita, 5, 4, 6};
    for (int dimensione : prove) {
        long resto = rimasti - dimensione;
        if (resto >= 8 || (resto >= 4 && resto <= 6)) return dimensione;
    }
    return 4;  // not reached: every count from 8 up splits
}

// Squad sizes without drawing from the main generator, so that the team count
// is known before the first team name is written.
long ContaSquadre(long giocatori, std::uint64_t seme) {
    Generatore g{seme ^ 0x5A5A5A5A5A5A5A5Aull};
    long squadre = 0;
    for (long rimasti = giocatori; rimasti > 0; ++squadre) rimasti -= GiocatoriDellaSquadra(rimasti, &g);
    return squadre;
}

std::string Troncato(const std::string& testo, std::size_t massimo) {
    return testo.size() > massimo ? testo.substr(0, massimo) : testo;
}

std::string Voto(int quarti) {
    char testo[32];
    std::snprintf(testo, sizeof testo, "%g", quarti / 4.0);
    return testo;
}

void ScriviSquadra(std::FILE* f, const Squadra& s) {
    std::fprintf(f, "\n*%-40s %-10s %2d", Troncato(s.nome, LUNG_TESTO).c_str(),
                 s.provenienza.c_str(), s.avanzamento);
    if (!s.master.empty()) std::fprintf(f, "  %s", Troncato(s.master, LUNG_TESTO).c_str());
    if (!s.aiutomaster.empty()) std::fprintf(f, "  %s", Troncato(s.aiutomaster, LUNG_TESTO).c_str());
    std::fputc('\n', f);
}

void ScriviGiocatore(std::FILE* f, const Giocatore& p) {
    std::fprintf(f, "%-16s %-14s %6s %6s %5s  %-16s", Troncato(p.cognome, LUNG_TESTO).c_str(),
                 Troncato(p.nome, LUNG_TESTO).c_str(), Voto(p.interpretazioneQuarti).c_str(),
                 Voto(p.qualitaQuarti).c_str(), Voto(p.comportamentoQuarti).c_str(),
                 Troncato(p.classe, LUNG_CLASSE).c_str());
    if (p.avanzamento > 0) std::fprintf(f, " %2d", p.avanzamento);
    std::fputc('\n', f);
}

// Total as the program computes it: the three marks plus a fifth of the
// personal advancement, which defaults to the team's.
void ScriviRigaTsv(std::FILE* f, const Giocatore& p, const Squadra& s) {
    int avanzamento = p.avanzamento > 0 ? p.avanzamento : s.avanzamento;
    double interpretazione = p.interpretazioneQuarti / 4.0;
    double qualita = p.qualitaQuarti / 4.0;
    double comportamento = p.comportamentoQuarti / 4.0;
    double totale = interpretazione + qualita + comportamento + avanzamento / 5.0;
    std::fprintf(f, "%.10g\t%g\t%g\t%d\t%s\t%s\t%g\t%s\t%s\n", totale, interpretazione, qualita,
                 avanzamento, Troncato(p.cognome, LUNG_TESTO).c_str(),
                 Troncato(p.nome, LUNG_TESTO).c_str(), comportamento,
                 Troncato(p.classe, LUNG_CLASSE).c_str(), Troncato(s.nome, LUNG_TESTO).c_str());
}

int GeneraTorneo(const Opzioni& opzioni, std::FILE* f) {
    Generatore g{opzioni.seme};
    Generatore dimensioni{opzioni.seme ^ 0x5A5A5A5A5A5A5A5Aull};
    Nomi nomi = PreparaNomi(opzioni.giocatori, opzioni, &g);
    long squadreTotali = ContaSquadre(opzioni.giocatori, opzioni.seme);
    long indice = 0;
    Squadra squadra;
    Giocatore giocatore;
    for (long s = 0; indice < opzioni.giocatori; ++s) {
        int quanti = GiocatoriDellaSquadra(opzioni.giocatori - indice, &dimensioni);
        CreaSquadra(opzioni, s, squadreTotali, &g, &squadra);
        if (!opzioni.tsv) ScriviSquadra(f, squadra);
        for (int k = 0; k < quanti; ++k, ++indice) {
            CreaGiocatore(opzioni, nomi, indice, squadra, &g, &giocatore);
            if (opzioni.tsv) ScriviRigaTsv(f, giocatore, squadra);
            else ScriviGiocatore(f, giocatore);
        }
    }
    return std::ferror(f) ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
    Opzioni opzioni = LeggiOpzioni(argc, argv);
    std::FILE* f = opzioni.uscita ? std::fopen(opzioni.uscita, "wb") : stdout;
    if (!f) {
        std::perror(opzioni.uscita);
        return 1;
    }
    static char memoria[1 << 20];
    std::setvbuf(f, memoria, _IOFBF, sizeof memoria);
    int riuscito = GeneraTorneo(opzioni, f);
    if (std::fclose(f) != 0) riuscito = 0;
    if (!riuscito) std::fprintf(stderr, "genera_torneo: scrittura non riuscita\n");
    return riuscito ? 0 : 1;
}
