// The alphabetical rank of every player's names, worked out once before the
// standard ranking, so that the passes that reach the names (the total and
// alphabetical keys) compare two numbers instead of two texts.
#pragma once

#include <cstdint>

#include "torneo/torneo.h"

// Sets rangoNome of every player. Without memory for it the ranks stay 0 and
// the passes compare the texts, to the same result.
void ClassificaNomi(Giocatore** giocatori, std::int32_t quanti);
