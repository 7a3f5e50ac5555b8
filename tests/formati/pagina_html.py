#!/usr/bin/python3
"""The page as the hall sees it, in headless Chromium.

    pagina_html.py TABULON SOURCE_DIR

- On screen, at 1024x768 (a projector) and 1920x1080, no cell of any table
  reaches beyond the window: a copy of the page measures itself and writes
  the figures into the document, which --dump-dom prints.
- Printed to PDF on A4: every page carries a table's name and "Pagina N di
  M", N counting the pages and M their number; the rows of the individual
  ranking, whose names are of ordinary length, stand each on one line.
- Under each table, the legend of its column codes.
Needs Debian's chromium and poppler-utils.
"""
import html
import json
import os
import re
import subprocess
import sys
import tempfile

tabulon, sorgenti = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
TORNEO = os.path.join(sorgenti, "esempi", "torneo.txt")
PARI = os.path.join(sorgenti, "docs", "esempi", "pari-merito.txt")
NOVE = ["INDIVIDUALE", "SQUADRE", "ALFABETICA", "STATISTICHE", "MINIATURE", "CLASSI",
        "INTERPRETAZIONE", "PARZIALE", "QUALITA"]
CORSE = [
    ("nove", [TORNEO, *NOVE]),
    ("larga", [TORNEO, "+#NADZIQCPLVRU_T", "-GT", "+NAZDRUVTIQCP", "-SV"]),
    ("spareggi", ["--spareggi", PARI, "INDIVIDUALE", "SQUADRE"]),
]
SONDA = """<script>
window.addEventListener("load", () => {
  const larghezza = document.documentElement.clientWidth;
  let destra = 0, fuori = [];
  for (const cella of document.querySelectorAll("td, th")) {
    const r = cella.getBoundingClientRect();
    if (r.width === 0) continue;
    destra = Math.max(destra, r.right);
    if (r.right > larghezza + 0.5) fuori.push(cella.textContent);
  }
  document.body.setAttribute("data-misura", JSON.stringify({larghezza, destra, fuori: fuori.slice(0, 5)}));
});
</script>
"""
falliti = []


def verifica(condizione, messaggio):
    if not condizione:
        falliti.append(messaggio)


def chromium(lavoro, *argomenti):
    return subprocess.run(["chromium", "--headless", "--no-sandbox",
                           "--user-data-dir=" + os.path.join(lavoro, "chromium"), *argomenti],
                          check=True, capture_output=True).stdout.decode()


def titoli(argomenti):
    """The tables' titles: a line of one cell after an empty one, in the TSV."""
    righe = subprocess.run([tabulon, *argomenti], capture_output=True, check=True).stdout.decode().split("\n")
    return [r for n, r in enumerate(righe) if n > 0 and righe[n - 1] == "" and r and "\t" not in r
            and not r.startswith("Queste classifiche")]


def misura_schermo(lavoro, nome, pagina):
    sonda = os.path.join(lavoro, nome + "-sonda.html")
    with open(pagina, encoding="utf-8") as f:
        testo = f.read()
    with open(sonda, "w", encoding="utf-8") as f:
        f.write(testo.replace("</body>", SONDA + "</body>"))
    for finestra in ("1024,768", "1920,1080"):
        dom = chromium(lavoro, "--window-size=" + finestra, "--dump-dom", "file://" + sonda)
        m = re.search(r'data-misura="([^"]*)"', dom)
        verifica(m is not None, f"{nome} {finestra}: la sonda non ha misurato")
        if m:
            misura = json.loads(html.unescape(m[1]))
            verifica(not misura["fuori"], f"{nome} {finestra}: celle oltre il bordo: {misura}")


def verifica_stampa(lavoro, nome, pagina, argomenti):
    pdf = os.path.join(lavoro, nome + ".pdf")
    chromium(lavoro, "--no-pdf-header-footer", "--print-to-pdf=" + pdf, "file://" + pagina)
    testo = subprocess.run(["pdftotext", "-layout", pdf, "-"], check=True,
                           capture_output=True).stdout.decode()
    pagine = [p for p in testo.split("\f") if p.strip()]
    nomi = titoli(argomenti)
    for n, p in enumerate(pagine, 1):
        linee = [" ".join(l.split()) for l in p.split("\n") if l.strip()]
        verifica(linee[-1] == f"Pagina {n} di {len(pagine)}", f"{nome}: pagina {n}: piede {linee[-1]!r}")
        verifica(any(t in linee[:3] for t in nomi), f"{nome}: pagina {n} senza il nome di una tabella in cima: {linee[:3]}")
    return [" ".join(l.split()) for p in pagine for l in p.split("\n")]


def main():
    with tempfile.TemporaryDirectory() as lavoro:
        for nome, argomenti in CORSE:
            pagina = os.path.join(lavoro, nome + ".html")
            subprocess.run([tabulon, "--formato=html", "--titolo=Torneo", "--uscita=" + pagina, *argomenti],
                           check=True, capture_output=True)
            misura_schermo(lavoro, nome, pagina)
            linee = verifica_stampa(lavoro, nome, pagina, argomenti)
            if nome == "spareggi":
                for voce in ("vuoto: ha deciso il totale", "TOT*: totale più basso di chi precede"):
                    verifica(any(voce in l for l in linee), f"manca la legenda degli spareggi '{voce}'")
            if nome == "nove":
                righe = subprocess.run([tabulon, TORNEO, "INDIVIDUALE"], capture_output=True,
                                       check=True).stdout.decode().split("\n")
                dati = [r.split("\t") for r in righe if re.match(r"\d+\t", r)]
                for riga in dati:
                    attesa = " ".join(" ".join(c.replace(".", ",").split()) for c in riga)
                    verifica(attesa in linee, f"riga divisa su piu' linee nella stampa: {attesa}")
                for voce in ("Pos posizione nella classifica generale", "In interpretazione del personaggio",
                             "TOT punteggio totale", "Av avanzamento della squadra",
                             "num numero dei giocatori della classe"):
                    verifica(any(voce in l for l in linee), f"manca la legenda '{voce}'")
    for f in falliti:
        print("FALLITO:", f)
    print(f"la pagina in sala: {len(falliti)} differenze")
    return 1 if falliti else 0


if __name__ == "__main__":
    sys.exit(main())
