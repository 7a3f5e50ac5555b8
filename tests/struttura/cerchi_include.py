#!/usr/bin/env python3
"""Finds include circles in src/: between modules (a .cpp with its .h counts
as one) and between folders. Prints each circle and exits 1 when there is any.

    cerchi_include.py SORGENTI
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def moduli(radice):
    """Every source file under src/, keyed by its module (path without extension)."""
    trovati = {}
    for cartella, _, nomi in os.walk(os.path.join(radice, "src")):
        for nome in nomi:
            if nome.endswith((".cpp", ".h")):
                percorso = os.path.join(cartella, nome)
                relativo = os.path.relpath(percorso, os.path.join(radice, "src"))
                trovati.setdefault(os.path.splitext(relativo)[0], []).append(percorso)
    return trovati


def risolvi(inclusione, cartella_file, noti):
    """The module an include names, looked up beside the file and then from src/."""
    for base in (cartella_file, ""):
        candidato = os.path.normpath(os.path.join(base, os.path.splitext(inclusione)[0]))
        if candidato in noti:
            return candidato
    return None


def archi(radice):
    noti = moduli(radice)
    grafo = {m: set() for m in noti}
    for modulo, percorsi in noti.items():
        for percorso in percorsi:
            with open(percorso, encoding="utf-8", errors="replace") as f:
                testo = f.read()
            for inclusione in INCLUDE.findall(testo):
                bersaglio = risolvi(inclusione, os.path.dirname(modulo), noti)
                if bersaglio and bersaglio != modulo:
                    grafo[modulo].add(bersaglio)
    return grafo


def componenti_forti(grafo):
    """Tarjan's strongly connected components with more than one node."""
    indice, basso, pila, in_pila, uscita = {}, {}, [], set(), []
    contatore = [0]

    def visita(v):
        indice[v] = basso[v] = contatore[0]
        contatore[0] += 1
        pila.append(v)
        in_pila.add(v)
        for w in sorted(grafo[v]):
            if w not in indice:
                visita(w)
                basso[v] = min(basso[v], basso[w])
            elif w in in_pila:
                basso[v] = min(basso[v], indice[w])
        if basso[v] == indice[v]:
            gruppo = []
            while True:
                w = pila.pop()
                in_pila.discard(w)
                gruppo.append(w)
                if w == v:
                    break
            if len(gruppo) > 1:
                uscita.append(sorted(gruppo))

    sys.setrecursionlimit(10000)
    for v in sorted(grafo):
        if v not in indice:
            visita(v)
    return uscita


def per_cartelle(grafo):
    cartelle = {}
    for modulo, bersagli in grafo.items():
        da = os.path.dirname(modulo)
        cartelle.setdefault(da, set())
        for b in bersagli:
            verso = os.path.dirname(b)
            cartelle.setdefault(verso, set())
            if verso != da:
                cartelle[da].add(verso)
    return cartelle


def main():
    radice = sys.argv[1] if len(sys.argv) > 1 else "."
    grafo = archi(radice)
    cerchi = [("moduli", c) for c in componenti_forti(grafo)]
    cerchi += [("cartelle", c) for c in componenti_forti(per_cartelle(grafo))]
    for tipo, gruppo in cerchi:
        print("cerchio di %s: %s" % (tipo, " -> ".join(gruppo)))
    print("%d cerchi" % len(cerchi))
    return 1 if cerchi else 0


if __name__ == "__main__":
    sys.exit(main())
