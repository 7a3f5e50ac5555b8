#!/usr/bin/env bash
# A results file that comes through a pipe is read as it comes: a fault in
# the lines already written is told, and the run ends, while the writer still
# holds the pipe open (it did wait for a whole block of 16 KB, or the end).
#   lettura_tubo.sh TABULON
set -euo pipefail
tabulon=$(realpath "$1")
cartella=$(mktemp -d)
trap 'exec 3>&-; rm -rf "$cartella"' EXIT
cd "$cartella"
mkfifo tubo
"$tabulon" tubo INDIVIDUALE > uscita 2> errori &
pid=$!
exec 3> tubo
printf 'Rossi Mario 15 12 4 MAGO 7\n' >&3
for _ in $(seq 300); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
falliti=0
if kill -0 $pid 2>/dev/null; then echo "FALLITO: la lettura aspetta la fine del tubo" >&2; falliti=1; fi
exec 3>&-
set +e; wait $pid; stato=$?; set -e
[ $stato -eq 20 ] || { echo "FALLITO: stato $stato" >&2; falliti=1; }
grep -qF "Errore: la prima linea non puo' contenere un giocatore:" errori ||
  { echo "FALLITO: $(cat errori)" >&2; falliti=1; }
exit $falliti
