#!/usr/bin/python3
"""The projector's page in headless Chromium, at 1024x768.

    proiezione.py TABULON SOURCE_DIR

- Two moments of the page (Chromium's virtual time) show different screens:
  the page says which screen it shows, the rows shown differ, and so do the
  screenshots; no cell reaches beyond the window.
- The hall's live standings: --sorveglia --proiezione writes the page; a
  Chromium left running on it (asked through its debugging port, on the
  loopback address only) shows a player added to the results file once the
  page has reloaded itself at the end of its round.
Needs Debian's chromium.
"""
import base64
import html
import json
import os
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time
import urllib.request

tabulon, sorgenti = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
TORNEO = os.path.join(sorgenti, "esempi", "torneo.txt")
falliti = []
# What the page shows now: its screen, the first row shown, any cell beyond the window.
STATO = """JSON.stringify({
  schermo: document.body.getAttribute("data-schermo"),
  riga: (Array.from(document.querySelectorAll("tbody tr")).find(r => r.offsetParent) || {}).textContent || "",
  fuori: Array.from(document.querySelectorAll("td, th")).filter(
    c => c.offsetParent && c.getBoundingClientRect().right > document.documentElement.clientWidth + 0.5).length,
  grafico: Math.max(0, ...Array.from(document.querySelectorAll("div.grafico svg")).map(
    g => g.getBoundingClientRect().height)),
  testo: document.body.innerText})"""


def verifica(condizione, messaggio):
    if not condizione:
        falliti.append(messaggio)


def chromium(lavoro, *argomenti):
    return subprocess.run(["chromium", "--headless", "--no-sandbox", "--window-size=1024,768",
                           "--user-data-dir=" + os.path.join(lavoro, "chromium"), *argomenti],
                          capture_output=True, check=True).stdout


class Devtools:
    """The few calls of Chromium's debugging protocol a test needs, over a websocket."""

    def __init__(self, url):
        indirizzo, percorso = url[len("ws://"):].split("/", 1)
        ospite, porta = indirizzo.split(":")
        self.presa = socket.create_connection((ospite, int(porta)), timeout=20)
        chiave = base64.b64encode(os.urandom(16)).decode()
        self.presa.sendall((f"GET /{percorso} HTTP/1.1\r\nHost: {indirizzo}\r\nUpgrade: websocket\r\n"
                            f"Connection: Upgrade\r\nSec-WebSocket-Key: {chiave}\r\n"
                            "Sec-WebSocket-Version: 13\r\n\r\n").encode())
        risposta = b""
        while b"\r\n\r\n" not in risposta:
            risposta += self.presa.recv(4096)
        self.avanzo = risposta.split(b"\r\n\r\n", 1)[1]
        self.numero = 0

    def _byte(self, n):
        while len(self.avanzo) < n:
            self.avanzo += self.presa.recv(65536)
        dati, self.avanzo = self.avanzo[:n], self.avanzo[n:]
        return dati

    def _messaggio(self):
        testa = self._byte(2)
        lunghezza = testa[1] & 127
        if lunghezza == 126:
            lunghezza = struct.unpack(">H", self._byte(2))[0]
        elif lunghezza == 127:
            lunghezza = struct.unpack(">Q", self._byte(8))[0]
        return self._byte(lunghezza)

    def valuta(self, espressione):
        self.numero += 1
        dati = json.dumps({"id": self.numero, "method": "Runtime.evaluate",
                           "params": {"expression": espressione, "returnByValue": True}}).encode()
        maschera = os.urandom(4)
        testa = bytes([0x81]) + (bytes([0x80 | len(dati)]) if len(dati) < 126
                                 else bytes([0x80 | 126]) + struct.pack(">H", len(dati)))
        self.presa.sendall(testa + maschera + bytes(b ^ maschera[i % 4] for i, b in enumerate(dati)))
        while True:
            risposta = json.loads(self._messaggio())
            if risposta.get("id") == self.numero:
                return risposta.get("result", {}).get("result", {}).get("value")


