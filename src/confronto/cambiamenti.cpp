/*
 * Looks up the current tournament's players and teams one by one in the earlier snapshot and turns
 * the differences into lines of text. A record found there has its marks compared and its key put
 * into a set; one not found counts as added. Tolti then walks the snapshot and takes the keys
 * missing from those sets as removed, so it must run after both comparisons. The lines gather in
 * six vectors, one per kind of change, and leave joined as a single message.
 */
#include "confronto/cambiamenti.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "confronto/precedente.h"
#include "ordinamento/campi.h"
#include "piattaforma/messaggi.h"
#include "piattaforma/numeri.h"

namespace {
std::string NomeGiocatore(const std::string& cognome, const std::string& nome) {
    return nome + " " + cognome;
}

// The field's own number of digits is used, and Voto compares the resulting text, so two values
// that read the same at that precision give no line.
std::string Reale(double valore, int campo) {
    char testo[NUMERI_BUFFER];
    FormattaReale(testo, valore, DefinizioneDi(campo).cifre);
    return testo;
}

std::string Intero(long long valore) {
    char testo[NUMERI_BUFFER];
    FormattaIntero(testo, valore);
    return testo;
}

// "voto cambiato: Mario Rossi, In da 15 a 18"
void Voto(std::vector<std::string>* righe, const std::string& chi, int campo, const std::string& prima,
          const std::string& ora) {
    if (prima == ora) return;
    righe->push_back(std::string("voto cambiato: ") + chi + ", " + DefinizioneDi(campo).intestazione +
                     " da " + prima + " a " + ora);
}

// The list is linked newest first, so following successivo and then reversing gives the order of
// the file: a list C, B, A comes back as A, B, C. A null list gives an empty vector.
template <typename Record>
std::vector<const Record*> InOrdineDelFile(const Record* lista) {
    std::vector<const Record*> record;
    for (const Record* r = lista; r; r = r->successivo) record.push_back(r);
    std::reverse(record.begin(), record.end());
    return record;
}

void CambiamentiGiocatori(std::vector<std::string>* voti, std::vector<std::string>* aggiunti,
                          std::vector<std::string>* traslochi, std::unordered_set<std::string>* visti) {
    for (const Giocatore* g : InOrdineDelFile(datiTorneo.giocatori)) {
        std::string chi = NomeGiocatore(g->cognome, g->nome);
        const GiocatorePrecedente* p = GiocatoreNelPrecedente(g);
        if (!p) {
            aggiunti->push_back("giocatore aggiunto: " + chi + " (" + g->squadra->nome + ")");
            continue;
        }
        // Entered under the same folded key that Tolti rebuilds from the snapshot; without it this
        // player would also be reported as removed.
        visti->insert(ChiaveGiocatore(g->cognome, g->nome));
        Voto(voti, chi, CAMPO_INTERPRETAZIONE, Reale(p->interpretazione, CAMPO_INTERPRETAZIONE),
             Reale(g->interpretazione, CAMPO_INTERPRETAZIONE));
        Voto(voti, chi, CAMPO_QUALITA, Reale(p->qualita, CAMPO_QUALITA), Reale(g->qualita, CAMPO_QUALITA));
        Voto(voti, chi, CAMPO_COMPORTAMENTO, Reale(p->comportamento, CAMPO_COMPORTAMENTO),
             Reale(g->comportamento, CAMPO_COMPORTAMENTO));
        Voto(voti, chi, CAMPO_AVANZAMENTO, Intero(p->avanzamento), Intero(g->avanzamento));
        // Folded keys are compared, so a team name that differs just in what the folding evens out
        // is no move; the line itself shows both names as written.
        if (ChiaveSquadra(p->squadra.c_str()) != ChiaveSquadra(g->squadra->nome))
            traslochi->push_back("cambio di squadra: " + chi + ", da " + p->squadra + " a " + g->squadra->nome);
    }
}

void CambiamentiSquadre(std::vector<std::string>* voti, std::vector<std::string>* aggiunte,
                        std::unordered_set<std::string>* viste) {
    for (const Squadra* s : InOrdineDelFile(datiTorneo.squadre)) {
        const SquadraPrecedente* p = SquadraNelPrecedente(s);
        if (!p) {
            aggiunte->push_back(std::string("squadra aggiunta: ") + s->nome);
            continue;
        }
        viste->insert(ChiaveSquadra(s->nome));
        Voto(voti, std::string("squadra ") + s->nome, CAMPO_AVANZAMENTO, Intero(p->avanzamento),
             Intero(s->avanzamento));
    }
}

void Tolti(std::vector<std::string>* giocatori, std::vector<std::string>* squadre,
           const std::unordered_set<std::string>& visti, const std::unordered_set<std::string>& viste) {
    for (std::int32_t i = 0; i < QuantiGiocatoriPrecedenti(); ++i) {
        const GiocatorePrecedente& p = GiocatorePrecedenteN(i);
        if (!visti.count(ChiaveGiocatore(p.cognome.c_str(), p.nome.c_str())))
            giocatori->push_back("giocatore tolto: " + NomeGiocatore(p.cognome, p.nome) + " (" + p.squadra + ")");
    }
    for (std::int32_t i = 0; i < QuanteSquadrePrecedenti(); ++i) {
        const SquadraPrecedente& p = SquadraPrecedenteN(i);
        if (!viste.count(ChiaveSquadra(p.nome.c_str()))) squadre->push_back("squadra tolta: " + p.nome);
    }
}
}  // namespace

void RiferisciCambiamenti(const char* precedente) {
    std::vector<std::string> voti, giocatoriAggiunti, giocatoriTolti, squadreAggiunte, squadreTolte,
        traslochi;
    std::unordered_set<std::string> visti, viste;
    CambiamentiGiocatori(&voti, &giocatoriAggiunti, &traslochi, &visti);
    CambiamentiSquadre(&voti, &squadreAggiunte, &viste);
    Tolti(&giocatoriTolti, &squadreTolte, visti, viste);
    std::string elenco;
    // The order of this list is the order of the groups in the message. Pointers are used because
    // an initializer list of vectors would copy them.
    for (const auto* gruppo : {&voti, &giocatoriAggiunti, &giocatoriTolti, &squadreAggiunte, &squadreTolte,
                               &traslochi})
        for (const std::string& riga : *gruppo) elenco += "  " + riga + "\n";
    // An elenco still empty means that no group held a line, so the message is one sentence with
    // no list under it.
    std::string testo = elenco.empty()
                            ? std::string("Nessun cambiamento rispetto a '") + precedente + "'.\n"
                            : std::string("Cambiamenti rispetto a '") + precedente + "':\n" + elenco;
    Messaggio messaggio = NuovoMessaggio(MESSAGGIO_AVVISO, ORIGINE_RISULTATI);
    AggiungiPezzoBlocco(&messaggio, testo.data(), testo.size());
    Riferisci(messaggio);
}
