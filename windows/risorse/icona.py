"""Draws the programs' icon, a podium of three steps (gold in the middle,
silver on the left, bronze on the right) under a star, and writes it as a
Windows .ico holding 16, 24, 32, 48 and 64 pixel images (32-bit, with alpha).

    icona.py FILE.ico"""
import struct
import sys

ORO, ARGENTO, BRONZO = (224, 176, 0), (176, 184, 192), (192, 112, 48)
BORDO = (60, 50, 40)


def colore(x, y):
    """The colour at (x, y) of a unit square, y downwards; None: transparent."""
    gradini = [(0.06, 0.36, 0.58, ARGENTO), (0.36, 0.64, 0.40, ORO), (0.64, 0.94, 0.70, BRONZO)]
    for sinistra, destra, cima, tinta in gradini:
        if sinistra <= x < destra and cima <= y < 0.94:
            bordo = x < sinistra + 0.035 or x >= destra - 0.035 or y < cima + 0.035 or y >= 0.905
            return BORDO if bordo else tinta
    if in_stella(x - 0.5, y - 0.2, 0.17):
        return ORO
    return None


def in_stella(x, y, raggio):
    """Inside a five-pointed star of `raggio` centred on the origin."""
    import math
    angolo = math.atan2(x, -y)
    distanza = math.hypot(x, y)
    settore = (angolo % (2 * math.pi / 5)) / (2 * math.pi / 5)
    # from the tip (raggio) to the notch (raggio * 0.45) and back
    limite = raggio * (0.45 + 0.55 * abs(1 - 2 * settore))
    return distanza <= limite


def immagine(lato):
    """BGRA rows, bottom row first, as the icon's bitmap wants them."""
    righe = []
    campioni = 4
    for y in reversed(range(lato)):
        riga = bytearray()
        for x in range(lato):
            somma, coperti = [0, 0, 0], 0
            for cy in range(campioni):
                for cx in range(campioni):
                    c = colore((x + (cx + 0.5) / campioni) / lato, (y + (cy + 0.5) / campioni) / lato)
                    if c:
                        coperti += 1
                        somma = [s + v for s, v in zip(somma, c)]
            if coperti:
                r, g, b = (s // coperti for s in somma)
                riga += bytes((b, g, r, 255 * coperti // campioni ** 2))
            else:
                riga += bytes(4)
        righe.append(bytes(riga))
    return b"".join(righe)


def voce(lato):
    intestazione = struct.pack("<IiiHHIIiiII", 40, lato, 2 * lato, 1, 32, 0, 0, 0, 0, 0, 0)
    maschera = bytes(((lato + 31) // 32) * 4 * lato)  # all shown: alpha decides
    return intestazione + immagine(lato) + maschera


def main():
    lati = [16, 24, 32, 48, 64]
    dati = [voce(lato) for lato in lati]
    uscita = struct.pack("<HHH", 0, 1, len(lati))
    posizione = 6 + 16 * len(lati)
    for lato, d in zip(lati, dati):
        uscita += struct.pack("<BBBBHHII", lato % 256, lato % 256, 0, 0, 1, 32, len(d), posizione)
        posizione += len(d)
    with open(sys.argv[1], "wb") as file:
        file.write(uscita + b"".join(dati))


if __name__ == "__main__":
    main()
