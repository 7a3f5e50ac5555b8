// Texts between the program and Windows' wide-character interfaces.
//
// On Windows an argument reaches the program in the machine's ANSI code page
// (not the process's, which the manifest makes UTF-8), as the narrow command
// line has always given it, whenever every letter of it has a place there;
// otherwise in UTF-8, which holds any letter. Going back, a text
// that is valid UTF-8 is read as UTF-8 and any other as the ANSI code page:
// so a file name holding any letter opens, and a results file typed in the
// machine's code page shows its accented letters as it does in Notepad.
#pragma once

#ifdef _WIN32
// The text of `largo` (UTF-16, `unita` units) as described above, in a block
// from Alloca closed by a terminator; null when the heap is exhausted.
char* TestoDaLargo(const wchar_t* largo, int unita);
// `lunghezza` bytes of `testo` into `largo`, which has room for `capacita`
// units; the number of units written, 0 when they do not fit (or the text is
// empty). No terminator is added.
int LargoDaTesto(const char* testo, int lunghezza, wchar_t* largo, int capacita);
#endif
