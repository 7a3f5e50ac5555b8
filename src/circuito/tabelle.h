// The season's tables, CIRCUITO for the players and SQUADRECIRCUITO for the
// teams, through the table sink, in whatever format the run writes.
#pragma once

#include "circuito/tappe.h"

enum TabellaCircuito { TABELLA_CIRCUITO, TABELLA_SQUADRECIRCUITO };

// The table named by a table argument, in any case; -1 for any other.
int CercaTabellaCircuito(const char* nome);

void StampaTabellaCircuito(const Circuito& circuito, int tabella, int spareggi);
