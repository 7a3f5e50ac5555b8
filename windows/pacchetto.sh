#!/usr/bin/env bash
# Packs the Windows build into one zip for the organisers:
#
#   windows/pacchetto.sh BUILD VERSIONE
#
# BUILD holds tabulon.exe, the drop targets' program bersaglio.exe, the
# Windows manual Manuale-windows.html and the list of the example files it
# names, esempi_manuale.txt (make pacchetto-windows builds them);
# BUILD/tabulon-VERSIONE-windows.zip gets the two programs stripped, the drop
# target under each target's name, the manual as Manuale.html and the example
# files in esempi, at the top of the archive, so that Windows' "Extract all"
# gives one folder with everything in it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
versione=$2
zip_=$build/tabulon-$versione-windows.zip
cartella=$build/pacchetto
# The names the drop target is copied under: it does the work of its name.
BERSAGLI=("Crea classifiche" "Controlla risultati" "Crea circuito")

for file in "$build/tabulon.exe" "$build/bersaglio.exe" "$build/Manuale-windows.html" \
  "$build/esempi_manuale.txt"; do
  [ -f "$file" ] || { echo "manca $file" >&2; exit 1; }
done
rm -rf "$cartella" "$zip_"
mkdir -p "$cartella/esempi"

# Line ends of Windows for what Notepad reads.
in_crlf() { sed 's/\r$//; s/$/\r/' "$1" >"$2"; }

x86_64-w64-mingw32-strip -o "$cartella/tabulon.exe" "$build/tabulon.exe"
for bersaglio in "${BERSAGLI[@]}"; do
  x86_64-w64-mingw32-strip -o "$cartella/$bersaglio.exe" "$build/bersaglio.exe"
done
cp "$build/Manuale-windows.html" "$cartella/Manuale.html"
# The example tournament with Notepad's line ends; the manual's other files
# byte for byte, as its examples read them (one is UTF-16, one a workbook).
while read -r esempio; do
  mkdir -p "$cartella/$(dirname "${esempio#docs/}")"
  cp "$esempio" "$cartella/${esempio#docs/}"
done <"$build/esempi_manuale.txt"
in_crlf esempi/torneo.txt "$cartella/esempi/torneo.txt"
elenco=(tabulon.exe Manuale.html esempi)
for bersaglio in "${BERSAGLI[@]}"; do elenco+=("$bersaglio.exe"); done
(cd "$cartella" && zip -q -X -r "$(basename "$zip_")" "${elenco[@]}")
mv "$cartella/$(basename "$zip_")" "$zip_"
echo "Pacchetto per Windows: $zip_"
