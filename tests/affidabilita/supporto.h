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

// Where a child's standard output or standard error goes.
enum Destinazione {
    CATTURATA,          // a file of the folder, read back into the Esito
    DISPOSITIVO_PIENO,  // /dev/full: every write fails, as on a full disk
    TUBO_CHIUSO,        // a pipe nobody reads any more, SIGPIPE ignored
    CHIUSA,             // no stream at all
};

// How a child is started besides its arguments.
struct Condizioni {
    Destinazione uscita = CATTURATA;
    Destinazione errori = CATTURATA;
    long limiteMemoriaKb = 0;  // of its address space; 0 for none
};

// The program `programma` run as a child with these arguments, standard input
// from /dev/null, both streams captured through files in `cartella` unless
// `condizioni` send them elsewhere.
Esito EseguiFiglio(const std::string& programma, const std::vector<std::string>& argomenti,
                   const CartellaTemporanea& cartella, const Condizioni& condizioni = {});
// The same in two steps, for a test that acts while the child runs: the
// child's captures are the files figlio.uscita and figlio.errori of `cartella`.
int AvviaFiglio(const std::string& programma, const std::vector<std::string>& argomenti,
                const CartellaTemporanea& cartella, const Condizioni& condizioni = {});
Esito AttendiFiglio(int figlio, const CartellaTemporanea& cartella);

// Called by the operator new replacement; counts while a run started by
// EseguiQui lasts.
void ContaChiamataNew();

// Bytes the C heap has handed out and not taken back, for finding leaks in a
// build without LeakSanitizer (under the sanitizers it stays constant).
long long HeapInUso();

// The tabulon executable, given on the command line of the test program.
const std::string& Programma();
void ImpostaProgramma(const std::string& percorso);
