// Helpers of the robustness tests: temporary folders, whole runs of the
// program in this process or in a child, with both streams captured.
#pragma once

#include <string>
#include <vector>

struct Esito {
    std::string uscita;
    std::string errori;
    int stato = -1;           // exit status; -1 when a child ended by a signal
    int segnale = 0;          // the signal that ended a child
    long newDurante = 0;      // calls of the global operator new while the run lasted
    long piccoMemoriaKb = 0;  // peak resident memory of a child
};

// A folder of its own under TMPDIR, removed with everything in it at the end.
class CartellaTemporanea {
public:
    CartellaTemporanea();
    ~CartellaTemporanea();
    CartellaTemporanea(const CartellaTemporanea&) = delete;
    CartellaTemporanea& operator=(const CartellaTemporanea&) = delete;
    std::string Percorso(const std::string& nome) const { return percorso_ + "/" + nome; }

private:
    std::string percorso_;
};

void ScriviFile(const std::string& percorso, const std::string& contenuto);
std::string LeggiFile(const std::string& percorso);

// One call of EseguiTabulon with these arguments after the program name.
// Standard output goes to `destinazione` when one is given (/dev/full, for
// instance) and is then not captured.
Esito EseguiQui(const std::vector<std::string>& argomenti, const char* destinazione = nullptr);
// Makes the folder of EseguiQui's captures now, in this process: a child
// forked later then shares it and must leave with _exit.
void PreparaCatture();

// The program `programma` run as a child with these arguments, standard input
// from /dev/null, both streams captured through files in `cartella`.
Esito EseguiFiglio(const std::string& programma, const std::vector<std::string>& argomenti,
                   const CartellaTemporanea& cartella);

// Called by the operator new replacement; counts while a run started by
// EseguiQui lasts.
void ContaChiamataNew();

// Bytes the C heap has handed out and not taken back, for finding leaks in a
// build without LeakSanitizer (under the sanitizers it stays constant).
long long HeapInUso();

// The tabulon executable, given on the command line of the test program.
const std::string& Programma();
void ImpostaProgramma(const std::string& percorso);
