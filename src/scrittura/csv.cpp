// The writer for spreadsheets set to Italian: ";" between fields, a decimal
// comma, fields quoted as RFC 4180 says where they need it, CR LF line ends
// and a UTF-8 byte-order mark, so that a double click opens it right.
#include <cstring>

#include "piattaforma/uscita.h"
#include "scrittura/numeri_cella.h"
#include "scrittura/scrittori.h"
#include "scrittura/utf8.h"

namespace {
int Apri(const DestinazioneScrittura&, FileUscita*) {
    Scrivi(USCITA, "\xEF\xBB\xBF");
    return 1;
}
void Inizia(const char*) {}
void Finisci() {}
int Chiudi() { return 1; }

int RichiedeVirgolette(const char* testo) { return std::strpbrk(testo, ";\"\r\n") != nullptr; }

void EmettiRaddoppiando(void*, const char* pezzo, std::size_t lunghezza) {
    for (std::size_t i = 0; i < lunghezza; ++i) {
        if (pezzo[i] == '"') ScriviCarattere(USCITA, '"');
        ScriviCarattere(USCITA, pezzo[i]);
    }
}

void EmettiCosiCom(void*, const char* pezzo, std::size_t lunghezza) {
    ScriviBlocco(USCITA, pezzo, lunghezza);
}

void ScriviCampoTesto(const char* testo) {
    if (!RichiedeVirgolette(testo)) {
        ConvertiInUtf8(testo, EmettiCosiCom, nullptr);
        return;
    }
    ScriviCarattere(USCITA, '"');
    ConvertiInUtf8(testo, EmettiRaddoppiando, nullptr);
    ScriviCarattere(USCITA, '"');
}

void ScriviCella(const Cella& cella) {
    if (cella.tipo == CELLA_TESTO) {
        ScriviCampoTesto(cella.testo);
        return;
    }
    char testo[NUMERI_BUFFER];
    if (cella.tipo == CELLA_TRA_PARENTESI) ScriviCarattere(USCITA, '(');
    ScriviBlocco(USCITA, testo, static_cast<std::size_t>(TestoNumeroConVirgola(cella, testo)));
    if (cella.tipo == CELLA_PERCENTUALE) ScriviCarattere(USCITA, '%');
    if (cella.tipo == CELLA_TRA_PARENTESI) ScriviCarattere(USCITA, ')');
}

void Riga(TipoRiga, const Cella* celle, int quante) {
    for (int c = 0; c < quante; ++c) {
        if (c > 0) ScriviCarattere(USCITA, ';');
        ScriviCella(celle[c]);
    }
    Scrivi(USCITA, A_CAPO_CRLF);
}
}  // namespace

const Scrittore SCRITTORE_CSV = {Apri, Inizia, Riga, Finisci, Chiudi, 0, nullptr, nullptr};
