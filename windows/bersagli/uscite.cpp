/*
 * Splits paths into folder, name and extension, chooses the base name for the outputs and asks
 * Windows about existing files. The splitting works on the text alone and never touches the disk;
 * TenutoAperto and NaturaDi do.
 */
#include "uscite.h"

#include <windows.h>

namespace {
std::wstring::size_type InizioDelNome(const std::wstring& percorso) {
    // The colon counts as a separator, so C:gara.xlsx gives gara.xlsx.
    std::wstring::size_type barra = percorso.find_last_of(L"\\/:");
    return barra == std::wstring::npos ? 0 : barra + 1;
}

// Where the extension's dot stands; the path's length when it has none.
std::wstring::size_type PuntoEstensione(const std::wstring& percorso) {
    std::wstring::size_type inizio = InizioDelNome(percorso);
    std::wstring::size_type punto = percorso.find_last_of(L'.');
    // Discards a dot that belongs to a folder, as in a.b\gara, or that begins the name.
    return punto == std::wstring::npos || punto <= inizio ? percorso.size() : punto;
}

bool StessoNome(const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}
}  // namespace

std::wstring NomeDelFile(const std::wstring& percorso) { return percorso.substr(InizioDelNome(percorso)); }

std::wstring NomeSenzaEstensione(const std::wstring& percorso) {
    std::wstring::size_type inizio = InizioDelNome(percorso);
    return percorso.substr(inizio, PuntoEstensione(percorso) - inizio);
}

std::wstring BaseAccanto(const std::wstring& file, const wchar_t* const* scritte, int quante) {
    std::wstring base = file.substr(0, PuntoEstensione(file));
    // Dropping gara.xlsx gives "gara classifiche", so the output does not replace its own source.
    for (int i = 0; i < quante; ++i)
        if (StessoNome(base + scritte[i], file)) return base + L" classifiche";
    return base;
}

int TenutoAperto(const std::wstring& file) {
    // Shares everything itself, so a sharing violation comes from another holder; OPEN_EXISTING
    // creates nothing.
    HANDLE prova = CreateFileW(file.c_str(), GENERIC_WRITE | DELETE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (prova != INVALID_HANDLE_VALUE) {
        CloseHandle(prova);
        return 0;
    }
    // Other failures, a missing file included, give 0.
    return GetLastError() == ERROR_SHARING_VIOLATION || GetLastError() == ERROR_LOCK_VIOLATION;
}

Natura NaturaDi(const std::wstring& percorso) {
    DWORD attributi = GetFileAttributesW(percorso.c_str());
    if (attributi == INVALID_FILE_ATTRIBUTES) return FILE_MANCANTE;
    return attributi & FILE_ATTRIBUTE_DIRECTORY ? E_CARTELLA : FILE_PRESENTE;
}
