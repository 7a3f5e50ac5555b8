#!/usr/bin/python3
"""The details of a workbook that a person sees and no other test looked at.

    foglio_dettagli.py TABULON

- Names typed in Windows-1252 (an accented letter, the euro sign four times)
  reach the workbook, the page and the CSV as those letters.
- Every sheet carries its table's title above the header row; the header row
  is frozen right under it and carries the filter, over the header and the
  data rows.
- Whole numbers show without decimals.
- Sheet names stay unique and within 31 characters: a table asked for 101
  times gets "(100)" and "(101)", and two custom tables of more than 31
  characters are cut to fit with their number.
- The charts' data block under the statistics and the team table is headed
  "Classe" and "Squadra", ends with the "altre" row when the classes are
  many, and every value axis starts from 0.
- On a terminal, the plain tab-separated run prints its tables.
Read with Debian's python3-openpyxl.
"""
import os
import re
import subprocess
import sys
import tempfile
import zipfile

import openpyxl

TITOLI = {"INDIVIDUALE": "Classifica individuale", "SQUADRE": "Classifica a squadre"}
LUNGA = "-GTLM2X3ABCDEFGHIJKLMNOPQRSTUVWXYZ"
falliti = []


def fallisci(messaggio):
    falliti.append(messaggio)
    print("FALLITO:", messaggio, file=sys.stderr)


def esegui(tabulon, argomenti, **opzioni):
    return subprocess.run([tabulon, *argomenti], capture_output=True, **opzioni)


def riga_intestazione(foglio):
    for riga in foglio.iter_rows():
        if riga[0].value == "Pos":
            return riga[0].row
    return None


def verifica_fogli(percorso, tabelle):
    cartella = openpyxl.load_workbook(percorso)
    nomi = [f.title for f in cartella.worksheets]
    if len(nomi) != len(tabelle) or len(set(nomi)) != len(nomi):
        fallisci(f"nomi dei fogli: {nomi}")
    for nome in nomi:
        if len(nome) > 31:
            fallisci(f"nome di foglio di {len(nome)} caratteri: {nome}")
    for atteso in ("INDIVIDUALE (100)", "INDIVIDUALE (101)", LUNGA[:31]):
        if atteso not in nomi:
            fallisci(f"manca il foglio {atteso!r}: {nomi[-5:]}")
    if not nomi[-1].endswith(" (2)") or not nomi[-1].startswith(LUNGA[:20]):
        fallisci(f"la seconda tabella lunga: {nomi[-1]!r}")
    for foglio, tabella in zip(cartella.worksheets, tabelle):
        intestazione = riga_intestazione(foglio)
        if intestazione is None:
            fallisci(f"{foglio.title}: nessuna riga d'intestazione")
            continue
        sopra = [foglio.cell(r, 1).value for r in range(1, intestazione)]
        if tabella in TITOLI and TITOLI[tabella] not in sopra:
            fallisci(f"{foglio.title}: titolo mancante sopra l'intestazione: {sopra}")
        if foglio.freeze_panes != f"A{intestazione + 1}":
            fallisci(f"{foglio.title}: bloccato a {foglio.freeze_panes}, intestazione alla riga {intestazione}")
        filtro = foglio.auto_filter.ref or ""
        if not filtro.startswith(f"A{intestazione}:"):
            fallisci(f"{foglio.title}: filtro {filtro!r}, intestazione alla riga {intestazione}")
        for riga in foglio.iter_rows(min_row=intestazione + 1):
            for cella in riga:
                if isinstance(cella.value, int) and cella.number_format not in ("General", "0"):
                    fallisci(f"{foglio.title}!{cella.coordinate}: intero col formato {cella.number_format}")
    return cartella


def verifica_grafici(tabulon, trecento):
    esito = esegui(tabulon, ["--formato=xlsx", "--uscita=grafici.xlsx", trecento, "STATISTICHE", "SQUADRE"])
    if esito.returncode != 0:
        fallisci(f"grafici: stato {esito.returncode}")
        return
    cartella = openpyxl.load_workbook("grafici.xlsx")
    for foglio, intestazione in zip(cartella.worksheets, ("Classe", "Squadra")):
        colonna = [c.value for c in foglio["A"]]
        if intestazione not in colonna:
            fallisci(f"{foglio.title}: il blocco dei grafici non ha l'intestazione {intestazione!r}")
        elif "altre" not in colonna[colonna.index(intestazione):]:
            fallisci(f"{foglio.title}: nessuna riga 'altre' sotto {intestazione!r}")
    with zipfile.ZipFile("grafici.xlsx") as archivio:
        grafici = [n for n in archivio.namelist() if n.startswith("xl/charts/chart")]
        if len(grafici) != 3:
            fallisci(f"grafici: {grafici}")
        for nome in grafici:
            xml = archivio.read(nome).decode()
            assi = re.findall(r"<c:valAx>.*?</c:valAx>", xml, re.S)
            if not assi or not all('<c:min val="0"/>' in asse for asse in assi):
                fallisci(f"{nome}: un asse dei valori non parte da 0")


def main():
    tabulon = os.path.realpath(sys.argv[1])
    with tempfile.TemporaryDirectory() as lavoro:
        os.chdir(lavoro)
        with open("cp1252.txt", "wb") as f:
            f.write(b"*Draghi Roma 12\nNiccol\xf2 Mario 15 12 4 MAGO 7\n"
                    b"\x80\x80\x80\x80 Luca 14 13.5 3 LADRO 10\nVerdi Sara 13 11 5 Chierico 12\n"
                    b"Neri Paolo 10 10.25 2 guerriero 1\n")
        tabelle = ["INDIVIDUALE", "SQUADRE"] + ["INDIVIDUALE"] * 100 + [LUNGA, LUNGA]
        for formato in ("xlsx", "html", "csv"):
            esito = esegui(tabulon, [f"--formato={formato}", f"--uscita=t.{formato}", "cp1252.txt", *tabelle])
            if esito.returncode != 0:
                fallisci(f"{formato}: stato {esito.returncode}: {esito.stderr[:200]!r}")
        cartella = verifica_fogli("t.xlsx", tabelle)
        testi = {c.value for c in cartella.worksheets[0]["B"] if isinstance(c.value, str)}
        for nome in ("Mario Niccolò", "Luca €€€€"):
            if nome not in testi:
                fallisci(f"xlsx: manca {nome!r} in {sorted(testi)}")
            for formato in ("html", "csv"):
                if nome not in open(f"t.{formato}", encoding="utf-8").read():
                    fallisci(f"{formato}: manca {nome!r}")

        verifica_grafici(tabulon, os.path.join(os.path.dirname(os.path.realpath(__file__)),
                                               "..", "grafici", "trecento_classi.txt"))

        # A terminal as standard output: the same tables, the terminal's
        # line ends aside.
        atteso = esegui(tabulon, ["cp1252.txt", "INDIVIDUALE"]).stdout
        terminale = subprocess.run(["script", "-qec", f"'{tabulon}' cp1252.txt INDIVIDUALE", "/dev/null"],
                                   capture_output=True, stdin=subprocess.DEVNULL).stdout
        if terminale.replace(b"\r\n", b"\n") != atteso or not atteso:
            fallisci(f"terminale: {terminale[:200]!r}")
    return 1 if falliti else 0


if __name__ == "__main__":
    sys.exit(main())
