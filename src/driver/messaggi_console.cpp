#include "driver/messaggi_console.h"

#include "piattaforma/messaggi.h"
#include "piattaforma/uscita.h"

namespace {
// The output layer gathers standard error a message at a time and writes it
// once its last line feed comes: the pieces go out as one write.
void SuErrori(void*, const Messaggio& messaggio) {
    for (int i = 0; i < messaggio.quanti; ++i)
        ScriviBlocco(ERRORI, DatiDelPezzo(messaggio, i), messaggio.pezzi[i].lunghezza);
}
}  // namespace

void MessaggiSuErrori() { ImpostaSinkMessaggi(SinkMessaggi{SuErrori, nullptr}); }
