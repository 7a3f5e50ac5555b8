#!/usr/bin/env bash
# Large tournaments sorted by a one-number key, at the sizes where the sorting
# and prefetching loops change their stride (200,000 and 262,136 players):
# the rows of -GI are those of INDIVIDUALE, each once, with In never rising.
# Run by every build, the sanitized one too, where a read past a block shows.
#   ordine_grande.sh TABULON
set -euo pipefail
tabulon=$(realpath "$1")
cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT
cd "$cartella"
falliti=0
for squadre in 50000 65534; do
  awk -v squadre=$squadre 'BEGIN { srand(7); for (s = 0; s < squadre; ++s) { printf "*S%d Roma 12\n", s
    for (g = 0; g < 4; ++g) printf "C%d_%d N%d %d %d.%d 3 MAGO 5\n", s, g, g, 1 + int(rand() * 19), 1 + int(rand() * 19), int(rand() * 4) * 25 } }' > grande.txt
  "$tabulon" grande.txt -GI > per_in.tsv
  "$tabulon" grande.txt INDIVIDUALE > individuale.tsv
  esito=$(awk -F '\t' '
    FNR == 1 { file++ }
    file == 1 && $1 ~ /^[0-9]+$/ { righe++; chiave = $2 "\t" $3; visti[chiave]++
      if (righe > 1 && $4 + 0 > prima) salita++; prima = $4 + 0 }
    file == 2 && $1 ~ /^[0-9]+$/ { chiave = $2 "\t" $3; if (visti[chiave]-- != 1) diverse++; altre++ }
    END { printf "%d %d %d %d", righe, altre, salita, diverse }' per_in.tsv individuale.tsv)
  giocatori=$((squadre * 4))
  if [ "$esito" != "$giocatori $giocatori 0 0" ]; then
    echo "FALLITO: $giocatori giocatori per In: righe, righe di INDIVIDUALE, salite, differenze = $esito" >&2
    falliti=1
  fi
done
exit $falliti
