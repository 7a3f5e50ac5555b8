#!/usr/bin/env bash
# The season (--circuito) and the comparison (--confronta) under an address
# space too small for them: every run either writes its whole table or ends
# with the memory message and status 20, the output file as it was and
# nothing left behind; no run ends by a signal.
#   memoria_contenitori.sh TABULON
set -euo pipefail
tabulon=$(realpath "$1")
source "$(dirname "$0")/../sanitizzato.sh"
if sanitizzato "$tabulon"; then
  echo "programma con i sanitizzatori: prova saltata"
  exit 0
fi
cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT
cd "$cartella"
falliti=0
fallisci() { echo "FALLITO: $*" >&2; falliti=1; }

# Three events of the same 3,000 players with other marks, and an earlier
# file of the third event for the comparison.
for t in 1 2 3; do
  awk -v t=$t 'BEGIN { for (s = 0; s < 750; ++s) { printf "*S%d Roma 12\n", s
    for (g = 0; g < 4; ++g) printf "Cognome%d_%d Nome%d 1%d 1%d.5 %d MAGO %d\n", s, g, g,
      (s * 7 + g * 3 + t) % 10, (s + g * t) % 10, (s + t) % 5 + 1, (g + s) % 9 + 1 } }' > tappa$t.txt
done
printf 'TAPPA tappa1.txt Uno\nTAPPA tappa2.txt Due\nTAPPA tappa3.txt Tre\nMIGLIORI 2\n' > stagione.txt
mkdir memoria

# prova TITLE ARGUMENTS...: runs the program under shrinking limits.
prova() {
  local titolo=$1
  shift
  "$tabulon" --uscita=atteso.tsv "$@" 2> /dev/null || { fallisci "$titolo: senza limite, stato $?"; return; }
  sotto_limite() { local limite=$1; shift; ( ulimit -v "$limite"; exec "$tabulon" --uscita=memoria/m.tsv "$@" ) > /dev/null 2> errori; }
  local basta=4000
  until sotto_limite $basta "$@"; do basta=$((basta + 200)); [ $basta -lt 400000 ] || break; done
  # Below what the program needs to start at all (its size, its libraries)
  # it dies loading, whatever its code does: the limits start above that.
  local avvio=1000
  until ( ulimit -v $avvio; exec "$tabulon" --help ) > /dev/null 2>&1; do
    avvio=$((avvio + 100))
    [ $avvio -lt $basta ] || { fallisci "$titolo: non parte nemmeno con $basta KiB"; return; }
  done
  local kb stato mancate=0 inizio=$((basta / 2))
  [ $inizio -ge $((avvio + 200)) ] || inizio=$((avvio + 200))
  for ((kb = inizio; kb <= basta * 11 / 10; kb += basta / 80 + 1)); do
    echo VECCHIO > memoria/m.tsv
    set +e; sotto_limite $kb "$@"; stato=$?; set -e
    case $stato in
      0) cmp -s memoria/m.tsv atteso.tsv || fallisci "$titolo, $kb KiB: stato 0, il file e' diverso" ;;
      20) mancate=$((mancate + 1))
          grep -qiF "mancanza di memoria" errori || fallisci "$titolo, $kb KiB: $(head -c 300 errori)"
          [ "$(cat memoria/m.tsv)" = VECCHIO ] || fallisci "$titolo, $kb KiB: il file e' cambiato" ;;
      *) fallisci "$titolo, $kb KiB: stato $stato, $(head -c 300 errori)" ;;
    esac
    local resti
    resti=$(ls -A memoria | grep -v '^m\.tsv$' || true)
    [ -z "$resti" ] || fallisci "$titolo, $kb KiB: rimasto $resti"
  done
  [ $mancate -gt 0 ] || fallisci "$titolo: nessun limite ha fatto mancare la memoria"
}

prova "stagione" --circuito stagione.txt
prova "confronto" --confronta=tappa2.txt tappa3.txt INDIVIDUALE SQUADRE
exit $falliti