def due_momenti(lavoro):
    pagina = os.path.join(lavoro, "proiezione.html")
    subprocess.run([tabulon, "--formato=html", "--proiezione=2", "--titolo=Torneo", "--uscita=" + pagina,
                    TORNEO, "INDIVIDUALE", "SQUADRE", "STATISTICHE"], check=True, capture_output=True)
    sonda = os.path.join(lavoro, "sonda.html")
    with open(pagina, encoding="utf-8") as f:
        testo = f.read()
    with open(sonda, "w", encoding="utf-8") as f:
        f.write(testo.replace("</body>", "<script>window.addEventListener('load', () => setInterval(() =>"
                              " document.documentElement.setAttribute('data-stato', " + STATO + "), 100))"
                              "</script></body>"))
    # The last screen, one step back from the first: the statistics' second chart.
    ultima = os.path.join(lavoro, "ultima.html")
    with open(ultima, "w", encoding="utf-8") as f:
        f.write(testo.replace("</body>", "<script>setTimeout(() => document.dispatchEvent(new KeyboardEvent("
                              "'keydown', {key: 'ArrowLeft'})), 200); window.addEventListener('load', () =>"
                              " setInterval(() => document.documentElement.setAttribute('data-stato', "
                              + STATO + "), 100))</script></body>"))
    dom = chromium(lavoro, "--virtual-time-budget=1000", "--dump-dom", "file://" + ultima).decode()
    inizio = dom.index('data-stato="') + len('data-stato="')
    stato = json.loads(html.unescape(dom[inizio:dom.index('"', inizio)]))
    numero, di = stato["schermo"].split("/")
    verifica(numero == di, f"la freccia indietro dalla prima schermata: {stato['schermo']}")
    verifica(stato["grafico"] > 100 and "Medie per classe" in stato["testo"],
             f"l'ultima schermata non mostra il grafico: {stato['grafico']}")
    stati, immagini = [], []
    for momento in (500, 2500):
        dom = chromium(lavoro, f"--virtual-time-budget={momento}", "--dump-dom", "file://" + sonda).decode()
        inizio = dom.index('data-stato="') + len('data-stato="')
        stati.append(json.loads(html.unescape(dom[inizio:dom.index('"', inizio)])))
        png = os.path.join(lavoro, f"momento{momento}.png")
        chromium(lavoro, f"--virtual-time-budget={momento}", "--screenshot=" + png, "file://" + pagina)
        with open(png, "rb") as f:
            immagini.append(f.read())
    primo, secondo = stati
    verifica(primo["schermo"].startswith("1/") and secondo["schermo"].startswith("2/"),
             f"schermate {primo['schermo']} e {secondo['schermo']}")
    verifica(primo["riga"] != secondo["riga"], f"la stessa prima riga: {primo['riga']}")
    verifica(immagini[0] != immagini[1], "le due schermate sono la stessa immagine")
    for stato in stati:
        verifica(stato["fuori"] == 0, f"schermata {stato['schermo']}: {stato['fuori']} celle oltre il bordo")
        verifica("Torneo" in stato["testo"] and "risultati del " in stato["testo"],
                 "manca il nome del torneo o l'ora dei risultati")


def porta_libera():
    with socket.socket() as presa:
        presa.bind(("127.0.0.1", 0))
        return presa.getsockname()[1]


def in_diretta(lavoro):
    risultati = os.path.join(lavoro, "risultati.txt")
    pagina = os.path.join(lavoro, "sala.html")
    with open(risultati, "w") as f:
        f.write("*Aquile Siena 12\nRossi Anna 13 11 4 MAGO 8\nBianchi Luca 12 11 3 LADRO 10\n"
                "Verdi Sara 12 11 4 BARDO 5\nNeri Paolo 10 9 3 MONACO 5\n")
    programma = subprocess.Popen([tabulon, "--formato=html", "--proiezione=1", "--sorveglia",
                                  "--uscita=" + pagina, risultati, "INDIVIDUALE"],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    porta = porta_libera()
    browser = None
    try:
        for _ in range(100):
            if os.path.exists(pagina):
                break
            time.sleep(0.1)
        browser = subprocess.Popen(["chromium", "--headless", "--no-sandbox", "--window-size=1024,768",
                                    "--user-data-dir=" + os.path.join(lavoro, "chromium-sala"),
                                    "--remote-debugging-address=127.0.0.1",
                                    f"--remote-debugging-port={porta}", "file://" + pagina],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        pagine = None
        for _ in range(100):
            try:
                pagine = json.load(urllib.request.urlopen(f"http://127.0.0.1:{porta}/json", timeout=2))
                break
            except OSError:
                time.sleep(0.2)
        url = next(p["webSocketDebuggerUrl"] for p in pagine or [] if p["type"] == "page")
        strumenti = Devtools(url)
        mostra = lambda: strumenti.valuta("document.body ? document.body.innerText : ''") or ""

        def attendi(condizione, secondi=15):
            fine = time.monotonic() + secondi
            while time.monotonic() < fine:
                if condizione():
                    return True
                time.sleep(0.2)
            return False

        verifica(attendi(lambda: "Anna Rossi" in mostra()), "la pagina non si vede")
        verifica("Zelda" not in mostra(), "Zelda c'e' prima di essere scritta")
        time.sleep(1.1)
        with open(risultati, "a") as f:
            f.write("Nuova Zelda 19 18 5 DRUIDO 9\n")
        verifica(attendi(lambda: "Zelda Nuova" in mostra()), "la pagina non si e' ricaricata col nuovo risultato")
    finally:
        if browser:
            browser.terminate()
            browser.wait(timeout=10)
        programma.send_signal(signal.SIGINT)
        verifica(programma.wait(timeout=10) == 0, "la sorveglianza non finisce con stato 0")


def main():
    with tempfile.TemporaryDirectory() as lavoro:
        due_momenti(lavoro)
        in_diretta(lavoro)
    for f in falliti:
        print("FALLITO:", f)
    print(f"proiezione: {len(falliti)} differenze")
    return 1 if falliti else 0


if __name__ == "__main__":
    sys.exit(main())
