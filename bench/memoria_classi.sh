#!/usr/bin/env bash
# The memory of the tables by class beside the individual ranking, on the
# largest tournament the benchmark made: peak address space (what a limit
# such as `ulimit -v` holds the program to) and peak resident memory.
# Called by `make bench` after bench/esegui.sh:
#   bench/memoria_classi.sh BUILD_DIR
set -euo pipefail

build=$1
taglie=${BENCH_TAGLIE:-"1000 32000 100000 1000000"}
n=$(printf '%s\n' $taglie | sort -n | tail -1)
torneo=$build/dati/torneo_$n.txt
[ -s "$torneo" ] || { echo "bench: $torneo is missing" >&2; exit 1; }

printf '\nMemory of the tables by class, %s players (peak address space, peak resident):\n' \
    "$(echo "$n" | sed ':a;s/\B[0-9]\{3\}\>/,&/;ta')"
base=""
for tabelle in "INDIVIDUALE" "INDIVIDUALE STATISTICHE" "STATISTICHE" "INDIVIDUALE MINIATURE"; do
    # shellcheck disable=SC2086  # the table names are words of their own
    esito=$("$build/picco_memoria" -- "$build/tabulon" "$torneo" $tabelle)
    virtuale=$(echo "$esito" | sed 's/.*virtuale_kib=\([0-9-]*\).*/\1/')
    residente=$(echo "$esito" | sed 's/.*residente_kib=\([0-9-]*\).*/\1/')
    stato=$(echo "$esito" | sed 's/.*stato=\([0-9]*\).*/\1/')
    [ -n "$base" ] || base=$virtuale
    awk -v t="$tabelle" -v v="$virtuale" -v r="$residente" -v b="$base" -v s="$stato" 'BEGIN {
        printf "  %-26s %9.1f MiB %9.1f MiB   %+7.1f MiB beside INDIVIDUALE%s\n", t, v / 1024, r / 1024,
               (v - b) / 1024, s == 0 ? "" : "   status " s }'
done
