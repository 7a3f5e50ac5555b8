/*
 * Finds the work that matches a name and carries it out on each file: first a check, then, if the
 * work writes and the check lets it go on, one run of tabulon.exe for the .xlsx and one for the
 * .html. What differs between the works is held in LAVORI, and the functions branch on its fields,
 * not on the names. Each step returns a Conclusione, which decides whether the next one runs, what
 * the final list says and the exit status. A run's status is interpreted only after its start and
 * its ending have been verified.
 */
#include "lavori.h"

#include <windows.h>

#include <cstdio>
#include <cwctype>

#include "figlio.h"
#include "finestra.h"
#include "uscite.h"

namespace {
// tabulon.exe's exit statuses: a report with faults, and (asked for by
// --stato-avvisi) one with warnings only. Any other is no ending of its own.
constexpr unsigned long STATO_PULITO = 0;
constexpr unsigned long STATO_AVVISI = 10;
constexpr unsigned long STATO_ERRORI = 20;

// Passed as the last arguments, after the file, when the classifications are written.
const std::vector<std::wstring> NOVE_TABELLE = {
    L"INDIVIDUALE", L"SQUADRE", L"ALFABETICA", L"STATISTICHE", L"MINIATURE",
    L"CLASSI", L"INTERPRETAZIONE", L"PARZIALE", L"QUALITA"};

// The values follow the order of the fields in Lavoro. LavoroDalNome returns the first entry whose
// name begins the target's name, so no entry may have a name that begins a later one. With an
// empty list of tables the command line ends at the file.
const Lavoro LAVORI[] = {
    {"Crea classifiche",
     "Trascinate il file dei risultati del torneo su \"Crea classifiche\":\n"
     "Tabulon lo controlla e, se non ci sono errori, scrive le classifiche\n"
     "accanto a lui, in un file .xlsx e in una pagina .html.\n"
     "Si possono trascinare piu' file insieme: ognuno ha le sue classifiche.\n",
     {L"--controlla", L"--stato-avvisi"}, true, {}, NOVE_TABELLE, "le classifiche"},
    {"Controlla risultati",
     "Trascinate il file dei risultati del torneo su \"Controlla risultati\":\n"
     "Tabulon lo controlla e mostra ogni errore e ogni riga sospetta.\n"
     "Si possono trascinare piu' file insieme: ognuno ha il suo rapporto.\n",
     {L"--controlla", L"--stato-avvisi"}, false, {}, {}, ""},
    {"Crea circuito",
     "Trascinate il file della stagione su \"Crea circuito\": Tabulon legge\n"
     "ogni tappa e scrive le classifiche del circuito accanto al file della\n"
     "stagione, in un file .xlsx e in una pagina .html.\n",
     {L"--controlla", L"--circuito", L"--stato-avvisi"}, true, {L"--circuito"}, {},
     "le classifiche del circuito"},
};

std::wstring Minuscolo(std::wstring testo) {
    for (wchar_t& c : testo) c = static_cast<wchar_t>(std::towlower(c));
    return testo;
}

// Widens char by char, which is right only for ASCII, as the names in LAVORI are.
std::wstring Largo(const char* ascii) { return std::wstring(ascii, ascii + std::char_traits<char>::length(ascii)); }
}  // namespace

const Lavoro* LavoroDalNome(const std::wstring& nome) {
    std::wstring minuscolo = Minuscolo(nome);
    for (const Lavoro& lavoro : LAVORI) {
        std::wstring suo = Minuscolo(Largo(lavoro.nome));
        // Compares only as many characters as the work's name has: "Crea classifiche - Copia"
        // matches on its first 16. A target name shorter than that cannot match, because compare
        // then sees fewer characters.
        if (minuscolo.compare(0, suo.size(), suo) == 0) return &lavoro;
    }
    return nullptr;
}

