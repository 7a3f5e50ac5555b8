#!/usr/bin/env bash
# Packs the Windows build into one zip for the organisers:
#
#   windows/pacchetto.sh BUILD VERSIONE
#
# BUILD holds tabulon.exe and Manuale.html (make pacchetto-windows builds
# both); BUILD/tabulon-VERSIONE-windows.zip gets them, the two drop targets
# and the example tournament, at the top of the archive, so that Windows'
# "Extract all" gives one folder with everything in it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
versione=$2
zip_=$build/tabulon-$versione-windows.zip
cartella=$build/pacchetto

for file in "$build/tabulon.exe" "$build/Manuale.html"; do
  [ -f "$file" ] || { echo "manca $file" >&2; exit 1; }
done
rm -rf "$cartella" "$zip_"
mkdir -p "$cartella/esempio"

# Line ends of Windows for what Notepad and cmd read: cmd misreads the labels
# of a batch file with bare line feeds.
in_crlf() { sed 's/\r$//; s/$/\r/' "$1" >"$2"; }

cp "$build/tabulon.exe" "$build/Manuale.html" "$cartella/"
in_crlf esempi/torneo.txt "$cartella/esempio/torneo.txt"
for bat in "Controlla risultati.bat" "Crea classifiche.bat"; do
  in_crlf "windows/$bat" "$cartella/$bat"
done
(cd "$cartella" && zip -q -X -r "$(basename "$zip_")" \
  tabulon.exe Manuale.html "Controlla risultati.bat" "Crea classifiche.bat" esempio)
mv "$cartella/$(basename "$zip_")" "$zip_"
echo "Pacchetto per Windows: $zip_"
