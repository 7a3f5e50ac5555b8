/*
 * Keeps the current writer and output file of a run, and forwards each table call to that writer
 * through its function table. ApriScrittura picks the writer, creates the output file if one is
 * named, and for text formats points standard output at it. Rows then pass straight through, and
 * ChiudiScrittura, AbbandonaScrittura or LasciaFileUscita ends the run. The state is global, so
 * one output is open at a time, and the opening must come before any table.
 */
#include "scrittura/tabella.h"

#include <cstring>

#include "piattaforma/file_uscita.h"
#include "piattaforma/messaggi.h"
#include "piattaforma/motivo_errore.h"
#include "piattaforma/percorsi.h"
#include "piattaforma/uscita.h"
#include "scrittura/riga_diretta.h"
#include "scrittura/scrittori.h"

namespace {
constexpr const char* MANCA_XLSX =
    "Errore: questa versione del programma non scrive il formato xlsx.\n";

// Not null between calls: ApriScrittura puts the tab-separated writer back when the format has
// none, so the forwarding functions call through it untested.
const Scrittore* scrittore = &SCRITTORE_TSV;
int contenuto = -1;
FileUscita file;
const char* nomeFile = nullptr;  // null: standard output

const Scrittore* ScrittoreDel(int formato) {
    switch (formato) {
    case FORMATO_CSV: return &SCRITTORE_CSV;
    // Already a pointer, unlike the other writers, and null when the workbook writer is not built
    // in; both callers test for that.
    case FORMATO_XLSX: return SCRITTORE_XLSX;
    case FORMATO_HTML: return &SCRITTORE_HTML;
    default: return &SCRITTORE_TSV;
    }
}

// "PRIMA 'FILE': REASON; DOPO", the system's reason when it is known.
void ErroreSulFile(const char* prima, int errore, const char* dopo) {
    Messaggio m = NuovoMessaggio(MESSAGGIO_ERRORE, ORIGINE_USCITA);
    AggiungiPezzo(&m, prima);
    AggiungiPezzo(&m, " '");
    AggiungiPezzo(&m, nomeFile);
    AggiungiPezzo(&m, "'");
    // With neither a reason nor `dopo` the text is "PRIMA 'FILE'."; with `dopo` alone it is "PRIMA
    // 'FILE': DOPO."
    if (const char* motivo = MotivoErrore(errore)) {
        AggiungiPezzo(&m, ": ");
        AggiungiPezzo(&m, motivo);
        AggiungiPezzo(&m, *dopo ? ";" : "");
    } else if (*dopo) {
        AggiungiPezzo(&m, ":");
    }
    if (*dopo) {
        AggiungiPezzo(&m, " ");
        AggiungiPezzo(&m, dopo);
    }
    AggiungiPezzo(&m, ".\n");
    Riferisci(m);
}

// The format asked for is not in this build of the program.
int SenzaXlsx() {
    RiferisciTesto(MESSAGGIO_ERRORE, ORIGINE_OPZIONI, MANCA_XLSX);
    return 0;
}

// Back to standard output, the file removed.
void Scarta() {
    if (!nomeFile) return;
    // Output goes back to its own stream before the file behind it is discarded. Binary writers
    // were never redirected, so there is nothing to restore.
    if (!scrittore->binario) DirigiUscita(nullptr);
    ScartaFileUscita(&file);
    nomeFile = nullptr;
}
}  // namespace

const char* NomeDelTorneo(const DestinazioneScrittura& destinazione, char* spazio,
                          std::size_t capacita) {
    if (destinazione.titolo) return destinazione.titolo;
    const char* nome = destinazione.risultati ? destinazione.risultati : "";
    for (const char* p = nome; *p; ++p)
        if (*p == '/' || *p == '\\') nome = p + 1;
    const char* punto = std::strrchr(nome, '.');
    // The last dot cuts the extension: "gare/open.b.txt" gives "open.b". A leading dot is no
    // extension, so ".txt" stays whole.
    std::size_t lunghezza = punto && punto != nome ? static_cast<std::size_t>(punto - nome)
                                                   : std::strlen(nome);
    // Leaves room for the terminator: with a capacity of 8, a 10-byte name keeps 7 bytes.
    // `capacita` must be at least 1.
    if (lunghezza >= capacita) lunghezza = capacita - 1;
    std::memcpy(spazio, nome, lunghezza);
    spazio[lunghezza] = '\0';
    return spazio;
}

int ScritturaPossibile(const DestinazioneScrittura& destinazione, const char* fileRisultati) {
    if (destinazione.formato == FORMATO_XLSX) PreparaPilaCartella();
    if (!ScrittoreDel(destinazione.formato)) return SenzaXlsx();
    if (destinazione.formato == FORMATO_XLSX && !destinazione.uscita && UscitaSuTerminale()) {
        RifiutaXlsxSuTerminale();
        return 0;
    }
    if (destinazione.uscita && StessoFile(destinazione.uscita, fileRisultati)) {
        RiferisciCitando(MESSAGGIO_ERRORE, ORIGINE_USCITA, "Errore: il file d'uscita '",
                         destinazione.uscita, "' e' il file dei risultati: scegliere un altro nome.\n");
        return 0;
    }
    return 1;
}

