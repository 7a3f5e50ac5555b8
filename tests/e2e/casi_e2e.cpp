// End-to-end runner: runs every case of the .casi families against the program
// and compares standard output, standard error and exit status byte for byte.
// The format of a family is described in tests/casi/README.md.
//
// casi_e2e [--prefisso CMD] [--crlf] [--filtro TESTO] [--stampa] [--primo-errore]
//          <programma> <sorgenti> <file.casi>...
//
// --primo-errore runs each case's results file (its first argument) once more
// with --controlla and checks the report against the case's own run: the
// report's first fault is byte for byte the message the run stopped at, and a
// file the run accepts has no fault in the report.
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Bound on one run, in seconds. AttendiFiglio kills the child once it has passed, and
// SpiegaFallimento quotes it in the message.
constexpr int SECONDI_MASSIMI = 60;

// `contenuto` holds the bytes after decoding or after reading the @ file, `grezze` the lines as
// they stand in the family. RistampaFlusso compares the first and prints the second, so both are
// kept.
struct Sezione {
    std::string nome;  // "stdout", "stderr" or a file to create in the case's directory
    std::string contenuto;
    std::vector<std::string> grezze;  // header and content lines as read, for --stampa
};

// `preambolo`, `testa` and the `grezze` of the sections together hold the case's own lines, from
// which RistampaCaso writes it out again. The status line is not among them, as it is written anew
// from the run.
struct Caso {
    std::string famiglia;
    std::size_t linea = 0;  // of the title, for messages
    std::string titolo;
    std::vector<std::string> argomenti;
    std::vector<Sezione> sezioni;
    int stato = 0;
    std::vector<std::string> preambolo;  // comments and blank lines before the title
    std::vector<std::string> testa;      // title and argument lines as read
};

struct Opzioni {
    std::string prefisso;
    std::string filtro;
    bool crlf = false;
    bool stampa = false;
    bool primoErrore = false;
    std::string programma;
    std::string sorgenti;
    std::vector<std::string> famiglie;
};

// `erroreAvvio`, `scaduto` and `segnale` must be looked at before `stato`: when one of them is
// set, the status does not come from a normal end of the program.
struct Esito {
    std::string uscita;
    std::string errori;
    int stato = 0;
    int segnale = 0;
    bool scaduto = false;
    int erroreAvvio = 0;  // errno of a failed exec
    std::string cartella;
};

// One parsed "--- " line. `stato` counts only when `nome` is "status", and `percorso` excludes
// `esc` and `nonl`.
struct Intestazione {
    std::string nome;
    bool esc = false;
    bool nonl = false;
    std::string percorso;  // after '@'
    int stato = 0;
};

// A malformed family: the message already carries file and line.
struct ErroreFormato : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// `pos` is the zero-based index of the next line to read. LeggiFamiglia, LeggiCaso and
// LeggiSezione share one reader and move it forward; the other functions take it const and get the
// index of their line separately.
struct Lettore {
    std::string famiglia;
    std::vector<std::string> righe;  // each with its '\n', if it has one
    std::size_t pos = 0;
};

// ---------------------------------------------------------------- text helpers

bool IniziaCon(const std::string& testo, const char* prefisso) {
    // A text shorter than the prefix is compared whole and comes out unequal, so no length check
    // is needed.
    return testo.compare(0, std::strlen(prefisso), prefisso) == 0;
}

// These two openings end the content of a section. A content line that begins with one of them has
// to be written in an `esc` section.
bool IniziaBlocco(const std::string& riga) {
    return IniziaCon(riga, "--- ") || IniziaCon(riga, "=== ");
}

bool EFlusso(const std::string& nome) { return nome == "stdout" || nome == "stderr"; }

// Takes off one LF at most and leaves a CR in place. Callers compare the sizes before and after to
// learn whether the line had a break.
std::string SenzaACapo(const std::string& riga) {
    return !riga.empty() && riga.back() == '\n' ? riga.substr(0, riga.size() - 1) : riga;
}

// Joining the lines gives the text back exactly. "a\nb" becomes "a\n" and "b"; a final LF adds no
// empty line, and an empty text gives no lines.
std::vector<std::string> DividiRighe(const std::string& testo) {
    std::vector<std::string> righe;
    std::size_t inizio = 0;
    while (inizio < testo.size()) {
        std::size_t fine = testo.find('\n', inizio);
        fine = fine == std::string::npos ? testo.size() : fine + 1;
        righe.push_back(testo.substr(inizio, fine - inizio));
        inizio = fine;
    }
    return righe;
}

// Every space separates, so "a  b" gives "a", "" and "b". The empty parts let callers reject
// double or trailing spaces. The result has at least one part, even for an empty text, so parti[0]
// exists.
std::vector<std::string> DividiSuSpazi(const std::string& testo) {
    std::vector<std::string> parti(1);
    for (char c : testo) {
        if (c == ' ')
            parti.emplace_back();
        else
            parti.back() += c;
    }
    return parti;
}

std::string SostituisciTutto(std::string testo, const std::string& da, const std::string& a) {
    // The search resumes after the inserted text, so a replacement is not replaced again: "\r\r\n"
    // becomes "\r\n", not "\n". `da` must not be empty.
    for (std::size_t p = testo.find(da); p != std::string::npos; p = testo.find(da, p + a.size()))
        testo.replace(p, da.size(), a);
    return testo;
}

