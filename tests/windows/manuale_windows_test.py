"""The Windows manual's making (windows/manuale_windows.py) on a small
manual: the Windows chapter moved first and every number, link and reference
that names a chapter or a section following it; code left as it is; the
Linux-only and Windows-only passages; the example files and the zip's name.

    manuale_windows_test.py SORGENTI"""
import os
import subprocess
import sys
import tempfile
import unittest

MANUALE = """# Manuale

<!-- esempio: docs/esempi/uno.txt -->
## Indice

1. [Avvio](#1-avvio)
2. [Il file: `--x`](#2-il-file---x)
3. [Tabulon su Windows](#3-tabulon-su-windows)
4. [Dopo](#4-dopo)

<!-- solo-linux -->
Installato in `/usr/local/share/doc/tabulon/`.
<!-- fine-solo-linux -->
<!-- solo-windows
Tutto nel pacchetto, vedi la [sezione 3.2](#32-il-prompt).
-->

## 1. Avvio

Vedi il [capitolo 2](#2-il-file---x), i capitoli 1 e 2, la sezione 2.1 e il capitolo 4.

```
capitolo 1 resta com'e', docs/esempi/uno.txt no
```

## 2. Il file: `--x`

### 2.1 Forma

Il file `docs/esempi/uno.txt`, il torneo `esempi/due.txt`, la cartella
`docs/esempi/cartella/`, il file che manca `docs/esempi/manca.txt` e
`docs/altro/percorso.csv`.

## 3. Tabulon su Windows

### 3.1 Il pacchetto

`tabulon-1.0-windows.zip`, e il [capitolo 1](#1-avvio).

### 3.2 Il prompt

Niente.

## 4. Dopo

Capitolo 3 e sezione 3.1.
"""


class ManualeWindows(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.sorgenti = tempfile.mkdtemp()
        for nome in ["docs/esempi/uno.txt", "esempi/due.txt", "docs/esempi/cartella/a.txt",
                     "docs/esempi/cartella/b.txt"]:
            os.makedirs(os.path.dirname(os.path.join(cls.sorgenti, nome)), exist_ok=True)
            open(os.path.join(cls.sorgenti, nome), "w").close()
        with open(os.path.join(cls.sorgenti, "MANUALE.md"), "w", encoding="utf-8") as file:
            file.write(MANUALE)
        uscita = os.path.join(cls.sorgenti, "w.md")
        elenco = os.path.join(cls.sorgenti, "e.txt")
        subprocess.run([sys.executable, os.path.join(sys.argv[1], "windows/manuale_windows.py"),
                        os.path.join(cls.sorgenti, "MANUALE.md"), cls.sorgenti, "3.4", uscita, elenco],
                       check=True)
        with open(uscita, encoding="utf-8") as file:
            cls.testo = file.read()
        with open(elenco, encoding="utf-8") as file:
            cls.esempi = file.read().split()

    def test_capitoli_nel_nuovo_ordine(self):
        titoli = [r for r in self.testo.split("\n") if r.startswith("## ") or r.startswith("### ")]
        self.assertEqual(titoli, ["## Indice", "## 1. Tabulon su Windows", "### 1.1 Il pacchetto",
                                  "### 1.2 Il prompt", "## 2. Avvio", "## 3. Il file: `--x`",
                                  "### 3.1 Forma", "## 4. Dopo"])

    def test_indice(self):
        self.assertIn("1. [Tabulon su Windows](#1-tabulon-su-windows)\n2. [Avvio](#2-avvio)\n"
                      "3. [Il file: `--x`](#3-il-file---x)\n4. [Dopo](#4-dopo)\n", self.testo)

    def test_riferimenti(self):
        self.assertIn("Vedi il [capitolo 3](#3-il-file---x), i capitoli 2 e 3, la sezione 3.1 e il"
                      " capitolo 4.", self.testo)
        self.assertIn("e il [capitolo 2](#2-avvio).", self.testo)
        self.assertIn("Capitolo 1 e sezione 1.1.", self.testo)
        self.assertIn("vedi la [sezione 1.2](#12-il-prompt).", self.testo)

    def test_codice_com_e(self):
        self.assertIn("capitolo 1 resta com'e', esempi\\uno.txt no", self.testo)

    def test_varianti_e_commenti(self):
        self.assertNotIn("/usr/", self.testo)
        self.assertNotIn("<!--", self.testo)
        self.assertIn("Tutto nel pacchetto", self.testo)

    def test_esempi(self):
        self.assertIn("Il file `esempi\\uno.txt`, il torneo `esempi\\due.txt`, la cartella\n"
                      "`esempi\\cartella\\`, il file che manca `manca.txt` e\n"
                      "`altro\\percorso.csv`.", self.testo)
        self.assertEqual(self.esempi, ["docs/esempi/cartella/a.txt", "docs/esempi/cartella/b.txt",
                                       "docs/esempi/uno.txt", "esempi/due.txt"])

    def test_nome_del_pacchetto(self):
        self.assertIn("`tabulon-3.4-windows.zip`", self.testo)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
