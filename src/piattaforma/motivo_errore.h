// Why a file could not be made or written, in the program's own words, from
// the system's reason (an errno value).
#pragma once

// The Windows refusal of a file that another program holds open (Excel and
// LibreOffice hold an open workbook so): no errno value says it.
constexpr int ERRORE_CONDIVISIONE = -2;

// The reason as a short clause ("la cartella non esiste"), for a message
// that names the file; valid until the next call. Null for 0 (no reason known).
const char* MotivoErrore(int errore);
