"""Workbooks read as results files: a table of cases, each a small workbook
written here (tests/fogli/cartelle.py), the program's arguments, and the
exact standard output, standard error and status expected.

    verifica_lettura.py [--prefisso CMD] [--crlf] PROGRAM

--prefisso runs `CMD PROGRAM ...` (wine for the Windows build); --crlf
expects CR LF line ends, as a Windows program writes them.
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cartelle import scrivi_ods, scrivi_xlsx  # noqa: E402

INTESTAZIONE_SQUADRE = ["Nome", "Provenienza", "Avanzamento", "Master", "Aiutomaster"]
NOTE_SQUADRE = ["Nome della squadra", "Citta' o gruppo", "Intero da 1 a 20", "Facoltativo", "Facoltativo"]
INTESTAZIONE_GIOCATORI = ["Squadra", "Cognome", "Nome", "Interpretazione", "Qualita", "Comportamento",
                          "Classe", "Avanzamento personale"]


def torneo(squadre, giocatori, nomi=("Squadre", "Giocatori"), note=False):
    righe_squadre = [INTESTAZIONE_SQUADRE] + ([NOTE_SQUADRE] if note else []) + squadre
    return [(nomi[0], righe_squadre), (nomi[1], [INTESTAZIONE_GIOCATORI] + giocatori)]


DRAGHI = ["I Draghi", "Roma", 12, "Anna Neri", "Bruno Sala"]
QUATTRO = [
    ["I Draghi", "Rossi", "Mario", 15, 12, 4, "mago nero", 7],
    ["I Draghi", "De Luca", "Anna Maria", 14, 13, 3, "LADRO", 10],
    ["I Draghi", "Verdi", "Sara", 13, 11, 5, "Chierico", None],
    ["I Draghi", "Neri", "Paolo", 10, 10, 2, "guerriero", 1],
]
# The tables of the text file with the same data, as the reading cases
# of the text reader have them.
TABELLA = """
Num\tNome\tSquadra\tProvenienza\tMaster\tAiuto-master\tIn\tQu\tCo\tPrz\tAv\tPG\tTOT
1\tMario Rossi\tI Draghi\tRoma\tAnna Neri\tBruno Sala\t15\t12\t4\t31\t7\tMAGO NERO\t32.4
2\tAnna Maria De Luca\tI Draghi\tRoma\tAnna Neri\tBruno Sala\t14\t13\t3\t30\t10\tLADRO\t32
3\tSara Verdi\tI Draghi\tRoma\tAnna Neri\tBruno Sala\t13\t11\t5\t29\t12\tCHIERICO\t31.4
4\tPaolo Neri\tI Draghi\tRoma\tAnna Neri\tBruno Sala\t10\t10\t2\t22\t1\tGUERRIERO\t22.2

CLASSIFICA SQUADRE

Num\tNome\tSquadra\tProvenienza\tMaster\tAiuto-master\tIn\tQu\tCo\tPrz\tAv\tPG\tTOT
1\tI Draghi\tI Draghi\tRoma\tAnna Neri\tBruno Sala\t13\t11.5\t3.5\t28\t12\tGUERRIERO,CHIERICO,LADRO,MAGO NERO\t40


