"""Checks a page as the browser built it (chromium --dump-dom): every link
to a place in the page ("#name") finds an element with that id, and the page
loads nothing from outside itself (no script, style sheet, image or font).

    verifica_collegamenti.py PAGINA

Exit status 0 when both hold; each fault is printed."""
import sys
from html.parser import HTMLParser


class Raccoglitore(HTMLParser):
    def __init__(self):
        super().__init__()
        self.ancore = set()
        self.collegamenti = []
        self.esterni = []

    def handle_starttag(self, tag, attributi):
        attributi = dict(attributi)
        for chiave in ("id", "name") if tag == "a" else ("id",):
            if attributi.get(chiave):
                self.ancore.add(attributi[chiave])
        href = attributi.get("href") or ""
        if tag == "a" and href.startswith("#"):
            self.collegamenti.append(href[1:])
        if tag in ("script", "img", "iframe", "source") and attributi.get("src"):
            if not attributi["src"].startswith("data:"):
                self.esterni.append(f"<{tag} src={attributi['src']}>")
        if tag == "link" and href and not href.startswith("data:"):
            self.esterni.append(f"<link href={href}>")


def main():
    with open(sys.argv[1], encoding="utf-8") as pagina:
        raccoglitore = Raccoglitore()
        raccoglitore.feed(pagina.read())
    rotti = [c for c in raccoglitore.collegamenti if c not in raccoglitore.ancore]
    for rotto in rotti:
        print(f"collegamento interno senza destinazione: #{rotto}")
    for esterno in raccoglitore.esterni:
        print(f"risorsa esterna: {esterno}")
    print(f"{len(raccoglitore.collegamenti)} collegamenti interni, {len(rotti)} senza destinazione")
    return 1 if rotti or raccoglitore.esterni or not raccoglitore.collegamenti else 0


if __name__ == "__main__":
    sys.exit(main())
