// The table loop: ranks the tournament, then turns every table argument, left
// to right, into a table, a change of column layout or a switch.
#pragma once

#include <cstdint>

// The footer keyword, compared ignoring case.
constexpr const char* PAROLA_NASCONDI_CREDITI = "NASCONDI";

// Returns the number of tables produced.
std::int32_t GeneraTabelle(int quanti, char** argomenti);