namespace {
// Only PRONTO lets the next step run and counts as success in the exit status. FERMO also ends the
// loop over the files, since a program that cannot be started would fail for the next ones too.
enum Conclusione { PRONTO, CON_ERRORI, NON_SCRITTO, RINUNCIA, FERMO };

std::string Virgolette(const std::wstring& nome) { return "\"" + TestoDi(nome) + "\""; }

std::string Stato(unsigned long stato) {
    char testo[32];
    // Small statuses read best in decimal; the large ones Windows gives to a crashed process are
    // known by their hexadecimal form, such as 0xC0000005 for an access violation.
    std::snprintf(testo, sizeof testo, stato > 0xFFFF ? "0x%08lX" : "%lu", stato);
    return testo;
}

// What tabulon.exe did when it did not end as it ends: said once, stops the work.
void RiferisciMancato(const Esito& esito) {
    if (esito.errore == ERROR_FILE_NOT_FOUND || esito.errore == ERROR_PATH_NOT_FOUND) {
        Mostra("Manca tabulon.exe nella cartella " + Virgolette(CartellaDelBersaglio()) +
               ".\nI file del pacchetto devono restare tutti nella stessa cartella:"
               " scompattate di nuovo il pacchetto e usate i file che ne escono.\n");
        return;
    }
    Mostra("Non riesco ad avviare tabulon.exe: " + MotivoDiSistema(esito.errore) + ".\n");
}

// After a check `errori` is empty, because standard error went straight to the window; after a
// writing run it holds the kept text, which is shown here first.
void RiferisciInterrotto(const Esito& esito, const char* mentre) {
    Mostra(esito.errori);
    Mostra("\ntabulon.exe si e' interrotto " + std::string(mentre) +
           " senza finire il suo lavoro (stato d'uscita " + Stato(esito.stato) +
           "): il risultato non c'e' o e' incompleto.\n");
}

// The statuses tabulon.exe ends with: 10 only from a check that asked for it.
bool EsitoNoto(const Esito& esito, bool controllo) {
    return esito.come == FINITO &&
           (esito.stato == STATO_PULITO || esito.stato == STATO_ERRORI ||
            (controllo && esito.stato == STATO_AVVISI));
}

// `prima` is taken by value, so the lists inside LAVORI are never changed.
std::vector<std::wstring> Unisci(std::vector<std::wstring> prima, const std::vector<std::wstring>& dopo) {
    prima.insert(prima.end(), dopo.begin(), dopo.end());
    return prima;
}
}  // namespace

