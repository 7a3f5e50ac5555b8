/*
 * Parses the season file into a Stagione. LeggiStagione gathers the file's bytes and hands them to
 * LeggiStagioneDaTesto, which cuts them into lines; each passes through Linea, which splits it
 * into words, and Direttiva, which picks the handler by the first word. The handlers share one
 * Lettura, holding the current line and where each single-use rule was first met. They return 1 to
 * go on, or 0 once the message is written, and the first 0 ends the reading. Checks that need the
 * whole file wait for Conclusione, so the rules may stand in any order.
 */
#include "circuito/stagione.h"

#include <cstring>

#include "piattaforma/file_testo.h"
#include "torneo/testo.h"

namespace {
// The messages of Punti and Partecipazione spell this limit out as 1000000, so they must change
// with it.
constexpr Centesimi MASSIMO_VALORE = 1000000;  // whole points, for a table or a bonus

// The state of one reading. `stagione` and `errore` belong to the caller; `linea` and `riga` are
// the line in hand, which Errore quotes.
struct Lettura {
    Stagione* stagione;
    std::string* errore;
    long long linea;
    std::string riga;
    // Where each rule that may appear once was found; 0 means not yet, which no real line can be,
    // since they count from 1.
    long long lineaPunti = 0, lineaMigliori = 0, lineaPartecipazione = 0, lineaMinimo = 0,
              lineaPreviste = 0;
    // The PREVISTE line's text, kept because its value is judged only after `riga` has moved on to
    // later lines.
    std::string rigaPreviste;
};

// Writes the message for the line in hand and returns 0, so that a handler can fail with `return
// Errore(...)`. The text comes without its full stop, which ErroreLineaStagione adds.
int Errore(Lettura& l, const std::string& testo) {
    *l.errore = ErroreLineaStagione(l.stagione->nomeFile, l.linea, testo, l.riga);
    return 0;
}

// The words of a line: runs of bytes between spaces or tabs, or between
// double quotes. 0 on a quote left open.
int DividiParole(const std::string& riga, std::vector<std::string>* parole) {
    std::size_t i = 0;
    while (i < riga.size()) {
        if (riga[i] == ' ' || riga[i] == '\t') {
            ++i;
            continue;
        }
        std::string parola;
        // A quote opens a quoted word only at a word's start; inside an unquoted word it is an
        // ordinary byte. So `"Gran Premio" 2` gives two words, while `Gran" Premio` gives `Gran"`
        // and `Premio`. A pair of quotes with nothing between them gives an empty word.
        if (riga[i] == '"') {
            const std::size_t fine = riga.find('"', i + 1);
            if (fine == std::string::npos) return 0;
            parola = riga.substr(i + 1, fine - i - 1);
            i = fine + 1;
        } else {
            while (i < riga.size() && riga[i] != ' ' && riga[i] != '\t') parola += riga[i++];
        }
        parole->push_back(parola);
    }
    return 1;
}

int Uguale(const std::string& parola, const char* chiave) {
    return ConfrontaSenzaMaiuscole(parola.c_str(), chiave) == 0;
}

// Lets a name with spaces be written as one word without quotes: `De_Luca` becomes `De Luca`.
std::string Spazi(std::string testo) {
    for (char& c : testo)
        if (c == '_') c = ' ';
    return testo;
}

// The folder of the season file, with its separator, to put before the
// events' relative names.
std::string Cartella(const std::string& nomeFile) {
    // Both separators are looked for, and the last one is kept: `gare/anno.txt` gives `gare/`. A
    // bare name gives an empty folder, which leaves the events' names as written.
    const std::size_t barra = nomeFile.find_last_of("/\\");
    return barra == std::string::npos ? std::string() : nomeFile.substr(0, barra + 1);
}

// True for a leading slash or backslash, or a colon in second place as in `C:gara.txt`; such names
// are opened as they stand, without the season's folder.
int Assoluto(const std::string& nome) {
    return !nome.empty() && (nome[0] == '/' || nome[0] == '\\' ||
                             (nome.size() > 1 && nome[1] == ':'));
}

int LeggiIntero(const std::string& parola, int minimo, int massimo, int* valore) {
    // Six digits at most keep `v` within 999999, so the sum below cannot overflow. Leading zeros
    // count towards the six, and a sign is refused as a non-digit.
    if (parola.empty() || parola.size() > 6) return 0;
    int v = 0;
    for (char c : parola) {
        if (c < '0' || c > '9') return 0;
        v = v * 10 + (c - '0');
    }
    if (v < minimo || v > massimo) return 0;
    *valore = v;
    return 1;
}

// Returns 1 when the rule was already given, with the message written; otherwise it notes the
// current line and returns 0. Mind the sense, the opposite of the handlers': callers turn its 1
// into their own 0.
int Ripetuta(Lettura& l, long long* lineaPrima, const char* chiave) {
    if (*lineaPrima == 0) {
        *lineaPrima = l.linea;
        return 0;
    }
    Errore(l, std::string(chiave) + " e' gia' alla linea " + std::to_string(*lineaPrima) +
                  ": ogni regola si scrive una volta sola");
    return 1;
}

int Tappa_(Lettura& l, const std::vector<std::string>& p) {
    Stagione& s = *l.stagione;
    // The counts include the keyword itself: three words without a weight, four with one.
    if (p.size() < 3 || p.size() > 4) return Errore(l, "si scrive TAPPA FILE ETICHETTA [PESO]");
    if (s.tappe.size() >= static_cast<std::size_t>(MAX_TAPPE))
        return Errore(l, "una stagione ha al piu' 100 tappe");
    Tappa t;
    t.file = p[1];
    t.percorso = Assoluto(p[1]) ? p[1] : Cartella(s.nomeFile) + p[1];
    t.etichetta = Spazi(p[2]);
    // Hundredths again: 100 is a weight of 1, used when the line gives none.
    t.peso = 100;
    t.linea = l.linea;
    t.testoLinea = l.riga;
    // The limit passed is in whole units, the result in hundredths: `1.5` is stored as 150. A
    // weight of 0 passes LeggiCentesimi's range, hence the separate test.
    if (p.size() == 4 && (!LeggiCentesimi(p[3].c_str(), 100, &t.peso) || t.peso == 0))
        return Errore(l, "il peso '" + p[3] +
                             "' non va: un numero maggiore di 0 e al piu' 100, con al piu' due decimali");
    // Labels are compared after '_' has become a space and without regard to case, so `Prima_Gara`
    // clashes with `"PRIMA GARA"`. They head the columns of the tables, where two alike could not
    // be told apart.
    for (const Tappa& altra : s.tappe)
        if (ConfrontaSenzaMaiuscole(altra.etichetta.c_str(), t.etichetta.c_str()) == 0)
            return Errore(l, "l'etichetta '" + p[2] + "' e' gia' della tappa della linea " +
                                 std::to_string(altra.linea));
    s.tappe.push_back(t);
    return 1;
}

int Punti(Lettura& l, const std::vector<std::string>& p) {
    Stagione& s = *l.stagione;
    const char* forma = "si scrive PUNTI POSIZIONE oppure PUNTI TABELLA V1 V2 V3 e cosi' via";
    if (p.size() < 2) return Errore(l, forma);
    if (Ripetuta(l, &l.lineaPunti, "PUNTI")) return 0;
    // POSIZIONE stores nothing: `puntiTabella` is already 0 in a fresh Stagione.
    if (Uguale(p[1], "POSIZIONE")) {
        if (p.size() != 2) return Errore(l, forma);
        return 1;
    }
    if (!Uguale(p[1], "TABELLA") || p.size() < 3) return Errore(l, forma);
    s.puntiTabella = 1;
    // Values keep the order of the line, the first word after TABELLA becoming element 0. No
    // descending order is asked for.
    for (std::size_t i = 2; i < p.size(); ++i) {
        Centesimi v;
        if (!LeggiCentesimi(p[i].c_str(), MASSIMO_VALORE, &v))
            return Errore(l, "il valore '" + p[i] +
                                 "' non va: un numero da 0 a 1000000, con al piu' due decimali");
        s.tabella.push_back(v);
    }
    return 1;
}

// The shared handler of MIGLIORI, MINIMO and PREVISTE, which take one integer from 1 to 1000.
// `valore` is written only on success, so an absent rule keeps the default of Stagione; since 0 is
// refused here, a 0 in `migliori` or `previste` can only mean that the rule was not given.
int Regola(Lettura& l, const std::vector<std::string>& p, const char* chiave, long long* lineaPrima,
           int* valore, const char* cosa) {
    if (p.size() != 2) return Errore(l, std::string("si scrive ") + chiave + " " + cosa);
    if (Ripetuta(l, lineaPrima, chiave)) return 0;
    if (!LeggiIntero(p[1], 1, 1000, valore))
        return Errore(l, "il numero '" + p[1] + "' non va: un intero da 1 a 1000");
    return 1;
}

int Partecipazione(Lettura& l, const std::vector<std::string>& p) {
    if (p.size() != 2) return Errore(l, "si scrive PARTECIPAZIONE X");
    if (Ripetuta(l, &l.lineaPartecipazione, "PARTECIPAZIONE")) return 0;
    if (!LeggiCentesimi(p[1].c_str(), MASSIMO_VALORE, &l.stagione->partecipazione))
        return Errore(l, "il valore '" + p[1] +
                             "' non va: un numero da 0 a 1000000, con al piu' due decimali");
    return 1;
}

// STESSO and DIVERSI: two players, "Cognome Nome = Cognome Nome";
// STESSA_SQUADRA: two teams, "Nome = Nome".
int Coppia_(Lettura& l, const std::vector<std::string>& p, int giocatori,
            std::vector<Coppia>* coppie) {
    // Word counts with the keyword and the '=' included: `STESSO Rossi Mario = Rosi Mario` has six
    // words with '=' at index 3, `STESSA_SQUADRA Alfa = Beta` four with '=' at index 2. The '='
    // must be a word of its own, so `Alfa=Beta` is refused.
    const std::size_t parole = giocatori ? 6 : 4;
    const std::size_t uguale = giocatori ? 3 : 2;
    if (p.size() != parole || p[uguale] != "=") {
        std::string chiave = p[0];
        // The keyword may have been typed in any case; the message shows it in capitals. The
        // letters of the keywords are plain ASCII, 32 apart between cases, and '_' is left alone.
        for (char& c : chiave) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
        return Errore(l, "si scrive " + chiave +
                             (giocatori ? " Cognome Nome = Cognome Nome" : " Nome = Nome") +
                             " (con '_' per gli spazi dentro un nome)");
    }
    if (giocatori)
        coppie->push_back(Coppia{Spazi(p[1]), Spazi(p[2]), Spazi(p[4]), Spazi(p[5]), l.linea});
    else
        coppie->push_back(Coppia{Spazi(p[1]), "", Spazi(p[3]), "", l.linea});
    return 1;
}

int Direttiva(Lettura& l, const std::vector<std::string>& p) {
    Stagione& s = *l.stagione;
    const std::string& k = p[0];
    if (Uguale(k, "TAPPA")) return Tappa_(l, p);
    if (Uguale(k, "PUNTI")) return Punti(l, p);
    if (Uguale(k, "MIGLIORI")) return Regola(l, p, "MIGLIORI", &l.lineaMigliori, &s.migliori, "N");
    if (Uguale(k, "PARTECIPAZIONE")) return Partecipazione(l, p);
    if (Uguale(k, "MINIMO")) return Regola(l, p, "MINIMO", &l.lineaMinimo, &s.minimo, "M");
    if (Uguale(k, "PREVISTE")) {
        // Saved before the value is checked, for Conclusione to quote if the count proves too
        // small.
        l.rigaPreviste = l.riga;
        return Regola(l, p, "PREVISTE", &l.lineaPreviste, &s.previste, "K");
    }
    if (Uguale(k, "STESSO")) return Coppia_(l, p, 1, &s.stessi);
    if (Uguale(k, "DIVERSI")) return Coppia_(l, p, 1, &s.diversi);
    if (Uguale(k, "STESSA_SQUADRA")) return Coppia_(l, p, 0, &s.stesseSquadre);
    return Errore(l, "la parola '" + k +
                         "' non e' una regola del circuito; le regole sono TAPPA, PUNTI, MIGLIORI, "
                         "PARTECIPAZIONE, MINIMO, PREVISTE, STESSO, DIVERSI e STESSA_SQUADRA");
}

int Linea(Lettura& l) {
    std::vector<std::string> parole;
    if (!DividiParole(l.riga, &parole)) return Errore(l, "le virgolette aperte non sono chiuse");
    // Blank lines and comments are skipped. An empty quoted first word is safe to index, as its
    // element 0 is the terminator, and goes on to be refused as an unknown rule.
    if (parole.empty() || parole[0][0] == '#') return 1;
    return Direttiva(l, parole);
}

int Conclusione(Lettura& l) {
    Stagione& s = *l.stagione;
    // No single line is at fault here, so the message names the file alone.
    if (s.tappe.empty()) {
        *l.errore = "Errore nel file '" + s.nomeFile +
                    "': manca la linea TAPPA: ogni tappa si scrive TAPPA FILE ETICHETTA [PESO].\n";
        return 0;
    }
    // Judged only now because TAPPA lines may follow PREVISTE. With five TAPPA lines, PREVISTE 5
    // stands and PREVISTE 4 is a fault; 0 means the rule is absent.
    if (s.previste != 0 && s.previste < static_cast<int>(s.tappe.size())) {
        // Puts the PREVISTE line back in hand, or Errore would quote the last line of the file.
        l.linea = l.lineaPreviste;
        l.riga = l.rigaPreviste;
        return Errore(l, "le tappe previste (" + std::to_string(s.previste) +
                             ") sono meno delle linee TAPPA (" + std::to_string(s.tappe.size()) + ")");
    }
    return 1;
}
}  // namespace

