#!/usr/bin/env bash
# Times the whole program on generated tournaments and prints one table of the
# figures, with the ratios that the program is held to beside their targets.
# Called by `make bench`, which builds the three programs first:
#   bench/esegui.sh BUILD_DIR EXAMPLE_FILE
# BUILD_DIR holds tabulon, genera_torneo and misura; the generated files go to
# BUILD_DIR/dati. BENCH_TAGLIE overrides the list of sizes, BENCH_CPU the
# processor every run is pinned to (the last one this shell may use).
set -euo pipefail

inizio=$SECONDS
build=$1
esempio=$2
source "$(dirname "$0")/comune.sh"
tabulon=$(copia_programma "$build")
genera=$build/genera_torneo
misura=$build/misura
dati=$build/dati
risultati=$dati/risultati.tsv
taglie=${BENCH_TAGLIE:-"1000 32000 100000 1000000"}
seme=1
nove=(INDIVIDUALE SQUADRE ALFABETICA STATISTICHE MINIATURE CLASSI INTERPRETAZIONE PARZIALE QUALITA)
# The yardstick: GNU sort by the six keys of the individual ranking, its
# numbers read as plain decimals (n). Its output is byte for byte that of the
# same keys read as general numbers (g), which takes about four times as long
# and is timed beside it, labelled, for comparison with earlier figures.
chiavi_sort() { echo "-k1,1${1}r -k2,2${1}r -k3,3${1}r -k4,4nr -k5,5 -k6,6"; }
# Shown as typed at a shell, not run through one: nothing in it is to expand here.
# shellcheck disable=SC2016
comando_sort() { printf '%s\n' 'LC_ALL=C sort -t"$(printf '"'"'\t'"'"')" '"$(chiavi_sort "$1")"' file.tsv > /dev/null'; }
# GNU sort of a million rows on one processor costs more than all the rest of
# that size together, and no target needs it.
sort_fino_a=100000

# One processor for every run: the machine may be busy with other work, and a
# program that spreads over several (GNU sort does) is not compared with one
# that cannot. Without taskset the runs are not pinned, and the table says so.
ultimo_permesso() { taskset -pc $$ 2>/dev/null | sed 's/.*: //' | tr ',' '\n' | tail -1 | sed 's/.*-//'; }
cpu=${BENCH_CPU:-$(ultimo_permesso || true)}
fissa=()
if [ -n "$cpu" ] && taskset -c "$cpu" true 2>/dev/null; then
    fissa=(taskset -c "$cpu")
    processore="pinned to cpu $cpu"
else
    processore="not pinned (taskset is missing or refused cpu '${cpu}')"
fi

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

# registra CASE SIZE [MISURA OPTIONS] -- COMMAND...: one run, one line of the
# results; the table keeps the best time and the largest peak of each case.
registra() {
    local caso=$1 taglia=$2 esito
    shift 2
    esito=$("${fissa[@]}" "$misura" -r 1 "$@")
    echo "$esito" | awk -v c="$caso" -v t="$taglia" '{
        for (i = 1; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] }
        printf "%s\t%s\t%s\t%s\t%s\n", c, t, v["tempo_ms"], v["cpu_ms"], v["picco_kib"] }' >> "$risultati"
}

