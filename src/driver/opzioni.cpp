/*
 * Turns the command line into the global `opzioni` and refuses what cannot be carried out.
 * LeggiOpzioni walks the arguments up to the first one that is no option, looks each up in the
 * OPZIONI table and stores its value, then settles the output format from --formato and --uscita
 * together. OpzioniCompatibili and ControllaArgomentiTabelle judge the filled `opzioni`, so they
 * have to run after it. The same table also feeds the --help list and the suggestion for a
 * mistyped name. A refusal is reported as a message and returned as 0 or OPZIONI_ERRATE.
 */
#include "driver/opzioni.h"

#include <cstring>

#include "controllo/classi.h"
#include "piattaforma/messaggi.h"
#include "piattaforma/uscita.h"
#include "torneo/testo.h"

// Its text fields point into argv and are not copies, so the arguments have to outlive every use
// of them.
Opzioni opzioni;

namespace {
// An option is a switch that sets a flag, or a name with "=" and a value.
struct Opzione {
    const char* nome;            // with its "=" when it takes a value
    int Opzioni::*interruttore;  // the flag a switch sets
    const char* segnaposto;      // what the value is, in the list of --help
    // Null keeps an entry out of the --help list and out of the suggestions.
    const char* aiuto;
};

// The order counts for a name that is both a switch and an option with a value. The bare
// --attestati has to meet its switch first, because the entry "--attestati=" accepts the name
// alone too and would report a missing value. The same holds for --proiezione.
const Opzione OPZIONI[] = {
    {"--controlla", &Opzioni::controlla, "", "controlla tutto il file: ogni errore e ogni riga sospetta"},
    {"--formato=", nullptr, "F", "tsv (predefinito), csv, xlsx o html"},
    {"--uscita=", nullptr, "FILE", "scrive le tabelle in FILE invece che sull'uscita"},
    {"--titolo=", nullptr, "TESTO", "il nome del torneo, in testa alla pagina e nel foglio"},
    {"--spareggi", &Opzioni::spareggi, "", "la colonna Spareggio: che cosa ha deciso ogni posto"},
    {"--pari-merito", &Opzioni::pariMerito, "", "la stessa posizione a chi e' diviso solo dai nomi"},
    {"--senza-grafici", &Opzioni::senzaGrafici, "", "niente grafici nel foglio di calcolo e nella pagina"},
    {"--circuito", &Opzioni::circuito, "", "il file e' una stagione: classifiche CIRCUITO e SQUADRECIRCUITO"},
    {"--modello=", nullptr, "FILE", "il foglio di calcolo .xlsx da riempire coi risultati"},
    {"--converti=", nullptr, "FILE", "i risultati letti, scritti in FILE come testo"},
    {"--attestati", &Opzioni::attestati, "[=N]", "attestati nella pagina: i primi N, i premi per classe"},
    // The same with its number; one line in the list says both.
    {"--attestati=", nullptr, "N", nullptr},
    {"--virgola", &Opzioni::virgola, "", "i voti hanno la virgola decimale (12,5), come da un foglio italiano"},
    {"--confronta=", nullptr, "FILE", "i risultati di prima: la colonna Var e i cambiamenti"},
    {"--stato-avvisi", &Opzioni::statoAvvisi, "", "con --controlla, lo stato 10 se ci sono avvisi e nessun errore"},
    {"--proiezione", &Opzioni::proiezione, "[=S]", "pagina per il proiettore: una schermata ogni S secondi"},
    {"--proiezione=", nullptr, "S", nullptr},
    {"--sorveglia", &Opzioni::sorveglia, "", "riscrive --uscita ogni volta che il file dei risultati cambia"},
};

// The null flag is the only mark of an option with a value. Such an entry must also end its name
// with "=", since the searches cut one character off it without looking.
int ConValore(const Opzione& opzione) { return opzione.interruttore == nullptr; }

// LeggiFormato stores the index found here as opzioni.formato, so the order has to be that of
// FormatoUscita.
const char* const FORMATI[] = {"tsv", "csv", "xlsx", "html"};

int IniziaCon(const char* testo, const char* prefisso) {
    return std::strncmp(testo, prefisso, std::strlen(prefisso)) == 0;
}

// The option an argument names: its exact name, or its name and "=" and a
// value, or (for an option with a value) its name alone, which lacks the value.
const Opzione* CercaOpzione(const char* argomento) {
    for (const Opzione& opzione : OPZIONI) {
        if (!ConValore(opzione)) {
            if (std::strcmp(argomento, opzione.nome) == 0) return &opzione;
            continue;
        }
        // For "--formato=" this is 9: "--formato=csv" has "=" at index 9 and "--formato" ends
        // there, so both match, while "--formatox" does not. Reading that index is within the
        // argument because its first 9 characters have just matched.
        std::size_t lunghezza = std::strlen(opzione.nome) - 1;  // without the "="
        if (std::strncmp(argomento, opzione.nome, lunghezza) == 0 &&
            (argomento[lunghezza] == '=' || argomento[lunghezza] == '\0'))
            return &opzione;
    }
    return nullptr;
}

// What follows the "=", or null when the argument has no value after it.
const char* ValoreDi(const char* argomento) {
    const char* uguale = std::strchr(argomento, '=');
    // "--titolo=" counts as having no value, the same as "--titolo": an option cannot be set to an
    // empty text.
    if (!uguale || uguale[1] == '\0') return nullptr;
    return uguale + 1;
}

void ErroreSuArgomento(const char* prima, const char* argomento, const char* dopo) {
    RiferisciCitando(MESSAGGIO_ERRORE, ORIGINE_OPZIONI, prima, argomento, dopo);
}

void ErroreOpzioni(const char* testo) { RiferisciTesto(MESSAGGIO_ERRORE, ORIGINE_OPZIONI, testo); }

// Format names are read in any case: --formato=XLSX.
int LeggiFormato(const char* valore) {
    for (int f = 0; f < static_cast<int>(sizeof FORMATI / sizeof FORMATI[0]); ++f)
        if (ConfrontaSenzaMaiuscole(valore, FORMATI[f]) == 0) {
            opzioni.formato = f;
            // Tells FormatoDaUscita that the format was asked for, so that a different extension
            // is a conflict and does not replace it.
            opzioni.formatoDato = 1;
            return 1;
        }
    ErroreSuArgomento("Errore: il formato '", valore,
                      "' non esiste; i formati sono tsv, csv, xlsx e html.\n");
    return 0;
}

// A number of certificates: digits only, from 1 up.
int LeggiAttestati(const char* valore) {
    long long numero = 0;
    const char* p = valore;
    // The bound stops the loop one digit past the limit, long before a long long could overflow.
    // 2147483648 leaves the loop just over INT32_MAX and is refused below; with still more digits
    // *p is not at the end either.
    for (; *p >= '0' && *p <= '9' && numero <= INT32_MAX; ++p) numero = numero * 10 + (*p - '0');
    // A character left over means something other than a digit, or too many digits. An empty text
    // cannot get here, as ValoreDi returns null for it.
    if (*p || numero < 1 || numero > INT32_MAX) {
        ErroreSuArgomento("Errore: il numero di attestati '", valore,
                          "' non e' valido: si scrive --attestati=N, con N da 1 in su.\n");
        return 0;
    }
    opzioni.attestati = 1;
    opzioni.quantiAttestati = static_cast<std::int32_t>(numero);
    return 1;
}

// Seconds a screen of the projector stays: digits only, 1 to an hour.
int LeggiProiezione(const char* valore) {
    long numero = 0;
    const char* p = valore;
    // As in LeggiAttestati, the limit in the condition keeps the number small: "36000" is still
    // 3600 before its last digit, becomes 36000 and is refused, and nothing larger than 36009 is
    // ever reached.
    for (; *p >= '0' && *p <= '9' && numero <= SECONDI_PROIEZIONE_MASSIMI; ++p)
        numero = numero * 10 + (*p - '0');
    if (*p || numero < 1 || numero > SECONDI_PROIEZIONE_MASSIMI) {
        ErroreSuArgomento("Errore: i secondi della proiezione '", valore,
                          "' non sono validi: si scrive --proiezione=SECONDI, da 1 a 3600.\n");
        return 0;
    }
    opzioni.proiezione = static_cast<int>(numero);
    return 1;
}

int ApplicaOpzione(const Opzione* opzione, const char* argomento) {
    const char* nome = opzione->nome;
    if (!ConValore(*opzione)) {
        opzioni.*(opzione->interruttore) = 1;
        // This field holds seconds and not a plain flag, so the 1 just stored is replaced by the
        // default of 12. Other code may then take any value but 0 as both the request and the
        // duration.
        if (opzione->interruttore == &Opzioni::proiezione) opzioni.proiezione = SECONDI_PROIEZIONE;
        return 1;
    }
    const char* valore = ValoreDi(argomento);
    // The message names the option without its "=", then shows how it is written with it.
    if (!valore) {
        Messaggio m = NuovoMessaggio(MESSAGGIO_ERRORE, ORIGINE_OPZIONI);
        AggiungiPezzo(&m, "Errore: all'opzione '");
        AggiungiPezzoBlocco(&m, nome, std::strlen(nome) - 1);
        AggiungiPezzo(&m, "' manca il valore: si scrive ");
        AggiungiPezzo(&m, nome);
        AggiungiPezzo(&m, "...\n");
        Riferisci(m);
        return 0;
    }
    // Each name here has to match its entry in OPZIONI to the letter. An option with a value that
    // is added to the table but not here would be accepted and have no effect. When an option is
    // repeated, the last value stays.
    if (std::strcmp(nome, "--formato=") == 0) return LeggiFormato(valore);
    if (std::strcmp(nome, "--uscita=") == 0) opzioni.uscita = valore;
    if (std::strcmp(nome, "--titolo=") == 0) opzioni.titolo = valore;
    if (std::strcmp(nome, "--modello=") == 0) opzioni.modello = valore;
    if (std::strcmp(nome, "--converti=") == 0) opzioni.converti = valore;
    if (std::strcmp(nome, "--attestati=") == 0) return LeggiAttestati(valore);
    if (std::strcmp(nome, "--confronta=") == 0) opzioni.confronta = valore;
    if (std::strcmp(nome, "--proiezione=") == 0) return LeggiProiezione(valore);
    return 1;
}

// An argument after the file that begins with an option's name: the option
// typed in the wrong place, not a custom table.
const Opzione* OpzioneFuoriPosto(const char* argomento) {
    for (const Opzione& opzione : OPZIONI) {
        // A prefix is enough, so the entry "--attestati" also catches "--attestati=5", and any
        // longer word that begins with a switch's name is refused.
        if (IniziaCon(argomento, opzione.nome)) return &opzione;
        // "--formato" without its "=" is the same slip
        std::size_t lunghezza = std::strlen(opzione.nome);
        if (ConValore(opzione) && std::strncmp(argomento, opzione.nome, lunghezza - 1) == 0 &&
            argomento[lunghezza - 1] == '\0')
            return &opzione;
    }
    return nullptr;
}
struct Estensione {
    const char* testo;
    int formato;
};

const Estensione ESTENSIONI[] = {
    {".xlsx", FORMATO_XLSX}, {".csv", FORMATO_CSV}, {".html", FORMATO_HTML}, {".htm", FORMATO_HTML}};

// The format the extension of the output file's name says, in any case; -1
// for any other name, which leaves the format as it is.
int FormatoDellEstensione(const char* nome) {
    const std::size_t lunghezza = std::strlen(nome);
    for (const Estensione& estensione : ESTENSIONI) {
        const std::size_t n = std::strlen(estensione.testo);
        // The name has to be longer than the extension, which keeps the pointer inside the text
        // and leaves a file called just ".csv" without a format. For "gara.XLSX" the comparison
        // starts at 9 - 5 = 4, on ".XLSX".
        if (lunghezza > n && ConfrontaSenzaMaiuscole(nome + lunghezza - n, estensione.testo) == 0)
            return estensione.formato;
    }
    return -1;
}

// Without --formato the output file's extension chooses the format: a
// workbook named .xlsx holding text would open in no spreadsheet. An explicit
// --formato that says otherwise is one of the two mistyped.
int FormatoDaUscita() {
    if (!opzioni.uscita) return 1;
    const int formato = FormatoDellEstensione(opzioni.uscita);
    if (formato < 0) return 1;
    // The extension decides only here, after all the options are read, so --uscita and --formato
    // may come in either order.
    if (!opzioni.formatoDato) {
        opzioni.formato = formato;
        return 1;
    }
    if (formato == opzioni.formato) return 1;
    Messaggio m = NuovoMessaggio(MESSAGGIO_ERRORE, ORIGINE_OPZIONI);
    AggiungiPezzo(&m, "Errore: --formato=");
    AggiungiPezzo(&m, FORMATI[opzioni.formato]);
    AggiungiPezzo(&m, " e il nome del file '");
    AggiungiPezzo(&m, opzioni.uscita);
    AggiungiPezzo(&m, "' dicono due formati diversi: togliere --formato, o cambiare l'estensione "
                      "del file.\n");
    Riferisci(m);
    return 0;
}
}  // namespace

