// The writer for spreadsheets set to Italian: ";" between fields, a decimal
// comma, fields quoted as RFC 4180 says where they need it, CR LF line ends
// and a UTF-8 byte-order mark, so that a double click opens it right.
//
// A text that a spreadsheet would take for a formula (one that begins with
// = + - @, a tab or a carriage return: a team called =HYPERLINK(...)) gets a
// leading apostrophe, which makes it a text: no text of the results file
// becomes a live formula. A sign before a plain number (+2, -1, the position
// changes), a lone = and a row of dashes (---) are values, not formulas, and
// stay as they are.
#include <cstring>

#include "piattaforma/uscita.h"
#include "scrittura/numeri_cella.h"
#include "scrittura/scrittori.h"
#include "scrittura/testo_semplice.h"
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

// A text that could start a formula (= + - @, tab, CR) goes through the
// cell-by-cell path.
int InizioDiFormula(char primo) {
    return primo == '=' || primo == '+' || primo == '-' || primo == '@' || primo == '\t' ||
           primo == '\r';
}

// A sign and digits, with at most one decimal point or comma; = alone; a row
// of dashes (the mark of a missing name).
int SoloUnValore(const char* testo) {
    if (testo[0] == '=') return testo[1] == '\0';
    if (testo[std::strspn(testo, "-")] == '\0') return 1;
    if (testo[0] != '+' && testo[0] != '-') return 0;
    const char* p = testo + 1;
    int cifre = 0, separatori = 0;
    for (; *p; ++p) {
        if (*p >= '0' && *p <= '9')
            ++cifre;
        else if ((*p == ',' || *p == '.') && separatori++ == 0)
            continue;
        else
            return 0;
    }
    return cifre > 0;
}

int DaDisinnescare(const char* testo) { return InizioDiFormula(testo[0]) && !SoloUnValore(testo); }

void ScriviCampoTesto(const char* testo) {
    const char* apostrofo = DaDisinnescare(testo) ? "'" : "";
    if (!RichiedeVirgolette(testo)) {
        Scrivi(USCITA, apostrofo);
        ConvertiInUtf8(testo, EmettiCosiCom, nullptr);
        return;
    }
    ScriviCarattere(USCITA, '"');
    Scrivi(USCITA, apostrofo);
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

// Texts with none of these need no quotes.
constexpr ByteTrattati DA_VIRGOLETTE = TrattatiDa(";\"");

// Most rows of a large table: every text goes out as it is, every number in
// its quick form, the whole row put together in the output's own buffer. 0
// when a text needs quotes or conversion, or there is no room: the row is
// then still to be written.
constexpr int CELLE_IN_POSTO = 32;

int RigaInPosto(const Cella* celle, int quante) {
    if (quante > CELLE_IN_POSTO || !RigheVeloci()) return 0;
    std::size_t lunghezze[CELLE_IN_POSTO];
    std::size_t byte = 2;  // the line end
    for (int c = 0; c < quante; ++c) {
        if (celle[c].tipo != CELLA_TESTO) {
            byte += 1 + NUMERI_BUFFER_IN_RIGA;
            continue;
        }
        lunghezze[c] = LunghezzaSemplice(celle[c].testo, DA_VIRGOLETTE);
        if (lunghezze[c] == NON_SEMPLICE || InizioDiFormula(celle[c].testo[0])) return 0;
        byte += 1 + lunghezze[c];
    }
    char* fine = RiservaUscita(byte);
    if (!fine) return 0;
    for (int c = 0; c < quante; ++c) {
        if (c > 0) *fine++ = ';';
        if (celle[c].tipo != CELLA_TESTO) {
            fine = ScriviNumeroConVirgola(fine, celle[c]);
            continue;
        }
        std::memcpy(fine, celle[c].testo, lunghezze[c]);
        fine += lunghezze[c];
    }
    const std::size_t aCapo = std::strlen(A_CAPO_CRLF);
    std::memcpy(fine, A_CAPO_CRLF, aCapo);
    ConfermaRiservato(fine + aCapo);
    return 1;
}

void Riga(TipoRiga, const Cella* celle, int quante) {
    if (RigaInPosto(celle, quante)) return;
    for (int c = 0; c < quante; ++c) {
        if (c > 0) ScriviCarattere(USCITA, ';');
        ScriviCella(celle[c]);
    }
    Scrivi(USCITA, A_CAPO_CRLF);
}
}  // namespace

const Scrittore SCRITTORE_CSV = {Apri, Inizia, Riga, Finisci, Chiudi, 0, nullptr, nullptr, nullptr};