namespace {
// Used both to choose the base name and to look for open files. The formats TrattaFile passes to
// Scrivi must match these, and so must the count it gives to BaseAccanto.
const wchar_t* const ESTENSIONI[] = {L".xlsx", L".html"};

std::string Maiuscola(const char* testo) {
    std::string maiuscola(testo);
    if (!maiuscola.empty() && maiuscola[0] >= 'a' && maiuscola[0] <= 'z')
        maiuscola[0] = static_cast<char>(maiuscola[0] - 'a' + 'A');
    return maiuscola;
}

// Expects one of the three known statuses, as Controlla has already turned away the others. For a
// work that only checks, warnings still end in PRONTO; for one that writes, they lead to a
// question.
Conclusione RiferisciControllo(const Lavoro& lavoro, unsigned long stato) {
    if (stato == STATO_ERRORI) {
        Mostra(lavoro.scrive ? "\nIl file ha degli errori: niente e' stato scritto.\n"
                               "Correggeteli, salvate il file e trascinatelo di nuovo qui.\n"
                             : "\nCorreggete gli errori indicati, salvate il file e trascinatelo"
                               " di nuovo qui.\n");
        return CON_ERRORI;
    }
    if (!lavoro.scrive) {
        Mostra(stato == STATO_AVVISI
                   ? "\nNessun errore, ma leggete gli avvisi qui sopra: spesso sono errori di"
                     " battitura\nche cambiano le classifiche senza che il programma possa"
                     " accorgersene.\n"
                   : "\nNessun errore: il file e' pronto per le classifiche.\n");
        return PRONTO;
    }
    if (stato == STATO_PULITO) return PRONTO;
    Mostra("\nIl file non ha errori, ma ha degli avvisi (qui sopra): leggeteli, spesso sono"
           " errori\ndi battitura che cambiano le classifiche.\n");
    std::string domanda =
        "Scrivo comunque " + std::string(lavoro.cheCosa) + "? Rispondete S o N e premete Invio: ";
    if (ChiediSiNo(domanda.c_str()) == RISPOSTA_SI) return PRONTO;
    Mostra("Niente e' stato scritto: correggete il file, salvatelo e trascinatelo di nuovo qui.\n");
    // Kept apart from PRONTO so that a refusal stops the writing and makes the exit status 20.
    return RINUNCIA;
}

Conclusione Controlla(const Lavoro& lavoro, const std::wstring& file) {
    // The "--" conventionally closes the options, so that what follows is taken as a file name.
    // Standard error is not kept here: the report must appear in the window as it comes.
    Esito esito = Esegui(ProgrammaAccanto(), Unisci(Unisci(lavoro.controllo, {L"--"}), {file}), false);
    if (esito.come == NON_AVVIATO) {
        RiferisciMancato(esito);
        return FERMO;
    }
    // Status 10 is accepted because every `controllo` list in LAVORI asks for it with
    // --stato-avvisi.
    if (!EsitoNoto(esito, true)) {
        RiferisciInterrotto(esito, "durante il controllo");
        return NON_SCRITTO;
    }
    return RiferisciControllo(lavoro, esito.stato);
}

// A workbook open in Excel cannot be replaced: said before anything is written.
bool NessunoAperto(const std::wstring& base) {
    // One file held open is enough to stop both, so that a new .xlsx is not left beside an old
    // .html.
    for (const wchar_t* estensione : ESTENSIONI) {
        if (!TenutoAperto(base + estensione)) continue;
        Mostra("\nIl file " + Virgolette(base + estensione) +
               " e' aperto in un altro programma\n(forse Excel o il browser):"
               " chiudetelo e trascinate di nuovo qui il file.\nNiente e' stato scritto.\n");
        return false;
    }
    return true;
}

Conclusione Scrivi(const Lavoro& lavoro, const std::wstring& file, const std::wstring& base,
                   const std::wstring& titolo, const wchar_t* formato, const wchar_t* estensione) {
    // The order is options, "--", the file and then the tables, which Unisci adds in the call
    // below.
    std::vector<std::wstring> argomenti = Unisci(
        lavoro.scrittura, {std::wstring(L"--formato=") + formato, L"--uscita=" + base + estensione,
                           L"--titolo=" + titolo, L"--", file});
    Esito esito = Esegui(ProgrammaAccanto(), Unisci(argomenti, lavoro.tabelle), true);
    if (esito.come == NON_AVVIATO) {
        RiferisciMancato(esito);
        return FERMO;
    }
    // No `scrittura` list asks for --stato-avvisi, so a status of 10 counts as an interrupted run
    // here.
    if (!EsitoNoto(esito, false)) {
        RiferisciInterrotto(esito, ("scrivendo " + Virgolette(base + estensione)).c_str());
        return NON_SCRITTO;
    }
    if (esito.stato == STATO_PULITO) return PRONTO;
    // the warnings of the file were in the check's report: only a failure shows this
    Mostra(esito.errori);
    Mostra("\n" + Maiuscola(lavoro.cheCosa) + " non sono state scritte in " +
           Virgolette(base + estensione) + ": leggete il messaggio qui sopra.\n");
    return NON_SCRITTO;
}

void RiferisciScritte(const Lavoro& lavoro, const std::wstring& base) {
    // Removes the name from the end of the base: D:\Gare\Maggio leaves D:\Gare\, and the next line
    // drops its last backslash. The three characters of a drive's root are left whole.
    std::wstring cartella = base.substr(0, base.size() - NomeDelFile(base).size());
    if (cartella.size() > 3 && cartella.back() == L'\\') cartella.pop_back();  // C:\ keeps its own
    std::string nome = TestoDi(NomeDelFile(base));
    Mostra("\n" + Maiuscola(lavoro.cheCosa) + " sono pronte nella cartella " + Virgolette(cartella) +
           ":\n  \"" + nome + ".xlsx\"   da aprire con Excel o LibreOffice Calc\n  \"" + nome +
           ".html\"   da aprire con il browser, per stampare o proiettare\n");
}

// Takes one file through all the steps and returns at the first that does not end in PRONTO. The
// order matters: the file is looked for before tabulon.exe starts, and open outputs are looked for
// after the check but before the first write.
Conclusione TrattaFile(const Lavoro& lavoro, const std::wstring& file, const std::wstring& titolo) {
    Mostra("Controllo di " + Virgolette(NomeDelFile(file)) + "\n\n");
    Natura natura = NaturaDi(file);
    if (natura != FILE_PRESENTE) {
        Mostra(natura == E_CARTELLA ? "Questa e' una cartella, non un file: trascinate qui i file"
                                      " che contiene.\n"
                                    : "Il file " + Virgolette(file) + " non si trova.\n");
        return NON_SCRITTO;
    }
    Conclusione controllo = Controlla(lavoro, file);
    // A work that only checks ends here, with the check's own conclusion.
    if (controllo != PRONTO || !lavoro.scrive) return controllo;
    std::wstring base = BaseAccanto(file, ESTENSIONI, 2);
    if (!NessunoAperto(base)) return NON_SCRITTO;
    Mostra("\nScrivo " + std::string(lavoro.cheCosa) + "...\n");
    // A title given on the command line applies to every file; without one, each file's name
    // serves as its title.
    std::wstring nome = titolo.empty() ? NomeSenzaEstensione(file) : titolo;
    Conclusione scritto = Scrivi(lavoro, file, base, nome, L"xlsx", L".xlsx");
    // The page is tried only once the workbook is written, and the final message needs both,
    // because it names both files.
    if (scritto == PRONTO) scritto = Scrivi(lavoro, file, base, nome, L"html", L".html");
    if (scritto == PRONTO) RiferisciScritte(lavoro, base);
    return scritto;
}

// The words do not mirror the constants: "non scritto" is for a refusal by the user, while
// NON_SCRITTO and FERMO give "non riuscito".
const char* Parola(Conclusione conclusione, const Lavoro& lavoro) {
    switch (conclusione) {
    case PRONTO: return lavoro.scrive ? "scritto" : "controllato";
    case CON_ERRORI: return "con errori";
    case RINUNCIA: return "non scritto";
    case NON_SCRITTO:
    case FERMO: break;
    }
    return "non riuscito";
}

// With several files, each report is headed by its place, and a last list
// says how each ended.
void Riepiloga(const Lavoro& lavoro, const std::vector<std::wstring>& file,
               const std::vector<Conclusione>& conclusioni) {
    Mostra("\n==================== Riepilogo ====================\n");
    for (std::size_t i = 0; i < file.size(); ++i) {
        char parola[32];
        // The longest words have 12 letters, so a width of 13 leaves at least one space before the
        // name. Files after a FERMO have no conclusion and are listed as "non trattato".
        std::snprintf(parola, sizeof parola, "  %-13s",
                      i < conclusioni.size() ? Parola(conclusioni[i], lavoro) : "non trattato");
        Mostra(parola + Virgolette(NomeDelFile(file[i])) + "\n");
    }
}
}  // namespace

int EseguiLavoro(const Lavoro& lavoro, const std::vector<std::wstring>& file,
                 const std::wstring& titolo) {
    // Runs parallel to `file`, but stays shorter when the loop stops early.
    std::vector<Conclusione> conclusioni;
    for (std::size_t i = 0; i < file.size(); ++i) {
        if (file.size() > 1)
            Mostra(std::string(i ? "\n" : "") + "==================== File " + std::to_string(i + 1) +
                   " di " + std::to_string(file.size()) + " ====================\n");
        conclusioni.push_back(TrattaFile(lavoro, file[i], titolo));
        if (conclusioni.back() == FERMO) break;
    }
    if (file.size() > 1) Riepiloga(lavoro, file, conclusioni);
    Mostra("\n");
    // One file that did not go through is enough for 20, even when the others were written.
    for (Conclusione conclusione : conclusioni)
        if (conclusione != PRONTO) return static_cast<int>(STATO_ERRORI);
    return conclusioni.size() == file.size() ? 0 : static_cast<int>(STATO_ERRORI);
}
