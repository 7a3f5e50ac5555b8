#include "scrittura/xlsx_spazio.h"

#include <cerrno>
#include <cstdio>

#include "piattaforma/messaggi.h"
#include "scrittura/xlsx_libreria.h"

#ifndef _WIN32
#include <sys/statvfs.h>
#endif

namespace {
// The XML of a sheet, measured on the tables of large tournaments: a row
// opens and closes with about 30 bytes, a text cell takes about 45 bytes
// beyond its text, a number about 35 with its digits.
constexpr unsigned long long BYTE_RIGA = 32;
constexpr unsigned long long BYTE_TESTO = 48;
constexpr unsigned long long BYTE_NUMERO = 40;
// At the peak the rows of every sheet are kept, with the whole XML of the
// sheet being packed and the archive so far: about one and a half times the
// sheets' XML (a workbook of 45 MB of XML needed between 50 and 60 MB).
constexpr unsigned long long MEZZI = 3;

unsigned long long byteXml = 0;
}  // namespace

void IniziaSpazioXlsx() {
    byteXml = 0;
    AzzeraTemporaneiXlsx();
}

void ContaTestoXlsx(std::size_t byte) { byteXml += BYTE_TESTO + byte; }
void ContaNumeroXlsx() { byteXml += BYTE_NUMERO; }
void ContaRigaXlsx() { byteXml += BYTE_RIGA; }

unsigned long long SpazioXlsxNecessario() { return byteXml * MEZZI / 2 + (1u << 20); }

int MotivoTemporaneiXlsx(const char* cartella) {
    if (int motivo = ErroreTemporaneiXlsx()) return motivo;
#ifndef _WIN32
    struct statvfs disco;
    if (cartella && statvfs(cartella, &disco) == 0 &&
        static_cast<unsigned long long>(disco.f_bavail) * disco.f_frsize < SpazioXlsxNecessario())
        return ENOSPC;
#else
    (void)cartella;
#endif
    return 0;
}

void SegnalaSpazioXlsx(const char* cartella) {
    Messaggio m = NuovoMessaggio(MESSAGGIO_ERRORE, ORIGINE_USCITA);
    AggiungiPezzo(&m, "Errore: il foglio di calcolo richiede circa ");
    AggiungiPezzoIntero(&m, static_cast<long long>((SpazioXlsxNecessario() + 999999) / 1000000));
    AggiungiPezzo(&m, " MB liberi nella cartella '");
    AggiungiPezzo(&m, cartella);
    AggiungiPezzo(&m, "' per i suoi file temporanei.\n");
    Riferisci(m);
}
