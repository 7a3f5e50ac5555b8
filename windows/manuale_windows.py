"""Makes the Windows organiser's manual from docs/MANUALE.md, for the zip:

    manuale_windows.py MANUALE.md SORGENTI VERSIONE USCITA.md ESEMPI.txt

- the passages between <!-- solo-linux --> and <!-- fine-solo-linux --> go,
  those inside <!-- solo-windows ... --> are shown, every other comment goes;
- the chapter "Tabulon su Windows" comes first, as chapter 1: the chapters
  before it move one place down, with their sections, the index, the links to
  their headings and the words "capitolo N" and "sezione N.M";
- every example file named (esempi/NAME, docs/esempi/NAME) becomes
  esempi\\NAME, the folder of the zip where it is packed, and ESEMPI.txt
  lists their paths in SORGENTI; a name that is no file of the sources (a
  file the example shows missing) loses its folder, and any other docs/ path
  its docs/;
- the zip's name is the one of this version.

Exit status 1, with a message, when the chapter is missing or two example
files share a name."""
import os
import re
import sys

CAPITOLO_WINDOWS = "Tabulon su Windows"
RECINTO = re.compile(r"^(```|~~~)")


def varianti(testo):
    testo = re.sub(r"<!-- solo-linux -->\n.*?<!-- fine-solo-linux -->\n", "", testo, flags=re.S)
    testo = re.sub(r"<!-- solo-windows\n(.*?)-->\n", r"\1", testo, flags=re.S)
    return re.sub(r"<!--.*?-->\n?", "", testo, flags=re.S)


def ancora(titolo):
    """The id pandoc's gfm gives a heading."""
    titolo = re.sub(r"[^\w\- ]", "", titolo.lower())
    return titolo.replace(" ", "-")


def righe_fuori_dai_recinti(righe):
    """(index, line) of the lines outside fenced code blocks."""
    dentro = False
    for i, riga in enumerate(righe):
        if RECINTO.match(riga):
            dentro = not dentro
            continue
        if not dentro:
            yield i, riga


def capitoli(righe):
    """[(number, first line, end line)] of the numbered chapters."""
    inizi = [(int(m.group(1)), i) for i, riga in righe_fuori_dai_recinti(righe)
             for m in [re.match(r"## (\d+)\. ", riga)] if m]
    fine = len(righe)
    return [(n, i, inizi[k + 1][1] if k + 1 < len(inizi) else fine) for k, (n, i) in enumerate(inizi)]


def nuovo_numero(windows):
    return lambda n: 1 if n == windows else (n + 1 if n < windows else n)


def rinumera_titoli(righe, numero, ancore, numeri):
    """Headings "## N. T" and "### N.M T" of the chapters `numeri` renumbered;
    old id -> new id into `ancore`."""
    for i, riga in righe_fuori_dai_recinti(list(righe)):
        m = re.match(r"(#{2,6}) (\d+)((?:\.\d+)*)(\.?) (.*)$", riga)
        if not m or int(m.group(2)) not in numeri or (len(m.group(1)) > 2) != bool(m.group(3)):
            continue
        nuova = f"{m.group(1)} {numero(int(m.group(2)))}{m.group(3)}{m.group(4)} {m.group(5)}"
        ancore[ancora(riga.lstrip("#").strip())] = ancora(nuova.lstrip("#").strip())
        righe[i] = nuova


def rinumera_testo(riga, numero, ancore):
    riga = re.sub(r"\]\(#([^)]+)\)", lambda m: "](#" + ancore.get(m.group(1), m.group(1)) + ")", riga)

    def numeri(m):
        return re.sub(r"\b(\d+)((?:\.\d+)?)\b", lambda n: f"{numero(int(n.group(1)))}{n.group(2)}", m.group(0))
    return re.sub(r"\b([Cc]apitol[oi]|[Ss]ezion[ei])\s+\d+(?:\.\d+)?(?:(?:,\s*|\s+[eo]\s+)\d+(?:\.\d+)?)*",
                  numeri, riga)


def indice(righe, numero):
    """The index's lines "N. [T](#id)" in the chapters' new order."""
    voci = [(i, m) for i, riga in enumerate(righe) for m in [re.match(r"(\d+)\. (\[.*)$", riga)] if m]
    if not voci:
        return
    nuove = sorted((numero(int(m.group(1))), m.group(2)) for _, m in voci)
    for (i, _), (n, resto) in zip(voci, nuove):
        righe[i] = f"{n}. {resto}"


def sposta_windows(righe):
    elenco = capitoli(righe)
    trovati = [c for c in elenco if re.match(r"## \d+\. " + CAPITOLO_WINDOWS + r"\s*$", righe[c[1]])]
    if not trovati:
        sys.exit(f"manca il capitolo «{CAPITOLO_WINDOWS}»")
    windows, inizio, fine = trovati[0]
    primo = elenco[0][1]
    numero = nuovo_numero(windows)
    ancore = {}
    rinumera_titoli(righe, numero, ancore, {c[0] for c in elenco})
    testa = righe[:primo]
    indice(testa, numero)
    corpo = righe[inizio:fine] + righe[primo:inizio] + righe[fine:]
    righe[:] = testa + corpo
    for i, riga in righe_fuori_dai_recinti(list(righe)):
        righe[i] = rinumera_testo(riga, numero, ancore)


def esempi(testo, sorgenti):
    """The example paths of the text as the zip has them, and the sources'
    files (every file of a folder named) they stand for."""
    trovati = {}

    def esempio(m):
        cartella, nome = m.group(1), m.group(2)
        percorso = os.path.join(cartella, nome.rstrip("/"))
        completo = os.path.join(sorgenti, percorso)
        if not os.path.exists(completo):
            return os.path.basename(nome)
        primo = nome.split("/")[0]
        radice = os.path.join(cartella, primo)
        if trovati.setdefault(primo, radice) != radice:
            sys.exit(f"due file d'esempio si chiamano {primo}: {trovati[primo]} e {radice}")
        return "esempi\\" + nome.replace("/", "\\")
    testo = re.sub(r"(?<![\w/.\\-])((?:docs/)?esempi)/([\w.-]+(?:/[\w.-]+)*/?)", esempio, testo)
    testo = re.sub(r"(?<![\w/.\\-])docs/([\w./-]+)", lambda m: m.group(1).replace("/", "\\"), testo)
    file = []
    for radice in trovati.values():
        if os.path.isdir(os.path.join(sorgenti, radice)):
            file += [os.path.join(radice, f) for f in sorted(os.listdir(os.path.join(sorgenti, radice)))]
        else:
            file.append(radice)
    return testo, sorted(file)


def main():
    sorgente, sorgenti, versione, uscita, elenco = sys.argv[1:6]
    with open(sorgente, encoding="utf-8") as file:
        righe = varianti(file.read()).split("\n")
    sposta_windows(righe)
    testo, file_esempi = esempi("\n".join(righe), sorgenti)
    testo = re.sub(r"tabulon-\d+(?:\.\d+)*-windows\.zip", f"tabulon-{versione}-windows.zip", testo)
    with open(uscita, "w", encoding="utf-8") as file:
        file.write(testo)
    with open(elenco, "w", encoding="utf-8") as file:
        file.write("".join(f + "\n" for f in file_esempi))


if __name__ == "__main__":
    main()
