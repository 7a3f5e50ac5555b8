/*
 * Streams one archive entry through expat. LeggiVoce hands each piece to Ricevi, which feeds the
 * parser, and the parser's callbacks reach the caller's functions through Protetto. A single
 * Lettura, living in LeggiVoceXml, is shared by all these steps and gathers the two failure flags,
 * which become a result only once the parser is freed.
 */
#ifdef TABULON_FOGLI

#include "foglio/xml.h"

#include <expat.h>

#include <cstring>

namespace {
struct Lettura {
    XML_Parser analizzatore;
    const GestoreXml* gestore;
    int rovinato;
    int senzaMemoria;
};

// The handlers keep what they read in growing strings: memory running out
// there stops the parse, and the exception goes no further into expat.
template <typename Passo>
void Protetto(Lettura* l, Passo passo) {
    try {
        passo(l->gestore);
    } catch (...) {
        l->senzaMemoria = 1;
        XML_StopParser(l->analizzatore, XML_FALSE);
    }
}

int Ricevi(void* contesto, const char* pezzo, std::size_t lunghezza) {
    Lettura* l = static_cast<Lettura*>(contesto);
    if (XML_Parse(l->analizzatore, pezzo, static_cast<int>(lunghezza), 0) != XML_STATUS_OK) {
        // A parse stopped by Protetto fails here too, with another error code; senzaMemoria is set
        // by then, and it is tested before rovinato at the end.
        if (XML_GetErrorCode(l->analizzatore) == XML_ERROR_NO_MEMORY) l->senzaMemoria = 1;
        l->rovinato = 1;
        return 0;
    }
    return 1;
}

void XMLCALL Inizio(void* dati, const XML_Char* nome, const XML_Char** attributi) {
    Protetto(static_cast<Lettura*>(dati),
             [&](const GestoreXml* g) { g->Inizio(g->contesto, nome, attributi); });
}

void XMLCALL Fine(void* dati, const XML_Char* nome) {
    Protetto(static_cast<Lettura*>(dati), [&](const GestoreXml* g) { g->Fine(g->contesto, nome); });
}

void XMLCALL Testo(void* dati, const XML_Char* testo, int lunghezza) {
    Protetto(static_cast<Lettura*>(dati),
             [&](const GestoreXml* g) { g->Testo(g->contesto, testo, lunghezza); });
}
}  // namespace

const char* NomeLocale(const char* nome) {
    const char* barra = std::strrchr(nome, '|');
    return barra ? barra + 1 : nome;
}

const char* Attributo(const char** attributi, const char* locale) {
    // expat alternates names and values and closes the list with a null name.
    for (; attributi[0]; attributi += 2)
        if (std::strcmp(NomeLocale(attributi[0]), locale) == 0) return attributi[1];
    return nullptr;
}

EsitoXml LeggiVoceXml(Archivio* archivio, const char* voce, const GestoreXml& gestore) {
    Lettura l{XML_ParserCreateNS(nullptr, '|'), &gestore, 0, 0};
    if (!l.analizzatore) return XML_SENZA_MEMORIA;
    XML_SetUserData(l.analizzatore, &l);
    XML_SetElementHandler(l.analizzatore, Inizio, Fine);
    // Set only when there is a function to call, so the Testo handler needs no null check.
    if (gestore.Testo) XML_SetCharacterDataHandler(l.analizzatore, Testo);
    const EsitoVoce esito = LeggiVoce(archivio, voce, Ricevi, &l);
    // The empty final piece tells expat that the input is over: without it, an entry ending with
    // elements still open would pass as read.
    if (esito == VOCE_LETTA && XML_Parse(l.analizzatore, "", 0, 1) != XML_STATUS_OK) l.rovinato = 1;
    XML_ParserFree(l.analizzatore);
    if (esito == VOCE_ASSENTE) return XML_ASSENTE;
    if (l.senzaMemoria) return XML_SENZA_MEMORIA;
    if (esito != VOCE_LETTA || l.rovinato) return XML_ROVINATO;
    return XML_LETTO;
}

#endif
