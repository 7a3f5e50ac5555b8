#!/usr/bin/python3
"""The workbook printed as an organiser prints it: LibreOffice under it_IT.UTF-8
to PDF, read back with poppler's word boxes.

    stampa_xlsx.py TABULON SOURCE_DIR

- every page carries the tournament's name in its header and "Pagina N di M"
  in its footer, N counting the pages and M their number;
- the smallest word of every table row is at least 9 point, measured against
  a narrow table that prints at full size (the default 11 point);
- the charts print, their "Dati dei grafici" block does not;
- the first row of every sheet holds the tournament's name; headers over
  numbers stand to the right;
- a number typed over a cell (by openpyxl) prints with its own digits after
  LibreOffice recalculates.
Needs Debian's python3-openpyxl, libreoffice-calc-nogui and poppler-utils.
"""
import os
import re
import statistics
import subprocess
import sys
import tempfile

import openpyxl

tabulon, sorgenti = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
TORNEO = os.path.join(sorgenti, "esempi", "torneo.txt")
falliti = []


def verifica(condizione, messaggio):
    if not condizione:
        falliti.append(messaggio)


def esegui(*argomenti):
    corsa = subprocess.run([tabulon, *argomenti], capture_output=True)
    assert corsa.returncode == 0, (argomenti, corsa.stderr)


def stampa(lavoro, xlsx):
    """The PDF's pages, each a list of (text, box height, y, x)."""
    subprocess.run(["soffice", "-env:UserInstallation=file://" + os.path.join(lavoro, "profilo"),
                    "--headless", "--convert-to", "pdf", "--outdir", lavoro, xlsx],
                   env=dict(os.environ, LC_ALL="it_IT.UTF-8"), check=True, capture_output=True)
    pdf = os.path.splitext(xlsx)[0] + ".pdf"
    scatole = subprocess.run(["pdftotext", "-bbox", pdf, "-"], check=True,
                             capture_output=True).stdout.decode()
    pagine = []
    for pagina in scatole.split("<page")[1:]:
        parole = re.findall(r'xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)<',
                            pagina)
        pagine.append([(t.replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">")
                        .replace("&apos;", "'").replace("&quot;", '"'),
                        float(b) - float(a), float(a), float(x)) for x, a, b, t in parole])
    return pagine


def righe(pagina):
    """Words on one line, by their top, in reading order."""
    linee = {}
    for testo, altezza, y, x in pagina:
        linee.setdefault(round(y), []).append((x, testo, altezza))
    return [[(t, a) for _, t, a in sorted(linee[y])] for y in sorted(linee)]


def tsv(*argomenti):
    corsa = subprocess.run([tabulon, *argomenti], capture_output=True, check=True)
    return [r.split("\t") for r in corsa.stdout.decode().splitlines()]


def parole_delle_tabelle(argomenti):
    """The rows of the tables as the page prints them: the words of each cell,
    numbers with a decimal comma; only the rows of several cells."""
    return [[p for c in r for p in c.replace(".", ",").split()] for r in tsv(*argomenti) if len(r) >= 2]


def altezza_minima_delle_righe(pagine, righe_attese):
    """The smallest word box on the lines that are table rows."""
    attese = {tuple(r) for r in righe_attese}
    altezze = []
    for pagina in pagine:
        for linea in righe(pagina):
            if tuple(t for t, _ in linea) in attese:
                altezze += [a for _, a in linea]
    return min(altezze) if altezze else 0, len(altezze)


