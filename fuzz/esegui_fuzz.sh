#!/bin/sh
# Builds the fuzz targets with clang, libFuzzer, ASan and UBSan, then runs each
# one for a while from its committed corpus. Fails on any crash, sanitizer
# report, leak, time-out or out-of-memory, leaving the input that caused it in
# the build folder (crash-*, leak-*, timeout-*, oom-*).
#
# esegui_fuzz.sh [SECONDS PER TARGET] [BUILD FOLDER]
#
# New inputs go to a scratch folder, not to the committed corpus: a finding
# worth keeping is added to fuzz/corpus_*/ by hand, where CTest replays it.
set -eu
secondi=${1:-60}
cartella=${2:-build-fuzz}
radice=$(cd "$(dirname "$0")/.." && pwd)
cd "$radice"
generatore="Unix Makefiles"
command -v ninja >/dev/null 2>&1 && generatore=Ninja

cmake -S . -B "$cartella" -G "$generatore" -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTABULON_FUZZ=ON -DTABULON_WERROR=ON >/dev/null
cmake --build "$cartella" --target fuzz_file fuzz_argomenti fuzz_scrittori

lavoro=$(mktemp -d)
trap 'rm -rf "$lavoro"' EXIT
for nome in file argomenti scrittori; do
    mkdir -p "$lavoro/$nome"
    registro="$cartella/fuzz_$nome.log"
    echo "== fuzz_$nome for $secondi s (log: $registro)"
    # TMPDIR in the scratch folder too: a target that dies leaves its temporary file behind.
    if ! TMPDIR="$lavoro" ASAN_OPTIONS=detect_leaks=1 \
        UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 "$cartella/fuzz_$nome" -max_total_time="$secondi" -close_fd_mask=3 \
        -timeout=25 -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1 \
        -artifact_prefix="$cartella/" "$lavoro/$nome" "fuzz/corpus_$nome" >"$registro" 2>&1
    then
        tail -n 100 "$registro"
        echo "fuzz_$nome FAILED; the input that made it fail is in $cartella/"
        exit 1
    fi
    grep -E 'INITED|DONE|^stat::' "$registro"
done
