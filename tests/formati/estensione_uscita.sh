#!/usr/bin/env bash
# Without --formato the extension of --uscita chooses the format: the file
# holds what standard output holds in that format; a refused run writes nothing.
#   estensione_uscita.sh TABULON
set -euo pipefail
tabulon=$(realpath "$1")
cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT
cd "$cartella"
falliti=0
fallisci() { echo "FALLITO: $*" >&2; falliti=1; }

cat > torneo.txt <<'FINE'
*Draghi Roma 12
Rossi Mario 15 12 4 MAGO 7
Bianchi Luca 14 13.5 3 LADRO 10
Verdi Sara 13 11 5 Chierico 12
Neri Paolo 10 10.25 2 guerriero 1
FINE

for caso in csv:csv CSV:csv html:html Htm:html txt:tsv; do
  estensione=${caso%%:*}
  formato=${caso##*:}
  "$tabulon" --formato=$formato torneo.txt INDIVIDUALE > atteso
  "$tabulon" --uscita=classifica.$estensione torneo.txt INDIVIDUALE
  cmp -s atteso classifica.$estensione || fallisci ".$estensione: non e' il formato $formato"
done

"$tabulon" --uscita=classifiche.xlsx torneo.txt INDIVIDUALE
[ "$(head -c 2 classifiche.xlsx)" = PK ] || fallisci ".xlsx: non e' una cartella di lavoro"

if "$tabulon" --formato=tsv --uscita=rifiutato.xlsx torneo.txt INDIVIDUALE 2>/dev/null; then
  fallisci "formato contrario all'estensione: stato 0"
fi
[ ! -e rifiutato.xlsx ] || fallisci "formato contrario all'estensione: file scritto"
exit $falliti
