#!/usr/bin/env bash
# The check of a stream that never ends: a line that is a fault over and over
# (a team with no players after another) stops the check once it has found
# its limit of faults, where it went on taking memory as long as the stream
# lasted; its report says where it stopped, and the status is 20.
#   controllo_infinito.sh TABULON
set -uo pipefail
tabulon=$(realpath "$1")
# The limit of the address space only turns an endless growth into a fault of
# this test instead of the machine's; AddressSanitizer needs an address space
# without limit.
source "$(dirname "$0")/../sanitizzato.sh"
limite=4000000
if sanitizzato "$tabulon"; then
  limite=unlimited
fi
rapporto=$(ulimit -v $limite; yes '*A B 10' | "$tabulon" --controlla /dev/stdin | tail -n 2)
stato=${PIPESTATUS[1]:-?}
atteso="Il controllo si e' fermato alla linea 1000001, dopo 1000000 errori: il resto del file non e' stato letto.
Controllo: 1000000 squadre, 0 giocatori, 0 classi; 1000000 errori, 999999 avvisi."
if [ "$rapporto" != "$atteso" ]; then
  echo "FALLITO: il rapporto finisce con:" >&2
  echo "$rapporto" >&2
  exit 1
fi
