#!/usr/bin/env bash
# The Windows manual made from docs/MANUALE.md as the package makes it
# (windows/manuale_windows.py, then pandoc), checked without building the
# zip: its first chapter is about Windows, every example file it names is
# among the files it packs, nothing of Linux's installation is left.
#
#   windows/prova_manuale_windows.sh SORGENTI CARTELLA_DI_LAVORO VERSIONE
set -euo pipefail
sorgenti=$(cd "$1" && pwd)
lavoro=$2
versione=$3
mkdir -p "$lavoro"
/usr/bin/python3 "$sorgenti/windows/manuale_windows.py" "$sorgenti/docs/MANUALE.md" "$sorgenti" \
  "$versione" "$lavoro/manuale_windows.md" "$lavoro/esempi_manuale.txt"
pandoc --from=gfm --standalone --metadata lang=it --metadata=pagetitle:Tabulon \
  --output="$lavoro/manuale_windows.html" "$lavoro/manuale_windows.md"
# the zip's list as the package makes it: each file under esempi/
{ echo esempi/torneo.txt; sed 's|^docs/||' "$lavoro/esempi_manuale.txt"; } >"$lavoro/elenco.txt"
/usr/bin/python3 "$sorgenti/windows/verifica_manuale_windows.py" "$lavoro/manuale_windows.html" \
  "$lavoro/elenco.txt" "tabulon-$versione-windows.zip"
