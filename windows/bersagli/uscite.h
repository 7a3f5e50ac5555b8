// The files a drop target writes beside the dropped one: its name with the
// format's extension, unless that is the dropped file itself (a workbook of
// results), and whether another program holds one of them open.
#pragma once

#include <string>

// The written files' path without their extensions: "C:\Torneo\serata.txt"
// gives "C:\Torneo\serata", for serata.xlsx and serata.html; a dropped file
// that has one of the `scritte` extensions (a workbook of results) gives
// "C:\Torneo\serata classifiche", so that it is never written over.
std::wstring BaseAccanto(const std::wstring& file, const wchar_t* const* scritte, int quante);

// The name of a path without its folder, and without its extension.
std::wstring NomeDelFile(const std::wstring& percorso);
std::wstring NomeSenzaEstensione(const std::wstring& percorso);

// 1 when the file exists and another program keeps it from being replaced
// (a workbook open in a spreadsheet).
int TenutoAperto(const std::wstring& file);

enum Natura { FILE_PRESENTE, FILE_MANCANTE, E_CARTELLA };
Natura NaturaDi(const std::wstring& percorso);
