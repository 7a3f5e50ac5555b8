// The tournament in hand as a text results file, in UTF-8: the form the rest
// of a season's files take. Spaces in names become underscores, as the text
// reader reads them back; every number is written so that it reads back as
// the same value.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "foglio/modello.h"
#include "piattaforma/file_uscita.h"
#include "piattaforma/messaggi.h"
#include "piattaforma/numeri.h"
#include "piattaforma/uscita.h"
#include "scrittura/utf8.h"
#include "torneo/torneo.h"

namespace {
struct Conversione {
    std::string testo;
    const Giocatore* cognomeConAsterisco;
};

void Accumula(void* contesto, const char* pezzo, std::size_t lunghezza) {
    static_cast<std::string*>(contesto)->append(pezzo, lunghezza);
}

void Parola(std::string* linea, const char* testo) {
    std::string utf8;
    ConvertiInUtf8(testo, Accumula, &utf8);
    for (char& c : utf8)
        if (c == ' ') c = '_';
    *linea += ' ';
    *linea += utf8;
}

// The shortest text of at most 17 digits that reads back as the same value.
void Numero(std::string* linea, double valore) {
    char cifre[NUMERI_BUFFER];
    // Whole numbers whole ("10", never "1e+01"): an advancement reads only digits.
    if (valore == static_cast<double>(static_cast<long long>(valore))) {
        FormattaIntero(cifre, static_cast<long long>(valore));
        *linea += ' ';
        *linea += cifre;
        return;
    }
    for (int n = 1; n <= 17; ++n) {
        FormattaReale(cifre, valore, n);
        if (std::strtod(cifre, nullptr) == valore) break;
    }
    *linea += ' ';
    *linea += cifre;
}

void LineaSquadra(void* contesto, const Squadra* s) {
    std::string& t = static_cast<Conversione*>(contesto)->testo;
    std::string linea;
    Parola(&linea, s->nome);
    linea[0] = '*';
    Parola(&linea, s->provenienza);
    Numero(&linea, s->avanzamento);
    const std::string master = s->master, aiuto = s->aiutomaster;
    if (master != "---" || aiuto != "---") Parola(&linea, s->master);
    if (aiuto != "---") Parola(&linea, s->aiutomaster);
    t += linea;
    t += '\n';
}

void LineaGiocatore(void* contesto, const Giocatore* g) {
    Conversione* c = static_cast<Conversione*>(contesto);
    // A player's line that began with "*" would be read as a team's.
    if (g->cognome[0] == '*' && !c->cognomeConAsterisco) c->cognomeConAsterisco = g;
    std::string linea;
    Parola(&linea, g->cognome);
    Parola(&linea, g->nome);
    Numero(&linea, g->interpretazione);
    Numero(&linea, g->qualita);
    Numero(&linea, g->comportamento);
    Parola(&linea, g->classe);
    Numero(&linea, g->avanzamento);
    c->testo.append(linea, 1, std::string::npos);
    c->testo += '\n';
}

void Errore(const char* prima, const char* testo, const char* dopo) {
    RiferisciCitando(MESSAGGIO_ERRORE, ORIGINE_USCITA, prima, testo, dopo);
}
}  // namespace

int ScriviRisultatiTesto(const char* nome) {
    Conversione c{};
    try {
        PerOgniRecord(LineaSquadra, LineaGiocatore, &c);
    } catch (...) {
        RiferisciTesto(MESSAGGIO_ERRORE, ORIGINE_MEMORIA, "Errore: mancanza di memoria!\n");
        return 0;
    }
    if (c.cognomeConAsterisco) {
        Errore("Errore: il cognome '", c.cognomeConAsterisco->cognome,
               "' comincia con '*': nel file di testo la sua linea sarebbe letta come una squadra.\n");
        return 0;
    }
    FileUscita file{};
    int riuscito = CreaFileUscita(&file, nome);
    if (riuscito) {
        riuscito = std::fwrite(c.testo.data(), 1, c.testo.size(), file.file) == c.testo.size();
        riuscito = riuscito ? ConsegnaFileUscita(&file) : (ScartaFileUscita(&file), 0);
    }
    if (!riuscito) Errore("Errore nella scrittura del file '", nome, "'.\n");
    return riuscito;
}
