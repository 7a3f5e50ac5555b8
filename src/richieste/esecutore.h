// Carrying out the instructions of a request (richiesta.h), once it is read whole.
#pragma once

#include "richieste/richiesta.h"

// An instruction carried out: a row to the table sink, an ordering pass of the
// request's array, or a warning quoting `argomento`.
void EseguiIstruzione(const IstruzioneTabella& istruzione, const RichiestaTabella* richiesta,
                 const char* argomento);