std::string ErroreLineaStagione(const std::string& nomeFile, long long linea,
                                const std::string& testo, const std::string& riga) {
    return "Errore alla linea " + std::to_string(linea) + " del file '" + nomeFile + "': " + testo +
           ".\n" + riga + "\n";
}

int TappePreviste(const Stagione& stagione) {
    return stagione.previste ? stagione.previste : static_cast<int>(stagione.tappe.size());
}

int LeggiStagioneDaTesto(const std::string& contenuto, const std::string& nomeFile,
                         Stagione* stagione, std::string* errore) {
    *stagione = Stagione{};
    stagione->nomeFile = nomeFile;
    Lettura l{stagione, errore, 0, std::string(), 0, 0, 0, 0, 0, std::string()};
    std::size_t inizio = 0;
    // A final newline adds no empty line, and a last line without one is still read. Empty
    // contents skip the loop and fail in Conclusione for want of a TAPPA line.
    while (inizio < contenuto.size()) {
        std::size_t fine = contenuto.find('\n', inizio);
        if (fine == std::string::npos) fine = contenuto.size();
        ++l.linea;
        l.riga = contenuto.substr(inizio, fine - inizio);
        if (!Linea(l)) return 0;
        inizio = fine + 1;
    }
    return Conclusione(l);
}

int LeggiStagione(const char* nome, Stagione* stagione, std::string* errore) {
    FileTesto* file = new FileTesto;
    if (!ApriFileTesto(file, nome)) {
        delete file;
        *errore = std::string("Errore nell'apertura del file '") + nome + "'.\n";
        return 0;
    }
    std::string contenuto;
    char pezzo[4096];
    int letti;
    while ((letti = LeggiLineaTesto(file, pezzo, sizeof pezzo)) > 0) contenuto.append(pezzo, letti);
    // The loop ends alike at the end of the file and on a failed read; this flag tells them apart,
    // and must be taken before `file` is deleted.
    const int guasto = file->errore;
    ChiudiFileTesto(file);
    delete file;
    if (guasto) {
        *errore = std::string("Errore nella lettura del file '") + nome + "'.\n";
        return 0;
    }
    return LeggiStagioneDaTesto(contenuto, nome, stagione, errore);
}
