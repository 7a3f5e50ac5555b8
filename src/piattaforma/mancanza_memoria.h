// The heap exhausted while a table was being made. The run says so and goes
// on with the next table, but a table it could not make is no success: the
// run remembers it, and ends as a failure.
#pragma once

// Reports MANCANZA_MEMORIA and marks the run.
void SegnalaMancanzaMemoria();
// 1 when the run has been marked since the last AzzeraMancanzaMemoria.
int MemoriaMancata();
void AzzeraMancanzaMemoria();
