#include "driver/esecuzione.h"

#include <cstring>
#include <new>

#include "circuito/circuito.h"
#include "circuito/controllo.h"
#include "confronto/cambiamenti.h"
#include "confronto/precedente.h"
#include "controllo/controllo.h"
#include "controllo/non_testo.h"
#include "controllo/sguardo.h"
#include "driver/aiuto.h"
#include "driver/messaggi_console.h"
#include "driver/opzioni.h"
#include "driver/sorveglia.h"
#include "driver/tabelle.h"
#include "foglio/modello.h"
#include "foglio/risultati.h"
#include "piattaforma/file_testo.h"
#include "piattaforma/file_uscita.h"
#include "piattaforma/mancanza_memoria.h"
#include "piattaforma/messaggi.h"
#include "piattaforma/percorsi.h"
#include "piattaforma/uscita.h"
#include "scrittura/tabella.h"
#include "stampa/attestati.h"
#include "torneo/apertura.h"
#include "torneo/lettore.h"
#include "torneo/testo.h"
#include "torneo/torneo.h"

namespace {
int EUnoSwitchAiuto(const char* argomento) {
    return std::strcmp(argomento, "?") == 0 || std::strcmp(argomento, "-?") == 0 ||
           std::strcmp(argomento, "/?") == 0 || ConfrontaSenzaMaiuscole(argomento, "/h") == 0;
}

// The exit status of a check (of a results file, or of a season): 20 for a
// fault; with --stato-avvisi, 10 for a report of warnings alone.
int StatoDelControllo(const char* nome, int (*controllo)(const char*, ConteggiReport*)) {
    ConteggiReport conteggi{0, 0};
    if (!controllo(nome, &conteggi)) return STATO_ERRORE;
    return opzioni.statoAvvisi && conteggi.avvisi > 0 ? STATO_SOLO_AVVISI : STATO_SUCCESSO;
}

void StampaCrediti() {
    ScriviRiga(RIGA_VUOTA, nullptr, 0);
    ScriviRiga(RIGA_VUOTA, nullptr, 0);
    ScriviTesto(RIGA_CREDITI, "Queste classifiche sono state generate automaticamente da:");
    ScriviTesto(RIGA_CREDITI, INTESTAZIONE_PROGRAMMA);
}

// A table lost on the way to its file must not look like a success, nor must
// a message lost on the way to standard error.
int Concludi(int stato) {
    if (!ChiudiUscita()) {
        RiferisciTesto(MESSAGGIO_ERRORE, ORIGINE_USCITA, ERRORE_SCRITTURA_RISULTATI);
        ChiudiUscita();  // the message, too, waits in the output layer
        stato = STATO_ERRORE;
    }
    return MessaggiPersi() ? STATO_ERRORE : stato;
}

// A first argument that begins with "--" and names no file is most likely an
// option mistyped: the open error, then the option meant. 0 in that case.
int FileOpzioneApribile(const char* nome) {
    if (std::strncmp(nome, "--", 2) != 0) return 1;
    static FileTesto file;
    if (ApriFileRisultati(&file, nome)) {
        ChiudiFileTesto(&file);
        return 1;
    }
    SuggerisciOpzione(nome);
    return 0;
}

int LeggiTorneo(const char* nome, Diagnostica* diagnostica) {
    static FileTesto file;
    if (!ApriFileRisultati(&file, nome)) {
        return 0;
    }
    int letto;
    TestoDiagnosi nonRisultati{};
    // A workbook is told by its first bytes, before any line is read as text.
    if (ECartellaDiLavoro(file.blocco, file.riempiti)) {
        ChiudiFileTesto(&file);
        ConteggiCartella conteggi;
        letto = LeggiCartellaRisultati(nome, diagnostica, &conteggi);
    } else if (ComponiErroreNonRisultati(&nonRisultati, nome, file.blocco + file.posizione,
                                         file.riempiti - file.posizione)) {
        // A document, data or a web page opened by mistake: one message, not
        // the first line's fault followed by what the file holds.
        ChiudiFileTesto(&file);
        Messaggio messaggio = NuovoMessaggio(MESSAGGIO_ERRORE, ORIGINE_RISULTATI);
        AggiungiPezzoBlocco(&messaggio, nonRisultati.testo, nonRisultati.lunghezza);
        Riferisci(messaggio);
        letto = 0;
    } else {
        letto = LeggiDatiCon(&file, diagnostica);
        ChiudiFileTesto(&file);
    }
    if (!letto) {
        RiferisciTesto(MESSAGGIO_ERRORE, ORIGINE_RISULTATI, "\nEsecuzione interrotta.\n");
        LiberaDati();
    }
    return letto;
}
void ErroreScritturaRisultati(const char* prima, const char* argomento, const char* dopo) {
    RiferisciCitando(MESSAGGIO_ERRORE, ORIGINE_ARGOMENTI, prima, argomento, dopo);
}

// With an earlier file beside it, a results file's messages come under its
// name, so that a fault says which of the two holds it.
struct FileNominato {
    SinkMessaggi sotto;
    const char* intestazione;
    const char* nome;
    int detto;
};

void RiceviNominato(void* contesto, const Messaggio& messaggio) {
    auto* file = static_cast<FileNominato*>(contesto);
    if (!file->detto && messaggio.origine == ORIGINE_RISULTATI) {
        file->detto = 1;
        Messaggio titolo = NuovoMessaggio(messaggio.gravita, ORIGINE_RISULTATI);
        AggiungiPezzo(&titolo, file->intestazione);
        AggiungiPezzo(&titolo, file->nome);
        AggiungiPezzo(&titolo, "':\n");
        file->sotto.ricevi(file->sotto.contesto, titolo);
    }
    file->sotto.ricevi(file->sotto.contesto, messaggio);
}

int LeggiTorneoNominato(const char* nome, const char* intestazione, Diagnostica* diagnostica) {
    if (!opzioni.confronta) return LeggiTorneo(nome, diagnostica);
    FileNominato file{SinkMessaggi{}, intestazione, nome, 0};
    file.sotto = ImpostaSinkMessaggi(SinkMessaggi{RiceviNominato, &file});
    int letto = LeggiTorneo(nome, diagnostica);
    ImpostaSinkMessaggi(file.sotto);
    return letto;
}

// The earlier file of --confronta: read by the same reader, its standings
// kept, its records freed before the current file is read.
int LeggiPrecedente(const char* nome) {
    if (!LeggiTorneoNominato(nome, "Nel file dei risultati di prima '", DiagnosticaEsecuzione())) return 0;
    int fotografato = FotografaPrecedente();
    LiberaDati();
    if (!fotografato) SegnalaMancanzaMemoria();
    return fotografato;
}

// --modello and --converti write one file from the results (the template
// also from none) and no table.
int EseguiScritturaRisultati(int quanti, char** argomenti, const char* risultati) {
    const char* destinazione = opzioni.modello ? opzioni.modello : opzioni.converti;
    if (opzioni.modello && opzioni.converti) {
        RiferisciTesto(MESSAGGIO_ERRORE, ORIGINE_OPZIONI,
                       "Errore: --modello e --converti vanno usate una alla volta.\n");
        return STATO_ERRORE;
    }
    if (quanti > 0) {
        ErroreScritturaRisultati("Errore: --modello e --converti non producono tabelle: togliere '",
                                 argomenti[0], "' e gli argomenti dopo il nome del file.\n");
        return STATO_ERRORE;
    }
    if (!opzioni.modello && !risultati) return STATO_ERRORE;
    // Writing over the results being read would lose them.
    if (risultati && StessoFile(risultati, destinazione)) {
        ErroreScritturaRisultati("Errore: il file '", destinazione,
                                 "' e' il file dei risultati: scegliere un altro nome.\n");
        return STATO_ERRORE;
    }
    if (risultati && !LeggiTorneo(risultati, DiagnosticaEsecuzione())) return STATO_ERRORE;
    const int scritto = opzioni.modello ? ScriviModello(destinazione) : ScriviRisultatiTesto(destinazione);
    LiberaDati();
    return scritto ? STATO_SUCCESSO : STATO_ERRORE;
}
// One run of the tables: read, rank, write. Called once, or by --sorveglia
// whenever the results file has changed; it starts from a clean state.
struct CorsaTabelle {
    const DestinazioneScrittura& destinazione;
    const char* risultati;
    int quanti;
    char** tabelle;
};

int EseguiCorsa(void* contesto) {
    const CorsaTabelle& corsa = *static_cast<const CorsaTabelle*>(contesto);
    AzzeraMancanzaMemoria();
    datiTorneo = DatiTorneo{};
    DimenticaPrecedente();
    if (opzioni.confronta && !LeggiPrecedente(opzioni.confronta)) return STATO_ERRORE;
    // A run that writes files shows the check's warnings about single lines
    // first: a workbook would hide what the tab-separated text shows.
    const int sguardo = opzioni.uscita || opzioni.formatoDato;
    if (!LeggiTorneoNominato(corsa.risultati, "Nel file dei risultati '",
                             sguardo ? IniziaSguardo() : DiagnosticaEsecuzione())) {
        DimenticaPrecedente();
        return STATO_ERRORE;
    }
    if (sguardo) ConcludiSguardo(corsa.risultati);
    if (opzioni.confronta) RiferisciCambiamenti(opzioni.confronta);
    if (!ApriScrittura(corsa.destinazione)) {
        LiberaDati();
        DimenticaPrecedente();
        return STATO_ERRORE;
    }
    // Certificates alone are no table left undone: no message, and no
    // credits, which speak of the tables.
    int fatte = GeneraTabelle(corsa.quanti, corsa.tabelle);
    if (fatte < 1 && AttestatiScelti() == 0 && corsa.destinazione.uscita) {
        // An output file with nothing in it would only take yesterday's place.
        LasciaFileUscita();
        LiberaAttestati();
        LiberaDati();
        DimenticaPrecedente();
        return STATO_ERRORE;
    }
    if (fatte < 1) {
        if (AttestatiScelti() == 0) ScriviTesto(RIGA_MESSAGGIO, "Nessuna classifica e' stata generata.");
    } else if (!datiTorneo.creditiNascosti) {
        StampaCrediti();
    }
    StampaAttestati(opzioni.titolo);
    LiberaAttestati();
    LiberaDati();
    DimenticaPrecedente();
    int scritto = ChiudiScrittura();
    // A table given up for lack of memory was not made: the run failed.
    return scritto && !MemoriaMancata() ? STATO_SUCCESSO : STATO_ERRORE;
}
int CorsaRiuscita(void* contesto) { return EseguiCorsa(contesto) == STATO_SUCCESSO; }
}  // namespace

