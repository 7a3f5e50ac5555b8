#!/usr/bin/env bash
# Each output format timed beside the tab-separated one: the nine predefined
# tables of a generated tournament written to a file, best wall time and
# largest peak memory of the rounds, and the size of the file. Called by
# `make bench-formati`:
#   bench/formati.sh BUILD_DIR [PLAYERS...]
# BUILD_DIR holds tabulon, genera_torneo and misura; the files go to BUILD_DIR/dati.
set -euo pipefail

build=$1
shift
taglie=("$@")
[ $# -gt 0 ] || taglie=(32000 1000000)
dati=$build/dati
nove=(INDIVIDUALE SQUADRE ALFABETICA STATISTICHE MINIATURE CLASSI INTERPRETAZIONE PARZIALE QUALITA)
mkdir -p "$dati"

source "$(dirname "$0")/comune.sh"
tabulon=$(copia_programma "$build")
fissa_processore

echo "The nine predefined tables in each format, to a file; best of the rounds, $processore"
printf '  %9s  %-6s %10s %9s %10s\n' players format "time ms" "peak MiB" "file MiB"
for n in "${taglie[@]}"; do
    torneo=$dati/torneo_$n.txt
    if [ ! -s "$torneo" ] || [ "$build/genera_torneo" -nt "$torneo" ]; then
        "$build/genera_torneo" -n "$n" -s 1 -o "$torneo"
    fi
    volte=3
    [ "$n" -lt 1000000 ] || volte=1
    for formato in tsv csv html xlsx; do
        uscita=$dati/formati_$n.$formato
        misure=""
        for ((volta = 0; volta < volte; ++volta)); do
            misure+="$("${fissa[@]}" "$build/misura" -r 1 -- "$tabulon" --formato=$formato \
                --uscita="$uscita" "$torneo" "${nove[@]}")"$'\n'
        done
        read -r t p <<< "$(printf '%s' "$misure" | migliore)"
        dimensione=$(awk -v b="$(stat -c %s "$uscita")" 'BEGIN { printf "%.1f", b / 1048576 }')
        printf '  %9s  %-6s %10s %9s %10s\n' "$n" "$formato" "$t" "$p" "$dimensione"
        rm -f "$uscita"
    done
done