EsitoOpzioni LeggiOpzioni(int argc, char** argv, int* primoArgomento) {
    // Starts from zero on each call, so that nothing set by an earlier run in the same process
    // remains.
    opzioni = Opzioni{};
    int i = 1;
    for (; i < argc; ++i) {
        const char* argomento = argv[i];
        // The argument after "--" is taken as the file's name whatever it looks like.
        if (std::strcmp(argomento, "--") == 0) {
            ++i;
            break;
        }
        // Ends the reading at once: the options after it are not looked at, while a faulty one
        // before it has already been refused.
        if (std::strcmp(argomento, "--help") == 0) return OPZIONI_AIUTO;
        if (std::strcmp(argomento, "--version") == 0) return OPZIONI_VERSIONE;
        const Opzione* opzione = CercaOpzione(argomento);
        // The first argument that matches no entry is the results file, even when it begins with
        // "--". A mistyped option therefore ends up here as well, and SuggerisciOpzione serves
        // that case.
        if (!opzione) break;
        if (!ApplicaOpzione(opzione, argomento)) return OPZIONI_ERRATE;
    }
    // Comes before the checks for a missing file, so a conflict of formats is the fault reported
    // when both are present.
    if (!FormatoDaUscita()) return OPZIONI_ERRATE;
    // A template may be written empty, with no results file to fill it.
    if (i >= argc && opzioni.modello) {
        *primoArgomento = argc;
        return OPZIONI_LETTE;
    }
    if (i >= argc) {
        ErroreOpzioni("Errore: manca il nome del file dei risultati, dopo le opzioni.\n");
        return OPZIONI_ERRATE;
    }
    *primoArgomento = i;
    return OPZIONI_LETTE;
}

