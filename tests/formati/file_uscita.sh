#!/usr/bin/env bash
# The output file of --uscita: the same bytes as standard output, put in place
# only when whole. A full disk, a fault in the results file and an interrupted
# run leave the final name as it was and no temporary file behind; a device is
# written to, never replaced.
#   file_uscita.sh TABULON
set -euo pipefail
tabulon=$(realpath "$1")
cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT
cd "$cartella"
falliti=0
fallisci() { echo "FALLITO: $*" >&2; falliti=1; }
nessun_temporaneo() {
  if compgen -G '*.tabulon-*' >/dev/null; then fallisci "$1: file temporaneo rimasto: $(ls ./*.tabulon-*)"; fi
}

cat > torneo.txt <<'FINE'
*Draghi Roma 12
Rossi Mario 15 12 4 MAGO 7
Bianchi Luca 14 13.5 3 LADRO 10
Verdi Sara 13 11 5 Chierico 12
Neri Paolo 10 10.25 2 guerriero 1
FINE

# The file holds what standard output would.
for formato in tsv csv html; do
  "$tabulon" --formato=$formato torneo.txt INDIVIDUALE STATISTICHE > atteso.$formato
  "$tabulon" --formato=$formato --uscita=uscita.$formato torneo.txt INDIVIDUALE STATISTICHE > vuoto
  cmp -s atteso.$formato uscita.$formato || fallisci "$formato: il file differisce dall'uscita"
  [ ! -s vuoto ] || fallisci "$formato: qualcosa sull'uscita"
done
nessun_temporaneo "scrittura riuscita"

# An earlier file stays as it was when the run fails before writing.
echo VECCHIO > classifiche.tsv
echo '*Draghi Roma' > guasto.txt
if "$tabulon" --uscita=classifiche.tsv guasto.txt INDIVIDUALE 2>/dev/null; then fallisci "guasto: stato 0"; fi
[ "$(cat classifiche.tsv)" = VECCHIO ] || fallisci "guasto: il file precedente e' cambiato"

# The results file as the output file: refused, and the results kept.
cp torneo.txt copia.txt
if "$tabulon" --uscita=copia.txt copia.txt INDIVIDUALE 2>/dev/null; then fallisci "stesso file: stato 0"; fi
cmp -s torneo.txt copia.txt || fallisci "stesso file: il file dei risultati e' cambiato"

# A full disk, as a file size limit: status 20, the message, the old file intact.
tabelle=()
for _ in $(seq 200); do tabelle+=(INDIVIDUALE); done
set +e
( ulimit -f 8; exec "$tabulon" --uscita=classifiche.tsv torneo.txt "${tabelle[@]}" ) 2> errori
stato=$?
set -e
[ $stato -eq 20 ] || fallisci "disco pieno: stato $stato invece di 20"
grep -qxF "Errore nella scrittura del file 'classifiche.tsv': il file supera la grandezza consentita; le tabelle non sono state scritte." errori ||
  fallisci "disco pieno: messaggio $(cat errori)"
[ "$(cat classifiche.tsv)" = VECCHIO ] || fallisci "disco pieno: il file precedente e' cambiato"
nessun_temporaneo "disco pieno"

# Interrupted while writing: nothing under the final name, no temporary file.
awk 'BEGIN { for (s = 0; s < 40000; ++s) { printf "*S%d Roma 12\n", s
  for (g = 0; g < 4; ++g) printf "C%d_%d N%d 12 11 3 MAGO 5\n", s, g, g } }' > grande.txt
# The temporary file has no name on Linux: the run is writing once it holds a
# file of this folder other than the results.
scrive() { ls -l "/proc/$1/fd" 2>/dev/null | grep -F "$cartella/" | grep -vq grande.txt; }
"$tabulon" --uscita=interrotto.tsv grande.txt "${tabelle[@]}" 2>/dev/null &
pid=$!
for _ in $(seq 600); do
  scrive $pid && break
  sleep 0.05
done
scrive $pid || fallisci "interruzione: il file temporaneo non e' mai comparso"
kill -TERM $pid
set +e
wait $pid
stato=$?
set -e
[ $stato -eq $((128 + 15)) ] || fallisci "interruzione: stato $stato invece di 143"
[ ! -e interrotto.tsv ] || fallisci "interruzione: il file finale esiste"
nessun_temporaneo "interruzione"

# A pipe (as a device) is written to, not replaced.
mkfifo tubo
cat tubo > ricevuto &
"$tabulon" --formato=html --uscita=tubo torneo.txt INDIVIDUALE STATISTICHE || fallisci "tubo: stato $?"
wait
[ -p tubo ] || fallisci "tubo: non e' piu' una pipe"
cmp -s ricevuto atteso.html || fallisci "tubo: ricevuto altro"

exit $falliti
