#!/usr/bin/env bash
# The workbook on standard output: the same bytes as in an output file, under
# any locale (an Italian one must not turn 46.417 into 46,417 inside it), and
# never onto a terminal. openpyxl and LibreOffice read it in
# tests/formati/verifica_formati.py.
#   xlsx.sh TABULON SOURCE_DIR
set -euo pipefail
tabulon=$(realpath "$1")
torneo=$(realpath "$2/esempi/torneo.txt")
cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT
cd "$cartella"
export TMPDIR=$cartella
falliti=0
fallisci() { echo "FALLITO: $*" >&2; falliti=1; }
tabelle=(INDIVIDUALE SQUADRE ALFABETICA STATISTICHE MINIATURE CLASSI INTERPRETAZIONE PARZIALE QUALITA)

"$tabulon" --formato=xlsx --uscita=file.xlsx "$torneo" "${tabelle[@]}" 2>/dev/null
"$tabulon" --formato=xlsx "$torneo" "${tabelle[@]}" > uscita.xlsx 2>/dev/null
cmp -s file.xlsx uscita.xlsx || fallisci "il foglio sull'uscita differisce da quello nel file"
[ "$(head -c 2 file.xlsx)" = PK ] || fallisci "il file non e' un archivio zip"
if locale -a 2>/dev/null | grep -qix 'it_IT.utf8'; then
  LC_ALL=it_IT.UTF-8 "$tabulon" --formato=xlsx "$torneo" "${tabelle[@]}" > italiano.xlsx 2>/dev/null
  cmp -s file.xlsx italiano.xlsx || fallisci "sotto it_IT.UTF-8 il foglio cambia"
fi
ls -A | grep -q tabulon- && fallisci "file temporanei rimasti: $(ls -A)"

# A terminal as standard output: a message, status 20, nothing written.
if command -v script >/dev/null; then
  set +e
  script -qec "'$tabulon' --formato=xlsx '$torneo' INDIVIDUALE 2>errori; echo stato=\$?" /dev/null > terminale
  set -e
  grep -q 'stato=20' terminale || fallisci "terminale: $(cat terminale)"
  grep -qxF "Errore: il foglio di calcolo non si scrive sul terminale: indicare il file con --uscita=FILE." errori ||
    fallisci "terminale: messaggio $(cat errori)"
fi
exit $falliti
