// The warnings about table arguments as values: their exact text, kind and
// origin, kept by a sink in memory, with no process and no stream.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messaggi_tenuti.h"
#include "richieste/colonne.h"
#include "richieste/esecutore.h"
#include "richieste/predefinite.h"
#include "richieste/richiesta.h"

namespace {
// The warnings a custom request's text gives, as EseguiIstruzione reports them.
void AvvisiDellaRichiesta(const char* argomento) {
    RichiestaTabella richiesta{};
    LetturaRichiesta lettura;
    IniziaLetturaRichiesta(&lettura, argomento + 1, &richiesta, 1);
    IstruzioneTabella istruzione;
    while (ProssimaIstruzione(&lettura, &istruzione))
        if (istruzione.genere == ISTRUZIONE_AVVISO) EseguiIstruzione(istruzione, &richiesta, argomento);
}

TEST(AvvisiArgomenti, EachWarningQuotesTheArgumentAsTyped) {
    struct Caso {
        const char* argomento;
        const char* atteso;
    } casi[] = {
        {"-%T", "** ATTENZIONE ** l'indice 'T' e' inutile nel parametro '-%T'.\n"},
        {"-STL", "** ATTENZIONE ** l'indice 'L' ha senso solo in una classifica giocatori\n"
                 "('-STL')\n"},
        {"-tg", "** ATTENZIONE ** tipo di indice sconosciuto 'G' nel parametro '-tg'.\n"},
    };
    for (const Caso& caso : casi) {
        const std::vector<Tenuto> tenuti = Messaggi([&] { AvvisiDellaRichiesta(caso.argomento); });
        ASSERT_EQ(tenuti.size(), 1u) << caso.argomento;
        EXPECT_EQ(tenuti[0].testo, caso.atteso);
        EXPECT_EQ(tenuti[0].gravita, MESSAGGIO_AVVISO);
        EXPECT_EQ(tenuti[0].origine, ORIGINE_ARGOMENTI);
    }
}

TEST(AvvisiArgomenti, UnknownTablesAndColumnsAreWarnedAbout) {
    std::vector<Tenuto> tenuti = Messaggi([] { EXPECT_EQ(CercaPredefinita("INDIVIDUAL%n"), nullptr); });
    ASSERT_EQ(tenuti.size(), 1u);
    EXPECT_EQ(tenuti[0].testo, "** ATTENZIONE ** la tabella 'INDIVIDUAL%n' non esiste ed e' stata ignorata.\n");
    EXPECT_TRUE(Messaggi([] { EXPECT_NE(CercaPredefinita("individuale"), nullptr); }).empty());

    ElencoColonne colonne{};
    const std::string troppe = "+" + std::string(MAX_COLONNE + 1, 'T');
    tenuti = Messaggi([&] { InterpretaColonne(troppe.c_str() + 1, &colonne, troppe.c_str()); });
    ASSERT_EQ(tenuti.size(), 1u);
    EXPECT_EQ(tenuti[0].testo, " ** ATTENZIONE ** troppe colonne nel parametro '" + troppe +
                                   "'\n(il massimo consentito e' 30).\n");
    EXPECT_EQ(colonne.conteggio, MAX_COLONNE);
}

// A message holds its numbers and characters itself, so that a copy of it
// says the same.
TEST(AvvisiArgomenti, AMessageCopiedSaysTheSame) {
    Messaggio m = NuovoMessaggio(MESSAGGIO_ERRORE, ORIGINE_INTERNA);
    AggiungiPezzo(&m, "a");
    AggiungiPezzoIntero(&m, -42);
    AggiungiPezzoCarattere(&m, '%');
    const Messaggio copia = m;
    m.propri[1][0] = 'x';
    const std::vector<Tenuto> tenuti = Messaggi([&] { Riferisci(copia); });
    ASSERT_EQ(tenuti.size(), 1u);
    EXPECT_EQ(tenuti[0].testo, "a-42%");
}
}  // namespace
