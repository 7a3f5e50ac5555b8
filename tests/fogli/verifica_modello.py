"""The template workbook as the spreadsheet sees it: written by --modello
from a small results file, opened and saved again by LibreOffice under
it_IT.UTF-8, then read back with openpyxl: the two sheets, the bold header
and the note row frozen above the data, the widths, the filled values, and
the validation of every number column with its range (a mark of 25 is
refused) and the team list. The template printed by LibreOffice to PDF
shows the headers and the notes; the first page is left as a picture in
WORKDIR for a person to look at.

    verifica_modello.py PROGRAM WORKDIR
"""
import os
import shutil
import subprocess
import sys

import openpyxl

TORNEO = """*I_Draghi Forl\xec 12 Anna_Neri
Rossi Mario 15 12 4 mago 7
Bianchi Luca 14.5 13 3 LADRO 10
Verdi Sara 13 11 5 Chierico
Neri Paolo 10 10 2 guerriero 1
"""

falliti = []


def verifica(condizione, descrizione):
    if not condizione:
        falliti.append(descrizione)
        print("FALLITO: " + descrizione)


def soffice(cartella, *argomenti):
    ambiente = dict(os.environ, LC_ALL="it_IT.UTF-8", LANG="it_IT.UTF-8")
    subprocess.run(["soffice", "-env:UserInstallation=file://" + os.path.join(cartella, "profilo"), "--headless"]
                   + list(argomenti), env=ambiente, cwd=cartella, capture_output=True, check=True, timeout=180)


def rifiuta(validazioni, foglio, cella, valore):
    """1 when a validation of the sheet covering `cella` refuses `valore`."""
    for v in validazioni:
        if cella in v.sqref:
            basso, alto = float(v.formula1), float(v.formula2)
            intero = v.type == "whole"
            return not (basso <= valore <= alto) or (intero and valore != int(valore))
    raise AssertionError("nessuna validazione per %s!%s" % (foglio, cella))


def verifica_cartella(percorso, chi):
    cartella = openpyxl.load_workbook(percorso)
    verifica(cartella.sheetnames[:2] == ["Squadre", "Giocatori"], chi + ": i due fogli")
    squadre, giocatori = cartella["Squadre"], cartella["Giocatori"]
    for foglio, intestazioni in ((squadre, ["Nome", "Provenienza", "Avanzamento", "Master", "Aiutomaster"]),
                                 (giocatori, ["Squadra", "Cognome", "Nome", "Interpretazione", "Qualita",
                                              "Comportamento", "Classe", "Avanzamento personale"])):
        verifica([c.value for c in foglio[1]][:len(intestazioni)] == intestazioni, chi + ": intestazioni " + foglio.title)
        verifica(all(c.font.b for c in foglio[1][:len(intestazioni)]), chi + ": intestazione in grassetto")
        # LibreOffice converting without a window keeps no view settings.
        verifica(foglio.freeze_panes == "A3" or chi != "modello",
                 chi + ": intestazione e note bloccate (%s)" % foglio.freeze_panes)
        verifica(foglio["A2"].value and foglio["A2"].value.startswith(("Nome della", "Una squadra")),
                 chi + ": la riga delle note")
        verifica(foglio.column_dimensions["A"].width > 20, chi + ": larghezza della prima colonna")
    verifica([c.value for c in squadre[3]][:4] == ["I Draghi", "Forl\xec", 12, "Anna Neri"], chi + ": la squadra")
    verifica(squadre["E3"].value is None, chi + ": aiutomaster assente, cella vuota")
    verifica([c.value for c in giocatori[4]] == ["I Draghi", "Bianchi", "Luca", 14.5, 13, 3, "LADRO", 10],
             chi + ": un giocatore, numeri come numeri (%r)" % [c.value for c in giocatori[4]])
    validazioni = giocatori.data_validations.dataValidation
    verifica(rifiuta(validazioni, "Giocatori", "E7", 25), chi + ": una qualita' di 25 e' rifiutata")
    verifica(not rifiuta(validazioni, "Giocatori", "E7", 12.5), chi + ": una qualita' di 12,5 e' accettata")
    verifica(rifiuta(validazioni, "Giocatori", "F7", 6), chi + ": un comportamento di 6 e' rifiutato")
    verifica(rifiuta(validazioni, "Giocatori", "H7", 2.5), chi + ": un avanzamento di 2,5 e' rifiutato")
    verifica(rifiuta(squadre.data_validations.dataValidation, "Squadre", "C9", 0), chi + ": avanzamento 0 rifiutato")
    elenco = [v for v in validazioni if "A3" in v.sqref and v.type == "list"]
    verifica(elenco and "Squadre" in elenco[0].formula1, chi + ": la colonna Squadra e' un elenco delle squadre")
    qualita = [v for v in validazioni if "E3" in v.sqref]
    verifica(qualita and qualita[0].error and "da 1 a 20" in qualita[0].error, chi + ": il messaggio in italiano")


