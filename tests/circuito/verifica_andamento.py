#!/usr/bin/python3
"""The season's line charts read back against the tab-separated tables.

    verifica_andamento.py TABULON CARTELLA_SORGENTI CARTELLA_DI_LAVORO

The season of tests/circuito is written as a workbook and as a page. For
each table, the running totals of its first ten ranked are worked out here
from the TSV's own cells (the points of every event, the season's rules
MIGLIORI 2 and PARTECIPAZIONE 5), and must be what the workbook's line chart
reads (its series' names and the cells its values point at) and what the
page's chart shows (one line a competitor, the legend's names in order).
With --senza-grafici neither has a chart.
"""
import os
import re
import subprocess
import sys
import zipfile

import openpyxl

MIGLIORI, PARTECIPAZIONE = 2, 5


def esegui(tabulon, argomenti):
    return subprocess.run([tabulon] + argomenti, check=True, capture_output=True).stdout


def tabelle_tsv(testo):
    """The rows of each table: lists of cells, by the header's columns."""
    tabelle, tabella = [], None
    for riga in testo.decode().split("\n"):
        campi = riga.split("\t")
        if campi[0] == "Pos":
            tabella = {"intestazione": campi, "righe": []}
            tabelle.append(tabella)
        elif tabella is not None and len(campi) > 1:
            tabella["righe"].append(campi)
        elif riga == "":
            tabella = None
    return tabelle


def andamento(tabella):
    intestazione = tabella["intestazione"]
    tappe = intestazione[3:intestazione.index("Tappe")]
    linee = []
    for riga in tabella["righe"]:
        if not riga[0] or len(linee) == 10:
            break
        punti = [float(c.strip("()")) if c else None for c in riga[3:3 + len(tappe)]]
        totali = []
        for k in range(1, len(tappe) + 1):
            giocate = [p for p in punti[:k] if p is not None]
            totali.append(sum(sorted(giocate, reverse=True)[:MIGLIORI]) + PARTECIPAZIONE * len(giocate))
        linee.append((riga[1], totali))
    return tappe, linee


def grafici_del_foglio(percorso):
    """Each sheet's line charts: the series' names and value ranges, in order."""
    with zipfile.ZipFile(percorso) as z:
        grafici = [n for n in z.namelist() if re.match(r"xl/charts/chart\d+\.xml$", n)]
        return {n: z.read(n).decode() for n in sorted(grafici, key=lambda n: int(re.findall(r"\d+", n)[0]))}


def main():
    tabulon, sorgenti, lavoro = (os.path.abspath(a) for a in sys.argv[1:4])
    os.makedirs(lavoro, exist_ok=True)
    stagione = os.path.join(sorgenti, "tests/circuito/stagione.txt")
    tabelle = tabelle_tsv(esegui(tabulon, ["--circuito", stagione]))
    falliti = []
    xlsx = os.path.join(lavoro, "andamento.xlsx")
    esegui(tabulon, ["--formato=xlsx", "--uscita=" + xlsx, "--circuito", stagione])
    cartella = openpyxl.load_workbook(xlsx)
    grafici = list(grafici_del_foglio(xlsx).values())
    if len(grafici) != len(tabelle):
        falliti.append(f"{len(grafici)} grafici nel foglio invece di {len(tabelle)}")
    for tabella, xml, foglio in zip(tabelle, grafici, cartella.worksheets):
        tappe, linee = andamento(tabella)
        if "<c:lineChart>" not in xml:
            falliti.append(f"{foglio.title}: il grafico non e' a linee")
        nomi = re.findall(r"<c:tx><c:v>(.*?)</c:v></c:tx>", xml)
        valori = re.findall(r"<c:val><c:numRef><c:f>(.*?)</c:f>", xml)
        if nomi != [n for n, _ in linee]:
            falliti.append(f"{foglio.title}: serie {nomi} invece di {[n for n, _ in linee]}")
        for (nome, totali), intervallo in zip(linee, valori):
            celle = foglio[intervallo.split("!")[1].replace("$", "")]
            letti = [c.value for c in celle[0]]
            if letti != totali:
                falliti.append(f"{foglio.title}: {nome}: {letti} invece di {totali}")
    html = os.path.join(lavoro, "andamento.html")
    esegui(tabulon, ["--formato=html", "--uscita=" + html, "--circuito", stagione])
    pagina = open(html, encoding="utf-8").read()
    svg = re.findall(r"<svg.*?</svg>", pagina, re.S)
    if len(svg) != len(tabelle):
        falliti.append(f"{len(svg)} grafici nella pagina invece di {len(tabelle)}")
    for tabella, disegno in zip(tabelle, svg):
        _, linee = andamento(tabella)
        if disegno.count("<polyline") != len(linee):
            falliti.append(f"pagina: {disegno.count('<polyline')} linee invece di {len(linee)}")
        for nome, _ in linee:
            if ">" + nome.replace("&", "&amp;") + "</text>" not in disegno:
                falliti.append(f"pagina: manca {nome} nella legenda")
    esegui(tabulon, ["--formato=html", "--senza-grafici", "--uscita=" + html, "--circuito", stagione])
    esegui(tabulon, ["--formato=xlsx", "--senza-grafici", "--uscita=" + xlsx, "--circuito", stagione])
    if "<svg" in open(html, encoding="utf-8").read() or grafici_del_foglio(xlsx):
        falliti.append("--senza-grafici: c'e' ancora un grafico")
    for f in falliti:
        print("FALLITO:", f)
    print(f"andamento della stagione: {len(falliti)} differenze")
    return 1 if falliti else 0


if __name__ == "__main__":
    sys.exit(main())
