// Starts a drop target as Explorer does when files are dropped on it:
// CreateProcessW with the target's path in quotes and each file's path
// quoted only when it holds a space, with no command interpreter between.
//
//   come_explorer RISPOSTE FINESTRA BERSAGLIO FILE...
//
// The target reads its standard input from the file RISPOSTE (what the
// organiser types) and writes its standard output and error, as one window
// shows them, into FINESTRA, each line decoded as the console decodes it
// (UTF-8 when valid, else the system's ANSI code page) and written in UTF-8.
// With RISPOSTE "-" the target shares this program's console instead, and
// FINESTRA is not written. Prints "stato N", the target's exit status.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {
std::wstring RigaComeExplorer(int argc, wchar_t** argv) {
    std::wstring riga = L"\"" + std::wstring(argv[3]) + L"\"";
    for (int i = 4; i < argc; ++i) {
        std::wstring file = argv[i];
        bool spazio = file.find(L' ') != std::wstring::npos;
        riga += spazio ? L" \"" + file + L"\"" : L" " + file;
    }
    return riga;
}

HANDLE Apri(const std::wstring& nome, bool scrittura) {
    SECURITY_ATTRIBUTES ereditabile{sizeof ereditabile, nullptr, TRUE};
    return CreateFileW(nome.c_str(), scrittura ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ,
                       &ereditabile, scrittura ? CREATE_ALWAYS : OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

unsigned CodepageDelSistema() {
    unsigned codepage = 0;
    if (!GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT, LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                        reinterpret_cast<wchar_t*>(&codepage), sizeof codepage / sizeof(wchar_t)))
        return 1252;
    return codepage;
}

std::string InUtf8(const std::string& riga) {
    if (riga.empty()) return riga;
    int n = static_cast<int>(riga.size());
    std::wstring larga(riga.size(), L'\0');
    int unita = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, riga.data(), n, &larga[0], n);
    if (unita == 0) unita = MultiByteToWideChar(CodepageDelSistema(), 0, riga.data(), n, &larga[0], n);
    std::string utf8(4 * riga.size(), '\0');
    int byte = WideCharToMultiByte(CP_UTF8, 0, larga.data(), unita, &utf8[0],
                                   static_cast<int>(utf8.size()), nullptr, nullptr);
    utf8.resize(byte);
    return utf8;
}

// The raw bytes the target wrote, a line at a time, as its window shows them.
void Decodifica(const std::wstring& grezza, const std::wstring& finestra) {
    std::FILE* dentro = _wfopen(grezza.c_str(), L"rb");
    std::FILE* fuori = _wfopen(finestra.c_str(), L"wb");
    if (!dentro || !fuori) return;
    std::string riga;
    int c;
    while ((c = std::fgetc(dentro)) != EOF) {
        riga.push_back(static_cast<char>(c));
        if (c != '\n') continue;
        std::fputs(InUtf8(riga).c_str(), fuori);
        riga.clear();
    }
    std::fputs(InUtf8(riga).c_str(), fuori);
    std::fclose(dentro);
    std::fclose(fuori);
}
}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "uso: come_explorer RISPOSTE FINESTRA BERSAGLIO FILE...\n");
        return 2;
    }
    bool console = std::wstring(argv[1]) == L"-";
    std::wstring grezza = std::wstring(argv[2]) + L".grezza";
    STARTUPINFOW avvio{};
    avvio.cb = sizeof avvio;
    HANDLE risposte = nullptr, uscita = nullptr;
    if (!console) {
        risposte = Apri(argv[1], false);
        uscita = Apri(grezza, true);
        avvio.dwFlags = STARTF_USESTDHANDLES;
        avvio.hStdInput = risposte;
        avvio.hStdOutput = avvio.hStdError = uscita;
    }
    std::wstring riga = RigaComeExplorer(argc, argv);
    PROCESS_INFORMATION processo;
    if (!CreateProcessW(argv[3], &riga[0], nullptr, nullptr, !console, 0, nullptr, nullptr, &avvio,
                        &processo)) {
        std::printf("non avviato: errore %lu\n", GetLastError());
        return 1;
    }
    WaitForSingleObject(processo.hProcess, INFINITE);
    DWORD stato = 0;
    GetExitCodeProcess(processo.hProcess, &stato);
    if (!console) {
        CloseHandle(risposte);
        CloseHandle(uscita);
        Decodifica(grezza, argv[2]);
    }
    std::printf("stato %lu\n", stato);
    return 0;
}
