"""The round trip of a results file through the template workbook: for
generated tournaments (names with spaces and accents, files in UTF-8 and in
Windows-1252, teams of four to six, masters and personal advancements given
and left out), `--modello=w.xlsx FILE.txt`, then reading w.xlsx, reading
w.ods (converted by LibreOffice, when it is installed) and reading the text
file that --converti writes from w.xlsx must give the nine predefined
tables byte for byte as the UTF-8 text file gives them.

    giro_completo.py PROGRAM WORKDIR
"""
import os
import random
import shutil
import subprocess
import sys

NOVE = ["INDIVIDUALE", "SQUADRE", "ALFABETICA", "STATISTICHE", "MINIATURE", "CLASSI", "INTERPRETAZIONE",
        "PARZIALE", "QUALITA"]
NOMI = ["Mario", "Anna Maria", "Niccolò", "José", "Zoë", "Luca", "Chiara", "Pier Giorgio", "Élodie", "Bruno"]
COGNOMI = ["Rossi", "De Luca", "Müller", "D'Angelo", "Ferrè", "Bianchi", "Dalla Torre", "Gori", "Sà", "Neri"]
CLASSI = ["mago", "Ladro", "GUERRIERO", "chierico", "mago nero", "ranger", "paladino"]
CITTA = ["Roma", "Forlì", "Reggio Emilia", "Cantù", "Siena"]


def voto(caso, massimo):
    return caso.choice([caso.randint(1, massimo), round(caso.uniform(1, massimo) * 4) / 4,
                        round(caso.uniform(1, massimo), 1)])


def numero(v):
    return ("%d" % v) if v == int(v) else repr(v)


def parola(testo):
    return testo.replace(" ", "_")


def genera(seme):
    """A tournament as text lines (str), each team with 4 to 6 players."""
    caso = random.Random(seme)
    linee = []
    for s in range(caso.randint(2, 7)):
        avanzamento = caso.randint(1, 20)
        campi = ["*" + parola("Squadra %s %d" % (caso.choice(COGNOMI), s)), parola(caso.choice(CITTA)),
                 str(avanzamento)]
        if caso.random() < 0.6:
            campi.append(parola(caso.choice(NOMI) + " " + caso.choice(COGNOMI)))
            if caso.random() < 0.5:
                campi.append(parola(caso.choice(NOMI)))
        linee.append(" ".join(campi))
        # The first team of six, the others of four to six.
        for _ in range(6 if s == 0 else caso.choice([4, 4, 5, 5, 6])):
            campi = [parola(caso.choice(COGNOMI)), parola(caso.choice(NOMI)), numero(voto(caso, 20)),
                     numero(voto(caso, 20)), numero(voto(caso, 5)), parola(caso.choice(CLASSI))]
            if caso.random() < 0.5:
                campi.append(str(caso.randint(1, avanzamento)))
            linee.append(" ".join(campi))
    return linee


def esegui(programma, argomenti, cartella):
    p = subprocess.run([programma] + argomenti, cwd=cartella, capture_output=True, stdin=subprocess.DEVNULL)
    return p.stdout, p.stderr, p.returncode


def in_ods(cartella, nome):
    profilo = "file://" + os.path.join(cartella, "profilo")
    subprocess.run(["soffice", "-env:UserInstallation=" + profilo, "--headless", "--convert-to", "ods",
                    "--outdir", cartella, os.path.join(cartella, nome)], capture_output=True, check=True,
                   timeout=180)


def main():
    programma = os.path.abspath(sys.argv[1])
    cartella = os.path.abspath(sys.argv[2])
    shutil.rmtree(cartella, ignore_errors=True)
    os.makedirs(cartella)
    con_ods = shutil.which("soffice") is not None
    falliti = casi = 0
    for seme in range(6):
        linee = genera(seme)
        codifica = "cp1252" if seme % 2 else "utf-8"
        testo = "\n".join(linee) + "\n"
        with open(os.path.join(cartella, "torneo.txt"), "wb") as f:
            f.write(testo.encode(codifica))
        with open(os.path.join(cartella, "torneo-utf8.txt"), "wb") as f:
            f.write(testo.encode("utf-8"))
        prova = [("modello", ["--modello=w.xlsx", "torneo.txt"]), ("converti", ["--converti=c.txt", "w.xlsx"])]
        for nome, argomenti in prova:
            uscita = esegui(programma, argomenti, cartella)
            if uscita[2] != 0:
                print("FALLITO: seme %d, %s: %r" % (seme, nome, uscita))
                return 1
        letture = ["w.xlsx", "c.txt"]
        if con_ods:
            in_ods(cartella, "w.xlsx")
            letture.append("w.ods")
        for tabella in NOVE:
            atteso = esegui(programma, ["torneo-utf8.txt", tabella], cartella)
            for lettura in letture:
                casi += 1
                ottenuto = esegui(programma, [lettura, tabella], cartella)
                if ottenuto[0] != atteso[0] or ottenuto[2] != atteso[2]:
                    falliti += 1
                    print("FALLITO: seme %d (%s), %s letto da %s:\n  atteso   %r\n  ottenuto %r" %
                          (seme, codifica, tabella, lettura, atteso, ottenuto))
    if not con_ods:
        print("soffice non trovato: il giro attraverso l'ods non e' provato")
    print("%d passed, %d failed" % (casi - falliti, falliti))
    return 1 if falliti else 0


if __name__ == "__main__":
    sys.exit(main())
