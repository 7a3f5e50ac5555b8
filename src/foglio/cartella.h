// A workbook as the results reader sees it: its sheets in order, each a list
// of the rows that hold anything, each row its first cells as values.
#pragma once

#include <string>
#include <vector>

enum TipoCella { CELLA_VUOTA, CELLA_NUMERO, CELLA_TESTO, CELLA_ALTRO };

struct CellaFoglio {
    TipoCella tipo;
    // A number as the workbook writes it ("12.5", "1E-3"); a text in UTF-8;
    // for CELLA_ALTRO (a truth value, an error) what the workbook holds.
    std::string testo;
};

struct RigaFoglio {
    long numero;  // as the spreadsheet shows it, from 1
    std::vector<CellaFoglio> celle;  // from column A; missing cells are empty
};

struct FoglioLetto {
    std::string nome;
    std::vector<RigaFoglio> righe;  // in order, rows with no cell left out
};

struct CartellaLetta {
    std::vector<FoglioLetto> fogli;
};

// The columns kept of each row: those past it hold nothing the results need.
constexpr int COLONNE_LETTE = 8;

enum EsitoCartella { CARTELLA_LETTA, CARTELLA_SCONOSCIUTA, CARTELLA_ROVINATA, CARTELLA_SENZA_MEMORIA };

// Reads the sheets whose names `serve` accepts (all of them when null) of the
// workbook `nome`, an xlsx or an ods: every sheet's name, the rows of those
// wanted. CARTELLA_SCONOSCIUTA: a zip archive, but neither kind of workbook.
using FoglioVoluto = int (*)(const std::vector<std::string>& nomi, std::size_t indice);
EsitoCartella LeggiCartella(const char* nome, FoglioVoluto serve, CartellaLetta* cartella);

// The same for each kind, on an archive already open (archivio.h).
struct Archivio;
EsitoCartella LeggiXlsx(Archivio* archivio, FoglioVoluto serve, CartellaLetta* cartella);
EsitoCartella LeggiOds(Archivio* archivio, FoglioVoluto serve, CartellaLetta* cartella);

// Column letters of a cell reference ("B12") as an index from 0; -1 when
// the reference has none.
int ColonnaDelRiferimento(const char* riferimento, long* riga);