def main():
    with tempfile.TemporaryDirectory() as lavoro:
        # Full size: two narrow columns.
        stretta = os.path.join(lavoro, "stretta.xlsx")
        esegui("--formato=xlsx", "--uscita=" + stretta, TORNEO, "+#T", "-G")
        piena, _ = altezza_minima_delle_righe(stampa(lavoro, stretta),
                                              parole_delle_tabelle([TORNEO, "+#T", "-G"]))
        verifica(piena > 0, "la tabella stretta non si legge nel PDF")
        nove = piena * 9 / 11

        tabelle = ["INDIVIDUALE", "SQUADRE", "ALFABETICA", "STATISTICHE", "MINIATURE", "CLASSI",
                   "INTERPRETAZIONE", "PARZIALE", "QUALITA", "+#NADZIQCPLVRU_T", "-GT"]
        casi = [("Torneo di primavera & co", ["--titolo=Torneo di primavera & co"]),
                ("torneo", [])]  # without a title, the results file's name
        for nome, opzioni in casi:
            xlsx = os.path.join(lavoro, "classifiche.xlsx")
            esegui("--formato=xlsx", *opzioni, "--uscita=" + xlsx, TORNEO, *tabelle)
            pagine = stampa(lavoro, xlsx)
            verifica(len(pagine) >= len(tabelle) - 1, f"{nome}: {len(pagine)} pagine")
            for n, pagina in enumerate(pagine, 1):
                linee = [" ".join(t for t, _ in l) for l in righe(pagina)]
                verifica(linee and linee[0] == nome, f"{nome}: pagina {n} senza il nome in testa: {linee[:1]}")
                verifica(linee and linee[-1] == f"Pagina {n} di {len(pagine)}",
                         f"{nome}: pagina {n}: piede {linee[-1:]}")
            testo = " ".join(t for p in pagine for t, _, _, _ in p)
            verifica("Dati dei grafici" not in testo, f"{nome}: i dati dei grafici si stampano")
            for titolo in ("Giocatori per classe", "Medie per classe", "Totali delle squadre"):
                verifica(titolo in testo, f"{nome}: il grafico '{titolo}' non si stampa")
            minima, quante = altezza_minima_delle_righe(pagine, parole_delle_tabelle([TORNEO, *tabelle]))
            verifica(quante > 300, f"{nome}: solo {quante} parole delle tabelle trovate nel PDF")
            verifica(minima >= nove * 0.99,
                     f"{nome}: testo delle tabelle a {minima / piena * 11:.1f} punti, meno di 9")

            cartella = openpyxl.load_workbook(xlsx)
            for foglio in cartella.worksheets:
                verifica(foglio["A1"].value == nome, f"{foglio.title}: A1 {foglio['A1'].value!r}")
                verifica(foglio.freeze_panes is not None, f"{foglio.title}: intestazione non bloccata")
                intestazione = int(re.match(r"[A-Z]+(\d+)", foglio.freeze_panes)[1]) - 1
                for cella in foglio[intestazione]:
                    sotto = foglio.cell(intestazione + 1, cella.column).value
                    numero = isinstance(sotto, (int, float))
                    verifica(not numero or cella.alignment.horizontal == "right",
                             f"{foglio.title}: intestazione {cella.value} non a destra")
                    verifica(numero or cella.alignment.horizontal != "right",
                             f"{foglio.title}: intestazione {cella.value} a destra su un testo")

        # A value typed over a cell shows its own digits once recalculated.
        xlsx = os.path.join(lavoro, "corretta.xlsx")
        esegui("--formato=xlsx", "--uscita=" + xlsx, TORNEO, "SQUADRE")
        cartella = openpyxl.load_workbook(xlsx)
        foglio = cartella["SQUADRE"]
        riga = next(r for r in range(1, 20) if foglio.cell(r, 1).value == 1)
        foglio.cell(riga, 8).value = 48.0625   # TOT, printed 48.05 before
        foglio.cell(riga, 4).value = 14.5      # In, printed 14.15 before
        foglio.cell(riga + 1, 7).value = 17    # Av, a whole number
        foglio.cell(riga + 2, 8).value = "=H%d+0.125" % riga  # recalculated on printing
        cartella.save(xlsx)
        testo = " ".join(t for p in stampa(lavoro, xlsx) for t, _, _, _ in p)
        for atteso in ("48,0625", "14,5", "48,1875"):
            verifica(atteso in testo.split(), f"corretto a mano: manca {atteso} nella stampa")

    for f in falliti:
        print("FALLITO:", f)
    print(f"stampa del foglio di calcolo: {len(falliti)} differenze")
    return 1 if falliti else 0


if __name__ == "__main__":
    sys.exit(main())
