"""Checks the Windows package's manual as the browser built it (chromium
--dump-dom) against the zip it came in:

    verifica_manuale_windows.py PAGINA ELENCO NOME_ZIP

- the first chapter of the page, and of its index, is about Windows;
- every example file the text names (esempi\\NAME) is in the zip's list
  ELENCO (one path a line, as unzip -Z1 prints them);
- nothing of the Linux installation or of the sources is named;
- the zip is named as NOME_ZIP, never otherwise.

Exit status 0 when all hold; each fault is printed."""
import re
import sys
from html.parser import HTMLParser


class Testi(HTMLParser):
    def __init__(self):
        super().__init__()
        self.testo = []
        self.titoli = []  # (level, text) of the headings
        self.voci_indice = []
        self._titolo = None
        self._in_li = 0

    def handle_starttag(self, tag, attributi):
        if re.fullmatch(r"h[1-6]", tag):
            self._titolo = (int(tag[1]), [])
        if tag == "li":
            self._in_li += 1
            self.voci_indice.append([])

    def handle_endtag(self, tag):
        if re.fullmatch(r"h[1-6]", tag) and self._titolo:
            self.titoli.append((self._titolo[0], "".join(self._titolo[1]).strip()))
            self._titolo = None
        if tag == "li":
            self._in_li -= 1

    def handle_data(self, dati):
        self.testo.append(dati)
        if self._titolo:
            self._titolo[1].append(dati)
        if self._in_li and self.voci_indice:
            self.voci_indice[-1].append(dati)


def main():
    pagina, elenco, nome_zip = sys.argv[1:4]
    testi = Testi()
    with open(pagina, encoding="utf-8") as file:
        testi.feed(file.read())
    with open(elenco, encoding="utf-8") as file:
        nel_zip = {riga.strip() for riga in file if riga.strip()}
    testo = "".join(testi.testo)
    guasti = []
    capitoli = [t for livello, t in testi.titoli if livello == 2 and re.match(r"\d+\. ", t)]
    if not capitoli or capitoli[0] != "1. Tabulon su Windows":
        guasti.append(f"il primo capitolo e' {capitoli[:1]}, non «1. Tabulon su Windows»")
    indice = ["".join(v).strip() for v in testi.voci_indice]
    if "Tabulon su Windows" not in indice[:1]:
        guasti.append(f"la prima voce dell'indice e' {indice[:1]}")
    nominati = sorted(set(n.rstrip(".") for n in re.findall(r"esempi\\(\w[\w.\\-]*)", testo)))
    for nome in nominati:
        percorso = "esempi/" + nome.replace("\\", "/")
        cartella = percorso.rstrip("/") + "/"
        if percorso not in nel_zip and not any(p.startswith(cartella) for p in nel_zip):
            guasti.append(f"il manuale nomina esempi\\{nome}, che non e' nel pacchetto")
    for linux in ["/usr/", "cartella principale dei sorgenti", "docs/", "docs\\", "make install"]:
        if linux in testo:
            guasti.append(f"il manuale dice ancora «{linux}»")
    for zip_ in sorted(set(re.findall(r"tabulon-[\w.]+-windows\.zip", testo))):
        if zip_ != nome_zip:
            guasti.append(f"il manuale chiama il pacchetto {zip_}, non {nome_zip}")
    if nome_zip not in testo:
        guasti.append(f"il manuale non nomina il pacchetto {nome_zip}")
    for guasto in guasti:
        print(guasto)
    print(f"{len(nominati)} file d'esempio nominati, {len(guasti)} guasti")
    return 1 if guasti or not nominati else 0


if __name__ == "__main__":
    sys.exit(main())
