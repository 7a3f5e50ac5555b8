// Fuzz target: the options, the results file and the table arguments all come
// from the input, and the run writes its tables through one of the writers
// into an output file. Whatever the input:
//
// - the run ends with status 0 or 20;
// - a workbook is a well-formed archive (every member's check sum right)
//   whose every XML part is well-formed;
// - a page and a CSV are valid UTF-8;
// - nothing is left beside the output file: no temporary file of the run.
//
// The input: its first byte chooses the format (its two low bits: tsv, csv,
// html, xlsx) and options (bit 2 --spareggi, bit 3 --pari-merito, bit 4
// --senza-grafici, bit 5 a title); then, when a title is chosen, the title up
// to the first line feed; then the results file up to a line "@@"; then the
// table arguments, cut at every NUL and line feed.
//
// Run it with -close_fd_mask=3: the program's own output is of no interest.
#include <dirent.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "driver/esecuzione.h"
#include "scrittura/utf8.h"
#include "temporaneo.h"

#ifdef TABULON_FOGLI
#include <expat.h>
#include <unzip.h>
#endif

namespace {
const char* const FORMATI[] = {"tsv", "csv", "html", "xlsx"};
constexpr std::size_t MAX_ARGOMENTI = 24;

const char* risultati = nullptr;
std::string cartella;
std::string uscita;

[[noreturn]] void Guasto(const char* cosa, const std::string& dove) {
    std::fprintf(stderr, "fuzz_scrittori: %s: %s\n", cosa, dove.c_str());
    std::abort();
}

std::string LeggiTutto(const std::string& nome) {
    std::string testo;
    std::FILE* file = std::fopen(nome.c_str(), "rb");
    if (!file) return testo;
    char blocco[1 << 14];
    std::size_t letti;
    while ((letti = std::fread(blocco, 1, sizeof blocco, file)) > 0) testo.append(blocco, letti);
    std::fclose(file);
    return testo;
}

#ifdef TABULON_FOGLI
bool XmlBenFormato(const std::string& testo) {
    XML_Parser lettore = XML_ParserCreate(nullptr);
    bool riuscito = XML_Parse(lettore, testo.data(), static_cast<int>(testo.size()), 1) != XML_STATUS_ERROR;
    XML_ParserFree(lettore);
    return riuscito;
}

bool Termina(const std::string& nome, const char* coda) {
    std::size_t n = std::strlen(coda);
    return nome.size() >= n && nome.compare(nome.size() - n, n, coda) == 0;
}

void VerificaCartella(const std::string& nome) {
    unzFile archivio = unzOpen64(nome.c_str());
    if (!archivio) Guasto("il foglio non e' un archivio", nome);
    int esito = unzGoToFirstFile(archivio);
    while (esito == UNZ_OK) {
        char membro[512];
        if (unzGetCurrentFileInfo64(archivio, nullptr, membro, sizeof membro, nullptr, 0, nullptr, 0) != UNZ_OK ||
            unzOpenCurrentFile(archivio) != UNZ_OK)
            Guasto("membro illeggibile", membro);
        std::string testo;
        char blocco[1 << 14];
        int letti;
        while ((letti = unzReadCurrentFile(archivio, blocco, sizeof blocco)) > 0)
            testo.append(blocco, static_cast<std::size_t>(letti));
        if (letti < 0 || unzCloseCurrentFile(archivio) != UNZ_OK) Guasto("membro guasto", membro);
        if ((Termina(membro, ".xml") || Termina(membro, ".rels")) && !XmlBenFormato(testo))
            Guasto("XML malformato", membro);
        esito = unzGoToNextFile(archivio);
    }
    if (esito != UNZ_END_OF_LIST_OF_FILE) Guasto("archivio guasto", nome);
    unzClose(archivio);
}
#else
void VerificaCartella(const std::string& nome) {
    if (LeggiTutto(nome).compare(0, 2, "PK") != 0) Guasto("il foglio non e' un archivio", nome);
}
#endif

void VerificaUscita(int formato) {
    if (access(uscita.c_str(), F_OK) != 0) return;
    if (formato == 3) {
        VerificaCartella(uscita);
    } else if (formato == 1 || formato == 2) {
        if (!Utf8Valido(LeggiTutto(uscita).c_str())) Guasto("UTF-8 non valido", uscita);
    }
    unlink(uscita.c_str());
}

// Only the results file stays in the folder between runs.
void NienteResti() {
    DIR* elenco = opendir(cartella.c_str());
    if (!elenco) return;
    const char* proprio = std::strrchr(risultati, '/') + 1;
    while (const dirent* voce = readdir(elenco)) {
        if (std::strcmp(voce->d_name, ".") == 0 || std::strcmp(voce->d_name, "..") == 0) continue;
        if (std::strcmp(voce->d_name, proprio) == 0) continue;
        Guasto("file rimasto", voce->d_name);
    }
    closedir(elenco);
}

struct Ingresso {
    int formato;
    std::vector<std::string> opzioni;
    std::string file;
    std::vector<std::string> tabelle;
};

Ingresso Scomponi(const std::uint8_t* dati, std::size_t quanti) {
    Ingresso ingresso;
    std::string resto(reinterpret_cast<const char*>(dati), quanti);
    unsigned scelta = resto.empty() ? 0 : static_cast<unsigned char>(resto[0]);
    if (!resto.empty()) resto.erase(0, 1);
    ingresso.formato = static_cast<int>(scelta & 3);
    ingresso.opzioni.push_back(std::string("--formato=") + FORMATI[ingresso.formato]);
    if (scelta & 4) ingresso.opzioni.push_back("--spareggi");
    if (scelta & 8) ingresso.opzioni.push_back("--pari-merito");
    if (scelta & 16) ingresso.opzioni.push_back("--senza-grafici");
    if (scelta & 32) {
        std::size_t fine = resto.find('\n');
        ingresso.opzioni.push_back(std::string("--titolo=") + resto.substr(0, fine).c_str());
        resto.erase(0, fine == std::string::npos ? resto.size() : fine + 1);
    }
    std::size_t segno = resto.find("\n@@\n");
    ingresso.file = resto.substr(0, segno == std::string::npos ? resto.size() : segno + 1);
    if (segno == std::string::npos) return ingresso;
    ingresso.tabelle.emplace_back();
    for (std::size_t i = segno + 4; i < resto.size() && ingresso.tabelle.size() <= MAX_ARGOMENTI; ++i) {
        if (resto[i] == '\0' || resto[i] == '\n')
            ingresso.tabelle.emplace_back();
        else
            ingresso.tabelle.back() += resto[i];
    }
    return ingresso;
}

void RimuoviCartella() { rmdir(cartella.c_str()); }
}  // namespace