void RifiutaXlsxSuTerminale() {
    RiferisciTesto(MESSAGGIO_ERRORE, ORIGINE_USCITA,
                   "Errore: il foglio di calcolo non si scrive sul terminale: indicare il file con "
                   "--uscita=FILE.\n");
}

int UscitaNonERisultati(const char* uscita, const char* fileRisultati) {
    // With an output file named the tables do not go to standard output, so there is nothing to
    // compare.
    if (uscita || !UscitaEIlFile(fileRisultati)) return 1;
    RiferisciCitando(MESSAGGIO_ERRORE, ORIGINE_USCITA, "Errore: l'uscita standard e' il file dei risultati '",
                     fileRisultati, "': scegliere un altro file per le tabelle.\n");
    return 0;
}

int ApriScrittura(const DestinazioneScrittura& destinazione) {
    scrittore = ScrittoreDel(destinazione.formato);
    nomeFile = nullptr;
    if (!scrittore) {
        scrittore = &SCRITTORE_TSV;
        return SenzaXlsx();
    }
    if (destinazione.uscita) {
        // Set before the creation so that ErroreSulFile can quote it, and cleared on failure so
        // that later calls find no file to discard. Only the pointer is kept: the caller's text
        // must last until the run's output is ended.
        nomeFile = destinazione.uscita;
        if (!CreaFileUscita(&file, nomeFile)) {
            ErroreSulFile("Errore nella creazione del file", file.errore, "");
            nomeFile = nullptr;
            return 0;
        }
        // Text writers write to the output layer, now led into the file; a binary writer works on
        // the FileUscita passed to `apri`.
        if (!scrittore->binario) DirigiUscita(file.file);
    }
    if (scrittore->apri(destinazione, nomeFile ? &file : nullptr)) return 1;
    Scarta();
    return 0;
}

void IniziaTabella(const char* nome) {
    // Forgets the previous table's kind, so a table that declares none reads as -1.
    contenuto = -1;
    scrittore->inizia(nome);
}

void DichiaraContenuto(int tipoTabella) { contenuto = tipoTabella; }

int ContenutoTabella() { return contenuto; }

void ScriviRiga(TipoRiga tipo, const Cella* celle, int quante) {
    scrittore->riga(tipo, celle, quante);
}

void FinisciTabella() { scrittore->finisci(); }

void ScriviGraficoLinee(const GraficoLinee& grafico) {
    if (scrittore->linee) scrittore->linee(grafico);
}

char* RiservaRigaDiretta(std::size_t byte) {
    // Null tells the caller to hand the row over as cells.
    return scrittore->riservaRiga ? scrittore->riservaRiga(byte) : nullptr;
}

// Valid only after RiservaRigaDiretta returned a buffer: `confermaRiga` is null in a writer
// without direct rows, and is not tested here.
void ConfermaRigaDiretta(const char* fine) { scrittore->confermaRiga(fine); }

void ScriviAttestato(const Attestato& attestato) {
    if (scrittore == &SCRITTORE_HTML) ScriviAttestatoHtml(attestato);
}

void ScriviTesto(TipoRiga tipo, const char* testo) {
    Cella cella = CellaTesto(testo);
    scrittore->riga(tipo, &cella, 1);
}

int ChiudiScrittura() {
    int riuscita = scrittore->chiudi();
    if (!nomeFile) return riuscita;
    // Comes after `chiudi`, whose last bytes may still go through the redirected output. A failure
    // here means lost bytes, so the result drops to 0 and the file is not delivered.
    if (!scrittore->binario && !DirigiUscita(nullptr)) {
        riuscita = 0;
        file.errore = MotivoPerdita();
    }
    if (riuscita && ConsegnaFileUscita(&file)) {
        nomeFile = nullptr;
        return 1;
    }
    // Reported before Scarta, which clears the name the message quotes.
    ErroreSulFile("Errore nella scrittura del file", file.errore,
                  "le tabelle non sono state scritte");
    Scarta();
    return 0;
}

void AbbandonaScrittura() {
    if (!nomeFile) return;
    // The result is ignored, since the file is discarded whatever the writer reports.
    scrittore->chiudi();
    Scarta();
}

void LasciaFileUscita() {
    if (!nomeFile) return;
    scrittore->chiudi();  // the writer ends what it began, for nothing
    RiferisciCitando(MESSAGGIO_ERRORE, ORIGINE_USCITA, "Nessuna classifica e' stata generata: il file '",
                     nomeFile, TipoDelFile(file.finale) != FILE_ASSENTE ? "' e' rimasto com'era.\n"
                                                                       : "' non e' stato scritto.\n");
    Scarta();
}
