#include "piattaforma/uscita.h"

#include <cstdio>
#include <cstring>

#include "piattaforma/numeri.h"

namespace {
constexpr std::size_t CAPACITA = 1 << 16;
char memoria[CAPACITA];
std::size_t occupati = 0;
bool persa = false;

void Svuota() {
    if (occupati == 0) return;
    if (std::fwrite(memoria, 1, occupati, stdout) != occupati) persa = true;
    occupati = 0;
}

void Accoda(const char* dati, std::size_t lunghezza) {
    if (lunghezza >= CAPACITA) {
        Svuota();
        if (std::fwrite(dati, 1, lunghezza, stdout) != lunghezza) persa = true;
        return;
    }
    if (occupati + lunghezza > CAPACITA) Svuota();
    std::memcpy(memoria + occupati, dati, lunghezza);
    occupati += lunghezza;
}
}  // namespace

void ScriviBlocco(Flusso flusso, const char* dati, std::size_t lunghezza) {
    if (flusso == USCITA) {
        Accoda(dati, lunghezza);
        return;
    }
    Svuota();
    std::fflush(stdout);
    std::fwrite(dati, 1, lunghezza, stderr);
}

void Scrivi(Flusso flusso, const char* testo) {
    ScriviBlocco(flusso, testo, std::strlen(testo));
}

void ScriviCarattere(Flusso flusso, char carattere) {
    ScriviBlocco(flusso, &carattere, 1);
}

void ScriviIntero(Flusso flusso, long long valore) {
    char testo[NUMERI_BUFFER];
    ScriviBlocco(flusso, testo, FormattaIntero(testo, valore));
}

void ScriviReale(Flusso flusso, double valore, int cifre) {
    char testo[NUMERI_BUFFER];
    ScriviBlocco(flusso, testo, FormattaReale(testo, valore, cifre));
}

int ChiudiUscita() {
    Svuota();
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) persa = true;
    return persa ? 0 : 1;
}

void AzzeraUscita() {
    occupati = 0;
    persa = false;
    std::clearerr(stdout);
}