int ControllaArgomentiTabelle(int quanti, char** argomenti) {
    for (int i = 0; i < quanti; ++i) {
        if (OpzioneFuoriPosto(argomenti[i])) {
            ErroreSuArgomento("Errore: l'opzione '", argomenti[i],
                              "' va scritta prima del nome del file dei risultati.\n");
            return 0;
        }
    }
    // The check on `quanti` also guards argomenti[0], which the message quotes.
    if (opzioni.controlla && quanti > 0) {
        ErroreSuArgomento("Errore: il controllo non produce tabelle: togliere '", argomenti[0],
                          "' e gli argomenti dopo il nome del file.\n");
        return 0;
    }
    return 1;
}

// When several of these runs are asked for, the first in the chain below is the one the messages
// name.
int OpzioniCompatibili() {
    // The runs that make no tables of a tournament.
    const char* senzaTabelle = opzioni.controlla  ? "--controlla"
                               : opzioni.circuito ? "--circuito"
                               : opzioni.modello  ? "--modello"
                               : opzioni.converti ? "--converti"
                                                  : nullptr;
    if (senzaTabelle && opzioni.attestati) {
        ErroreSuArgomento("Errore: gli attestati non si fanno con ", senzaTabelle,
                          ": togliere una delle due opzioni.\n");
        return 0;
    }
    if (senzaTabelle && opzioni.confronta) {
        ErroreSuArgomento("Errore: il confronto con i risultati di prima non si fa con ", senzaTabelle,
                          ": togliere una delle due opzioni.\n");
        return 0;
    }
    // The format is already settled by LeggiOpzioni, so --uscita=pagina.html satisfies this
    // without --formato. The same goes for the certificates below.
    if (opzioni.proiezione && opzioni.formato != FORMATO_HTML) {
        ErroreOpzioni("Errore: la proiezione e' una pagina: aggiungere --formato=html.\n");
        return 0;
    }
    // Watching needs a named file to write again, and a run that makes tables.
    if (opzioni.sorveglia && (senzaTabelle || !opzioni.uscita)) {
        if (senzaTabelle)
            ErroreSuArgomento("Errore: --sorveglia riscrive le tabelle: non si usa con ", senzaTabelle,
                              ".\n");
        else
            ErroreOpzioni("Errore: --sorveglia riscrive un file: indicare il file con --uscita=FILE.\n");
        return 0;
    }
    if (opzioni.attestati && opzioni.formato != FORMATO_HTML) {
        ErroreOpzioni("Errore: gli attestati si scrivono solo nella pagina: aggiungere --formato=html.\n");
        return 0;
    }
    return 1;
}