def main():
    programma = os.path.abspath(sys.argv[1])
    cartella = os.path.abspath(sys.argv[2])
    shutil.rmtree(cartella, ignore_errors=True)
    os.makedirs(os.path.join(cartella, "libreoffice"))
    with open(os.path.join(cartella, "torneo.txt"), "wb") as f:
        f.write(TORNEO.encode("cp1252"))
    p = subprocess.run([programma, "--modello=modello.xlsx", "torneo.txt"], cwd=cartella, capture_output=True)
    verifica(p.returncode == 0 and not p.stdout and not p.stderr, "--modello senza messaggi: %r" % (p,))
    verifica_cartella(os.path.join(cartella, "modello.xlsx"), "modello")
    # Saved again by LibreOffice: the validation it understood.
    soffice(cartella, "--convert-to", "xlsx", "--outdir", os.path.join(cartella, "libreoffice"), "modello.xlsx")
    verifica_cartella(os.path.join(cartella, "libreoffice", "modello.xlsx"), "salvato da LibreOffice")
    soffice(cartella, "--convert-to", "pdf", "modello.xlsx")
    testo = subprocess.run(["pdftotext", "-layout", "modello.pdf", "-"], cwd=cartella, capture_output=True,
                           check=True).stdout.decode("utf-8")
    for parola in ("Provenienza", "Avanzamento", "Nome della squadra", "I Draghi", "Forl\xec", "Interpretazione",
                   "Avanzamento personale", "Da 1 a 20", "Bianchi", "14,5"):
        verifica(parola in testo, "stampato: " + parola)
    subprocess.run(["pdftoppm", "-png", "-r", "60", "modello.pdf", "pagina"], cwd=cartella, check=True)
    # Characters XML forbids, which a text file may hold, become U+FFFD: the
    # template stays a well-formed workbook.
    with open(os.path.join(cartella, "controllo.txt"), "wb") as f:
        f.write(b"*Dra\x01ghi Roma 12\nRossi Ma\xef\xbf\xbfrio 15 12 4 MAGO 7\nB b 1 1 1 X\nC c 1 1 1 X\nD d 1 1 1 X\n")
    p = subprocess.run([programma, "--modello=controllo.xlsx", "controllo.txt"], cwd=cartella, capture_output=True)
    verifica(p.returncode == 0, "modello da un file con caratteri di controllo: %r" % (p,))
    cartella_ctl = openpyxl.load_workbook(os.path.join(cartella, "controllo.xlsx"))
    verifica(cartella_ctl["Squadre"]["A3"].value == "Dra\ufffdghi" and cartella_ctl["Giocatori"]["C3"].value == "Ma\ufffdrio",
             "caratteri vietati in XML come U+FFFD")
    print("%d passed, %d failed" % (1 if not falliti else 0, len(falliti)))
    return 1 if falliti else 0


if __name__ == "__main__":
    sys.exit(main())
