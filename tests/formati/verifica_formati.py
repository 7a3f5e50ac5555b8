#!/usr/bin/python3
"""Each format read back as a person's tools read it, against the TSV run.

    verifica_formati.py TABULON CARTELLA_SORGENTI CARTELLA_DI_LAVORO

For every run below the program writes the TSV, the workbook, the CSV and the
page. The workbook is opened by LibreOffice under it_IT.UTF-8 and converted
back, sheet by sheet: every cell shows the TSV's text (a decimal comma for the
point), and every number of the TSV is a numeric cell of that value. The CSV is
read with Python's CSV reader under the Italian conventions. The page is
printed to PDF by headless Chromium: its text holds every table title, the
header row on every page that holds rows, and every row whole on one page
(so no column was cut off and no row split between pages).
Needs Debian's python3-openpyxl, libreoffice-calc-nogui, chromium and
poppler-utils; run by .ci/run.
"""
import csv
import glob
import io
import os
import re
import subprocess
import sys
from collections import Counter

import openpyxl

NOVE = ["INDIVIDUALE", "SQUADRE", "ALFABETICA", "STATISTICHE", "MINIATURE",
        "CLASSI", "INTERPRETAZIONE", "PARZIALE", "QUALITA"]
# A number, a percentage, or a number between parentheses (a season's
# dropped result, still a number of the sheet)
NUMERO = re.compile(r"^(-?\d+(\.\d+)?(e[+-]\d+)?%?|\(\d+(\.\d+)?\))$")
# Columns of texts that may look like numbers: a season's change of place
# ("+2", "-1")
COLONNE_DI_TESTI = {"Var"}

SPECIALI = (b'*<script>alert(1)</script> Citt\xe0_&_Co 12 Ren\xe9e "Capo"\n'
            b'Rossi;Bianchi Mario 15 12 4 MAGO 7\n'
            b'D"Amico Luca 14 13.5 3 LADRO 10\n'
            b"O'Neil Sara 13 11 5 Ch\xc3\xa9rico 12\n"
            b'N\xe8ri Paolo 10 10.25 2 \xc3(x 1\n'
            b'*Lame_\x80uro Bari 9\n'
            b'Uno Ugo 11 12 3 mago 4\n'
            b'Due Dario 12 11 4 ladro 5\n'
            b'Tre Teo 9 10 3 bardo 6\n'
            b'Quattro Quinto 8 9 2 mago 3\n')

# name, results file (None: the example tournament; a text: a file of the
# sources), table arguments, options before the file
CORSE = [
    ("esempio", None, NOVE, []),
    ("speciali", SPECIALI, ["+NDZRAL", "-GT", "STATISTICHE", "SQUADRE", "MINIATURE"], []),
    ("larga", None, ["+#NADZIQCPLVRU_T", "-GT", "+NAZDRUVTIQCP", "-SV"], []),
    ("spareggi", "docs/esempi/pari-merito.txt", ["INDIVIDUALE", "SQUADRE", "ALFABETICA"],
     ["--spareggi", "--pari-merito"]),
    ("schede", None, ["SCHEDE", "INDIVIDUALE"], ["--spareggi", "--pari-merito"]),
    # a season: its events stand beside its file, which is read where it is
    ("circuito", "@tests/circuito/stagione.txt", [], ["--spareggi", "--circuito"]),
]

TITOLO = "Prova <&>"
falliti = []


def fallisci(dove, messaggio):
    falliti.append(f"{dove}: {messaggio}")


def testo(campo):
    """A TSV field as the formats show it: UTF-8 kept, anything else Windows-1252."""
    try:
        return campo.decode("utf-8")
    except UnicodeDecodeError:
        return campo.decode("cp1252", errors="replace")


def righe_tsv(uscita):
    assert uscita.endswith(b"\n")
    return [[testo(c) for c in riga.split(b"\t")] for riga in uscita[:-1].split(b"\n")]


def con_virgola(campo):
    return campo.replace(".", ",") if NUMERO.match(campo) else campo


def senza_vuoti_finali(campi):
    while campi and campi[-1] == "":
        campi = campi[:-1]
    return campi


def esegui(tabulon, argomenti):
    corsa = subprocess.run([tabulon] + argomenti, capture_output=True)
    if corsa.returncode != 0:
        raise SystemExit(f"{argomenti}: stato {corsa.returncode}: {corsa.stderr.decode(errors='replace')}")
    return corsa.stdout


