/*
 * Diagnoses are counted and stored as they are found, then sorted by place and printed with a
 * closing count. An entry holds only an offset and a length into one shared text store, so sorting
 * moves the entries and leaves the texts where they are. Warnings that need their source line make
 * the printing read the file a second time, forward only, which works because the sorted entries
 * never ask for an earlier line.
 */
#include "controllo/rapporto.h"

#include <algorithm>
#include <cstring>

#include "piattaforma/file_testo.h"
#include "piattaforma/memoria.h"
#include "piattaforma/uscita.h"

namespace {
// The first room of each of the report's arrays.
constexpr std::size_t POSTI_INIZIALI = 64;

// A function object, which the sort inlines, where a pointer to a function
// would cost a call for every comparison.
struct Prima {
    bool operator()(const VoceRapporto& a, const VoceRapporto& b) const {
        if (a.posizione != b.posizione) return a.posizione < b.posizione;
        if (a.dopo != b.dopo) return a.dopo < b.dopo;
        return a.sequenza < b.sequenza;
    }
};

void AggiungiConteggio(TestoDiagnosi* t, long n, const char* singolare, const char* plurale) {
    AggiungiIntero(t, n);
    AggiungiTesto(t, " ");
    AggiungiTesto(t, n == 1 ? singolare : plurale);
}
}  // namespace

int AggiungiAlRapporto(Rapporto* r, TipoDiagnosi tipo, long long posizione, int dopo,
                       const char* testo, std::size_t lunghezza) {
    // Counted before the limit and the memory are tested, so the totals also cover what is not
    // kept.
    if (tipo == DIAGNOSI_ERRORE) ++r->errori;
    else ++r->avvisi;
    const std::size_t quante = r->voci.quanti, occupati = r->testi.quanti;
    if (quante >= RAPPORTO_MASSIMO) {
        ++r->nonMostrati;
        return 1;
    }
    // Neither count has changed yet, so a failure here leaves the entries and texts already kept
    // in agreement.
    if (!FaiPosto(&r->voci, quante + 1, POSTI_INIZIALI) ||
        !FaiPosto(&r->testi, occupati + lunghezza, POSTI_INIZIALI)) {
        r->esaurito = 1;
        return 0;
    }
    std::memcpy(r->testi.elementi + occupati, testo, lunghezza);
    r->voci.elementi[quante] = VoceRapporto{posizione, dopo, static_cast<long>(quante), tipo, occupati, lunghezza, 0};
    ++r->voci.quanti;
    r->testi.quanti += lunghezza;
    return 1;
}

int AggiungiSenzaLinea(Rapporto* r, long long posizione, const char* testo, std::size_t lunghezza) {
    const std::size_t prima = r->voci.quanti;
    if (!AggiungiAlRapporto(r, DIAGNOSI_AVVISO, posizione, 1, testo, lunghezza)) return 0;
    // Past the limit the call above also returns 1 but adds nothing; without this test the line
    // would be set on an older, unrelated entry.
    if (r->voci.quanti > prima) r->voci.elementi[r->voci.quanti - 1].lineaDaMostrare = posizione;
    return 1;
}

void ComponiRiepilogo(TestoDiagnosi* t, const ConteggiControllo& c, long errori, long avvisi) {
    AggiungiTesto(t, "Controllo: ");
    AggiungiConteggio(t, c.squadre, "squadra", "squadre");
    AggiungiTesto(t, ", ");
    AggiungiConteggio(t, c.giocatori, "giocatore", "giocatori");
    AggiungiTesto(t, ", ");
    AggiungiConteggio(t, c.classi, "classe", "classi");
    AggiungiTesto(t, "; ");
    AggiungiConteggio(t, errori, "errore", "errori");
    AggiungiTesto(t, ", ");
    AggiungiConteggio(t, avvisi, "avviso", "avvisi");
    AggiungiTesto(t, ".\n");
}

namespace {
// The file read again, forward only: the report asks for its lines in order.
struct Rilettura {
    FileTesto file;
    // 0: not tried yet; 1: open; -1: opening failed, and is not tried again.
    int aperto;
    long long numero;  // of the line in `pezzo`
    char pezzo[256];
};

const char* LineaNumero(Rilettura* r, const char* nome, long long linea) {
    if (!r->aperto) {
        r->aperto = ApriFileTesto(&r->file, nome) ? 1 : -1;
        r->pezzo[0] = '\0';
    }
    while (r->aperto > 0 && r->numero < linea) {
        if (LeggiLineaTesto(&r->file, r->pezzo, sizeof r->pezzo) <= 0) {
            r->pezzo[0] = '\0';
            break;
        }
        ++r->numero;
    }
    return r->numero == linea ? r->pezzo : "";
}
}  // namespace

void StampaRapporto(Rapporto* r, const ConteggiControllo& conteggi, const char* nome) {
    VoceRapporto* voci = r->voci.elementi;
    const std::size_t quante = r->voci.quanti;
    if (quante > 0) std::sort(voci, voci + quante, Prima());
    static Rilettura rilettura;
    // The static object keeps its values between calls; without this reset a second report would
    // use a file already closed.
    rilettura.aperto = 0;
    rilettura.numero = 0;
    for (std::size_t i = 0; i < quante; ++i) {
        const VoceRapporto& voce = voci[i];
        ScriviBlocco(USCITA, r->testi.elementi + voce.inizio, voce.lunghezza);
        if (!voce.lineaDaMostrare) continue;
        Scrivi(USCITA, "\n");
        Scrivi(USCITA, LineaNumero(&rilettura, nome, voce.lineaDaMostrare));
        Scrivi(USCITA, "\n");
    }
    if (rilettura.aperto > 0) ChiudiFileTesto(&rilettura.file);
    if (r->nonMostrati > 0) {
        TestoDiagnosi t{};
        AggiungiTesto(&t, "Il rapporto mostra solo i primi ");
        AggiungiIntero(&t, static_cast<long long>(RAPPORTO_MASSIMO));
        AggiungiTesto(&t, " errori e avvisi trovati; gli altri ");
        AggiungiIntero(&t, r->nonMostrati);
        AggiungiTesto(&t, " sono solo contati: correggete questi e ricontrollate il file.\n");
        ScriviBlocco(USCITA, t.testo, t.lunghezza);
    }
    if (r->fermatoAllaLinea > 0) {
        TestoDiagnosi t{};
        AggiungiTesto(&t, "Il controllo si e' fermato alla linea ");
        AggiungiIntero(&t, r->fermatoAllaLinea);
        AggiungiTesto(&t, ", dopo ");
        AggiungiIntero(&t, ERRORI_MASSIMI);
        AggiungiTesto(&t, " errori: il resto del file non e' stato letto.\n");
        ScriviBlocco(USCITA, t.testo, t.lunghezza);
    }
    if (r->esaurito) {
        Scrivi(USCITA, MANCANZA_MEMORIA);
        Scrivi(USCITA, "Il controllo e' incompleto: la memoria e' finita.\n");
    }
    TestoDiagnosi t{};
    // Running out of memory counts as one more fault, so an incomplete check with no other fault
    // ends with "1 errore", not "0 errori".
    ComponiRiepilogo(&t, conteggi, r->errori + r->esaurito, r->avvisi);
    ScriviBlocco(USCITA, t.testo, t.lunghezza);
}

void LiberaRapporto(Rapporto* r) {
    LiberaCrescente(&r->voci);
    LiberaCrescente(&r->testi);
    *r = Rapporto{};
}
