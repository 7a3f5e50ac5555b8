#!/usr/bin/env bash
# Times the whole program on generated tournaments and prints one table of the
# figures. Called by `make bench`, which builds the three programs first:
#   bench/esegui.sh BUILD_DIR EXAMPLE_FILE
# BUILD_DIR holds tabulon, genera_torneo and misura; the generated files go to
# BUILD_DIR/dati. BENCH_TAGLIE overrides the list of sizes.
set -euo pipefail

build=$1
esempio=$2
tabulon=$build/tabulon
genera=$build/genera_torneo
misura=$build/misura
dati=$build/dati
risultati=$dati/risultati.tsv
taglie=${BENCH_TAGLIE:-"1000 32000 100000 1000000"}
seme=1
nove=(INDIVIDUALE SQUADRE ALFABETICA STATISTICHE MINIATURE CLASSI INTERPRETAZIONE PARZIALE QUALITA)
# Shown as typed at a shell, not run through one: nothing in it is to expand here.
# shellcheck disable=SC2016
comando_sort='LC_ALL=C sort -t"$(printf '"'"'\t'"'"')" -k1,1gr -k2,2gr -k3,3gr -k4,4nr -k5,5 -k6,6 file.tsv > /dev/null'

mkdir -p "$dati"
: > "$risultati"

# Large files are worth fewer runs: their times vary less and cost more.
volte_per() { if [ "$1" -ge 1000000 ]; then echo 3; else echo 5; fi; }

# genera FILE ARGS...: regenerates only when the generator is newer.
genera() {
    local file=$1
    shift
    if [ ! -s "$file" ] || [ "$genera" -nt "$file" ]; then "$genera" "$@" -o "$file"; fi
}

# A generated file that the program rejects would make every figure
# meaningless: read it once, and count the rows of the individual table.
controlla() {
    local file=$1 giocatori=$2 errori=$dati/controllo.err righe
    righe=$("$tabulon" "$file" INDIVIDUALE 2>"$errori" | awk -F'\t' 'NF > 1' | wc -l)
    if grep -q Errore "$errori" || [ "$righe" -ne $((giocatori + 1)) ]; then
        echo "bench: $file was not read as $giocatori players:" >&2
        head -5 "$errori" >&2
        exit 1
    fi
}

# registra CASE SIZE RUNS [MISURA OPTIONS] -- COMMAND...: one line of the results table.
registra() {
    local caso=$1 taglia=$2 volte=$3 esito
    shift 3
    esito=$("$misura" -r "$volte" "$@")
    echo "$esito" | awk -v c="$caso" -v t="$taglia" '{
        for (i = 1; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] }
        printf "%s\t%s\t%s\t%s\t%s\n", c, t, v["tempo_ms"], v["cpu_ms"], v["picco_kib"] }' >> "$risultati"
}

for n in $taglie; do
    volte=$(volte_per "$n")
    torneo=$dati/torneo_$n.txt
    diverse=$dati/torneo_${n}_classi_diverse.txt
    tsv=$dati/torneo_$n.tsv
    genera "$torneo" -n "$n" -s $seme
    genera "$diverse" -n "$n" -s $seme -c
    genera "$tsv" -n "$n" -s $seme -t
    controlla "$torneo" "$n"
    controlla "$diverse" "$n"
    echo "bench: $n players ($(du -h "$torneo" | cut -f1) file), $volte runs each" >&2
    registra a "$n" "$volte" -- "$tabulon" "$torneo" INDIVIDUALE
    registra b "$n" "$volte" -- "$tabulon" "$torneo" "${nove[@]}"
    registra c "$n" "$volte" -- "$tabulon" "$torneo" +#ALT -S
    registra d "$n" "$volte" -- "$tabulon" "$diverse" MINIATURE STATISTICHE
    if command -v sort >/dev/null && sort --version 2>/dev/null | grep -q GNU; then
        registra s "$n" "$volte" -a LC_ALL=C -- sort -t "$(printf '\t')" \
            -k1,1gr -k2,2gr -k3,3gr -k4,4nr -k5,5 -k6,6 "$tsv"
    fi
done
registra gatto 0 20 -- cat "$esempio"
registra esempio 0 20 -- "$tabulon" "$esempio" "${nove[@]}"

compilatore=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
COMANDO_SORT=$comando_sort awk -F'\t' -f "$(dirname "$0")/tabella.awk" \
    -v compilatore="$("$compilatore" --version | head -1)" -v nuclei="$(nproc)" \
    -v tsv="$dati/torneo_<players>.tsv" -v esempio="$esempio" -v nove="${nove[*]}" "$risultati"