def verifica_csv(dove, dati, attese):
    if not dati.startswith(b"\xef\xbb\xbf"):
        fallisci(dove, "manca il byte-order mark")
    if re.search(rb"(?<!\r)\n", dati):
        fallisci(dove, "una riga non finisce con CR LF")
    lette = list(csv.reader(io.StringIO(dati.decode("utf-8-sig"), newline=""), delimiter=";"))
    if len(lette) != len(attese):
        fallisci(dove, f"{len(lette)} righe invece di {len(attese)}")
    for n, (letta, attesa) in enumerate(zip(lette, attese), 1):
        atteso = [con_virgola(c) for c in attesa] if attesa != [""] else []
        if letta != atteso:
            fallisci(dove, f"riga {n}: {letta} invece di {atteso}")


def righe_del_foglio(percorso):
    with open(percorso, encoding="utf-8") as f:
        return [senza_vuoti_finali(r) for r in csv.reader(f, delimiter=";")]


# The block of formulas that a sheet's charts read, under its table when the
# bars are not the table's rows in order (tests/grafici checks it): the
# charts' own rows, not the TSV's.
TITOLO_DATI_GRAFICI = "Dati dei grafici"


def senza_dati_dei_grafici(righe, vuota):
    """The rows of a sheet less that block: the empty row before its title,
    the title, and the rows after it up to the next empty one."""
    tenute, i = [], 0
    while i < len(righe):
        if vuota(righe[i]) and i + 1 < len(righe) and righe[i + 1][:1] == [TITOLO_DATI_GRAFICI]:
            i += 2
            while i < len(righe) and not vuota(righe[i]):
                i += 1
            continue
        tenute.append(righe[i])
        i += 1
    return tenute


def verifica_xlsx(dove, percorso, attese, lavoro):
    # Numbers numeric, of the TSV's value, with the sheets' settings.
    cartella = openpyxl.load_workbook(percorso)
    celle = []
    for foglio in cartella.worksheets:
        # The first row holds the tournament's name, which the TSV has not.
        righe = [[c.value for c in riga] for riga in foglio.iter_rows()]
        if not righe or righe[0][:1] != [TITOLO]:
            fallisci(dove, f"{foglio.title}: la prima riga non e' il nome del torneo")
        celle += senza_dati_dei_grafici(righe[1:], lambda riga: all(v is None for v in riga))
        if foglio.freeze_panes is None or foglio.auto_filter.ref is None:
            fallisci(dove, f"{foglio.title}: intestazione non bloccata o senza filtro")
        # Fitted to the page width, or too wide for it at 9 point: at that scale.
        adattato = foglio.sheet_properties.pageSetUpPr.fitToPage or int(foglio.page_setup.scale or 0) >= 82
        if foglio.page_setup.paperSize not in (9, "9") or not adattato:
            fallisci(dove, f"{foglio.title}: non impostato per A4 alla larghezza della pagina")
        if len(foglio.title) > 31 or re.search(r"[\[\]:*?/\\]", foglio.title):
            fallisci(dove, f"nome di foglio non ammesso: {foglio.title}")
    testi = set()
    for n, attesa in enumerate(attese):
        riga = celle[n] if n < len(celle) else []
        if attesa == [""]:
            testi = set()
        testi |= {c for c, campo in enumerate(attesa) if campo in COLONNE_DI_TESTI}
        for c, campo in enumerate(attesa):
            if not NUMERO.match(campo) or c in testi:
                continue
            valore = riga[c] if c < len(riga) else None
            atteso = float(campo.strip("()").rstrip("%")) / (100 if campo.endswith("%") else 1)
            if not isinstance(valore, (int, float)) or abs(valore - atteso) > 1e-12 * max(1, abs(atteso)):
                fallisci(dove, f"riga {n + 1} colonna {c + 1}: {valore!r} invece del numero {campo}")
    # What LibreOffice shows, under an Italian locale.
    uscita = os.path.join(lavoro, "lo-" + dove)
    os.makedirs(uscita, exist_ok=True)
    ambiente = dict(os.environ, LC_ALL="it_IT.UTF-8")
    subprocess.run(["soffice", "-env:UserInstallation=file://" + os.path.join(lavoro, "profilo"),
                    "--headless", "--convert-to",
                    "csv:Text - txt - csv (StarCalc):59,34,76,1,,1040,false,false,true,false,false,-1",
                    "--outdir", uscita, percorso], env=ambiente, check=True, capture_output=True)
    base = os.path.splitext(os.path.basename(percorso))[0]
    mostrate = []
    for foglio in cartella.sheetnames:
        mostrate += senza_dati_dei_grafici(
            righe_del_foglio(os.path.join(uscita, f"{base}-{foglio}.csv"))[1:], lambda riga: not riga)
    if len(mostrate) != len(attese):
        fallisci(dove, f"LibreOffice mostra {len(mostrate)} righe invece di {len(attese)}")
    for n, (mostrata, attesa) in enumerate(zip(mostrate, attese), 1):
        atteso = senza_vuoti_finali([con_virgola(c) for c in attesa])
        if mostrata != atteso:
            fallisci(dove, f"LibreOffice, riga {n}: {mostrata} invece di {atteso}")


