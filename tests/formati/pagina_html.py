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
- A chart with an "altre" bar says what it holds in a line under the title:
  that line's box meets neither the title's nor the legend's, and stays
  within the chart.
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
TRECENTO = os.path.join(sorgenti, "tests", "grafici", "trecento_classi.txt")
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
# Each chart's title, the note under it and the legend, as Chromium lays them
# out: the note is the chart's text right after the bold title.
SONDA_GRAFICI = """<script>
window.addEventListener("load", () => {
  const scatola = e => { const r = e.getBoundingClientRect();
                         return {sinistra: r.left, destra: r.right, alto: r.top, basso: r.bottom}; };
  const grafici = [];
  for (const svg of document.querySelectorAll("svg.grafico")) {
    const testi = [...svg.children].filter(e => e.tagName === "text");
    const titolo = testi.find(e => e.getAttribute("font-weight") === "bold");
    const nota = titolo && titolo.nextElementSibling.tagName === "text" ? titolo.nextElementSibling : null;
    const legenda = svg.querySelector("g.legenda");
    grafici.push({grafico: scatola(svg), titolo: titolo ? scatola(titolo) : null,
                  nota: nota ? scatola(nota) : null, testoNota: nota ? nota.textContent : "",
                  legenda: legenda ? scatola(legenda) : null});
  }
  document.body.setAttribute("data-grafici", JSON.stringify(grafici));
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


def misura_con_sonda(lavoro, pagina, copia, sonda, attributo, finestra):
    """What a probe script added to a copy of the page leaves in its attribute, or None."""
    percorso = os.path.join(lavoro, copia)
    with open(pagina, encoding="utf-8") as f:
        testo = f.read()
    with open(percorso, "w", encoding="utf-8") as f:
        f.write(testo.replace("</body>", sonda + "</body>"))
    dom = chromium(lavoro, "--window-size=" + finestra, "--dump-dom", "file://" + percorso)
    m = re.search(attributo + r'="([^"]*)"', dom)
    return json.loads(html.unescape(m[1])) if m else None


def misura_schermo(lavoro, nome, pagina):
    for finestra in ("1024,768", "1920,1080"):
        misura = misura_con_sonda(lavoro, pagina, nome + "-sonda.html", SONDA, "data-misura", finestra)
        verifica(misura is not None, f"{nome} {finestra}: la sonda non ha misurato")
        if misura is not None:
            verifica(not misura["fuori"], f"{nome} {finestra}: celle oltre il bordo: {misura}")


def si_toccano(a, b):
    return a["sinistra"] < b["destra"] and b["sinistra"] < a["destra"] and \
        a["alto"] < b["basso"] and b["alto"] < a["basso"]


def misura_note(lavoro, nome, pagina):
    """The "altre" note of every chart against its title and legend."""
    grafici = misura_con_sonda(lavoro, pagina, nome + "-note.html", SONDA_GRAFICI, "data-grafici", "1280,900")
    verifica(grafici is not None, f"{nome}: la sonda dei grafici non ha misurato")
    grafici = grafici or []
    note = [g for g in grafici if g["nota"]]
    verifica(len(note) == 3, f"{nome}: {len(note)} grafici con la nota di 'altre', attesi 3")
    for g in note:
        nota = g["nota"]
        verifica(g["titolo"] and not si_toccano(nota, g["titolo"]),
                 f"{nome}: la nota {g['testoNota']!r} copre il titolo: {nota} {g['titolo']}")
        verifica(g["legenda"] and not si_toccano(nota, g["legenda"]),
                 f"{nome}: la nota {g['testoNota']!r} copre la legenda: {nota} {g['legenda']}")
        verifica(nota["destra"] <= g["grafico"]["destra"] and nota["basso"] <= g["grafico"]["basso"],
                 f"{nome}: la nota {g['testoNota']!r} esce dal grafico: {nota} {g['grafico']}")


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
        pagina = os.path.join(lavoro, "grafici.html")
        subprocess.run([tabulon, "--formato=html", "--uscita=" + pagina, TRECENTO, "STATISTICHE", "SQUADRE"],
                       check=True, capture_output=True)
        misura_note(lavoro, "grafici", pagina)
    for f in falliti:
        print("FALLITO:", f)
    print(f"la pagina in sala: {len(falliti)} differenze")
    return 1 if falliti else 0


if __name__ == "__main__":
    sys.exit(main())
