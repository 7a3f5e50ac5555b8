#!/bin/sh
# Both streams into one file: every message on standard error stands where
# the run wrote it among the tables, however much of either stream the
# program holds back before writing.
#
# ordine_flussi.sh TABULON TORNEO
set -u
programma=$1
torneo=$2
cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT
falliti=0

# confronta TITLE EXPECTED ARGUMENTS...: a mark after each capture keeps the
# last line feeds, which the shell would drop.
confronta() {
    titolo=$1
    atteso=$2
    shift 2
    insieme=$({ "$programma" "$@"; echo "#$?"; } 2>&1)
    if [ "$insieme" != "$atteso" ]; then
        echo "FAILED: $titolo"
        printf '%s\n' "$insieme" | head -40
        falliti=$((falliti + 1))
    fi
}

# A reading warning, a table, a warning for an unknown table, a table.
avvisi=$("$programma" "$torneo" 2>&1 >/dev/null)
squadre=$("$programma" "$torneo" SQUADRE NASCONDI 2>/dev/null; echo "#")
individuale=$("$programma" "$torneo" INDIVIDUALE 2>/dev/null; echo "#")
confronta "warnings between tables" "$avvisi
${squadre%#}** ATTENZIONE ** la tabella 'NONESISTE' non esiste ed e' stata ignorata.
${individuale%#}#0" "$torneo" SQUADRE NONESISTE INDIVIDUALE

# Far more warnings than the program holds at a time, then a table.
grande=$cartella/sei.txt
i=0
while [ $i -lt 200 ]; do
    printf '*Squadra_%d Citta 10 Master\n' $i
    for g in 1 2 3 4 5 6; do printf 'Cognome%d Nome%d 10 10 3 Mago 5\n' $g $i; done
    i=$((i + 1))
done >"$grande"
avvisi=$("$programma" "$grande" 2>&1 >/dev/null)
tabella=$("$programma" "$grande" SQUADRE 2>/dev/null; echo "#")
confronta "many warnings" "$avvisi
${tabella%#}#0" "$grande" SQUADRE
[ ${#avvisi} -gt 20000 ] || { echo "FAILED: the warnings are too few"; falliti=$((falliti + 1)); }
[ "$falliti" -eq 0 ]
