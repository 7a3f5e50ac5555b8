#include "piattaforma/uscita.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "piattaforma/console.h"
#include "piattaforma/numeri.h"

namespace {
constexpr std::size_t CAPACITA = CAPACITA_USCITA;
char memoria[CAPACITA];
std::size_t occupati = 0;
// Once something is lost, nothing more is written: the run is stopping.
bool persa = false;
bool erroriPersi = false;
int motivo = 0;  // the system's reason for the loss, when known
std::FILE* file = nullptr;  // where standard output's bytes go instead; null: stdout
// Streams that were closed when the program started, and are now the null
// device: what goes there is lost all the same.
bool uscitaChiusa = false;
bool erroriChiusi = false;

std::FILE* Destinazione() { return file ? file : stdout; }

void Perdi() {
    if (!persa) motivo = errno;
    persa = true;
}

void ScriviDestinazione(const char* dati, std::size_t lunghezza) {
    if (persa) return;
    errno = 0;
    if (!file && uscitaChiusa) {
        errno = EBADF;
        Perdi();
    } else if (ScriviFlusso(Destinazione(), dati, lunghezza) != lunghezza) {
        Perdi();
    }
}

void Svuota() {
    if (occupati == 0) return;
    ScriviDestinazione(memoria, occupati);
    occupati = 0;
}

// Standard error is gathered here a message at a time and written in one
// piece as soon as the message is over, so that a run cut short (a timeout,
// Ctrl-C) keeps what it said, and no other writer cuts a message in two. A
// message is over with the piece that ends its last line: every message of
// the program ends with a line feed, and none has a piece ending in one
// before its end (the reader's come whole, in one piece). The order of the two
// streams is kept: each waits for what the other already holds.
constexpr std::size_t CAPACITA_ERRORI = 1 << 12;
char erroriInAttesa[CAPACITA_ERRORI];
std::size_t erroriOccupati = 0;

void ScriviErrori(const char* dati, std::size_t lunghezza) {
    if (erroriChiusi || ScriviFlusso(stderr, dati, lunghezza) != lunghezza) erroriPersi = true;
}

void SvuotaErrori() {
    if (erroriOccupati == 0) return;
    ScriviErrori(erroriInAttesa, erroriOccupati);
    erroriOccupati = 0;
}

void AccodaErrore(const char* dati, std::size_t lunghezza) {
    Svuota();
    if (!persa && std::fflush(stdout) != 0) Perdi();
    if (erroriOccupati + lunghezza > CAPACITA_ERRORI) SvuotaErrori();
    if (lunghezza >= CAPACITA_ERRORI) {
        ScriviErrori(dati, lunghezza);
        return;
    }
    std::memcpy(erroriInAttesa + erroriOccupati, dati, lunghezza);
    erroriOccupati += lunghezza;
    if (lunghezza > 0 && dati[lunghezza - 1] == '\n') SvuotaErrori();
}

// Recently converted reals. A tournament prints the same few thousand marks
// and totals over and over, and converting a double costs far more than
// looking it up; the text is FormattaReale's own, so nothing changes.
struct RealeConvertito {
    std::uint64_t bit;
    int cifre;  // 0: empty slot
    int lunghezza;
    char testo[NUMERI_BUFFER];
};
constexpr int BIT_POSTI_REALI = 12;
RealeConvertito realiConvertiti[std::size_t{1} << BIT_POSTI_REALI];
// Each page of the table costs a fault the first time it is written, and the
// scatter of a few hundred reals would write every one of its 48 (half the
// faults of the example's nine tables): a small tournament's run uses only
// the first slots, and the whole table from the miss that shows it is a
// large one. An entry left where the first slots put it is still right for
// its real.
constexpr int BIT_POSTI_INIZIALI = 8;
constexpr std::size_t MANCATI_PER_ALLARGARE = std::size_t{1} << BIT_POSTI_INIZIALI;
int bitPosti = BIT_POSTI_INIZIALI;
std::size_t mancati = 0;

const RealeConvertito& ConvertiReale(double valore, int cifre) {
    std::uint64_t bit;
    std::memcpy(&bit, &valore, sizeof bit);
    std::uint64_t h = (bit ^ static_cast<std::uint64_t>(cifre)) * 0x9E3779B97F4A7C15ull;
    RealeConvertito& posto = realiConvertiti[h >> (64 - bitPosti)];
    if (posto.cifre != cifre || posto.bit != bit) {
        if (++mancati == MANCATI_PER_ALLARGARE) bitPosti = BIT_POSTI_REALI;
        posto.bit = bit;
        posto.cifre = cifre;
        posto.lunghezza = FormattaReale(posto.testo, valore, cifre);
    }
    return posto;
}

void Accoda(const char* dati, std::size_t lunghezza) {
    SvuotaErrori();
    if (persa) return;
    if (lunghezza >= CAPACITA) {
        Svuota();
        ScriviDestinazione(dati, lunghezza);
        return;
    }
    if (occupati + lunghezza > CAPACITA) Svuota();
    std::memcpy(memoria + occupati, dati, lunghezza);
    occupati += lunghezza;
}
}  // namespace

