"""A season whose events are workbooks: each is read as the text file with
the same data would be. A season of a text event and a workbook event
prints the tables of the same season with both events as text; a name
spelt two ways is warned of with the workbook's row; two rows of one
player are the season's fault, naming both rows.

    stagione_cartelle.py PROGRAM
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cartelle import scrivi_xlsx  # noqa: E402

INTESTAZIONE_SQUADRE = ["Nome", "Provenienza", "Avanzamento", "Master", "Aiutomaster"]
INTESTAZIONE_GIOCATORI = ["Squadra", "Cognome", "Nome", "Interpretazione", "Qualita", "Comportamento",
                          "Classe", "Avanzamento personale"]

PRIMA = """*Draghi Roma 10
Rossi Mario 15 12 4 mago 7
Bianchi Luca 14 13 3 ladro 5
Verdi Sara 13 11 5 chierico 2
Neri Paolo 10 10 2 guerriero 1
*Lupi Milano 8
Gialli Anna 12 12 4 mago 3
De_Luca Carlo 11 11 4 ladro 2
Viola Nicolo' 10 9 3 chierico 1
Rosa Elena 9 9 3 guerriero 1
"""
SQUADRE = [["Draghi", "Roma", 9, None, None], ["Lupi", "Milano", 11, None, None]]
GIOCATORI = [
    ["Draghi", "Rossi", "Mario", 12, 14, 4, "mago", 6],
    ["Draghi", "Bianchi", "Luca", 15, 12, 3, "ladro", 4],
    ["Draghi", "Verdi", "Sara", 11, 13, 5, "chierico", 3],
    ["Draghi", "Neri", "Paolo", 9, 9, 3, "guerriero", 1],
    ["Lupi", "Gialli", "Anna", 13, 10, 5, "mago", 2],
    ["Lupi", "De Luca", "Carlo", 10, 11, 2, "ladro", 7],
    ["Lupi", "Viola", "Nicolò", 14, 8, 4, "chierico", 2],
    ["Lupi", "Rosa", "Elena", 8, 12, 3, "guerriero", 5],
]


def testo(squadre, giocatori):
    righe = []
    for s in squadre:
        righe.append("*%s %s %d" % (s[0], s[1], s[2]))
        for g in giocatori:
            if g[0] == s[0]:
                righe.append("%s %s %s %s %s %s %d" % (g[1].replace(" ", "_"), g[2], g[3], g[4], g[5], g[6], g[7]))
    return "\n".join(righe) + "\n"


def esegui(programma, cartella, tappe):
    with open(os.path.join(cartella, "stagione.txt"), "w") as f:
        for i, nome in enumerate(tappe):
            f.write("TAPPA %s T%d\n" % (nome, i + 1))
        f.write("MIGLIORI 1\n")
    p = subprocess.run([programma, "--circuito", "stagione.txt"], cwd=cartella, capture_output=True)
    return p.stdout.decode("utf-8"), p.stderr.decode("utf-8"), p.returncode


def main():
    programma = os.path.abspath(sys.argv[1])
    falliti = []
    with tempfile.TemporaryDirectory() as cartella:
        def scrivi(nome, contenuto):
            with open(os.path.join(cartella, nome), "w") as f:
                f.write(contenuto)

        def cartella_di(nome, giocatori):
            scrivi_xlsx(os.path.join(cartella, nome), [("Squadre", [INTESTAZIONE_SQUADRE] + SQUADRE),
                                                      ("Giocatori", [INTESTAZIONE_GIOCATORI] + giocatori)])

        scrivi("prima.txt", PRIMA)
        scrivi("seconda.txt", testo(SQUADRE, GIOCATORI))
        cartella_di("seconda.xlsx", GIOCATORI)
        atteso = esegui(programma, cartella, ["prima.txt", "seconda.txt"])
        ottenuto = esegui(programma, cartella, ["prima.txt", "seconda.xlsx"])
        if atteso[2] != 0 or "Classifica del circuito" not in atteso[0]:
            falliti.append("the season of two texts: %r" % (atteso,))
        if ottenuto != atteso:
            falliti.append("a workbook event as its text:\n  atteso   %r\n  ottenuto %r" % (atteso, ottenuto))

        # "Rosi" in the workbook's first row of players (row 2 of its sheet)
        cartella_di("storto.xlsx", [["Draghi", "Rosi", "Mario", 12, 14, 4, "mago", 6]] + GIOCATORI[1:])
        uscita, errori, stato = esegui(programma, cartella, ["prima.txt", "storto.xlsx"])
        voluto = ("'Mario Rosi' (file 'storto.xlsx', linea 2, squadra 'Draghi') e 'Mario Rossi' "
                  "(file 'prima.txt', linea 2, squadra 'Draghi') si somigliano")
        if stato != 0 or voluto not in errori or "STESSO Rosi Mario = Rossi Mario\n" not in errori:
            falliti.append("a near match in a workbook: %r" % ((errori, stato),))

        cartella_di("doppio.xlsx", GIOCATORI + [["Lupi", "ROSSI", "Mario", 9, 9, 3, "mago", 1]])
        uscita, errori, stato = esegui(programma, cartella, ["prima.txt", "doppio.xlsx"])
        voluto = ("Errore nel file 'doppio.xlsx' (tappa T2): i giocatori delle linee 2 e 10 hanno lo stesso nome "
                  "per il circuito")
        if stato != 20 or uscita or voluto not in errori:
            falliti.append("one player twice in a workbook: %r" % ((uscita, errori, stato),))
    for f in falliti:
        print("FALLITO: " + f)
    print("%d passed, %d failed" % (3 - len(falliti), len(falliti)))
    return 1 if falliti else 0


if __name__ == "__main__":
    sys.exit(main())