def verifica_html(dove, percorso, attese, lavoro):
    pdf = os.path.join(lavoro, dove + ".pdf")
    subprocess.run(["chromium", "--headless", "--no-sandbox",
                    "--user-data-dir=" + os.path.join(lavoro, "chromium"),
                    "--no-pdf-header-footer", "--print-to-pdf=" + pdf, "file://" + percorso],
                   check=True, capture_output=True)
    testo_pdf = subprocess.run(["pdftotext", "-layout", pdf, "-"], check=True,
                               capture_output=True).stdout.decode("utf-8")
    pagine = [p.split() for p in testo_pdf.split("\f") if p.strip()]
    tutte = " ".join(" ".join(p) for p in pagine)
    # Tables: a header row, the rows after it up to an empty line.
    tabelle = []
    for n, riga in enumerate(attese):
        if n > 0 and attese[n - 1] == [""] and len(riga) == 1 and riga[0]:
            if " ".join(riga[0].split()) not in tutte:
                fallisci(dove, f"manca il titolo o la riga '{riga[0]}'")
        if len(riga) > 1 and (n == 0 or len(attese[n - 1]) <= 1):
            tabelle.append((riga, []))
        elif len(riga) > 1 and tabelle:
            tabelle[-1][1].append(riga)
    for intestazione, righe in tabelle:
        parole_intestazione = [p for c in intestazione for p in c.split()]
        for riga in righe:
            parole = [p for c in riga for p in con_virgola(c).split()]
            # On a page under its table's header: other tables hold the same words.
            if not any(contiene_in_ordine(p, parole_intestazione) and contiene_tutte(p, parole)
                       for p in pagine):
                fallisci(dove, f"riga tagliata, mancante o senza intestazione sulla sua pagina: {riga}")
    return pdf


def contiene_tutte(parole, cercate):
    """A row's cells wrap onto lines of their own: its words, anywhere on the page."""
    presenti = Counter(parole)
    return all(presenti[p] >= n for p, n in Counter(cercate).items())


def contiene_in_ordine(parole, cercate):
    i = 0
    for parola in parole:
        if i < len(cercate) and parola == cercate[i]:
            i += 1
    return i == len(cercate)


def main():
    tabulon, sorgenti, lavoro = (os.path.abspath(a) for a in sys.argv[1:4])
    os.makedirs(lavoro, exist_ok=True)
    for nome, contenuto, tabelle, opzioni in CORSE:
        risultati = os.path.join(lavoro, nome + ".txt")
        if isinstance(contenuto, str) and contenuto.startswith("@"):
            risultati = os.path.join(sorgenti, contenuto[1:])
        elif contenuto is None or isinstance(contenuto, str):
            with open(os.path.join(sorgenti, contenuto or "esempi/torneo.txt"), "rb") as f:
                contenuto = f.read()
        if not isinstance(contenuto, str):
            with open(risultati, "wb") as f:
                f.write(contenuto)
        attese = righe_tsv(esegui(tabulon, opzioni + [risultati] + tabelle))
        verifica_csv(nome + ".csv", esegui(tabulon, opzioni + ["--formato=csv", risultati] + tabelle),
                     attese)
        for formato in ("xlsx", "html"):
            percorso = os.path.join(lavoro, f"{nome}.{formato}")
            # The workbook's charts stand below the tables, on pages of their
            # own, beyond empty rows that the TSV has not (tests/grafici and
            # tests/formati/stampa_xlsx.py look at them).
            grafici = ["--senza-grafici"] if formato == "xlsx" else []
            esegui(tabulon, opzioni + grafici + [f"--formato={formato}", f"--titolo={TITOLO}",
                                       f"--uscita={percorso}", risultati] + tabelle)
            if formato == "xlsx":
                verifica_xlsx(nome, percorso, attese, lavoro)
            else:
                verifica_html(nome, percorso, attese, lavoro)
    for f in falliti:
        print("FALLITO:", f)
    print(f"verifica dei formati: {len(CORSE)} corse, {len(falliti)} differenze")
    return 1 if falliti else 0


if __name__ == "__main__":
    sys.exit(main())