void ScriviBlocco(Flusso flusso, const char* dati, std::size_t lunghezza) {
    if (flusso == USCITA)
        Accoda(dati, lunghezza);
    else
        AccodaErrore(dati, lunghezza);
}

void Scrivi(Flusso flusso, const char* testo) {
    ScriviBlocco(flusso, testo, std::strlen(testo));
}

void ScriviCarattere(Flusso flusso, char carattere) {
    if (flusso == USCITA && occupati < CAPACITA && erroriOccupati == 0) {
        memoria[occupati++] = carattere;
        return;
    }
    ScriviBlocco(flusso, &carattere, 1);
}

void ScriviIntero(Flusso flusso, long long valore) {
    char testo[NUMERI_BUFFER];
    ScriviBlocco(flusso, testo, FormattaIntero(testo, valore));
}

void ScriviReale(Flusso flusso, double valore, int cifre) {
    const RealeConvertito& convertito = ConvertiReale(valore, cifre);
    ScriviBlocco(flusso, convertito.testo, static_cast<std::size_t>(convertito.lunghezza));
}

char* RiservaUscita(std::size_t byte) {
    SvuotaErrori();
    if (persa || byte > RISERVA_MASSIMA) return nullptr;
    if (occupati + byte > CAPACITA) Svuota();
    return persa ? nullptr : memoria + occupati;
}

void ConfermaRiservato(const char* fine) { occupati = static_cast<std::size_t>(fine - memoria); }

const char* TestoReale(double valore, int cifre, std::size_t* lunghezza) {
    const RealeConvertito& convertito = ConvertiReale(valore, cifre);
    *lunghezza = static_cast<std::size_t>(convertito.lunghezza);
    return convertito.testo;
}

int UscitaPersa() { return persa ? 1 : 0; }

int DirigiUscita(std::FILE* nuova) {
    Svuota();
    errno = 0;
    if (std::fflush(Destinazione()) != 0 || std::ferror(Destinazione())) Perdi();
    int riuscita = !persa;
    persa = false;
    file = nuova;
    return riuscita;
}

int ChiudiUscita() {
    SvuotaErrori();
    Svuota();
    ConcludiConsole();
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) Perdi();
    return persa ? 0 : 1;
}

int MotivoPerdita() { return motivo; }

void FlussiChiusiAllAvvio(int uscita, int errori) {
    uscitaChiusa = uscita != 0;
    erroriChiusi = errori != 0;
}

int MessaggiPersi() {
    if (std::fflush(stderr) != 0 || std::ferror(stderr)) erroriPersi = true;
    return erroriPersi ? 1 : 0;
}

void AzzeraUscita() {
    occupati = 0;
    erroriOccupati = 0;
    persa = false;
    erroriPersi = false;
    motivo = 0;
    file = nullptr;
    std::clearerr(stdout);
    std::clearerr(stderr);
}