// Compares the name typed, up to its "=", with every listed option and proposes the closest one.
void SuggerisciOpzione(const char* argomento) {
    char nome[64];
    std::size_t n = 0;
    // "--formatto=csv" is compared as "--formatto". A longer name is cut at 63 characters, which
    // leaves room for the terminator.
    for (; argomento[n] && argomento[n] != '=' && n + 1 < sizeof nome; ++n) nome[n] = argomento[n];
    nome[n] = '\0';
    const char* migliore = nullptr;
    std::size_t lunghezzaMigliore = 0;
    int distanzaMigliore = 0;
    auto Confronta = [&](const char* opzione, std::size_t lunghezza) {
        char senzaUguale[64];
        std::memcpy(senzaUguale, opzione, lunghezza);
        senzaUguale[lunghezza] = '\0';
        const int d = DistanzaModifiche(nome, senzaUguale, 60);
        // Strictly less, so on a tie the option earlier in the table is kept.
        if (!migliore || d < distanzaMigliore) {
            migliore = opzione;
            lunghezzaMigliore = lunghezza;
            distanzaMigliore = d;
        }
    };
    for (const Opzione& opzione : OPZIONI) {
        const std::size_t lunghezza = std::strlen(opzione.nome) - (ConValore(opzione) ? 1 : 0);
        // The length is taken without the "=", and the limit of 64 matches the buffer in
        // Confronta, terminator included.
        if (opzione.aiuto && lunghezza < 64) Confronta(opzione.nome, lunghezza);
    }
    // These two are not in OPZIONI, as LeggiOpzioni handles them by itself. Comparing them
    // unconditionally also guarantees that `migliore` is not null below.
    Confronta("--help", 6);
    Confronta("--version", 9);
    Messaggio m = NuovoMessaggio(MESSAGGIO_AVVISO, ORIGINE_OPZIONI);
    AggiungiPezzo(&m, "forse intendevi ");
    AggiungiPezzoBlocco(&m, migliore, lunghezzaMigliore);
    AggiungiPezzo(&m, "?\n");
    Riferisci(m);
}

