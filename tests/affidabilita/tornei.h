// Small results files shared by the robustness tests.
#pragma once

// The first two teams of both files below: 5 players and a blank line, then
// 6 players (drawing the warning for six).
#define PRIME_DUE_SQUADRE \
    "*Rocca_Nera      Aosta     12  Marta_Ferri  Ugo_Sala\n" \
    "Bianchi   Marco     15.5  14     4    Guerriero  12\n" \
    "Neri      Ada       17    15.25  4.5  mago       10\n" \
    "Rossi     Franco    12    11.5   3    Ladro\n" \
    "Galli     Chiara    16.25 13     5    chierico   11\n" \
    "Moro      Luca      9.5   10     3.5  Paladino   8\n" \
    "\n" \
    "*Sei_Lune        Trento    15  Ada_Neri\n" \
    "Colombo   Elena     13.5  12     4    Bardo      11\n" \
    "Ricci     Davide    11    14.5   3    GUERRIERO  9\n" \
    "Lombardi  Sara      18    16     4.5  druido     15\n" \
    "Fontana   Matteo    7.5   9.25   2.5  Ladro      6\n" \
    "Conti     Alessio   14    13.5   4    Ranger\n" \
    "Mancini   Giulia    19    17.5   5    MAGO       15\n"

// Three teams of 5, 6 (drawing the warning for six players) and 4 players,
// blank lines between them, classes written in mixed case, players with and
// without personal advancement, a team without masters.
constexpr const char* TORNEO_VALIDO =
    PRIME_DUE_SQUADRE
    "   \n"
    "*Vento_Alto      Bari      9\n"
    "Costa     Pietro    10.5  12     3    monaco\n"
    "Esposito  Gennaro   16    15     4    ladro      9\n"
    "Russo     Carmela   11.5  10.5   3    Negromante 2\n"
    "Caruso    Assunta   12    11.5   3    Cavaliere_Nero  9\n";

// The first two teams of TORNEO_VALIDO, then with no blank line a third team
// whose third player has a behaviour mark out of range.
constexpr const char* TORNEO_RESPINTO =
    PRIME_DUE_SQUADRE
    "*Vento_Alto      Bari      9\n"
    "Costa     Pietro    10.5  12     3    monaco\n"
    "Esposito  Gennaro   16    15     4    ladro      9\n"
    "Russo     Carmela   11.5  10.5   7    Negromante 2\n"
    "Caruso    Assunta   12    11.5   3    Cavaliere_Nero  9\n";
