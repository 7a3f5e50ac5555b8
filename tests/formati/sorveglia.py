#!/usr/bin/python3
"""--sorveglia followed through an evening: the program left running on a
results file that is written, changed, broken and mended.

    sorveglia.py TABULON

After each step the output file must be the tab-separated run of the file as
it then is; while the file has a fault the output stays the last good one and
the console says so with the time; SIGINT and SIGTERM end the program with
status 0, its closing line, and no temporary file left beside the output.
The waits are bounded (the program looks at the file every second).
"""
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

tabulon = os.path.abspath(sys.argv[1])
falliti = []

PRIMO = ("*Aquile Siena 12\n"
         "Rossi Anna 13 11 4 MAGO 8\n"
         "Bianchi Luca 12 11 3 LADRO 10\n"
         "Verdi Sara 12 11 4 BARDO 5\n"
         "Neri Paolo 10 9 3 MONACO 5\n")
CAMBIATO = PRIMO.replace("Neri Paolo 10 9 3", "Neri Paolo 19 18 5")
GUASTO = CAMBIATO + "Gialli Ugo 12 11\n"          # a player line half typed
AGGIUSTATO = CAMBIATO + "Gialli Ugo 12 11 4 MAGO 7\n"
ORA = re.compile(r"^\d\d:\d\d:\d\d ")


def verifica(condizione, messaggio):
    if not condizione:
        falliti.append(messaggio)


def attendi(condizione, secondi=10):
    fine = time.monotonic() + secondi
    while time.monotonic() < fine:
        if condizione():
            return True
        time.sleep(0.1)
    return False


def atteso(cartella, testo):
    """What a single run makes of the file."""
    prova = os.path.join(cartella, "prova.txt")
    with open(prova, "w") as f:
        f.write(testo)
    return subprocess.run([tabulon, prova, "INDIVIDUALE"], capture_output=True).stdout


def leggi(percorso):
    try:
        with open(percorso, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


def serata(cartella, segnale):
    risultati = os.path.join(cartella, "risultati.txt")
    uscita = os.path.join(cartella, "classifiche.tsv")
    errori = open(os.path.join(cartella, "console.txt"), "w+")
    with open(risultati, "w") as f:
        f.write(PRIMO)
    corsa = subprocess.Popen([tabulon, "--sorveglia", "--uscita=" + uscita, risultati, "INDIVIDUALE"],
                             stdout=subprocess.DEVNULL, stderr=errori)
    dove = f"fermata con {signal.Signals(segnale).name}"
    console = lambda: open(errori.name).read()
    try:
        verifica(attendi(lambda: leggi(uscita) == atteso(cartella, PRIMO)), f"{dove}: la prima scrittura")
        for testo, nome in ((CAMBIATO, "il cambiamento"), (GUASTO, "il guasto"), (AGGIUSTATO, "la correzione")):
            righe_prima = len(console().splitlines())
            time.sleep(1.1)  # a new time of change, even where the file system keeps seconds only
            with open(risultati, "w") as f:
                f.write(testo)
            if testo is GUASTO:
                verifica(attendi(lambda: "non si legge senza errori" in console()), f"{dove}: {nome} non detto")
                nuove = console().splitlines()[righe_prima:]
                verifica(any(l.startswith("Errore alla linea 6:") for l in nuove), f"{dove}: {nuove}")
                verifica(leggi(uscita) == atteso(cartella, CAMBIATO), f"{dove}: {nome} ha toccato l'uscita")
            else:
                verifica(attendi(lambda: leggi(uscita) == atteso(cartella, testo)), f"{dove}: {nome} non seguito")
    finally:
        time.sleep(0.3)
        corsa.send_signal(segnale)
        try:
            stato = corsa.wait(timeout=10)
        except subprocess.TimeoutExpired:
            corsa.kill()
            stato = None
    verifica(stato == 0, f"{dove}: stato {stato}")
    righe = console().splitlines()
    annunci = [l for l in righe if ORA.match(l)]
    verifica(annunci and "fine della sorveglianza" in annunci[-1], f"{dove}: chiusura {annunci[-1:]}")
    verifica(len([l for l in annunci if "classifiche scritte" in l]) == 3, f"{dove}: {annunci}")
    rimasti = [n for n in os.listdir(cartella) if "tabulon-" in n]
    verifica(not rimasti, f"{dove}: file temporanei rimasti {rimasti}")
    verifica(leggi(uscita) == atteso(cartella, AGGIUSTATO), f"{dove}: l'ultima uscita non e' l'ultima buona")


def main():
    for segnale in (signal.SIGINT, signal.SIGTERM):
        with tempfile.TemporaryDirectory() as cartella:
            serata(cartella, segnale)
    for f in falliti:
        print("FALLITO:", f)
    print(f"sorveglianza: {len(falliti)} differenze")
    return 1 if falliti else 0


if __name__ == "__main__":
    sys.exit(main())