con_sort=0
if command -v sort >/dev/null && sort --version 2>/dev/null | grep -q GNU; then con_sort=1; fi
# Whether the two sorts give the same bytes at every size they ran at.
sort_uguali=", compared at every size"
confronta_sort() {
    local tsv=$1 n=$2
    # shellcheck disable=SC2046
    LC_ALL=C sort -t "$(printf '\t')" $(chiavi_sort n) "$tsv" > "$dati/sort_n.out"
    # shellcheck disable=SC2046
    LC_ALL=C sort -t "$(printf '\t')" $(chiavi_sort g) "$tsv" > "$dati/sort_g.out"
    cmp -s "$dati/sort_n.out" "$dati/sort_g.out" || sort_uguali=" (BUT NOT at $n players)"
    rm -f "$dati/sort_n.out" "$dati/sort_g.out"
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
    echo "bench: $n players ($(du -h "$torneo" | cut -f1) file), $volte rounds" >&2
    if [ "$con_sort" = 1 ] && [ "$n" -le "$sort_fino_a" ]; then confronta_sort "$tsv" "$n"; fi
    # Round after round, every case once: a ratio of two cases then compares
    # runs made side by side, whatever the rest of the machine did meanwhile.
    for ((volta = 0; volta < volte; ++volta)); do
        registra a "$n" -- "$tabulon" "$torneo" INDIVIDUALE
        registra b "$n" -- "$tabulon" "$torneo" "${nove[@]}" -S
        registra c "$n" -- "$tabulon" "$torneo" +#ALT -S
        registra d "$n" -- "$tabulon" "$diverse" MINIATURE STATISTICHE
        # (a) with the warnings' look that a run writing files makes (--formato).
        [ "$n" -lt 1000000 ] || registra v "$n" -- "$tabulon" --formato=tsv "$torneo" INDIVIDUALE
        if [ "$con_sort" = 1 ] && [ "$n" -le "$sort_fino_a" ]; then
            # shellcheck disable=SC2046  # the keys are words of their own
            registra s "$n" -a LC_ALL=C -- sort -t "$(printf '\t')" $(chiavi_sort n) "$tsv"
            # shellcheck disable=SC2046
            registra sg "$n" -a LC_ALL=C -- sort -t "$(printf '\t')" $(chiavi_sort g) "$tsv"
        fi
    done
done
# The peak again on a tournament whose names are as long as people's
# (surnames and first names of 6 to 14 letters, team names up to 40): the
# records hold the texts at their length, so the generator's short names
# alone would flatter it. Once each, at the largest size.
grande=$(echo "$taglie" | tr ' ' '\n' | sort -n | tail -1)
lunghi=$dati/torneo_${grande}_nomi_lunghi.txt
genera "$lunghi" -n "$grande" -s $seme -l
controlla "$lunghi" "$grande"
echo "bench: $grande players, names of realistic length ($(du -h "$lunghi" | cut -f1) file)" >&2
registra la "$grande" -- "$tabulon" "$lunghi" INDIVIDUALE
registra lb "$grande" -- "$tabulon" "$lunghi" "${nove[@]}" -S
registra lc "$grande" -- "$tabulon" "$lunghi" +#ALT -S
# Every output format at the largest size: the same table into a file, its
# time and peak beside the tab-separated one's; a workbook of a million rows
# takes many seconds and is run once, the text formats five rounds. Beside
# the csv and the page, the plain converter (bench/converti.cpp) turns the
# round's tab-separated file into the same bytes: what a writer adds to the
# tab-separated run is held to a multiple of what the converter takes. A
# format this build cannot write is left out.
formati=""
converti=$build/converti
conversioni=""
if [ "$grande" -ge 1000000 ]; then
    for formato in tsv csv html xlsx; do
        prova=$dati/prova.$formato
        if "$tabulon" --formato=$formato --uscita="$prova" "$esempio" INDIVIDUALE >/dev/null 2>&1; then
            formati="$formati $formato"
        fi
        rm -f "$prova"
    done
    echo "bench: formats at $grande players:$formati" >&2
    modello=$dati/modello.html
    "$tabulon" --formato=html --uscita="$modello" "$esempio" INDIVIDUALE 2>/dev/null || true
    for ((volta = 0; volta < 5; ++volta)); do
        for formato in $formati; do
            [ "$formato" != xlsx ] || [ "$volta" = 0 ] || continue
            registra "formato_$formato" "$grande" -- "$tabulon" --formato=$formato \
                --uscita="$dati/uscita.$formato" "$dati/torneo_$grande.txt" INDIVIDUALE
            [ "$formato" = tsv ] || [ "$formato" = xlsx ] || [ ! -s "$modello" ] || registra \
                "converti_$formato" "$grande" -- "$converti" "$formato" "$dati/uscita.tsv" \
                "$dati/convertito.$formato" "$modello"
        done
    done
    # The converter is a yardstick only while its bytes are the writer's.
    for formato in csv html; do
        if [ -s "$dati/convertito.$formato" ] && [ -s "$dati/uscita.$formato" ]; then
            if cmp -s "$dati/convertito.$formato" "$dati/uscita.$formato"; then
                conversioni="$conversioni $formato"
            else
                echo "bench: the converter's $formato differs from the program's" >&2
            fi
        fi
    done
    rm -f "$dati"/uscita.* "$dati"/convertito.* "$modello"
fi
for ((volta = 0; volta < 20; ++volta)); do
    registra gatto 0 -- cat "$esempio"
    registra esempio 0 -- "$tabulon" "$esempio" "${nove[@]}"
done

compilatore=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
COMANDO_SORT=$(comando_sort n) COMANDO_SORT_G=$(comando_sort g) awk -F'\t' -f "$(dirname "$0")/tabella.awk" \
    -v compilatore="$("$compilatore" --version | head -1)" -v nuclei="$(nproc)" \
    -v processore="$processore" -v con_sort="$con_sort" -v sort_fino_a="$sort_fino_a" \
    -v sort_uguali="$sort_uguali" \
    -v formati="$formati" -v conversioni="$conversioni" \
    -v tsv="$dati/torneo_<players>.tsv" -v esempio="$esempio" -v nove="${nove[*]}" "$risultati"
echo "bench: $((SECONDS - inizio)) s" >&2
