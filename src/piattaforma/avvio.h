// What the program does first, before anything else: the three standard
// descriptors made valid, and the signals that would end it without a word
// turned into errors of the call that caused them.
//
// A descriptor 0, 1 or 2 that the program was started without is opened on
// the null device, so that no file the run opens takes its number (standard
// error closed would otherwise put the warnings into the output file); what
// is written to a stream that was closed still counts as lost. A closed pipe
// (SIGPIPE) and the file size limit (SIGXFSZ) make the write fail, and the run
// ends through its usual message and status.
void PreparaProcesso();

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
