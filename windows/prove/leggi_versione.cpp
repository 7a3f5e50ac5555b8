// Reads a program's version information and icons as Explorer's Properties
// and its file views read them, and prints them one per line in UTF-8:
//
//   leggi_versione PROGRAMMA
//
// ProductName=..., ProductVersion=..., FileVersion=..., FileDescription=...,
// CompanyName=..., then Icone=N, the icons the file holds.
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {
std::string Utf8(const wchar_t* largo) {
    int byte = WideCharToMultiByte(CP_UTF8, 0, largo, -1, nullptr, 0, nullptr, nullptr);
    std::string testo(byte > 0 ? byte - 1 : 0, '\0');
    if (byte > 1) WideCharToMultiByte(CP_UTF8, 0, largo, -1, &testo[0], byte, nullptr, nullptr);
    return testo;
}
}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) return 2;
    DWORD maniglia = 0;
    DWORD dimensione = GetFileVersionInfoSizeW(argv[1], &maniglia);
    std::vector<char> dati(dimensione ? dimensione : 1);
    if (dimensione && GetFileVersionInfoW(argv[1], 0, dimensione, dati.data())) {
        struct Lingua { WORD lingua, codepage; }* lingue = nullptr;
        UINT lunghezza = 0;
        VerQueryValueW(dati.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&lingue),
                       &lunghezza);
        for (const wchar_t* voce : {L"ProductName", L"ProductVersion", L"FileVersion",
                                    L"FileDescription", L"CompanyName"}) {
            if (!lingue) break;
            wchar_t percorso[128];
            swprintf(percorso, 128, L"\\StringFileInfo\\%04x%04x\\%ls", lingue->lingua,
                     lingue->codepage, voce);
            wchar_t* valore = nullptr;
            UINT caratteri = 0;
            if (VerQueryValueW(dati.data(), percorso, reinterpret_cast<void**>(&valore), &caratteri))
                std::printf("%s=%s\n", Utf8(voce).c_str(), Utf8(valore).c_str());
        }
    }
    std::printf("Icone=%u\n", ExtractIconExW(argv[1], -1, nullptr, nullptr, 0));
    return 0;
}
