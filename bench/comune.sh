# Helpers shared by the benchmark scripts that time whole runs with misura;
# sourced, not run.

# The runs go pinned to one processor (BENCH_CPU, or the last one this shell
# may use), so that the rest of the machine disturbs them less: sets `fissa`,
# the command prefix, and `processore`, its description.
fissa_processore() {
    local cpu=${BENCH_CPU:-$(taskset -pc $$ 2>/dev/null | sed 's/.*: //' | tr ',' '\n' | tail -1 | sed 's/.*-//' || true)}
    fissa=()
    processore="not pinned"
    if [ -n "$cpu" ] && taskset -c "$cpu" true 2>/dev/null; then
        fissa=(taskset -c "$cpu")
        processore="pinned to cpu $cpu"
    fi
}

# misura prints "tempo_ms=... cpu_ms=... picco_kib=..." a line a round: the
# best time in ms and the largest peak in MiB of the rounds.
migliore() { awk '{ for (i = 1; i <= NF; ++i) { split($i, kv, "="); v[kv[1]] = kv[2] }
    if (!t || v["tempo_ms"] < t) t = v["tempo_ms"]; if (v["picco_kib"] > p) p = v["picco_kib"] }
    END { printf "%.0f %.0f", t, p / 1024 }'; }

# The program to time, as an installation leaves it: a copy of the file the
# linker wrote, in BUILD/installato. On this kind of machine the linker's own
# file, fresh in the page cache, ran a fifth slower than a copy of it, until
# the cache let it go (a run after dropping the caches was as quick as the
# copy's): what the program costs is then hidden behind how it was written.
copia_programma() {
    local build=$1
    mkdir -p "$build/installato"
    cp "$build/tabulon" "$build/installato/tabulon.nuovo"
    mv "$build/installato/tabulon.nuovo" "$build/installato/tabulon"
    echo "$build/installato/tabulon"
}
