#include "circuito/concorrenti.h"

std::string ChiaveConcorrente(const std::string& cognomePiegato, const std::string& nomePiegato) {
    return cognomePiegato + '\t' + nomePiegato;
}

void AggiungiAlias(Registro* registro, const std::string& primo, const std::string& secondo) {
    if (primo != secondo) registro->alias[secondo] = primo;
}

namespace {
// Follows the aliases to the spelling they end at; a ring of them (A is B,
// B is A) ends where it would come back.
std::string Risolvi(const Registro& registro, std::string chiave) {
    for (std::size_t passi = 0; passi <= registro.alias.size(); ++passi) {
        auto trovato = registro.alias.find(chiave);
        if (trovato == registro.alias.end()) break;
        chiave = trovato->second;
    }
    return chiave;
}
}  // namespace

Concorrente* TrovaConcorrente(Registro* registro, const std::string& cognomePiegato,
                              const std::string& nomePiegato, int tappe) {
    std::string chiave = ChiaveConcorrente(cognomePiegato, nomePiegato);
    if (!registro->alias.empty()) chiave = Risolvi(*registro, chiave);
    auto trovato = registro->indice.find(chiave);
    if (trovato != registro->indice.end()) return &registro->elenco[trovato->second];
    registro->indice.emplace(chiave, registro->elenco.size());
    registro->elenco.emplace_back();
    Concorrente* nuovo = &registro->elenco.back();
    const std::size_t tab = chiave.find('\t');
    nuovo->cognomePiegato = chiave.substr(0, tab);
    nuovo->nomePiegato = chiave.substr(tab + 1);
    nuovo->punti.assign(static_cast<std::size_t>(tappe), NON_GIOCATA);
    return nuovo;
}
