// The usage screen.
#pragma once

// The banner line, in the credits footer and at the top of the usage screen.
constexpr const char* INTESTAZIONE_PROGRAMMA =
    "Tabulon v3.4 - a cura dello staff del circuito Vantorix";

void StampaAiuto();
// The tables asked for by name beside the predefined ones, printed by --help.
void StampaAltreTabelle();
