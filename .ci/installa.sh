#!/usr/bin/env bash
# Installs the packages of .ci/pacchetti that the machine lacks, for the
# groups given (base, ci), and for `ci` the it_IT.UTF-8 locale that the
# workbook is read back under. Quick when nothing is missing; INSTALLA=0
# skips it. Shared by make demo, make test and .ci/run.
#   installa.sh GROUP...
set -euo pipefail
[ "${INSTALLA:-1}" = 0 ] && exit 0
cd "$(dirname "$0")"

mancanti=()
while read -r pacchetto gruppi; do
  case "$pacchetto" in ''|'#'*) continue ;; esac
  for gruppo in "$@"; do
    if [[ " $gruppi " == *" $gruppo "* ]]; then
      dpkg-query -W -f='${Status}' "$pacchetto" 2>/dev/null | grep -q 'ok installed' ||
        mancanti+=("$pacchetto")
      break
    fi
  done
done < pacchetti

sudo_=""
if [ "$(id -u)" -ne 0 ]; then sudo_="sudo"; fi
if [ ${#mancanti[@]} -gt 0 ]; then
  echo "Installo i pacchetti mancanti: ${mancanti[*]}"
  $sudo_ apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_ apt-get install -y -qq --no-install-recommends "${mancanti[@]}"
fi

for gruppo in "$@"; do
  if [ "$gruppo" = ci ] && ! locale -a 2>/dev/null | grep -qix 'it_IT.utf8'; then
    $sudo_ localedef -i it_IT -f UTF-8 it_IT.UTF-8
  fi
done
