#!/usr/bin/env bash
# A season of events (--circuito) timed against the events' own INDIVIDUALE
# runs, pinned to one processor as bench/esegui.sh pins its runs. Called by
# `make bench-stagione` and by `make bench`:
#   bench/stagione.sh BUILD_DIR [EVENTS] [PLAYERS]
# The first event is a generated tournament; every later one holds the same
# players and teams with the marks of other players (each line's marks moved
# down the file by a step of its own), as a circuit whose players play every
# event. BUILD_DIR holds tabulon, genera_torneo and misura; the files go to
# BUILD_DIR/dati/stagione_EVENTS_PLAYERS.
set -euo pipefail

build=$1
tappe=${2:-12}
n=${3:-100000}
volte=${BENCH_VOLTE:-3}
source "$(dirname "$0")/comune.sh"
tabulon=$(copia_programma "$build")
dati=$build/dati/stagione_${tappe}_$n
mkdir -p "$dati"
if [ ! -s "$dati/stagione.txt" ] || [ "$build/genera_torneo" -nt "$dati/stagione.txt" ]; then
    "$build/genera_torneo" -n "$n" -s 1 -o "$dati/tappa1.txt"
    for ((t = 2; t <= tappe; ++t)); do
        awk -v passo=$((t * 7919)) '
            FNR == NR { if ($0 != "" && substr($0, 1, 1) != "*") { ++g; voti[g] = $3 " " $4 " " $5 }; next }
            $0 == "" || substr($0, 1, 1) == "*" { print; next }
            { ++i; split(voti[(i + passo) % g + 1], v, " "); $3 = v[1]; $4 = v[2]; $5 = v[3]; print }
        ' "$dati/tappa1.txt" "$dati/tappa1.txt" > "$dati/tappa$t.txt"
    done
    : > "$dati/stagione.nuova"
    for ((t = 1; t <= tappe; ++t)); do echo "TAPPA tappa$t.txt T$t" >> "$dati/stagione.nuova"; done
    echo "MIGLIORI $((tappe * 2 / 3))" >> "$dati/stagione.nuova"
    mv "$dati/stagione.nuova" "$dati/stagione.txt"
fi

# A season whose events fail would time the wrong work. The check's closing
# line counts the season's players, whom the memory goal is reckoned by.
riepilogo=$("$tabulon" --controlla --circuito "$dati/stagione.txt" 2> /dev/null | tail -n 1) || {
    echo "bench: the season $dati/stagione.txt does not stand" >&2
    exit 1
}
giocatori=$(sed -n 's/^Circuito: [0-9]* tapp[ae], \([0-9]*\) giocator.*/\1/p' <<< "$riepilogo")
[ -n "$giocatori" ] && [ "$giocatori" -gt 0 ] || {
    echo "bench: no players counted in '$riepilogo'" >&2
    exit 1
}

fissa_processore

eventi=""
stagioni=""
for ((volta = 0; volta < volte; ++volta)); do
    somma=0
    picco=0
    for ((t = 1; t <= tappe; ++t)); do
        read -r tt pt <<< "$("${fissa[@]}" "$build/misura" -r 1 -- "$tabulon" "$dati/tappa$t.txt" INDIVIDUALE | migliore)"
        somma=$((somma + tt))
        ((pt > picco)) && picco=$pt
    done
    eventi+="tempo_ms=$somma cpu_ms=0 picco_kib=$((picco * 1024))"$'\n'
    stagioni+="$("${fissa[@]}" "$build/misura" -r 1 -- "$tabulon" --circuito "$dati/stagione.txt")"$'\n'
done
read -r te pe <<< "$(printf '%s' "$eventi" | migliore)"
read -r ts ps <<< "$(printf '%s' "$stagioni" | migliore)"
echo "Season of $tappe events of $n players, best of $volte rounds, $processore"
printf '  %-40s %8s ms %6s MiB\n' "the $tappe events' INDIVIDUALE, added up" "$te" "$pe"
printf '  %-40s %8s ms %6s MiB\n' "tabulon --circuito STAGIONE" "$ts" "$ps"
awk -v s="$ts" -v e="$te" 'BEGIN { r = s / e; printf "  season / events: %.2f (goal: at most 1.5) %s\n", r, r <= 1.5 ? "ok" : "OVER" }'
# Memory: the season's peak above the largest event's, by season player.
awk -v s="$ps" -v e="$pe" -v g="$giocatori" 'BEGIN { b = (s - e) * 1048576 / g
    printf "  season peak %d MiB, largest event %d MiB: %.0f bytes a season player (%d) above it (goal: at most 300) %s\n",
        s, e, b, g, b <= 300 ? "ok" : "OVER" }'
