// The page for a hall's screen (--proiezione): one table at a time in large
// type, long tables a screenful at a time, the next screen every few
// seconds, round and round; the tournament's name and the time of the
// results in a bar that always stays. At the end of each round the page
// reloads itself from its file, so that a new run's page appears with nobody
// at the laptop. Keys: space or P pauses, the arrows and Page Up and Down
// step, Home goes back to the first screen. Everything inline: it works from
// a local file, with no server.
#pragma once

#include "scrittura/destinazione.h"

// The rules of the projector's page, for its stylesheet.
extern const char* const STILE_PROIEZIONE;

// The opening of the body: its class, the seconds a screen, and the bar, its
// texts through `scriviTesto`, which escapes them.
void ScriviInizioProiezione(const DestinazioneScrittura& destinazione,
                             void (*scriviTesto)(const char* testo));
// The script, just before the body closes.
void ScriviCopioneProiezione();
