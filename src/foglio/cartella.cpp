/*
 * Tries the archive as an xlsx, then, only if that answers CARTELLA_SCONOSCIUTA, as an ods.
 */
#ifdef TABULON_FOGLI

#include "foglio/cartella.h"

#include "foglio/archivio.h"

EsitoCartella LeggiCartella(const char* nome, FoglioVoluto serve, CartellaLetta* cartella) {
    Archivio* archivio = ApriArchivio(nome);
    if (!archivio) return CARTELLA_ROVINATA;
    EsitoCartella esito;
    try {
        esito = LeggiXlsx(archivio, serve, cartella);
        if (esito == CARTELLA_SCONOSCIUTA) {
            // Drops whatever sheets the first attempt left.
            cartella->fogli.clear();
            esito = LeggiOds(archivio, serve, cartella);
        }
    } catch (...) {
        // Caught here so that the archive is still closed.
        esito = CARTELLA_SENZA_MEMORIA;
    }
    ChiudiArchivio(archivio);
    return esito;
}

#endif
