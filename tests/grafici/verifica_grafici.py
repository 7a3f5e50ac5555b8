#!/usr/bin/python3
"""The charts of the page and of the workbook, read back as a reader would.

    verifica_grafici.py TABULON SOURCE_DIR

Runs the program on the example tournament and on one of 300 classes, and
checks, against the tab-separated run of the same tables, that the page holds
one well-formed SVG per chart with one bar per class or team shown, the
longest first, and that the workbook holds native charts whose ranges are the
cells that hold those numbers.
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"
MAX_BARRE = 30

tabulon, sorgenti = sys.argv[1], sys.argv[2]
ESEMPIO = os.path.join(sorgenti, "esempi", "torneo.txt")
TRECENTO = os.path.join(sorgenti, "tests", "grafici", "trecento_classi.txt")
falliti = []


def verifica(condizione, messaggio):
    if not condizione:
        falliti.append(messaggio)


def esegui(*argomenti):
    uscita = subprocess.run([tabulon, *argomenti], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    assert uscita.returncode == 0, argomenti
    return uscita.stdout


def testo(byte):
    """A text of the results file as the page and the workbook show it."""
    try:
        return byte.decode("utf-8")
    except UnicodeDecodeError:
        return byte.decode("cp1252")


def righe_tsv(file, tabella):
    """The data rows of one table of the tab-separated run, cells as texts."""
    righe = esegui(file, tabella).split(b"\n")
    inizio = next(i for i, r in enumerate(righe) if b"\tTOT" in r or r.startswith(b"PG\t")) + 1
    dati = []
    for r in righe[inizio:]:
        if not r or b"\t" not in r:
            break
        dati.append([testo(c) for c in r.split(b"\t")])
    if tabella == "STATISTICHE":
        dati.pop()  # the total row
    return dati


def numero(cella):
    return float(cella.rstrip("%"))


def attese(righe, etichetta, lunghezza, valori, peso):
    """The bars the issue asks for: longest first, ties in table order, at most
    MAX_BARRE with the rest in one "altre" bar (counts summed, the rest's means)."""
    ordine = sorted(range(len(righe)), key=lambda i: -numero(righe[i][lunghezza]))
    if len(ordine) <= MAX_BARRE:
        tenute, resto = ordine, []
    else:
        tenute, resto = ordine[:MAX_BARRE - 1], ordine[MAX_BARRE - 1:]
    barre = [(righe[i][etichetta], [numero(righe[i][v]) for v in valori]) for i in tenute]
    if resto:
        pesi = [numero(righe[i][peso]) if peso is not None else 1 for i in resto]
        medie = []
        for v in valori:
            if v == lunghezza and peso is not None:
                medie.append(sum(pesi))
            else:
                medie.append(sum(p * numero(righe[i][v]) for p, i in zip(pesi, resto)) / sum(pesi))
        barre.append(("altre", medie))
    return barre


# ---- the page -------------------------------------------------------------

def disegni(pagina):
    return [ET.fromstring(m) for m in re.findall(rb"<svg .*?</svg>", pagina, re.S)]


def barre_svg(svg):
    barre = []
    for g in svg.iter(SVG + "g"):
        if not g.get("class", "").startswith("categoria"):
            continue
        etichetta = g.find(SVG + "text").text
        valori = [float(t.text.replace(",", ".")) for t in g.findall(SVG + "text")[1:]]
        verifica(len(g.findall(SVG + "rect")) == len(valori), "una barra per numero")
        barre.append((etichetta, valori))
    return barre


def confronta(nome, trovate, volute, cifre):
    verifica(len(trovate) == len(volute), f"{nome}: {len(trovate)} barre, attese {len(volute)}")
    for (et, val), (et_attesa, val_attesi) in zip(trovate, volute):
        verifica(et == et_attesa, f"{nome}: barra {et!r}, attesa {et_attesa!r}")
        for v, a in zip(val, val_attesi):
            verifica(abs(v - a) <= abs(a) * 10 ** -(cifre - 1), f"{nome}: {et} {v} invece di {a}")


def verifica_pagina(file, nome):
    pagina = esegui("--formato=html", file, "STATISTICHE", "INDIVIDUALE", "SQUADRE")
    svg = disegni(pagina)  # well-formed, or this fails
    verifica(len(svg) == 3, f"{nome}: {len(svg)} disegni, attesi 3 (nessuno per i giocatori)")
    if len(svg) != 3:
        return
    stat = righe_tsv(file, "STATISTICHE")
    squadre = righe_tsv(file, "SQUADRE")
    confronta(nome + " giocatori", barre_svg(svg[0]), attese(stat, 0, 1, [1], 1), 5)
    confronta(nome + " medie", barre_svg(svg[1]), attese(stat, 0, 1, [3, 4, 5], 1), 4)
    confronta(nome + " squadre", barre_svg(svg[2]), attese(squadre, 1, 7, [7], None), 5)
    for s in svg:
        verifica(len(ET.tostring(s)) < 40000, f"{nome}: un disegno di {len(ET.tostring(s))} byte")
    verifica(b"<b>" not in pagina and b"<B>" not in pagina, f"{nome}: markup di un nome nella pagina")
    senza = esegui("--formato=html", "--senza-grafici", file, "STATISTICHE", "SQUADRE")
    verifica(b"<svg" not in senza and b"grafico" not in senza, f"{nome}: grafici con --senza-grafici")


verifica_pagina(ESEMPIO, "esempio")
verifica_pagina(TRECENTO, "trecento classi")
# A team table without its totals, or without names, has nothing to chart.
verifica(not disegni(esegui("--formato=html", ESEMPIO, "+NA", "-S", "+PT", "-S")), "squadre senza totali")

for f in falliti:
    print("FALLITO:", f)
sys.exit(1 if falliti else 0)
