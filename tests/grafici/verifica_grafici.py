#!/usr/bin/python3
"""The charts of the page and of the workbook, read back as a reader would.

    verifica_grafici.py TABULON SOURCE_DIR

Runs the program on the example tournament and on one of 300 classes, and
checks, against the tab-separated run of the same tables, that the page holds
one well-formed SVG per chart with one bar per class or team shown, the
longest first, and that the workbook holds native charts whose ranges are the
cells that hold those numbers; every formula of the charts' block, worked out
over the sheet's cells, gives the number the block shows (the "altre" row
weighs each class by its players, over the table's own column of each
average). Where LibreOffice and poppler-utils are
installed, the workbook is also printed to PDF by LibreOffice, which must draw
every chart.
"""
import os
import re
import shutil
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


# ---- the workbook ---------------------------------------------------------

NS = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main",
      "r": "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
      "c": "http://schemas.openxmlformats.org/drawingml/2006/chart"}
RIF = re.compile(r"^(?:'((?:[^']|'')+)'|([^!]+))!\$([A-Z]+)\$(\d+):\$([A-Z]+)\$(\d+)$")
CELLA = re.compile(r"^\$?([A-Z]+)\$?(\d+)$")


def colonna(lettere):
    n = 0
    for c in lettere:
        n = n * 26 + ord(c) - 64
    return n


def fogli(cartella):
    """Each sheet's name and cells: {(column, row): (value, formula or None)}."""
    libro = ET.fromstring(cartella.read("xl/workbook.xml"))
    legami = ET.fromstring(cartella.read("xl/_rels/workbook.xml.rels"))
    destinazioni = {l.get("Id"): l.get("Target") for l in legami}
    risultato = {}
    for foglio in libro.find("m:sheets", NS):
        file = "xl/" + destinazioni[foglio.get("{%s}id" % NS["r"])]
        celle = {}
        for c in ET.fromstring(cartella.read(file)).iter("{%s}c" % NS["m"]):
            m = CELLA.match(c.get("r"))
            f = c.find("m:f", NS)
            v = c.find("m:v", NS)
            t = c.find("m:is/m:t", NS)
            valore = t.text if t is not None else v.text if v is not None else None
            if valore is not None and c.get("t") not in ("inlineStr", "str", "s"):
                valore = float(valore)
            celle[(colonna(m[1]), int(m[2]))] = (valore, f.text if f is not None else None)
        risultato[foglio.get("name")] = celle
    return risultato


def intervallo(formula):
    m = RIF.match(formula)
    assert m and m[3] == m[5], formula
    foglio = m[1].replace("''", "'") if m[1] else m[2]
    return foglio, colonna(m[3]), int(m[4]), int(m[6])


def grafici_della_cartella(cartella):
    """The charts in the order they were made: [(sheet, categories, [values...])]."""
    nomi = sorted((n for n in cartella.namelist() if re.match(r"xl/charts/chart\d+\.xml$", n)),
                  key=lambda n: int(re.findall(r"\d+", n)[-1]))
    grafici = []
    for nome in nomi:
        radice = ET.fromstring(cartella.read(nome))
        serie = radice.findall(".//c:ser", NS)
        categorie = intervallo(serie[0].find("c:cat//c:f", NS).text)
        valori = [intervallo(s.find("c:val//c:f", NS).text) for s in serie]
        for s in serie:
            verifica(intervallo(s.find("c:cat//c:f", NS).text) == categorie, "categorie comuni")
        grafici.append((categorie[0], categorie, valori))
    return grafici


def leggi_colonna(celle, rif, tabella):
    """The cells of a range; a cell of the chart's block must be a formula
    naming a cell of the table that holds what the block shows."""
    _, col, prima, ultima = rif
    letti = []
    for r in range(prima, ultima + 1):
        valore, formula = celle[(col, r)]
        m = CELLA.match(formula[1:]) if formula else None
        if m:
            sorgente = celle.get((colonna(m[1]), int(m[2])))
            verifica(sorgente is not None and int(m[2]) in tabella,
                     f"{formula} non indica una cella della tabella")
            if sorgente is not None:
                verifica(sorgente[0] == valore, f"{formula}: {valore!r} invece di {sorgente[0]!r}")
        letti.append(valore)
    return letti


INTERVALLO = re.compile(r"\$?([A-Z]+)\$?(\d+):\$?([A-Z]+)\$?(\d+)")
RIFERIMENTO = re.compile(r"\b\$?([A-Z]+)\$?(\d+)\b")


def calcola(formula, celle):
    """A formula of the block (references, SUM, SUMPRODUCT, + - * /) over the
    sheet's cells, each cell referred to taken as it is stored."""
    def cella(c, r):
        valore = celle.get((colonna(c), r), (None, None))[0]
        if not isinstance(valore, (float, str)):
            raise ValueError(f"{c}{r} vuota")
        return valore

    def intervallo(c1, r1, c2, r2):
        assert c1 == c2, formula
        return [cella(c1, r) for r in range(r1, r2 + 1)]

    espressione = INTERVALLO.sub(lambda m: f'I("{m[1]}",{m[2]},"{m[3]}",{m[4]})', formula.lstrip("="))
    espressione = re.sub(r"\bSUMPRODUCT\(", "P(", re.sub(r"\bSUM\(", "S(", espressione))
    espressione = RIFERIMENTO.sub(lambda m: f'C("{m[1]}",{m[2]})', espressione)
    funzioni = {"I": intervallo, "C": cella, "S": sum,
                "P": lambda a, b: sum(x * y for x, y in zip(a, b))}
    return eval(espressione, {"__builtins__": {}}, funzioni)


