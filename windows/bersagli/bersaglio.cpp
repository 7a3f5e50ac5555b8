// The drop targets of the Windows package: one program, copied under the
// name of each target. Explorer starts it with the dropped files' names as its
// arguments, with no command interpreter in between, so that a name reaches
// it whole whatever it holds; it runs tabulon.exe, which stands beside it, on
// each in turn and says in its window how each went.
#include "figlio.h"
#include "finestra.h"
#include "lavori.h"
#include "uscite.h"

namespace {
const wchar_t TITOLO[] = L"--titolo=";

int Uso(const Lavoro& lavoro) {
    Mostra(lavoro.uso);
    Mostra("Il manuale e' Manuale.html, in questa stessa cartella.\n\n");
    AttendiTasto();
    return 0;
}
}  // namespace

int wmain(int argc, wchar_t** argv) {
    const Lavoro* lavoro = LavoroDalNome(NomeSenzaEstensione(PercorsoDelBersaglio()));
    if (!lavoro) {
        Mostra("Questo programma fa il lavoro del suo nome: si chiama \"Crea classifiche\",\n"
               "\"Controlla risultati\" o \"Crea circuito\". Ridategli uno di quei nomi.\n\n");
        AttendiTasto();
        return 20;
    }
    std::wstring titolo;
    int primo = 1;
    if (primo < argc && std::wstring(argv[primo]).compare(0, 9, TITOLO) == 0)
        titolo = argv[primo++] + 9;
    if (primo >= argc) return Uso(*lavoro);
    std::vector<std::wstring> file(argv + primo, argv + argc);
    int stato = EseguiLavoro(*lavoro, file, titolo);
    AttendiTasto();
    return stato;
}
