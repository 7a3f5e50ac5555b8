// Where the run's messages go: standard error, each message whole, as soon as
// it is made.
#pragma once

// Makes this the sink of every message (piattaforma/messaggi.h) from now on.
void MessaggiSuErrori();