// Every LF that has no CR before it gets one: what a Windows text stream
// makes of the program's line ends, leaving the CR LF it writes itself alone.
std::string ConCrlf(const std::string& testo) {
    std::string risultato;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        // "a\nb\r\n" becomes "a\r\nb\r\n". The test for i == 0 comes first because there is no
        // earlier byte to look at.
        if (testo[i] == '\n' && (i == 0 || testo[i - 1] != '\r')) risultato += '\r';
        risultato += testo[i];
    }
    return risultato;
}

// The form of a byte in messages and in `esc` content.
std::string ByteVisibile(unsigned char c) {
    switch (c) {
    case '\\': return "\\\\";
    case '\r': return "\\r";
    case '\t': return "\\t";
    case '\n': return "\\n";
    }
    // Bytes from 128 up pass unchanged, which keeps UTF-8 text readable. Only the remaining
    // control bytes and 127 reach the hexadecimal form, for example 7 as \x07.
    if (c >= 32 && c != 127) return std::string(1, static_cast<char>(c));
    char codice[8];
    std::snprintf(codice, sizeof codice, "\\x%02x", c);
    return codice;
}

std::string Visibile(const std::string& testo) {
    std::string r;
    for (char c : testo) r += ByteVisibile(static_cast<unsigned char>(c));
    return r;
}

// Binary mode keeps CR LF as stored. When the path is no regular file or cannot be opened,
// `contenuto` is left as it was; EseguiCaso counts on this when a child never created its
// captures.
bool LeggiFile(const std::string& percorso, std::string& contenuto) {
    std::error_code ec;
    if (!fs::is_regular_file(percorso, ec)) return false;
    std::ifstream f(percorso, std::ios::binary);
    if (!f) return false;
    contenuto.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return !f.bad();
}

// ---------------------------------------------------------------- reading a family

[[noreturn]] void SegnalaErrore(const Lettore& l, std::size_t indice, const std::string& messaggio) {
    // Indices count from 0, the lines in messages from 1.
    throw ErroreFormato(l.famiglia + ":" + std::to_string(indice + 1) + ": " + messaggio);
}

// A header line without its line break; a family saved with CR LF would
// otherwise turn "stdout\r" into the name of a file.
std::string TestoIntestazione(const Lettore& l, std::size_t indice) {
    std::string testo = SenzaACapo(l.righe[indice]);
    if (!testo.empty() && testo.back() == '\r')
        SegnalaErrore(l, indice, "riga chiusa da CR LF: il file dei casi va salvato con LF");
    return testo;
}

