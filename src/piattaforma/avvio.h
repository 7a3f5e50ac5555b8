// The command line on Windows, which hands it over in UTF-16 (wmain): every
// argument becomes a text as testo_windows.h describes, so that any file
// name reaches the program whole.
#pragma once

#ifdef _WIN32
// The `argc` arguments as texts, ended by a null pointer; null when the heap
// is exhausted. Given back with LiberaArgomenti.
char** ArgomentiDaWindows(int argc, wchar_t** argv);
void LiberaArgomenti(char** argomenti);
#endif
