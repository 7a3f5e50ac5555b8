#!/usr/bin/env bash
# The check of a whole file (--controlla) timed beside a normal run with
# INDIVIDUALE on the same generated tournament, round after round, pinned to
# one processor as bench/esegui.sh pins its runs. Called by `make bench-controllo`:
#   bench/controllo.sh BUILD_DIR [PLAYERS]
# BUILD_DIR holds tabulon, genera_torneo and misura; the file goes to BUILD_DIR/dati.
set -euo pipefail

build=$1
n=${2:-1000000}
volte=${BENCH_VOLTE:-3}
source "$(dirname "$0")/comune.sh"
tabulon=$(copia_programma "$build")
dati=$build/dati
torneo=$dati/torneo_$n.txt
mkdir -p "$dati"
if [ ! -s "$torneo" ] || [ "$build/genera_torneo" -nt "$torneo" ]; then
    "$build/genera_torneo" -n "$n" -s 1 -o "$torneo"
fi

# A generated file with faults would time the wrong work.
if ! "$tabulon" --controlla "$torneo" | tail -1 | grep -q '; 0 errori, '; then
    echo "bench: the check finds faults in $torneo" >&2
    exit 1
fi

fissa_processore

normali=""
controlli=""
for ((volta = 0; volta < volte; ++volta)); do
    normali+="$("${fissa[@]}" "$build/misura" -r 1 -- "$tabulon" "$torneo" INDIVIDUALE)"$'\n'
    controlli+="$("${fissa[@]}" "$build/misura" -r 1 -- "$tabulon" --controlla "$torneo")"$'\n'
done
read -r tn pn <<< "$(printf '%s' "$normali" | migliore)"
read -r tc pc <<< "$(printf '%s' "$controlli" | migliore)"
echo "Check of $n players ($(du -h "$torneo" | cut -f1) file), best of $volte rounds, $processore"
printf '  %-32s %8s ms %6s MiB\n' "tabulon FILE INDIVIDUALE" "$tn" "$pn"
printf '  %-32s %8s ms %6s MiB\n' "tabulon --controlla FILE" "$tc" "$pc"
awk -v c="$tc" -v n="$tn" 'BEGIN { r = c / n; printf "  check / normal run: %.2f (goal: at most 1.5) %s\n", r, r <= 1.5 ? "ok" : "OVER" }'
