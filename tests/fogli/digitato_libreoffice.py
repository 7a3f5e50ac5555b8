"""A workbook typed by LibreOffice, driven from this script through its own
interface (python3-uno), as an organiser types into the template: the
template made by --modello from a small results file, then a mark changed
to 25, a decimal comma typed into a text cell, a blank row left between
players, a team left with three players, numbers typed as text that
LibreOffice turns into numbers. Saved by LibreOffice as xlsx and as ods,
each must give the same faults, naming sheet, row and column, in the normal
run and in the check. LibreOffice runs under it_IT.UTF-8.

    digitato_libreoffice.py PROGRAM WORKDIR
"""
import os
import shutil
import subprocess
import sys
import time

import uno
from com.sun.star.beans import PropertyValue

TORNEO = """*I_Draghi Roma 12 Anna_Neri
Rossi Mario 15 12 4 mago 7
Bianchi Luca 14 13 3 LADRO 10
Verdi Sara 13 11 5 Chierico
Neri Paolo 10 10 2 guerriero 1
*Le_Aquile Siena 15
Gori Elisa 16 14 4.5 Ladro
Pieri Tommaso 12 15 3 mago 10
Bini Giulia 13 13 4 ranger 14
Masi Dario 11 9.5 3.5 Guerriero 8
"""

INTERROTTA = "\nEsecuzione interrotta.\n"
ERRORI = [
    "Errore nel foglio Giocatori, riga 4, colonna Qualita: valore qualita' di gioco scorretto (25)\n",
    "Errore nel foglio Squadre, riga 4, colonna Nome: il numero di giocatori della squadra 'Le Aquile' (3) "
    "e' inferiore al minimo consentito (4)\n",
]
# The player rows after the note row: Draghi on 3 to 6, then a blank row 7,
# then Aquile on 8 to 10 (Masi's row cleared), the others as typed.
ATTESO_CONTROLLO = "".join(ERRORI) + "Controllo: 2 squadre, 7 giocatori, 5 classi; 2 errori, 0 avvisi.\n"
ATTESO_ESECUZIONE = ERRORI[0] + INTERROTTA


def proprieta(**valori):
    risultato = []
    for nome, valore in valori.items():
        p = PropertyValue()
        p.Name, p.Value = nome, valore
        risultato.append(p)
    return tuple(risultato)


def avvia(cartella):
    tubo = "tabulon_%d" % os.getpid()
    ambiente = dict(os.environ, LC_ALL="it_IT.UTF-8", LANG="it_IT.UTF-8")
    processo = subprocess.Popen(
        ["soffice", "-env:UserInstallation=file://" + os.path.join(cartella, "profilo"), "--headless",
         "--invisible", "--norestore", "--nologo", "--accept=pipe,name=%s;urp;" % tubo],
        env=ambiente, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    locale = uno.getComponentContext()
    risolutore = locale.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", locale)
    for _ in range(120):
        try:
            contesto = risolutore.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % tubo)
            break
        except Exception:
            time.sleep(0.5)
    else:
        processo.kill()
        raise RuntimeError("LibreOffice non risponde")
    scrivania = contesto.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", contesto)
    return processo, scrivania


def digita(documento):
    giocatori = documento.Sheets.getByName("Giocatori")
    squadre = documento.Sheets.getByName("Squadre")
    # Rows from 0 as the interface counts them: row 4 of the sheet is 3.
    giocatori.getCellByPosition(4, 3).setFormula("25")          # Verdi's Qualita: a mark of 25
    giocatori.getCellByPosition(5, 4).setString("2,5")          # Neri's Comportamento as text, comma
    giocatori.getCellByPosition(3, 2).setFormula("14.0")        # Bianchi: LibreOffice makes it a number
    squadre.getCellByPosition(1, 2).setString("  Siena  ")      # spaces around a text
    # A blank row between the teams' players, and Masi's row cleared: the
    # Aquile keep three players.
    giocatori.Rows.insertByIndex(6, 1)
    giocatori.getCellRangeByName("A11:H11").clearContents(1 | 2 | 4 | 16)


def salva(documento, cartella):
    for nome, filtro in (("digitato.xlsx", "Calc MS Excel 2007 XML"), ("digitato.ods", "calc8")):
        documento.storeToURL(uno.systemPathToFileUrl(os.path.join(cartella, nome)),
                             proprieta(FilterName=filtro, Overwrite=True))


def esegui(programma, argomenti, cartella):
    p = subprocess.run([programma] + argomenti, cwd=cartella, capture_output=True, stdin=subprocess.DEVNULL)
    return p.stdout.decode("utf-8"), p.stderr.decode("utf-8"), p.returncode


def main():
    programma = os.path.abspath(sys.argv[1])
    cartella = os.path.abspath(sys.argv[2])
    shutil.rmtree(cartella, ignore_errors=True)
    os.makedirs(cartella)
    with open(os.path.join(cartella, "torneo.txt"), "w") as f:
        f.write(TORNEO)
    assert esegui(programma, ["--modello=modello.xlsx", "torneo.txt"], cartella)[2] == 0
    processo, scrivania = avvia(cartella)
    try:
        documento = scrivania.loadComponentFromURL(
            uno.systemPathToFileUrl(os.path.join(cartella, "modello.xlsx")), "_blank", 0, proprieta(Hidden=True))
        digita(documento)
        salva(documento, cartella)
        documento.close(True)
    finally:
        try:
            scrivania.terminate()
        except Exception:
            pass
        processo.wait(timeout=60)
    falliti = 0
    casi = [(["--controlla", nome], (ATTESO_CONTROLLO, "", 20)) for nome in ("digitato.xlsx", "digitato.ods")]
    casi += [([nome, "INDIVIDUALE"], ("", ATTESO_ESECUZIONE, 20)) for nome in ("digitato.xlsx", "digitato.ods")]
    for argomenti, atteso in casi:
        ottenuto = esegui(programma, argomenti, cartella)
        if ottenuto != atteso:
            falliti += 1
            print("FALLITO: %s\n  atteso   %r\n  ottenuto %r" % (" ".join(argomenti), atteso, ottenuto))
    print("%d passed, %d failed" % (len(casi) - falliti, falliti))
    return 1 if falliti else 0


if __name__ == "__main__":
    sys.exit(main())