// The results file in a folder of its own, where nothing else may appear.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* radice = std::getenv("TMPDIR");
    std::string modello = std::string(radice && *radice ? radice : "/tmp") + "/tabulon-scrittori-XXXXXX";
    if (!mkdtemp(&modello[0])) Guasto("mkdtemp", modello);
    std::atexit(RimuoviCartella);
    setenv("TMPDIR", modello.c_str(), 1);
    risultati = CreaFileTemporaneo();
    cartella.assign(risultati, std::strrchr(risultati, '/'));
    uscita = std::string(risultati) + "-uscita";
    return 0;
}


extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t quanti) {
    Ingresso ingresso = Scomponi(dati, quanti);
    RiscriviFileTemporaneo(ingresso.file.data(), ingresso.file.size());
    std::string opzioneUscita = "--uscita=" + uscita;
    std::vector<char*> argomenti = {const_cast<char*>("tabulon")};
    for (std::string& opzione : ingresso.opzioni) argomenti.push_back(&opzione[0]);
    argomenti.push_back(&opzioneUscita[0]);
    argomenti.push_back(const_cast<char*>(risultati));
    for (std::string& tabella : ingresso.tabelle)
        if (!tabella.empty()) argomenti.push_back(&tabella[0]);
    argomenti.push_back(nullptr);
    const int stato = EseguiTabulon(static_cast<int>(argomenti.size()) - 1, argomenti.data());
    if (stato != STATO_SUCCESSO && stato != STATO_ERRORE) Guasto("stato inatteso", std::to_string(stato));
    VerificaUscita(ingresso.formato);
    NienteResti();
    return 0;
}
