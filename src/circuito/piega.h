// Names as the season matches them across results files: '_' and runs of
// spaces made one space, upper case to lower, accented letters to plain ones
// (valid UTF-8 read as UTF-8, any other text as Windows-1252), apostrophes
// removed. "Nicolò", "Nicolo'" and "NICOLO'" fold to one name.
#pragma once

#include <string>
#include <string_view>

std::string PiegaNome(const char* testo);
// The same, added at the end of `piegato`.
void AggiungiPiegato(const char* testo, std::string* piegato);

// The folded name without its spaces, for "De Luca" against "Deluca".
std::string SenzaSpazi(std::string_view piegato);
