#!/usr/bin/python3
"""The certificates as an organiser prints them: the page printed to PDF by
headless Chromium.

    attestati_pdf.py TABULON CARTELLA_DI_LAVORO

For each run below: every certificate is one landscape A4 page of its own,
after the pages of the tables; each page holds every text of its certificate
(the tournament, the name, the place in words and figures, the team, the
signature's line), so nothing was cut or pushed onto another page. The
longest names the results file allows, and a long title, still fit.
"""
import os
import re
import subprocess
import sys

LUNGO = "Wolfeschlegelsteinhausenbergerdorffvoral"  # 40 characters, a word
RISULTATI = {
    "premiazione": (
        "*I_Draghi Roma 12 Anna_Neri Bruno_Sala\n"
        "Rossi Mario 15 12 4 mago 7\nBianchi Luca 15 12 4 MAGO 7\n"
        "Verdi Sara 18 16 5 chierico 7\nNeri Paolo 12 10 3 guerriero 6\n"
        "*Le_Aquile Siena 15 Carla_Bini\n"
        "Gori Elisa 19 17 5 ladro 10\nPieri Tommaso 14 12 4 mago 5\n"
        "Masi Dario 11 9.5 3.5 guerriero 8\nConti Lia 13 11 4 ladro 9\n"),
    "lunghi": (
        f"*{LUNGO} Lontano 12\n"
        f"{LUNGO} {LUNGO} 19 18 5 {'M' * 20} 7\n"
        f"Maria_Grazia_Lucia_Antonietta_De_Santis Anna_Maria_Benedetta_Giovanna_Luisa 18 17 5 LADRO 7\n"
        "Uno Ugo 11 12 3 mago 4\nDue Dario 12 11 4 bardo 5\n"),
}
TITOLO_LUNGO = ("Trentaduesimo torneo interregionale di gioco di ruolo del circuito, "
                "edizione di primavera, sala grande del palazzo dei congressi")

# name, results, options, tables, certificates expected: (name, place words or award, figures)
CORSE = [
    ("tie", "premiazione", ["--attestati=3", "--pari-merito", "--titolo=Torneo di primavera"], ["INDIVIDUALE", "SQUADRE"], [
        ("Elisa Gori", "primo posto", "posizione 1 su 8"),
        ("Sara Verdi", "secondo posto", "posizione 2 su 8"),
        ("Luca Bianchi", "terzo posto a pari merito", "posizione 3 su 8"),
        ("Mario Rossi", "terzo posto a pari merito", "posizione 3 su 8"),
        ("Mario Rossi", "Miglior interpretazione: MAGO", "posizione 3 su 8"),
        ("Lia Conti", "Miglior interpretazione: LADRO", "posizione 6 su 8"),
        ("Paolo Neri", "Miglior interpretazione: GUERRIERO", "posizione 7 su 8"),
    ]),
    ("all", "premiazione", ["--attestati=50"], [], [
        ("Elisa Gori", "primo posto", "posizione 1 su 8"),
        ("Sara Verdi", "secondo posto", "posizione 2 su 8"),
        ("Luca Bianchi", "terzo posto", "posizione 3 su 8"),
        ("Mario Rossi", "quarto posto", "posizione 4 su 8"),
        ("Tommaso Pieri", "quinto posto", "posizione 5 su 8"),
        ("Lia Conti", "sesto posto", "posizione 6 su 8"),
        ("Paolo Neri", "settimo posto", "posizione 7 su 8"),
        ("Dario Masi", "ottavo posto", "posizione 8 su 8"),
        ("Mario Rossi", "Miglior interpretazione: MAGO", "posizione 4 su 8"),
        ("Lia Conti", "Miglior interpretazione: LADRO", "posizione 6 su 8"),
        ("Paolo Neri", "Miglior interpretazione: GUERRIERO", "posizione 7 su 8"),
    ]),
    ("long", "lunghi", ["--attestati", "--titolo=" + TITOLO_LUNGO], [], [
        (f"{LUNGO} {LUNGO}", "primo posto", "posizione 1 su 4"),
        ("Anna Maria Benedetta Giovanna Luisa Maria Grazia Lucia Antonietta De Santis",
         "secondo posto", "posizione 2 su 4"),
        ("Dario Due", "terzo posto", "posizione 3 su 4"),
        ("Ugo Uno", "quarto posto", "posizione 4 su 4"),
        ("Ugo Uno", "Miglior interpretazione: MAGO", "posizione 4 su 4"),
    ]),
]

