// An entry of a workbook's archive parsed with expat as it streams out of the
// archive, names of elements and attributes seen as "namespace|local".
#pragma once

#include <string>

#include "foglio/archivio.h"

struct GestoreXml {
    void (*Inizio)(void* contesto, const char* nome, const char** attributi);
    void (*Fine)(void* contesto, const char* nome);
    void (*Testo)(void* contesto, const char* testo, int lunghezza);  // may be null
    void* contesto;
};

enum EsitoXml { XML_LETTO, XML_ASSENTE, XML_ROVINATO, XML_SENZA_MEMORIA };
EsitoXml LeggiVoceXml(Archivio* archivio, const char* voce, const GestoreXml& gestore);

// The local part of a name ("...|sheet" gives "sheet").
const char* NomeLocale(const char* nome);
// The value of the attribute whose local name is `locale`; null when absent.
const char* Attributo(const char** attributi, const char* locale);