namespace {
int EseguiRiparato(int argc, char** argv) {
    MessaggiSuErrori();
    AzzeraMancanzaMemoria();
    datiTorneo = DatiTorneo{};
    ImpostaVirgolaDecimale(0);
    DimenticaPrecedente();
    if (argc < 2 || EUnoSwitchAiuto(argv[1])) {
        StampaAiuto();
        return Concludi(STATO_SUCCESSO);
    }
    int primo = 0;
    switch (LeggiOpzioni(argc, argv, &primo)) {
    case OPZIONI_AIUTO:
        StampaAiuto();
        StampaElencoOpzioni();
        StampaAltreTabelle();
        return Concludi(STATO_SUCCESSO);
    case OPZIONI_VERSIONE:
        Scrivi(USCITA, INTESTAZIONE_PROGRAMMA);
        Scrivi(USCITA, "\n");
        return Concludi(STATO_SUCCESSO);
    case OPZIONI_ERRATE: return Concludi(STATO_ERRORE);
    case OPZIONI_LETTE: break;
    }
    ImpostaVirgolaDecimale(opzioni.virgola);
    const int dopoFineOpzioni = primo > 1 && std::strcmp(argv[primo - 1], "--") == 0;
    if (primo < argc && !dopoFineOpzioni && !FileOpzioneApribile(argv[primo])) return Concludi(STATO_ERRORE);
    int quanti = primo < argc ? argc - primo - 1 : 0;
    char** tabelle = argv + (primo < argc ? primo + 1 : argc);
    if (!ControllaArgomentiTabelle(quanti, tabelle) || !OpzioniCompatibili())
        return Concludi(STATO_ERRORE);
    // "-" and the names of standard output mean standard output itself.
    if (opzioni.uscita && NomeUscitaStandard(opzioni.uscita)) opzioni.uscita = nullptr;
    if (opzioni.modello || opzioni.converti)
        return Concludi(EseguiScritturaRisultati(quanti, tabelle, primo < argc ? argv[primo] : nullptr));
    if (!UscitaNonERisultati(opzioni.controlla ? nullptr : opzioni.uscita, argv[primo]))
        return Concludi(STATO_ERRORE);
    DestinazioneScrittura destinazione{opzioni.formato, opzioni.uscita, opzioni.titolo,
                                       !opzioni.senzaGrafici, argv[primo], opzioni.attestati,
                                       opzioni.proiezione};
    if (opzioni.circuito && opzioni.controlla)
        return Concludi(StatoDelControllo(argv[primo], ControllaCircuito));
    if (opzioni.circuito) {
        const RichiestaCircuito circuito{argv[primo], quanti, tabelle, destinazione, opzioni.spareggi};
        return Concludi(EseguiCircuito(circuito) ? STATO_SUCCESSO : STATO_ERRORE);
    }
    if (opzioni.controlla && opzioni.uscita) {
        // The report is for the eyes: it goes to standard output all the same.
        Messaggio m = NuovoMessaggio(MESSAGGIO_AVVISO, ORIGINE_OPZIONI);
        AggiungiPezzo(&m, "** ATTENZIONE ** --controlla scrive il rapporto sull'uscita: il file '");
        AggiungiPezzo(&m, opzioni.uscita);
        AggiungiPezzo(&m, "' non viene scritto.\n");
        Riferisci(m);
    }
    if (opzioni.controlla) return Concludi(StatoDelControllo(argv[primo], EseguiControlloContando));
    if (!ScritturaPossibile(destinazione, argv[primo])) return Concludi(STATO_ERRORE);
    // Nor may the output file be the earlier results file.
    if (opzioni.confronta && !ScritturaPossibile(destinazione, opzioni.confronta))
        return Concludi(STATO_ERRORE);
    CorsaTabelle corsa{destinazione, argv[primo], quanti, tabelle};
    if (opzioni.sorveglia) {
        Sorveglia(argv[primo], opzioni.uscita, CorsaRiuscita, &corsa);
        return Concludi(STATO_SUCCESSO);
    }
    return Concludi(EseguiCorsa(&corsa));
}
}  // namespace

int EseguiTabulon(int argc, char** argv) {
    AzzeraUscita();
    // The season and the comparison keep their records in the standard
    // containers, which say an exhausted heap by an exception: the run ends
    // as every other that runs out of memory, with no output file made.
    try {
        return EseguiRiparato(argc, argv);
    } catch (const std::bad_alloc&) {
        DimenticaPrecedente();
        SegnalaMancanzaMemoria();
        AbbandonaScrittura();
        return Concludi(STATO_ERRORE);
    }
}