namespace {
// Has to stay above the longest name plus placeholder, now 16 with "--confronta=FILE", or the
// description would touch the name.
constexpr std::size_t COLONNA_AIUTO = 21;  // where the descriptions begin, after "  "
}  // namespace

void StampaElencoOpzioni() {
    Scrivi(USCITA, "\nOpzioni, da scrivere prima del nome del file dei risultati:\n");
    for (const Opzione& opzione : OPZIONI) {
        if (!opzione.aiuto) continue;
        std::size_t lunghezza = std::strlen(opzione.nome) + std::strlen(opzione.segnaposto);
        Scrivi(USCITA, "  ");
        Scrivi(USCITA, opzione.nome);
        Scrivi(USCITA, opzione.segnaposto);
        for (; lunghezza < COLONNA_AIUTO; ++lunghezza) ScriviCarattere(USCITA, ' ');
        Scrivi(USCITA, opzione.aiuto);
        Scrivi(USCITA, "\n");
    }
    // These lines are padded by hand to the same column, so they have to follow any change of
    // COLONNA_AIUTO.
    Scrivi(USCITA,
           "  --                   fine delle opzioni: l'argomento dopo e' il nome del file\n"
           "  --help               questo aiuto\n"
           "  --version            il nome e la versione del programma\n");
}
