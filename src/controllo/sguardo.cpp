#include "controllo/sguardo.h"

#include <cstring>

#include "controllo/avvisi_linea.h"
#include "piattaforma/messaggi.h"

namespace {
// The warnings shown at most: enough to see what is wrong, few enough to see
// the tables' messages after them.
constexpr int MOSTRATI = 20;
constexpr long LINEE_CON_VIRGOLA = 3;
constexpr std::size_t CAPACITA_PEZZO = 256;

// Its Diagnostica comes first, so that the reader's pointer to it is a
// pointer to the whole.
struct Sguardo {
    Diagnostica base;
    TestoDiagnosi mostrati[MOSTRATI];
    int quantiMostrati;
    long avvisi;
    long lineeConVirgola;
    int spezzata;  // the last line read filled the reader's buffer: the next is its rest
};

Sguardo sguardo;

void Tieni(void* contesto, const TestoDiagnosi& t) {
    Sguardo* s = static_cast<Sguardo*>(contesto);
    if (s->quantiMostrati < MOSTRATI) s->mostrati[s->quantiMostrati++] = t;
    ++s->avvisi;
}

int Ricevi(Diagnostica*, const Diagnosi& diagnosi) {
    Diagnostica* esecuzione = DiagnosticaEsecuzione();
    return esecuzione->Ricevi(esecuzione, diagnosi);
}

void Esamina(Diagnostica* d, const LineaLetta& linea) {
    Sguardo* s = reinterpret_cast<Sguardo*>(d);
    // The rest of a long line is cut where the line was: the full report
    // tells it once.
    const int seguito = s->spezzata;
    // A line the quick split took is far shorter than the buffer.
    const std::size_t lunghezza = linea.parole ? 0 : std::strlen(linea.testo);
    s->spezzata = lunghezza == CAPACITA_PEZZO - 1 && linea.testo[lunghezza - 1] != '\n';
    if (seguito || linea.tipo == LINEA_BIANCA) return;
    if (CercaAvvisiLinea(linea, Tieni, s) & AVVISI_VIRGOLA) ++s->lineeConVirgola;
}

void Avvisa(const char* testo, std::size_t lunghezza) {
    Messaggio m = NuovoMessaggio(MESSAGGIO_AVVISO, ORIGINE_RISULTATI);
    AggiungiPezzoBlocco(&m, testo, lunghezza);
    Riferisci(m);
}

void Conteggio(TestoDiagnosi* t, long n) {
    AggiungiIntero(t, n);
    AggiungiTesto(t, n == 1 ? " avviso" : " avvisi");
}
}  // namespace

Diagnostica* IniziaSguardo() {
    sguardo.base = Diagnostica{Ricevi, Esamina, 0};
    sguardo.quantiMostrati = 0;
    sguardo.avvisi = sguardo.lineeConVirgola = 0;
    sguardo.spezzata = 0;
    return &sguardo.base;
}

void ConcludiSguardo(const char* nome) {
    if (sguardo.avvisi == 0) return;
    if (sguardo.lineeConVirgola > LINEE_CON_VIRGOLA) {
        TestoDiagnosi t{};
        AggiungiTesto(&t, "Attenzione: ");
        AggiungiIntero(&t, sguardo.lineeConVirgola);
        AggiungiTesto(&t, " linee hanno voti con la virgola decimale: rileggete il file con l'opzione "
                          "--virgola, o salvatelo con il punto decimale.\n\n");
        Avvisa(t.testo, t.lunghezza);
    }
    for (int i = 0; i < sguardo.quantiMostrati; ++i) Avvisa(sguardo.mostrati[i].testo, sguardo.mostrati[i].lunghezza);
    TestoDiagnosi t{};
    if (sguardo.avvisi > sguardo.quantiMostrati) {
        AggiungiTesto(&t, "... e altri ");
        Conteggio(&t, sguardo.avvisi - sguardo.quantiMostrati);
        AggiungiTesto(&t, ".\n");
    }
    Conteggio(&t, sguardo.avvisi);
    AggiungiTesto(&t, " sul file dei risultati, che e' letto lo stesso; il rapporto completo con:\ntabulon "
                      "--controlla ");
    const int spazi = std::strchr(nome, ' ') != nullptr;
    AggiungiTesto(&t, spazi ? "\"" : "");
    AggiungiTesto(&t, nome);
    AggiungiTesto(&t, spazi ? "\"\n\n" : "\n\n");
    Avvisa(t.testo, t.lunghezza);
}
