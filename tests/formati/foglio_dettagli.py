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
  many, and every value axis starts from 0. The "altre" row's numbers, which
  the workbook computes, show the digits the page shows on the same bar.
- A custom table whose first column is the empty one keeps its header row:
  the headers, bold, frozen under them, the filter and the print over them.
- On a terminal, the plain tab-separated run prints its tables.
Read with Debian's python3-openpyxl.
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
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


XLSX = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"


def formati_celle(archivio):
    """The number format of each cell style, by its index."""
    stili = ET.fromstring(archivio.read("xl/styles.xml"))
    codici = {f.get("numFmtId"): f.get("formatCode") for f in stili.iter(XLSX + "numFmt")}
    codici.setdefault("0", "General")
    return [codici.get(xf.get("numFmtId"), "?" + str(xf.get("numFmtId")))
            for xf in stili.find(XLSX + "cellXfs")]


def come_mostrato(valore, formato):
    """A number as a spreadsheet shows it in a format of fixed decimals or
    the general one, with the Italian decimal comma."""
    if re.fullmatch(r"0(\.0+)?", formato):
        decimali = len(formato) - 2 if "." in formato else 0
        testo = f"{valore:.{decimali}f}"
    else:
        testo = f"{valore:.15g}"
    return testo.replace(".", ",")


def righe_altre_del_foglio(archivio, foglio, formati):
    """What the cells of a sheet's "altre" rows show (the library writes
    every text inline)."""
    righe = []
    for riga in ET.fromstring(archivio.read(foglio)).iter(XLSX + "row"):
        celle = list(riga)
        if celle and celle[0].findtext(f"{XLSX}is/{XLSX}t") == "altre":
            righe.append([come_mostrato(float(c.findtext(XLSX + "v")), formati[int(c.get("s", "0"))])
                          for c in celle[1:]])
    return righe


def altre_della_pagina(pagina):
    """The numbers on the "altre" bars of the page, chart by chart."""
    testo = open(pagina, encoding="utf-8").read()
    return [re.findall(r'<text[^>]*>([0-9][0-9,.]*)</text>', gruppo)
            for gruppo in re.findall(r'<g class="categoria altre">(.*?)</g>', testo)]


def verifica_altre(tabulon, trecento):
    esito = esegui(tabulon, ["--formato=html", "--uscita=grafici.html", trecento, "STATISTICHE", "SQUADRE"])
    if esito.returncode != 0:
        fallisci(f"grafici html: stato {esito.returncode}")
        return
    # The page's charts: the players per class, the class averages, the teams;
    # the workbook's block holds the first two in one row, then the teams'.
    pagina = altre_della_pagina("grafici.html")
    attese = [pagina[0] + pagina[1], pagina[2]] if len(pagina) == 3 else None
    with zipfile.ZipFile("grafici.xlsx") as archivio:
        formati = formati_celle(archivio)
        trovate = [righe_altre_del_foglio(archivio, f"xl/worksheets/sheet{n}.xml", formati) for n in (1, 2)]
    if attese is None or trovate != [[attese[0]], [attese[1]]]:
        fallisci(f"la riga 'altre' del foglio mostra {trovate}, la pagina {pagina}")


def verifica_intestazione_vuota(tabulon, torneo):
    """A custom table whose first column is the empty one."""
    esito = esegui(tabulon, ["--formato=xlsx", "--uscita=vuota.xlsx", torneo, "+_NAT", "-GT"])
    if esito.returncode != 0:
        fallisci(f"prima intestazione vuota: stato {esito.returncode}")
        return
    foglio = openpyxl.load_workbook("vuota.xlsx").worksheets[0]
    righe = [r for r in foglio.iter_rows() if [c.value for c in r[1:4]] == ["Num", "Nome", "TOT"]]
    if len(righe) != 1:
        fallisci(f"prima intestazione vuota: nessuna riga Num, Nome, TOT")
        return
    riga = righe[0][0].row
    if righe[0][0].value is not None or not all(c.font.b for c in righe[0][1:4]):
        fallisci(f"prima intestazione vuota: {[(c.value, c.font.b) for c in righe[0]]}")
    if foglio.freeze_panes != f"A{riga + 1}":
        fallisci(f"prima intestazione vuota: bloccato a {foglio.freeze_panes}, intestazione alla riga {riga}")
    if not (foglio.auto_filter.ref or "").startswith(f"A{riga}:D"):
        fallisci(f"prima intestazione vuota: filtro {foglio.auto_filter.ref!r}, intestazione alla riga {riga}")
    if foglio.print_title_rows != f"${riga}:${riga}":
        fallisci(f"prima intestazione vuota: righe ripetute in stampa {foglio.print_title_rows!r}")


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

        sorgenti = os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "..")
        trecento = os.path.join(sorgenti, "tests", "grafici", "trecento_classi.txt")
        verifica_grafici(tabulon, trecento)
        verifica_altre(tabulon, trecento)
        verifica_intestazione_vuota(tabulon, os.path.join(sorgenti, "esempi", "torneo.txt"))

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