// The cast matters where char is signed: isxdigit is undefined for negative values other than EOF.
bool EEsadecimale(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

std::string Decodifica(const Lettore& l, std::size_t indice, const std::string& testo) {
    // Parallel tables: the letter at position k of `lettere` stands for the byte at position k of
    // `significati`, so "\s" is a space. A new escape needs an entry at the same place in both.
    static const std::string lettere = "\\nrts", significati = "\\\n\r\t ";
    std::string r;
    for (std::size_t i = 0; i < testo.size(); ++i) {
        // `k` stays npos on the last byte, which has no successor to look up. A lone backslash at
        // the end therefore falls through to the error below.
        const std::size_t k = i + 1 < testo.size() ? lettere.find(testo[i + 1]) : std::string::npos;
        if (testo[i] != '\\') {
            r += testo[i];
        } else if (k != std::string::npos) {
            r += significati[k];
            i += 1;
        } else if (testo.compare(i + 1, 1, "x") == 0 && i + 3 < testo.size() && EEsadecimale(testo[i + 2]) &&
                   EEsadecimale(testo[i + 3])) {
            // Exactly two digits are taken: "\x41b" gives "Ab". The loop's own increment steps
            // over the fourth character.
            r += static_cast<char>(std::stoi(testo.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else {
            SegnalaErrore(l, indice, "sequenza di escape non valida in \"" + testo + "\"");
        }
    }
    return r;
}

std::vector<std::string> LeggiArgomenti(const Lettore& l, std::size_t indice) {
    const std::string testo = TestoIntestazione(l, indice);
    std::vector<std::string> argomenti;
    // A bare "$" means no arguments. "$ " with nothing after it gives one empty part and is
    // refused below.
    if (testo == "$") return argomenti;
    for (const std::string& parte : DividiSuSpazi(testo.substr(2))) {
        if (parte.empty())
            SegnalaErrore(l, indice, "spazio doppio o finale tra gli argomenti (un argomento vuoto si scrive '')");
        // The '' form is recognised before decoding, because an empty part already means a stray
        // space. A space inside an argument is written \s, since the line is split before it is
        // decoded.
        std::string argomento = parte == "''" ? "" : Decodifica(l, indice, parte);
        // The arguments reach the program as C strings, so a 0 byte, which "\x00" can produce,
        // would cut one short.
        if (argomento.find('\0') != std::string::npos)
            SegnalaErrore(l, indice, "un argomento non puo' contenere il byte 0");
        argomenti.push_back(argomento);
    }
    return argomenti;
}

int LeggiStato(const Lettore& l, std::size_t indice, const std::vector<std::string>& parti) {
    // At most three digits and nothing else, checked before std::stoi runs, so the conversion can
    // neither throw nor overflow. "007" is accepted as 7.
    const bool numero = parti.size() == 2 && !parti[1].empty() && parti[1].size() <= 3 &&
                        parti[1].find_first_not_of("0123456789") == std::string::npos;
    if (!numero || std::stoi(parti[1]) > 255)
        SegnalaErrore(l, indice, "atteso '--- status N' con N tra 0 e 255");
    return std::stoi(parti[1]);
}

// The name becomes a file directly inside the case's working directory, so separators and the two
// dot names are refused. A leading '@' means the path was given without a name. `nome` must not be
// empty, which LeggiIntestazione has checked.
void ControllaNome(const Lettore& l, std::size_t indice, const std::string& nome) {
    if (nome[0] == '@') SegnalaErrore(l, indice, "manca il nome della sezione");
    if (nome == "." || nome == ".." || nome.find_first_of("/\\") != std::string::npos)
        SegnalaErrore(l, indice, "nome di file non valido: " + nome);
}

// The order of modifiers is free. A second '@' falls through to the error because `percorso` is
// already filled, and so does an '@' with nothing after it.
void LeggiModificatore(const Lettore& l, std::size_t indice, const std::string& parte, Intestazione& h) {
    if (parte == "esc")
        h.esc = true;
    else if (parte == "nonl")
        h.nonl = true;
    else if (parte.size() > 1 && parte[0] == '@' && h.percorso.empty())
        h.percorso = parte.substr(1);
    else
        SegnalaErrore(l, indice, "modificatore non valido: " + parte);
}

Intestazione LeggiIntestazione(const Lettore& l, std::size_t indice) {
    // The callers have seen "--- " at the start, so four characters can be skipped. "--- stdout
    // esc nonl" gives the parts "stdout", "esc" and "nonl".
    const std::vector<std::string> parti = DividiSuSpazi(TestoIntestazione(l, indice).substr(4));
    for (const std::string& parte : parti)
        if (parte.empty()) SegnalaErrore(l, indice, "spazio doppio o finale nell'intestazione");
    Intestazione h;
    h.nome = parti[0];
    // Tested before the name check and the modifiers, so "status" can't name a file and takes a
    // number only.
    if (h.nome == "status") {
        h.stato = LeggiStato(l, indice, parti);
        return h;
    }
    ControllaNome(l, indice, h.nome);
    for (std::size_t k = 1; k < parti.size(); ++k) LeggiModificatore(l, indice, parti[k], h);
    if (!h.percorso.empty() && (h.esc || h.nonl))
        SegnalaErrore(l, indice, "esc e nonl non si usano con @: il file e' preso byte per byte");
    return h;
}

// The content of lines [da, a): each line keeps its break, except the last under nonl.
std::string ComponiContenuto(const Lettore& l, std::size_t da, std::size_t a, const Intestazione& h) {
    // `da` is the first line after the header, so da - 1 points the message at the header. With no
    // content line there is no break for nonl to drop.
    if (h.nonl && da == a) SegnalaErrore(l, da - 1, "nonl su una sezione vuota");
    std::string contenuto;
    for (std::size_t i = da; i < a; ++i) {
        // The break is taken off before decoding and put back afterwards, so an escaped \n adds a
        // line end of its own and nonl removes only the real one.
        const std::string testo = SenzaACapo(l.righe[i]);
        contenuto += h.esc ? Decodifica(l, i, testo) : testo;
        // The last line of the family file may have no LF; the content then gets none either.
        const bool aCapo = testo.size() < l.righe[i].size();
        if (aCapo && !(h.nonl && i + 1 == a)) contenuto += '\n';
    }
    return contenuto;
}

// Expects `pos` on the header and leaves it on the next "--- " or "=== " line, or at the end.
// Everything in between is content, blank lines and lines starting with '#' included.
Sezione LeggiSezione(Lettore& l, const Intestazione& h, const std::string& sorgenti) {
    Sezione s;
    s.nome = h.nome;
    const std::size_t testa = l.pos;
    s.grezze.push_back(l.righe[l.pos++]);
    const std::size_t inizio = l.pos;
    while (l.pos < l.righe.size() && !IniziaBlocco(l.righe[l.pos])) s.grezze.push_back(l.righe[l.pos++]);
    if (h.percorso.empty()) {
        s.contenuto = ComponiContenuto(l, inizio, l.pos, h);
    } else {
        // With @ the bytes come from a file under `sorgenti`, so even a blank line before the next
        // header is an error.
        if (l.pos > inizio) SegnalaErrore(l, inizio, "una sezione con @ non ha righe di contenuto");
        if (!LeggiFile(sorgenti + "/" + h.percorso, s.contenuto))
            SegnalaErrore(l, testa, "impossibile leggere " + sorgenti + "/" + h.percorso);
    }
    return s;
}

// Names are unique within a case: TrovaSezione returns the first match, and a repeated file would
// overwrite the earlier one in the working directory.
void AggiungiSezione(Caso& caso, Sezione sezione, const Lettore& l, std::size_t indice) {
    for (const Sezione& s : caso.sezioni)
        if (s.nome == sezione.nome) SegnalaErrore(l, indice, "sezione ripetuta: " + sezione.nome);
    caso.sezioni.push_back(std::move(sezione));
}

// Reads from the title to the status line, which closes the case and must be its last section.
// `pos` ends up just after it, where LeggiFamiglia allows only blank lines, comments or a new
// title.
Caso LeggiCaso(Lettore& l, const std::string& sorgenti) {
    Caso caso;
    caso.famiglia = l.famiglia;
    caso.linea = l.pos + 1;
    caso.titolo = TestoIntestazione(l, l.pos).substr(4);
    if (caso.titolo.empty()) SegnalaErrore(l, l.pos, "titolo vuoto");
    caso.testa.push_back(l.righe[l.pos++]);
    if (l.pos >= l.righe.size()) SegnalaErrore(l, caso.linea - 1, "dopo il titolo e' attesa la riga '$ argomenti'");
    const std::string argomenti = SenzaACapo(l.righe[l.pos]);
    if (argomenti != "$" && !IniziaCon(argomenti, "$ "))
        SegnalaErrore(l, l.pos, "dopo il titolo e' attesa la riga '$ argomenti'");
    caso.argomenti = LeggiArgomenti(l, l.pos);
    caso.testa.push_back(l.righe[l.pos++]);
    for (;;) {
        if (l.pos >= l.righe.size() || IniziaCon(l.righe[l.pos], "=== "))
            SegnalaErrore(l, caso.linea - 1, "il caso non termina con '--- status N'");
        // Only the line right after the arguments can fail here, since LeggiSezione stops at
        // nothing but a block opening or the end of the file.
        if (!IniziaCon(l.righe[l.pos], "--- ")) SegnalaErrore(l, l.pos, "attesa una sezione '--- NOME'");
        // Saved because LeggiSezione moves `pos`, while a repeated name has to be reported at its
        // header.
        const std::size_t indice = l.pos;
        const Intestazione h = LeggiIntestazione(l, indice);
        if (h.nome == "status") {
            caso.stato = h.stato;
            ++l.pos;
            return caso;
        }
        AggiungiSezione(caso, LeggiSezione(l, h, sorgenti), l, indice);
    }
}

std::vector<Caso> LeggiFamiglia(const std::string& famiglia, const std::string& sorgenti) {
    Lettore l;
    l.famiglia = famiglia;
    std::string testo;
    if (!LeggiFile(famiglia, testo)) throw ErroreFormato(famiglia + ": impossibile leggere il file");
    l.righe = DividiRighe(testo);
    std::vector<Caso> casi;
    std::vector<std::string> preambolo;
    // Titles must differ within one family only; two families may share one.
    std::set<std::string> titoli;
    while (l.pos < l.righe.size()) {
        const std::string riga = SenzaACapo(l.righe[l.pos]);
        if (riga.empty() || riga[0] == '#') {
            preambolo.push_back(l.righe[l.pos++]);
            continue;
        }
        if (!IniziaCon(riga, "=== ")) SegnalaErrore(l, l.pos, "attesa '=== titolo', una riga vuota o un commento '#'");
        const std::size_t inizio = l.pos;
        Caso caso = LeggiCaso(l, sorgenti);
        if (!titoli.insert(caso.titolo).second) SegnalaErrore(l, inizio, "titolo ripetuto: " + caso.titolo);
        // The swap hands the collected lines to this case and leaves the collector empty for the
        // next.
        caso.preambolo.swap(preambolo);
        casi.push_back(std::move(caso));
    }
    return casi;
}

// ---------------------------------------------------------------- running a case

std::string CreaCartellaTemporanea() {
    const char* base = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. mkdtemp writes the chosen name over the X's, so the
    // template must be a modifiable string, and it then holds the result.
    std::string modello = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/casi_e2e.XXXXXX";
    if (mkdtemp(modello.data()) == nullptr)
        throw std::runtime_error("impossibile creare una cartella in " + modello + ": " + std::strerror(errno));
    return modello;
}

void ScriviFile(const std::string& percorso, const std::string& contenuto) {
    std::ofstream f(percorso, std::ios::binary);
    f.write(contenuto.data(), static_cast<std::streamsize>(contenuto.size()));
    // The stream buffers its output, so a full disk may show only at the flush; testing it
    // afterwards catches earlier failures too.
    if (!f.flush()) throw std::runtime_error("impossibile scrivere " + percorso);
}

// On failure errno still holds the reason from open or dup2, and AvviaFiglio passes it on to the
// parent.
bool Redirigi(const char* percorso, int modo, int descrittore) {
    const int f = open(percorso, modo, 0644);
    if (f < 0 || dup2(f, descrittore) < 0) return false;
    close(f);
    return true;
}

// Runs in the child: its own process group, so that a timeout also kills
// whatever the prefix command (wine) started. A failure to start is told to
// the parent through `avviso`, which a successful exec closes.
[[noreturn]] void AvviaFiglio(std::vector<char*>& argv, const std::string& cartella, int avviso) {
    setpgid(0, 0);
    // The chain stops at the first step that fails, so errno belongs to that step, or to execvp
    // when all of them succeed.
    const bool pronto = chdir((cartella + "/lavoro").c_str()) == 0 && Redirigi("/dev/null", O_RDONLY, 0) &&
                        Redirigi((cartella + "/stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 1) &&
                        Redirigi((cartella + "/stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 2);
    if (pronto) execvp(argv[0], argv.data());
    // Copied at once, before write can change errno. The child leaves with _exit so that it
    // doesn't run the exit handlers or flush the stdio buffers it inherited from the parent.
    const int errore = errno;
    if (write(avviso, &errore, sizeof errore) < 0) _exit(127);
    _exit(127);
}

// Returns once the exec has succeeded or failed. A failed start still yields a pid, which the
// caller has to wait for like any other.
pid_t AvviaProcesso(std::vector<char*>& argv, Esito& e) {
    int avviso[2];
    // With close-on-exec a successful exec shuts the child's writing end: the parent reads end of
    // file and `errore` stays 0. Only a failure sends a number.
    if (pipe(avviso) != 0 || fcntl(avviso[0], F_SETFD, FD_CLOEXEC) != 0 || fcntl(avviso[1], F_SETFD, FD_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    // Emptied before the fork so that the child gets no copy of pending output.
    std::cout.flush();
    std::cerr.flush();
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    if (pid == 0) AvviaFiglio(argv, e.cartella, avviso[1]);
    // Done on both sides of the fork, since either process may run first and kill(-pid) needs the
    // group to exist. The result is ignored because the call may fail once the child has made its
    // exec.
    setpgid(pid, pid);
    // Without this the read below would never see end of file, as the parent itself would still
    // hold a writing end.
    close(avviso[1]);
    int errore = 0;
    while (read(avviso[0], &errore, sizeof errore) < 0 && errno == EINTR) {
    }
    close(avviso[0]);
    e.erroreAvvio = errore;
    return pid;
}

void Dormi(long microsecondi) {
    // 1500000 becomes 1 second and 500000000 nanoseconds. A signal may shorten the sleep, which
    // only makes the caller poll earlier.
    timespec t{microsecondi / 1000000, (microsecondi % 1000000) * 1000};
    nanosleep(&t, nullptr);
}

// Returns the raw wait status. It polls, because waitpid has no timeout of its own, and uses the
// steady clock so that changes to the system time don't move the deadline.
int AttendiFiglio(pid_t pid, bool& scaduto) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(SECONDI_MASSIMI);
    long pausa = 100;
    int stato = 0;
    for (;;) {
        const pid_t r = waitpid(pid, &stato, WNOHANG);
        if (r == pid) return stato;
        if (r < 0 && errno != EINTR) throw std::runtime_error(std::string("waitpid: ") + std::strerror(errno));
        if (std::chrono::steady_clock::now() >= limite) break;
        Dormi(pausa);
        // The pauses run 100, 200, 400 and so on up to 12800 microseconds, then stay at 20000:
        // short runs are noticed quickly and long ones cost little.
        pausa = std::min(pausa * 2, 20000L);
    }
    scaduto = true;
    // The negative pid reaches the whole process group; the second call covers a child whose group
    // was not created.
    kill(-pid, SIGKILL);
    kill(pid, SIGKILL);
    // Now a blocking wait, which collects the killed child so that it doesn't remain as a zombie.
    while (waitpid(pid, &stato, 0) < 0 && errno == EINTR) {
    }
    return stato;
}

void Esegui(std::vector<std::string> comando, Esito& e) {
    // execvp wants modifiable char pointers ending with a null one. They point into `comando`,
    // which is this function's own copy and outlives the call.
    std::vector<char*> argv;
    for (std::string& parola : comando) argv.push_back(parola.data());
    argv.push_back(nullptr);
    const pid_t pid = AvviaProcesso(argv, e);
    const int stato = AttendiFiglio(pid, e.scaduto);
    if (WIFEXITED(stato)) e.stato = WEXITSTATUS(stato);
    if (WIFSIGNALED(stato)) {
        e.segnale = WTERMSIG(stato);
        // The shell's convention: signal 9 gives 137.
        e.stato = 128 + e.segnale;
    }
}

// The captures lie beside the working directory "lavoro", not in it, so a case's files cannot
// clash with them. The prefix is passed as a single word and is not split at spaces.
Esito EseguiCaso(const Caso& caso, const Opzioni& o) {
    Esito e;
    e.cartella = CreaCartellaTemporanea();
    fs::create_directory(e.cartella + "/lavoro");
    for (const Sezione& s : caso.sezioni)
        if (!EFlusso(s.nome)) ScriviFile(e.cartella + "/lavoro/" + s.nome, s.contenuto);
    std::vector<std::string> comando;
    if (!o.prefisso.empty()) comando.push_back(o.prefisso);
    comando.push_back(o.programma);
    comando.insert(comando.end(), caso.argomenti.begin(), caso.argomenti.end());
    Esegui(comando, e);
    LeggiFile(e.cartella + "/stdout", e.uscita);
    LeggiFile(e.cartella + "/stderr", e.errori);
    // Any value of CASI_TIENI, even an empty one, keeps the folder for inspection. Otherwise it is
    // removed, and a failed removal is ignored rather than ending the whole run.
    if (std::getenv("CASI_TIENI") == nullptr) {
        std::error_code ec;
        fs::remove_all(e.cartella, ec);
    }
    return e;
}

// ---------------------------------------------------------------- comparing

const Sezione* TrovaSezione(const Caso& caso, const std::string& nome) {
    for (const Sezione& s : caso.sezioni)
        if (s.nome == nome) return &s;
    return nullptr;
}

// A stream without a section is expected to be empty, so unexpected output fails the case. Under
// --crlf the expectation is converted, not the output, so a wrong line end still shows.
std::string Atteso(const Caso& caso, const std::string& nome, bool crlf) {
    const Sezione* s = TrovaSezione(caso, nome);
    const std::string contenuto = s != nullptr ? s->contenuto : "";
    return crlf ? ConCrlf(contenuto) : contenuto;
}

std::string MostraRiga(const std::vector<std::string>& righe, std::size_t i) {
    if (i >= righe.size()) return "(fine del flusso)";
    const std::string testo = SenzaACapo(righe[i]);
    // Equal sizes mean SenzaACapo found no LF to remove. The note tells apart two lines that would
    // otherwise print the same.
    return "\"" + Visibile(testo) + "\"" + (testo.size() == righe[i].size() ? " (senza a capo)" : "");
}

std::string DifferenzaFlusso(const std::string& nome, const std::string& atteso, const std::string& ottenuto) {
    if (atteso == ottenuto) return "";
    const std::vector<std::string> a = DividiRighe(atteso), o = DividiRighe(ottenuto);
    std::size_t i = 0;
    while (i < a.size() && i < o.size() && a[i] == o[i]) ++i;
    return nome + " linea " + std::to_string(i + 1) + ": atteso " + MostraRiga(a, i) + ", ottenuto " +
           MostraRiga(o, i);
}

// Empty when the case passed; otherwise the first difference, naming the others.
std::string SpiegaFallimento(const Caso& caso, const Esito& e, bool crlf) {
    // The order matters. A failed start would otherwise look like status 127 with empty streams,
    // and a timeout like signal 9, which the runner itself sent.
    if (e.erroreAvvio != 0) return std::string("impossibile avviare il programma: ") + std::strerror(e.erroreAvvio);
    if (e.scaduto) return "interrotto dopo " + std::to_string(SECONDI_MASSIMI) + " secondi";
    if (e.segnale != 0)
        return "terminato dal segnale " + std::to_string(e.segnale) + " (" + strsignal(e.segnale) + ")";
    std::vector<std::pair<std::string, std::string>> differenze = {
        {"stdout", DifferenzaFlusso("stdout", Atteso(caso, "stdout", crlf), e.uscita)},
        {"stderr", DifferenzaFlusso("stderr", Atteso(caso, "stderr", crlf), e.errori)},
        {"status", caso.stato == e.stato ? "" : "status atteso " + std::to_string(caso.stato) + ", ottenuto " +
                                                    std::to_string(e.stato)}};
    std::string prima, altre;
    // If stdout and status both differ, the message gives the stdout line in full and ends with
    // "(differiscono anche: status)".
    for (const auto& [nome, spiegazione] : differenze) {
        if (spiegazione.empty()) continue;
        if (prima.empty())
            prima = spiegazione;
        else
            altre += (altre.empty() ? "" : ", ") + nome;
    }
    return altre.empty() ? prima : prima + " (differiscono anche: " + altre + ")";
}

// ---------------------------------------------------------------- --stampa

bool RichiedeEsc(const std::string& contenuto) {
    for (const std::string& riga : DividiRighe(contenuto)) {
        if (IniziaBlocco(riga)) return true;
        for (unsigned char c : SenzaACapo(riga))
            if ((c < 32 && c != '\t') || c == 127) return true;
    }
    return false;
}

std::string CodificaRigaEsc(const std::string& testo) {
    std::string r;
    for (char c : testo) r += c == '\t' ? std::string("\t") : ByteVisibile(static_cast<unsigned char>(c));
    // Escaping leaves "--- " and "=== " as they are; a \s keeps the line from opening a section.
    if (IniziaBlocco(r)) r.replace(3, 1, "\\s");
    return r;
}

void ScriviSezioneFlusso(std::ostream& out, const std::string& nome, const std::string& contenuto) {
    const bool esc = RichiedeEsc(contenuto);
    // A line break is written after the last line in any case; nonl tells ComponiContenuto to drop
    // it when reading.
    const bool nonl = !contenuto.empty() && contenuto.back() != '\n';
    out << "--- " << nome << (esc ? " esc" : "") << (nonl ? " nonl" : "") << '\n';
    for (const std::string& riga : DividiRighe(contenuto))
        out << (esc ? CodificaRigaEsc(SenzaACapo(riga)) : SenzaACapo(riga)) << '\n';
}

void ScriviRighe(std::ostream& out, const std::vector<std::string>& righe) {
    for (const std::string& riga : righe) out << riga;
}

// A section that already matches is written as the author wrote it (its @path,
// its escapes), so that a regenerated family differs only where the output does.
void RistampaFlusso(std::ostream& out, const Sezione* originale, const std::string& nome,
                    const std::string& effettivo) {
    // A stream without a section gets one only when it has output. A section whose output has
    // become empty is kept as a bare header.
    if (originale != nullptr && originale->contenuto == effettivo)
        ScriviRighe(out, originale->grezze);
    else if (originale != nullptr || !effettivo.empty())
        ScriviSezioneFlusso(out, nome, effettivo);
}

void RistampaCaso(std::ostream& out, const Caso& caso, const Esito& e, bool crlf) {
    // Section contents use LF, so the CR LF line ends are undone first; otherwise no section with
    // a line break would match and all of them would be rewritten.
    const std::string uscita = crlf ? SostituisciTutto(e.uscita, "\r\n", "\n") : e.uscita;
    const std::string errori = crlf ? SostituisciTutto(e.errori, "\r\n", "\n") : e.errori;
    ScriviRighe(out, caso.preambolo);
    ScriviRighe(out, caso.testa);
    for (const Sezione& s : caso.sezioni) {
        if (s.nome == "stdout")
            RistampaFlusso(out, &s, s.nome, uscita);
        else if (s.nome == "stderr")
            RistampaFlusso(out, &s, s.nome, errori);
        else
            ScriviRighe(out, s.grezze);
    }
    // New sections go after the existing ones but before the status, because LeggiCaso stops
    // reading at the status line.
    if (TrovaSezione(caso, "stdout") == nullptr) RistampaFlusso(out, nullptr, "stdout", uscita);
    if (TrovaSezione(caso, "stderr") == nullptr) RistampaFlusso(out, nullptr, "stderr", errori);
    out << "--- status " << e.stato << '\n';
}

// ---------------------------------------------------------------- main

const char* const USO =
    "uso: casi_e2e [--prefisso CMD] [--crlf] [--filtro TESTO] [--stampa] [--primo-errore] <programma> <sorgenti> "
    "<file.casi>...";

Opzioni LeggiOpzioni(int argc, char** argv) {
    Opzioni o;
    int i = 1;
    // Stops at the first argument that doesn't start with "--". A lone "--" is skipped and ends
    // the options. The value of --prefisso or --filtro is taken as it is, even when it starts with
    // "--".
    for (; i < argc && IniziaCon(argv[i], "--"); ++i) {
        const std::string opzione = argv[i];
        const bool conValore = opzione == "--prefisso" || opzione == "--filtro";
        if (conValore && i + 1 >= argc) throw std::invalid_argument(opzione + " vuole un valore");
        if (opzione == "--") { ++i; break; }
        if (opzione == "--prefisso") o.prefisso = argv[++i];
        else if (opzione == "--filtro") o.filtro = argv[++i];
        else if (opzione == "--crlf") o.crlf = true;
        else if (opzione == "--stampa") o.stampa = true;
        else if (opzione == "--primo-errore") o.primoErrore = true;
        else throw std::invalid_argument("opzione sconosciuta " + opzione);
    }
    // Needed are the program, the sources folder and at least one family.
    if (argc - i < 3) throw std::invalid_argument("mancano argomenti");
    o.programma = argv[i++];
    o.sorgenti = argv[i++];
    o.famiglie.assign(argv + i, argv + argc);
    // The child changes directory; a bare name is left to the PATH lookup.
    if (o.programma.find('/') != std::string::npos || fs::exists(o.programma))
        o.programma = fs::absolute(o.programma).lexically_normal().string();
    return o;
}

// The filter is a plain substring of the title, and an empty one matches every title. All families
// are read before any case runs, so a format error in the last one stops the runner before the
// first case.
std::vector<Caso> LeggiCasiScelti(const Opzioni& o) {
    std::vector<Caso> scelti;
    for (const std::string& famiglia : o.famiglie)
        for (Caso& caso : LeggiFamiglia(famiglia, o.sorgenti))
            if (caso.titolo.find(o.filtro) != std::string::npos) scelti.push_back(std::move(caso));
    return scelti;
}

// ---------------------------------------------------------------- --primo-errore

const std::string INTERROTTA = "\nEsecuzione interrotta.\n";
// The opening words of a warning. ErroreDellaCorsa uses them to recognise and drop the warnings
// that precede the fault.
const std::string SEI_GIOCATORI = "Attenzione: nella squadra '";

// The fault a run stopped at: its standard error without the closing words
// and without the six-player warnings of the teams closed before it.
std::string ErroreDellaCorsa(const std::string& errori) {
    // `errori` must end with the closing words, or the subtraction would wrap around;
    // ConfrontaControllo checks this before calling.
    std::string messaggio = errori.substr(0, errori.size() - INTERROTTA.size());
    while (IniziaCon(messaggio, SEI_GIOCATORI.c_str())) {
        std::size_t fine = 0;
        // A warning takes up three lines. After three steps `fine` is just past the third line
        // break, where the next warning or the fault itself begins.
        for (int righe = 0; righe < 3 && fine != std::string::npos; ++righe)
            fine = messaggio.find('\n', fine) + 1;
        messaggio.erase(0, fine);
    }
    return messaggio;
}

// Where the report's first fault begins: the first line that opens a fault.
std::size_t PrimoErroreDelRapporto(const std::string& rapporto) {
    for (std::size_t inizio = 0; inizio < rapporto.size();) {
        // Only the start of a line counts; the same word further along a line is passed over.
        if (IniziaCon(rapporto.substr(inizio, 6), "Errore")) return inizio;
        const std::size_t fine = rapporto.find('\n', inizio);
        if (fine == std::string::npos) break;
        inizio = fine + 1;
    }
    return std::string::npos;
}

// Empty when the check agrees with the case's own run.
std::string ConfrontaControllo(const Esito& corsa, const Esito& controllo) {
    const bool fermata = corsa.stato == 20 && corsa.errori.size() >= INTERROTTA.size() &&
                         corsa.errori.compare(corsa.errori.size() - INTERROTTA.size(), INTERROTTA.size(),
                                              INTERROTTA) == 0;
    if (fermata) {
        const std::string atteso = ErroreDellaCorsa(corsa.errori);
        const std::size_t primo = PrimoErroreDelRapporto(controllo.uscita);
        if (controllo.stato != 20) return "il controllo esce con " + std::to_string(controllo.stato);
        // The npos test comes first because compare throws when given a position past the end.
        // Only the length of `atteso` is compared, so further faults may follow in the report.
        if (primo == std::string::npos || controllo.uscita.compare(primo, atteso.size(), atteso) != 0)
            return "il primo errore del controllo non e' \"" + Visibile(atteso) + "\": rapporto \"" +
                   Visibile(controllo.uscita) + "\"";
        return "";
    }
    if (corsa.stato == 0) {
        // The "; " before the zero matters: "; 10 errori, " does not contain "; 0 errori, ".
        if (controllo.stato != 0 || controllo.uscita.find("; 0 errori, ") == std::string::npos)
            return "file accettato, ma il controllo trova errori: \"" + Visibile(controllo.uscita) + "\"";
        return "";
    }
    if (controllo.stato != corsa.stato || controllo.errori != corsa.errori)
        return "il controllo non da' lo stesso errore: \"" + Visibile(controllo.errori) + "\"";
    return "";
}

// The case's results file, checked whole.
Caso CasoDiControllo(const Caso& caso) {
    Caso controllo = caso;
    controllo.argomenti = {"--controlla", "--", caso.argomenti[0]};
    return controllo;
}

int ConfrontaCasi(const std::vector<Caso>& casi, const Opzioni& o) {
    int falliti = 0, confrontati = 0;
    for (const Caso& caso : casi) {
        // Cases whose first argument is missing, starts with '-' or is one of these forms are left
        // out, and the total doesn't count them.
        if (caso.argomenti.empty() || IniziaCon(caso.argomenti[0], "-") || caso.argomenti[0] == "?" ||
            caso.argomenti[0] == "/?" || caso.argomenti[0] == "/h" || caso.argomenti[0] == "/H")
            continue;
        ++confrontati;
        // The two runs are independent, each in a temporary folder of its own, so the order in
        // which they are evaluated doesn't matter.
        const std::string fallimento = ConfrontaControllo(EseguiCaso(caso, o), EseguiCaso(CasoDiControllo(caso), o));
        if (!fallimento.empty()) {
            std::cout << caso.famiglia << ":" << caso.linea << ": " << caso.titolo << ": " << fallimento << std::endl;
            ++falliti;
        }
    }
    std::cout << confrontati << " file confrontati con il controllo, " << falliti << " falliti" << std::endl;
    return falliti;
}

// Returns the number of failed cases; under --stampa, of the cases whose run
// was cut short, as their output is no expectation to write down.
int EseguiCasi(const std::vector<Caso>& casi, const Opzioni& o) {
    int falliti = 0;
    for (const Caso& caso : casi) {
        const Esito e = EseguiCaso(caso, o);
        const std::string dove = caso.famiglia + ":" + std::to_string(caso.linea) + ": " + caso.titolo;
        // Goes to standard error because under --stampa standard output carries the regenerated
        // family.
        if (std::getenv("CASI_TIENI") != nullptr) std::cerr << "casi_e2e: " << dove << ": cartella " << e.cartella << '\n';
        const std::string fallimento = SpiegaFallimento(caso, e, o.crlf);
        // Here a difference is no failure, since the new output replaces the expectation. A run
        // cut short is still printed, but it is also reported and counted.
        if (o.stampa) {
            RistampaCaso(std::cout, caso, e, o.crlf);
            if (e.scaduto || e.segnale != 0 || e.erroreAvvio != 0) {
                std::cerr << "casi_e2e: " << dove << ": " << fallimento << '\n';
                ++falliti;
            }
        } else if (!fallimento.empty()) {
            std::cout << dove << ": " << fallimento << std::endl;
            ++falliti;
        }
    }
    return falliti;
}

}  // namespace

// Exits with 0 when nothing failed, 1 when at least one case did, and 2 when the options, a family
// or a system call stopped the runner.
int main(int argc, char** argv) {
    try {
        const Opzioni o = LeggiOpzioni(argc, argv);
        const std::vector<Caso> casi = LeggiCasiScelti(o);
        if (o.primoErrore) return ConfrontaCasi(casi, o) == 0 ? 0 : 1;
        const int falliti = EseguiCasi(casi, o);
        // No summary under --stampa, as it would end up inside the regenerated family.
        if (!o.stampa) std::cout << casi.size() << " casi, " << falliti << " falliti" << std::endl;
        return falliti == 0 ? 0 : 1;
    } catch (const std::invalid_argument& e) {
        std::cerr << "casi_e2e: " << e.what() << '\n' << USO << '\n';
    } catch (const ErroreFormato& e) {
        std::cerr << e.what() << '\n';
    } catch (const std::exception& e) {
        std::cerr << "casi_e2e: " << e.what() << '\n';
    }
    return 2;
}