Queste classifiche sono state generate automaticamente da:
Tabulon v3.4 - a cura dello staff del circuito Vantorix
"""
TABELLE = ["+NADZRUIQCPVLT", "-", "-S"]
INTERROTTA = "\nEsecuzione interrotta.\n"


def cambia(riga, colonna, valore):
    riga = list(riga)
    riga[colonna] = valore
    return riga


def con(righe, indice, colonna, valore):
    righe = [list(r) for r in righe]
    righe[indice][colonna] = valore
    return righe


CASI = [
    ("a workbook is read as the text file with the same data",
     torneo([DRAGHI], QUATTRO), ["W"] + TABELLE, TABELLA, "", 0),
    ("sheets found by name in any case, in any order, after the note row",
     [("GIOCATORI", [INTESTAZIONE_GIOCATORI] + QUATTRO), ("Altro", [["x"]]),
      ("squadre", [INTESTAZIONE_SQUADRE, NOTE_SQUADRE, DRAGHI])],
     ["W"] + TABELLE, TABELLA, "", 0),
    ("the first two sheets when the names differ; no header row needed",
     [("Foglio1", [DRAGHI]), ("Foglio2", QUATTRO)], ["W"] + TABELLE, TABELLA, "", 0),
    ("numbers typed as text with a comma or a point, texts trimmed, blank rows skipped",
     torneo([["  I Draghi ", "Roma\u00a0", "12", "Anna Neri", "Bruno Sala"], ["", None, "  "]],
            [QUATTRO[0], ["I Draghi ", " De Luca", "Anna Maria", "14,0", " 13.0 ", "3", "LADRO", "10"],
             [None, "", "   "], QUATTRO[2], QUATTRO[3]]),
     ["W"] + TABELLE, TABELLA, "", 0),
    ("a mark out of range names sheet, row and column, and stops the run",
     torneo([DRAGHI], con(QUATTRO, 2, 4, 25)), ["W", "+NA"], "",
     "Errore nel foglio Giocatori, riga 4, colonna Qualita: valore qualita' di gioco scorretto (25)\n" + INTERROTTA, 20),
    ("a text longer than its room is a fault, counted in bytes of UTF-8",
     torneo([DRAGHI], con(QUATTRO, 0, 1, "\u00e8" * 21)), ["W", "+NA"], "",
     "Errore nel foglio Giocatori, riga 2, colonna Cognome: il testo '" + "\u00e8" * 21 +
     "' e' lungo 42 byte: il massimo e' 40\n" + INTERROTTA, 20),
    ("a class of 20 bytes is kept, of 21 refused",
     torneo([DRAGHI], con(con(QUATTRO, 0, 6, "A" * 20), 1, 6, "B" * 21)), ["--controlla", "W"],
     "Errore nel foglio Giocatori, riga 3, colonna Classe: il testo '" + "B" * 21 +
     "' e' lungo 21 byte: il massimo e' 20\n"
     "Controllo: 1 squadra, 4 giocatori, 3 classi; 1 errore, 0 avvisi.\n", "", 20),
    ("the check lists every fault of the workbook, sizes of teams last",
     torneo([DRAGHI, ["Aquile", "Siena", 25], ["I Draghi", "Pisa", 3], ["Lupi", None, "2,5"]],
            [cambia(QUATTRO[0], 5, "quattro"), cambia(QUATTRO[1], 7, 13), cambia(QUATTRO[2], 6, None),
             ["Orsi", "Neri", "Paolo", 10, 10, 2, "guerriero", 1],
             ["I Draghi", "Gialli", "Pao\nlo", 10, 10, True, "guerriero", 1.5],
             ["Aquile", "Bianchi", "Ugo", 10, 10, 3, "mago", 30]]),
     ["--controlla", "W"],
     "Errore nel foglio Squadre, riga 3, colonna Avanzamento: valore avanzamento scorretto (25)\n"
     "Errore nel foglio Squadre, riga 4, colonna Nome: la squadra 'I Draghi' e' gia' alla riga 2\n"
     "Errore nel foglio Squadre, riga 5, colonna Provenienza: la cella e' vuota\n"
     "Errore nel foglio Squadre, riga 5, colonna Avanzamento: '2,5' non e' un numero intero\n"
     "Errore nel foglio Giocatori, riga 2, colonna Comportamento: 'quattro' non e' un numero\n"
     "Errore nel foglio Giocatori, riga 3, colonna Avanzamento personale: il valore di avanzamento "
     "personale (13) e' maggiore di quello della squadra (12)\n"
     "Errore nel foglio Giocatori, riga 4, colonna Classe: la cella e' vuota\n"
     "Errore nel foglio Giocatori, riga 5, colonna Squadra: la squadra 'Orsi' non e' nel foglio delle squadre\n"
     "Errore nel foglio Giocatori, riga 6, colonna Nome: il testo ha un a capo o un carattere di controllo\n"
     "Errore nel foglio Giocatori, riga 6, colonna Comportamento: 'VERO' non e' un numero\n"
     "Errore nel foglio Giocatori, riga 6, colonna Avanzamento personale: '1.5' non e' un numero intero\n"
     "Errore nel foglio Giocatori, riga 7, colonna Avanzamento personale: valore di avanzamento personale "
     "scorretto (30)\n"
     "Errore nel foglio Squadre, riga 3, colonna Nome: il numero di giocatori della squadra 'Aquile' (1) "
     "e' inferiore al minimo consentito (4)\n"
     "Errore nel foglio Squadre, riga 5, colonna Nome: il numero di giocatori della squadra 'Lupi' (0) "
     "e' inferiore al minimo consentito (4)\n"
     "Controllo: 4 squadre, 6 giocatori, 4 classi; 14 errori, 0 avvisi.\n", "", 20),
    ("six players: a warning in the check and on standard error, the tables as usual",
     torneo([DRAGHI], QUATTRO + [cambia(QUATTRO[0], 1, "Gori"), cambia(QUATTRO[0], 1, "Pieri")]), ["--controlla", "W"],
     "Attenzione nel foglio Squadre, riga 2, colonna Nome: il numero di giocatori della squadra 'I Draghi' (6) "
     "e' superiore al massimo consentito dalle nuove regole per il 1997 (5)\n"
     "Controllo: 1 squadra, 6 giocatori, 4 classi; 0 errori, 1 avviso.\n", "", 0),
    ("the check warns of a player typed twice and of a class likely misspelt, by their rows",
     torneo([DRAGHI, ["Aquile", "Siena", 15]],
            [cambia(QUATTRO[0], 6, "Ladro"), QUATTRO[1], QUATTRO[2], cambia(QUATTRO[2], 6, "mago"),
             ["Aquile", "Rossi", "Mario", 10, 10, 3, "laddro", 2], ["Aquile", "Gori", "Ugo", 10, 10, 3, "mago", 2],
             ["Aquile", "Bini", "Ada", 10, 10, 3, "mago", 2], ["Aquile", "Masi", "Ivo", 10, 10, 3, "mago", 2]]),
     ["--controlla", "W"],
     "Attenzione nel foglio Giocatori, riga 5, colonna Cognome: il giocatore 'Sara Verdi' e' gia' alla riga 4, "
     "nella stessa squadra: forse e' scritto due volte\n"
     "Attenzione nel foglio Giocatori, riga 6, colonna Cognome: il giocatore 'Mario Rossi' e' gia' alla riga 2, "
     "nella squadra 'I Draghi': forse e' scritto in due squadre\n"
     "Attenzione nel foglio Giocatori, riga 6, colonna Classe: la classe 'LADDRO' e' solo qui: forse e' 'LADRO', "
     "come per altri 2 giocatori\n"
     "Controllo: 2 squadre, 8 giocatori, 4 classi; 0 errori, 3 avvisi.\n", "", 0),
    ("a run writing a file looks at no line of a workbook: nothing said of a good one",
     torneo([DRAGHI], QUATTRO), ["--uscita=t.tsv", "W", "INDIVIDUALE"], "", "", 0),
    ("seven players are a fault",
     torneo([DRAGHI], QUATTRO + [cambia(QUATTRO[0], 1, n) for n in ("A", "B", "C")]), ["W", "+NA"], "",
     "Errore nel foglio Squadre, riga 2, colonna Nome: il numero di giocatori della squadra 'I Draghi' (7) "
     "e' superiore al massimo consentito (6)\n" + INTERROTTA, 20),
    ("a workbook with no players",
     torneo([DRAGHI], []), ["W", "+NA"], "",
     "Errore: nel foglio dei giocatori non c'e' nessun giocatore.\n" + INTERROTTA, 20),
    ("a workbook of one sheet",
     [("Squadre", [DRAGHI])], ["W", "+NA"], "",
     "Errore: la cartella di lavoro deve avere due fogli, Squadre e Giocatori.\n" + INTERROTTA, 20),
]


def cella(valore=None, ripetuta=1, nota=False):
    """An ods cell: a number as a float with its Italian text, a text with
    its spaces as text:s, a comment that is no part of the text."""
    ripeti = ' table:number-columns-repeated="%d"' % ripetuta if ripetuta > 1 else ""
    commento = "<office:annotation><dc:creator>X</dc:creator><text:p>nota</text:p></office:annotation>" \
        if nota else ""
    if valore is None:
        return "<table:table-cell%s/>" % ripeti
    if isinstance(valore, (int, float)):
        return ('<table:table-cell%s office:value-type="float" office:value="%r">%s<text:p>%s</text:p>'
                "</table:table-cell>" % (ripeti, valore, commento, str(valore).replace(".", ",")))
    testo = valore.replace(" ", "<text:s/>")
    return ('<table:table-cell%s office:value-type="string">%s<text:p>%s</text:p></table:table-cell>'
            % (ripeti, commento, testo))


def riga(*celle, ripetuta=1):
    ripeti = ' table:number-rows-repeated="%d"' % ripetuta if ripetuta > 1 else ""
    return "<table:table-row%s>%s</table:table-row>" % (ripeti, "".join(celle))


def intestazione(nomi):
    return riga(*[cella(n) for n in nomi])


# An ods as LibreOffice writes one: runs of equal or empty cells and empty
# rows written once with a count, a comment in a cell, texts with their
# spaces as elements, a sheet's tail of a million empty rows.
ODS = [
    ("Squadre", intestazione(INTESTAZIONE_SQUADRE)
     + riga(cella("I Draghi"), cella("Roma"), cella(12), cella("Anna Neri"), cella("Bruno Sala"))
     + riga(cella(), ripetuta=3) + riga(cella(None, 1024), ripetuta=1048570)),
    ("Giocatori", intestazione(INTESTAZIONE_GIOCATORI)
     + riga(cella("I Draghi"), cella("Rossi"), cella("Mario", nota=True), cella(15), cella(12), cella(4),
            cella("mago nero"), cella(7))
     + riga(cella(), ripetuta=2)
     + riga(cella("I Draghi"), cella("De Luca"), cella("Anna Maria"), cella(14), cella(13), cella(3),
            cella("LADRO"), cella(10))
     + riga(cella("I Draghi"), cella("Verdi"), cella("Sara"), cella(13), cella(11), cella(5),
            cella("Chierico"), cella(None, 1017))
     + riga(cella("I Draghi"), cella("Neri"), cella("Paolo"), cella(10, 2), cella(2), cella("guerriero"),
            cella(1))
     + riga(cella(None, 1024), ripetuta=1048570)),
]
ODS_ERRATO = [ODS[0], ("Giocatori", ODS[1][1].replace('office:value="2">', 'office:value="25">', 1))]


def esegui(comando, cartella, argomenti):
    processo = subprocess.run(comando + argomenti, cwd=cartella, capture_output=True,
                              stdin=subprocess.DEVNULL)
    return processo.stdout.decode("utf-8"), processo.stderr.decode("utf-8"), processo.returncode


def main():
    argomenti = sys.argv[1:]
    prefisso, crlf = [], False
    while argomenti and argomenti[0].startswith("--"):
        if argomenti[0] == "--prefisso":
            prefisso, argomenti = [argomenti[1]], argomenti[2:]
        elif argomenti[0] == "--crlf":
            crlf, argomenti = True, argomenti[1:]
    programma = prefisso + [os.path.abspath(argomenti[0])]
    falliti = 0
    casi = [(t, scrivi_xlsx, f, a, u, e, st) for t, f, a, u, e, st in CASI] + [
        ("an ods as LibreOffice writes one", scrivi_ods, ODS, ["W"] + TABELLE, TABELLA, "", 0),
        ("an ods's rows counted through its repeated empty rows", scrivi_ods, ODS_ERRATO, ["W", "+NA"], "",
         "Errore nel foglio Giocatori, riga 7, colonna Comportamento: valore di comportamento scorretto (25)\n"
         + INTERROTTA, 20),
    ]
    for titolo, scrivi, fogli, argomenti, uscita, errori, stato in casi:
        if crlf:
            uscita, errori = uscita.replace("\n", "\r\n"), errori.replace("\n", "\r\n")
        with tempfile.TemporaryDirectory() as cartella:
            # Any name: a workbook is known by its content.
            scrivi(os.path.join(cartella, "risultati.dat"), fogli)
            ottenuto = esegui(programma, cartella, ["risultati.dat" if a == "W" else a for a in argomenti])
        if ottenuto != (uscita, errori, stato):
            falliti += 1
            print("FALLITO: %s\n  atteso:   %r\n  ottenuto: %r" % (titolo, (uscita, errori, stato), ottenuto))
    # --converti: the text file's exact bytes, and a surname it cannot hold.
    convertiti = [
        ("the text file written from a workbook",
         torneo([DRAGHI, ["Forl\u00ec", "Forl\u00ec", 3, None, "Ugo"], ["Orsi", "Pisa", 2]],
                QUATTRO + [cambia(cambia(r, 0, "Forl\u00ec"), 7, None) for r in
                           [QUATTRO[3], cambia(QUATTRO[1], 3, 12.3)] * 2]
                + [cambia(cambia(QUATTRO[3], 0, "Orsi"), 7, 2)] * 4),
         0, "",
         "*I_Draghi Roma 12 Anna_Neri Bruno_Sala\nRossi Mario 15 12 4 MAGO_NERO 7\n"
         "De_Luca Anna_Maria 14 13 3 LADRO 10\nVerdi Sara 13 11 5 CHIERICO 12\nNeri Paolo 10 10 2 GUERRIERO 1\n"
         "*Forl\u00ec Forl\u00ec 3 --- Ugo\nNeri Paolo 10 10 2 GUERRIERO 3\nDe_Luca Anna_Maria 12.3 13 3 LADRO 3\n"
         "Neri Paolo 10 10 2 GUERRIERO 3\nDe_Luca Anna_Maria 12.3 13 3 LADRO 3\n"
         "*Orsi Pisa 2\n" + "Neri Paolo 10 10 2 GUERRIERO 2\n" * 4),
        ("a surname beginning with * is refused", torneo([DRAGHI], [cambia(QUATTRO[0], 1, "*Rossi")] + QUATTRO[1:]),
         20, "Errore: il cognome '*Rossi' comincia con '*': nel file di testo la sua linea sarebbe letta come "
         "una squadra.\n", None),
    ]
    for titolo, fogli, stato, errori, testo in convertiti:
        casi.append(titolo)
        with tempfile.TemporaryDirectory() as cartella:
            scrivi_xlsx(os.path.join(cartella, "w.xlsx"), fogli)
            ottenuto = esegui(programma, cartella, ["--converti=c.txt", "w.xlsx"])
            scritto = None
            if os.path.exists(os.path.join(cartella, "c.txt")):
                with open(os.path.join(cartella, "c.txt"), "rb") as f:
                    scritto = f.read().decode("utf-8").replace("\r\n", "\n")
        if ottenuto[1:] != (errori.replace("\n", "\r\n") if crlf else errori, stato) or scritto != testo:
            falliti += 1
            print("FALLITO: %s\n  atteso   %r\n  ottenuto %r %r" % (titolo, (errori, stato, testo), ottenuto,
                                                                      scritto))

    # A workbook through a pipe: its end, where a zip archive's contents are
    # listed, comes last; the program says so instead of calling it damaged.
    # (No /dev/stdin under Wine.)
    if not crlf:
        with tempfile.TemporaryDirectory() as cartella:
            percorso = os.path.join(cartella, "w.xlsx")
            scrivi_xlsx(percorso, CASI[0][1])
            with open(percorso, "rb") as f:
                dati = f.read()
            p = subprocess.run(programma + ["/dev/stdin", "INDIVIDUALE"], input=dati, capture_output=True)
        atteso = ("Errore: il foglio di calcolo '/dev/stdin' si legge solo da un file, non da una pipe o da "
                  "un dispositivo.\n" + INTERROTTA)
        casi.append("pipe")
        if (p.stdout, p.stderr.decode("utf-8"), p.returncode) != (b"", atteso, 20):
            falliti += 1
            print("FALLITO: a workbook through a pipe: %r" % (p,))
    print("%d passed, %d failed" % (len(casi) - falliti, falliti))
    return 1 if falliti else 0


if __name__ == "__main__":
    sys.exit(main())