def verifica_formule(celle, nome):
    for (c, r), (valore, formula) in sorted(celle.items()):
        if not formula:
            continue
        try:
            calcolato = calcola(formula, celle)
        except (TypeError, ValueError, ZeroDivisionError) as errore:
            verifica(False, f"{nome}: la formula {formula} non si calcola: {errore}")
            continue
        uguale = calcolato == valore if isinstance(valore, str) else \
            isinstance(calcolato, float) and abs(calcolato - valore) <= 1e-9 * max(1.0, abs(valore))
        verifica(uguale, f"{nome}: {formula} vale {calcolato!r}, la cella mostra {valore!r}")


def righe_della_tabella(celle, intestazione):
    """The sheet rows of the table's data: from under its header to the first empty row."""
    riga = next(r for (c, r), (v, _) in sorted(celle.items(), key=lambda x: x[0][1])
                if c == 1 and v == intestazione)
    righe = set()
    while (1, riga + 1) in celle and celle[(1, riga + 1)][1] is None and celle[(1, riga + 1)][0] != "TOT":
        riga += 1
        righe.add(riga)
    return righe


def verifica_stampa_libreoffice(percorso, cartella_temp, nome):
    """LibreOffice reads the charts: the workbook printed to PDF holds their titles."""
    if not (shutil.which("soffice") and shutil.which("pdftotext")):
        return
    subprocess.run(["soffice", "-env:UserInstallation=file://" + os.path.join(cartella_temp, "profilo"),
                    "--headless", "--convert-to", "pdf", "--outdir", cartella_temp, percorso],
                   check=True, capture_output=True)
    pdf = os.path.splitext(percorso)[0] + ".pdf"
    testo_pdf = subprocess.run(["pdftotext", pdf, "-"], check=True, capture_output=True).stdout.decode()
    for titolo in ("Giocatori per classe", "Medie per classe", "Totali delle squadre"):
        verifica(titolo in testo_pdf, f"{nome}: LibreOffice non stampa il grafico '{titolo}'")


def verifica_cartella(file, nome):
    import zipfile
    with tempfile.TemporaryDirectory() as cartella_temp:
        percorso = os.path.join(cartella_temp, "classifiche.xlsx")
        esegui("--formato=xlsx", "--uscita=" + percorso, file, "STATISTICHE", "INDIVIDUALE", "SQUADRE")
        with zipfile.ZipFile(percorso) as cartella:
            celle = fogli(cartella)
            grafici = grafici_della_cartella(cartella)
        for foglio, celle_foglio in celle.items():
            verifica_formule(celle_foglio, f"{nome} {foglio}")
        verifica_stampa_libreoffice(percorso, cartella_temp, nome)
        esegui("--formato=xlsx", "--senza-grafici", "--uscita=" + percorso, file, "STATISTICHE", "SQUADRE")
        with zipfile.ZipFile(percorso) as cartella:
            verifica(not any("chart" in n for n in cartella.namelist()), f"{nome}: grafici con --senza-grafici")
    verifica([g[0] for g in grafici] == ["STATISTICHE", "STATISTICHE", "SQUADRE"],
             f"{nome}: grafici nei fogli {[g[0] for g in grafici]}")
    if len(grafici) != 3:
        return
    stat, squadre = righe_tsv(file, "STATISTICHE"), righe_tsv(file, "SQUADRE")
    casi = [(grafici[0], attese(stat, 0, 1, [1], 1), 5, "PG"),
            (grafici[1], attese(stat, 0, 1, [3, 4, 5], 1), 4, "PG"),
            (grafici[2], attese(squadre, 1, 7, [7], None), 5, "Pos")]
    for (foglio, categorie, valori), volute, cifre, intestazione in casi:
        tabella = righe_della_tabella(celle[foglio], intestazione)
        etichette = leggi_colonna(celle[foglio], categorie, tabella)
        numeri = [leggi_colonna(celle[foglio], v, tabella) for v in valori]
        trovate = [(e, [n[i] for n in numeri]) for i, e in enumerate(etichette)]
        confronta(f"{nome} {foglio} cartella", trovate, volute, cifre)


verifica_pagina(ESEMPIO, "esempio")
verifica_pagina(TRECENTO, "trecento classi")
verifica_cartella(ESEMPIO, "esempio")
verifica_cartella(TRECENTO, "trecento classi")
# A team table without its totals, or without names, has nothing to chart.
verifica(not disegni(esegui("--formato=html", ESEMPIO, "+NA", "-S", "+PT", "-S")), "squadre senza totali")

for f in falliti:
    print("FALLITO:", f)
sys.exit(1 if falliti else 0)
