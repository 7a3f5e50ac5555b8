// A stand-in for tabulon.exe that ends as a crash ends: with an exit status
// that is none of the program's own. FINTO_STATO gives it (decimal or 0x...,
// 0xC0000005 when absent); FINTO_STATO_CONTROLLO, when set, is the status of
// a check (--controlla), so that a crash can come while the files are written.
#include <windows.h>

#include <cstdlib>
#include <cwchar>

namespace {
DWORD StatoDa(const wchar_t* variabile, DWORD predefinito) {
    wchar_t valore[64];
    if (!GetEnvironmentVariableW(variabile, valore, 64)) return predefinito;
    return static_cast<DWORD>(std::wcstoul(valore, nullptr, 0));
}
}  // namespace

int wmain(int argc, wchar_t** argv) {
    DWORD stato = StatoDa(L"FINTO_STATO", 0xC0000005);
    for (int i = 1; i < argc; ++i)
        if (std::wcscmp(argv[i], L"--controlla") == 0) stato = StatoDa(L"FINTO_STATO_CONTROLLO", stato);
    TerminateProcess(GetCurrentProcess(), stato);
    return static_cast<int>(stato);
}
