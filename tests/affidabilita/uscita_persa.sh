#!/bin/sh
# Standard output on a full device: whatever the run, the loss is reported on
# standard error after everything else the run had to say there, and the run
# ends with status 20.
#
# uscita_persa.sh TABULON TORNEO
set -u
programma=$1
torneo=$2
messaggio="Errore nella scrittura dei risultati."
falliti=0

# prova TITLE ARGUMENTS...: the stderr of the same run with its output kept is
# what must come before the message. A mark after each capture keeps its last
# line feeds, which the shell would drop.
prova() {
    titolo=$1
    shift
    prima=$({ "$programma" "$@" >/dev/null; echo "#" >&2; } 2>&1)
    errori=$({ "$programma" "$@" >/dev/full; echo "#$?" >&2; } 2>&1)
    atteso="${prima%#}$messaggio
#20"
    if [ "$errori" != "$atteso" ]; then
        echo "FAILED: $titolo: standard error and status:"
        printf '%s\n' "$errori"
        falliti=$((falliti + 1))
    fi
}

prova "a table" "$torneo" INDIVIDUALE
prova "no table argument" "$torneo"
prova "the usage screen" "?"
prova "the usage screen, no argument at all"
prova "the version" --version
[ "$falliti" -eq 0 ]
