// The zip archive that holds a workbook, read through minizip: each entry
// (a part of the workbook, an XML file) streamed piece by piece to a reader.
#pragma once

#include <cstddef>

struct Archivio;

// Opens the archive `nome`, through the program's own file opening (any
// letter in the name opens on Windows too). Null when it cannot be opened or
// is no zip archive.
Archivio* ApriArchivio(const char* nome);
void ChiudiArchivio(Archivio* archivio);

// Receives the bytes of an entry, piece by piece; 0 stops the reading.
using RiceviPezzo = int (*)(void* contesto, const char* pezzo, std::size_t lunghezza);

enum EsitoVoce { VOCE_LETTA, VOCE_ASSENTE, VOCE_ROVINATA, VOCE_FERMATA };
// Streams the entry `voce` (its path inside the archive, case as written) to
// `ricevi`. VOCE_ROVINATA: the archive is damaged there (a bad checksum, data
// cut short); VOCE_FERMATA: `ricevi` stopped it.
EsitoVoce LeggiVoce(Archivio* archivio, const char* voce, RiceviPezzo ricevi, void* contesto);

// The first bytes of a zip archive, as a workbook file starts.
int EArchivioZip(const unsigned char* inizio, std::size_t lunghezza);
