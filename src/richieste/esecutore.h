// Carrying out the steps of a request (richiesta.h), once it is read whole.
#pragma once

#include "richieste/richiesta.h"

// A step carried out: a row to the table sink, an ordering pass of the
// request's array, or a warning quoting `argomento`.
void EseguiPasso(const PassoRichiesta& passo, const RichiestaTabella* richiesta,
                 const char* argomento);
