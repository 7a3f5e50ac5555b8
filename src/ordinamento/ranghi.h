// The alphabetical rank of every player's names, worked out once, when a
// pass first sorts by the names, so that the passes that reach the names from
// then on (the total and alphabetical keys) compare two numbers instead of
// two texts.
#pragma once

#include <cstdint>

#include "torneo/torneo.h"

// Sets rangoNome of the `quanti` players of a list, from its head `primo`,
// and returns how many ranks there are: `quanti` when no two players share
// their names. The ranks do not depend on any order, so the list is read as
// it lies in memory. Without memory for the work the ranks stay 0, the result
// is 0, and the passes compare the texts, to the same result.
std::int32_t ClassificaNomi(Giocatore* primo, std::int32_t quanti);