falliti = []


def compatto(testo):
    """Words wrap anywhere in a long name: compare without any space."""
    return re.sub(r"\s+", "", testo)


def pagine_pdf(pdf):
    testo = subprocess.run(["pdftotext", "-layout", pdf, "-"], check=True,
                           capture_output=True).stdout.decode("utf-8")
    pagine = testo.split("\f")
    if pagine and not pagine[-1].strip():
        pagine.pop()
    info = subprocess.run(["pdfinfo", "-f", "1", "-l", str(len(pagine)), pdf], check=True,
                          capture_output=True).stdout.decode()
    misure = re.findall(r"Page\s+\d+ size:\s+([\d.]+) x ([\d.]+)", info)
    return pagine, [(float(l), float(a)) for l, a in misure]


def verifica(nome, risultati, opzioni, tabelle, attesi, tabulon, lavoro):
    file_risultati = os.path.join(lavoro, risultati + ".txt")
    with open(file_risultati, "w") as f:
        f.write(RISULTATI[risultati])
    pagina = os.path.join(lavoro, nome + ".html")
    pdf = os.path.join(lavoro, nome + ".pdf")
    subprocess.run([tabulon, "--formato=html", f"--uscita={pagina}"] + opzioni +
                   [file_risultati] + tabelle, check=True, capture_output=True)
    subprocess.run(["chromium", "--headless", "--no-sandbox",
                    "--user-data-dir=" + os.path.join(lavoro, "chromium"),
                    "--no-pdf-header-footer", "--print-to-pdf=" + pdf, "file://" + pagina],
                   check=True, capture_output=True)
    pagine, misure = pagine_pdf(pdf)
    attestati = pagine[len(pagine) - len(attesi):]
    if len(pagine) < len(attesi) or any(compatto(p).count("Attestatodipremiazione".upper()) != 1
                                         for p in attestati):
        falliti.append(f"{nome}: {len(pagine)} pagine, non un attestato per pagina alla fine")
        return
    if any("ATTESTATO" in p for p in pagine[:len(pagine) - len(attesi)]):
        falliti.append(f"{nome}: un attestato fra le pagine delle tabelle")
    torneo = next((o.split("=", 1)[1] for o in opzioni if o.startswith("--titolo=")), None)
    for n, (pagina_pdf, (persona, posto, posizione)) in enumerate(zip(attestati, attesi), 1):
        testo = compatto(pagina_pdf)
        for atteso in (persona, posto, posizione, "Firma dell'organizzazione") + ((torneo,) if torneo else ()):
            if compatto(atteso) not in testo:
                falliti.append(f"{nome}, attestato {n}: manca '{atteso}'")
        squadra = re.search(r"squadra:\s*(\S.*)", pagina_pdf)
        if not squadra:
            falliti.append(f"{nome}, attestato {n}: manca la squadra")
    for n, (larghezza, altezza) in enumerate(misure[len(pagine) - len(attesi):], 1):
        if not (abs(larghezza - 841.9) < 1 and abs(altezza - 595.0) < 1):
            falliti.append(f"{nome}, attestato {n}: pagina di {larghezza} x {altezza} punti, non A4 orizzontale")


def main():
    tabulon, lavoro = (os.path.abspath(a) for a in sys.argv[1:3])
    os.makedirs(lavoro, exist_ok=True)
    for corsa in CORSE:
        verifica(*corsa, tabulon, lavoro)
    for f in falliti:
        print("FALLITO:", f)
    print(f"attestati stampati: {len(CORSE)} corse, {len(falliti)} differenze")
    return 1 if falliti else 0


if __name__ == "__main__":
    sys.exit(main())
