#!/usr/bin/env bash
# Checks the organisers' zip as a Windows user would meet it, under Wine:
#
#   windows/prova_pacchetto.sh ZIP PROGRAMMA_LINUX
#
# (make prova-pacchetto-windows runs it with Wine's prefix and a UTF-8 Unix
# locale set). Unpacks the zip into a folder whose name holds spaces, "&" and
# parentheses; drops the example tournament and a faulty copy, both named
# with spaces, accents, "&", "(", ")", "%" and "!", on the two batch files;
# opens a file named in Polish and Japanese; shows that the program waits for
# Enter only when it is alone in its console; opens the manual in Chromium.
# Every failed check is reported; the status is 1 if any failed.
set -uo pipefail
zip_=$(realpath "$1")
linux=$(realpath "$2")
sorgenti=$(cd "$(dirname "$0")/.." && pwd)
prova=$(dirname "$zip_")/prova-pacchetto
rm -rf "$prova"
cartella="$prova/Tabulon 3.4 & co (prova)"
dati="$prova/dati"
mkdir -p "$cartella" "$dati"

falliti=0
riusciti=0
esito() {  # esito DESCRIZIONE CONDIZIONE...
  local descrizione=$1
  shift
  if "$@"; then
    riusciti=$((riusciti + 1))
  else
    falliti=$((falliti + 1))
    echo "FALLITO: $descrizione" >&2
  fi
}
contiene() { grep -qF -- "$2" "$1"; }
non_contiene() { ! grep -qF -- "$2" "$1"; }
manca() { [ ! -e "$1" ]; }

# --- the archive ---------------------------------------------------------
unzip -Z1 "$zip_" | sort >"$prova/elenco.txt"
echo "Contenuto di $(basename "$zip_"):"
unzip -l "$zip_"
printf '%s\n' "Controlla risultati.bat" "Crea classifiche.bat" Manuale.html esempio/ \
  esempio/torneo.txt tabulon.exe | sort >"$prova/atteso.txt"
esito "il pacchetto contiene esattamente i sei elementi attesi" cmp -s "$prova/elenco.txt" "$prova/atteso.txt"
(cd "$cartella" && unzip -q "$zip_")
exe="$cartella/tabulon.exe"

# Static: the program imports Windows' own libraries only.
x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' | sort >"$prova/dll.txt"
printf '%s\n' KERNEL32.dll msvcrt.dll >"$prova/dll_attese.txt"
esito "tabulon.exe importa soltanto KERNEL32.dll e msvcrt.dll ($(tr '\n' ' ' <"$prova/dll.txt"))" \
  cmp -s "$prova/dll.txt" "$prova/dll_attese.txt"

# --- the drop targets ----------------------------------------------------
buono="$dati/Torneo d'estate à Siena & amici (prova) 100% vero!.txt"
guasto="$dati/Torneo guasto è & più (prova) 100% vero!.txt"
cp "$cartella/esempio/torneo.txt" "$buono"
sed 's/^Rossi\( *\)Francesco\( *\)12 /Rossi\1Francesco\2 12,5/' "$cartella/esempio/torneo.txt" >"$guasto"
esito "la copia guasta differisce dall'esempio" contiene "$guasto" "12,5"

# A drop as Explorer makes it: a one-line batch file calling the target with
# the file's quoted name, written in the OEM code page in which cmd reads
# batch files. Wine's cmd expands "%" once more than Windows' when it hands
# an argument over, hence four of them for one. Two line ends answer "pause".
# What cmd's own echo writes to a pipe is in the ANSI code page.
trascina() {  # trascina BAT FILE USCITA: the exit status goes to USCITA.stato
  local bat file lanciatore=$prova/lancia.bat
  bat=$(winepath -w "$1" 2>/dev/null)
  file=$(winepath -w "$2" 2>/dev/null)
  printf '@"%s" "%s"\r\n' "${bat//%/%%%%}" "${file//%/%%%%}" | iconv -t CP850 >"$lanciatore"
  # Under a loaded machine Wine now and then starts cmd and runs nothing,
  # ending at once with status 0: every run of these batch files writes at
  # least the file's name, so a run that wrote nothing is tried again.
  local prova_
  for prova_ in 1 2 3; do
    printf '\r\n\r\n' | wine cmd /c "$(winepath -w "$lanciatore" 2>/dev/null)" >"$3.grezza" 2>"$3.errori"
    echo $? >"$3.stato"
    [ -s "$3.grezza" ] && break
    echo "nota: Wine non ha eseguito $(basename "$1") (tentativo $prova_)" >&2
  done
  iconv -f CP1252 -t UTF-8 "$3.grezza" >"$3"
}
stato_e() { [ "$(cat "$1.stato")" = "$2" ]; }

controlla="$cartella/Controlla risultati.bat"
crea="$cartella/Crea classifiche.bat"
base_buono="${buono%.txt}"
base_guasto="${guasto%.txt}"

trascina "$controlla" "$buono" "$prova/controlla_buono.txt"
esito "Controlla risultati, esempio: stato 0" stato_e "$prova/controlla_buono.txt" 0
esito "Controlla risultati, esempio: nomina il file" \
  contiene "$prova/controlla_buono.txt" "Controllo di \"$(basename "$buono")\""
esito "Controlla risultati, esempio: il rapporto del controllo" contiene "$prova/controlla_buono.txt" \
  "Controllo: 8 squadre, 37 giocatori, 12 classi; 0 errori, 1 avviso."
esito "Controlla risultati, esempio: nessun errore" \
  contiene "$prova/controlla_buono.txt" "Nessun errore: il file e' pronto per le classifiche."

trascina "$controlla" "$guasto" "$prova/controlla_guasto.txt"
esito "Controlla risultati, copia guasta: stato 20" stato_e "$prova/controlla_guasto.txt" 20
esito "Controlla risultati, copia guasta: l'errore e la sua riga" \
  contiene "$prova/controlla_guasto.txt" "Errore alla linea 4: parametri incompleti o scorretti."
esito "Controlla risultati, copia guasta: l'avviso sulla virgola" contiene "$prova/controlla_guasto.txt" \
  "Avviso alla linea 4: il campo Interpretazione e' scritto con la virgola (12,5)"
esito "Controlla risultati, copia guasta: i conteggi" contiene "$prova/controlla_guasto.txt" \
  "Controllo: 8 squadre, 37 giocatori, 12 classi; 1 errore, 2 avvisi."
esito "Controlla risultati, copia guasta: l'invito a correggere" contiene "$prova/controlla_guasto.txt" \
  "Correggete gli errori indicati, salvate il file e trascinatelo di nuovo qui."

trascina "$crea" "$guasto" "$prova/crea_guasto.txt"
esito "Crea classifiche, copia guasta: stato 20" stato_e "$prova/crea_guasto.txt" 20
esito "Crea classifiche, copia guasta: il rapporto" \
  contiene "$prova/crea_guasto.txt" "Errore alla linea 4: parametri incompleti o scorretti."
esito "Crea classifiche, copia guasta: niente classifiche" \
  contiene "$prova/crea_guasto.txt" "Il file ha degli errori: nessuna classifica e' stata scritta."
esito "Crea classifiche, copia guasta: nessun .xlsx" manca "$base_guasto.xlsx"
esito "Crea classifiche, copia guasta: nessun .html" manca "$base_guasto.html"

for bat in "$controlla" "$crea"; do
  trascina "$bat" "$dati/Non c'e' & basta.txt" "$prova/manca.txt"
  esito "$(basename "$bat"), file che non c'e': stato 20" stato_e "$prova/manca.txt" 20
  esito "$(basename "$bat"), file che non c'e': lo dice" contiene "$prova/manca.txt" \
    "Il file \"$(winepath -w "$dati/Non c'e' & basta.txt" 2>/dev/null)\" non si trova."
  esito "$(basename "$bat"), file che non c'e': il consiglio sui segni" contiene "$prova/manca.txt" \
    "Se il suo nome contiene segni come & o ^ ma nessuno spazio, rinominatelo"
done

# The workbook needs the xlsx writer in the program: without it the batch
# file must say that nothing was written.
TABELLE=(INDIVIDUALE SQUADRE ALFABETICA STATISTICHE MINIATURE CLASSI INTERPRETAZIONE PARZIALE QUALITA)
cp "$cartella/esempio/torneo.txt" "$dati/prova.txt"
(cd "$dati" && wine "$exe" --formato=xlsx --uscita=prova.xlsx prova.txt INDIVIDUALE >/dev/null 2>&1)
rm -f "$dati/prova.txt"
trascina "$crea" "$buono" "$prova/crea_buono.txt"
con_xlsx=0
if [ -f "$dati/prova.xlsx" ]; then
  con_xlsx=1
  rm -f "$dati/prova.xlsx"
  esito "Crea classifiche, esempio: stato 0" stato_e "$prova/crea_buono.txt" 0
  esito "Crea classifiche, esempio: dice dove sono le classifiche" contiene "$prova/crea_buono.txt" \
    "\"$(winepath -w "$base_buono.xlsx" 2>/dev/null)\"   da aprire con Excel o LibreOffice Calc"
  esito "Crea classifiche, esempio: l'avviso del file una volta sola" \
    [ "$(grep -c "Attenzione: nella squadra 'Gli Erranti di Valdarno'" "$prova/crea_buono.txt.errori")" = 1 ]
  unzip -Z1 "$base_buono.xlsx" >"$prova/fogli.txt" 2>/dev/null
  esito "Crea classifiche, esempio: nove fogli nella cartella di lavoro" \
    [ "$(grep -c '^xl/worksheets/sheet[0-9]*\.xml$' "$prova/fogli.txt")" = 9 ]
  # the same workbook and page as the Linux program's (the page with CR LF)
  "$linux" --formato=xlsx --uscita="$prova/linux.xlsx" "$buono" "${TABELLE[@]}" 2>/dev/null
  for foglio in $(grep -E '^xl/(worksheets/sheet[0-9]+|sharedStrings)\.xml$' "$prova/fogli.txt"); do
    esito "cartella di lavoro uguale a quella di Linux: $foglio" \
      cmp -s <(unzip -p "$base_buono.xlsx" "$foglio") <(unzip -p "$prova/linux.xlsx" "$foglio")
  done
  "$linux" --formato=html --uscita="$prova/linux.html" "$buono" "${TABELLE[@]}" 2>/dev/null
  esito "Crea classifiche, esempio: la pagina uguale a quella di Linux" \
    cmp -s <(tr -d '\r' <"$base_buono.html") "$prova/linux.html"
  esito "Crea classifiche, esempio: la pagina ha le classifiche" \
    contiene "$base_buono.html" "Classifica a squadre"
else
  echo "ATTENZIONE: questo tabulon.exe non scrive ancora il formato xlsx: Crea classifiche" \
    "deve dire che le classifiche non sono state scritte." >&2
  esito "Crea classifiche, esempio, senza xlsx: stato 20" stato_e "$prova/crea_buono.txt" 20
  esito "Crea classifiche, esempio, senza xlsx: dice che non ha scritto" \
    contiene "$prova/crea_buono.txt" "Le classifiche non sono state scritte: leggete il messaggio qui sopra."
  esito "Crea classifiche, esempio, senza xlsx: il messaggio del programma" \
    contiene "$prova/crea_buono.txt.errori" "non scrive il formato xlsx"
  # the page, at least, written by the program alone
  (cd "$dati" && wine "$exe" --formato=html "--uscita=$(basename "$base_buono").html" \
    "$(basename "$buono")" "${TABELLE[@]}" >/dev/null 2>&1)
  "$linux" --formato=html --uscita="$prova/linux.html" "$buono" "${TABELLE[@]}" 2>/dev/null
  esito "la pagina del programma per Windows uguale a quella di Linux" \
    cmp -s <(tr -d '\r' <"$base_buono.html") "$prova/linux.html"
fi

# --- names outside the ANSI code page ------------------------------------
unicode="$dati/torneo_Łódź_日本.txt"
cp "$cartella/esempio/torneo.txt" "$unicode"
(cd "$dati" && wine "$exe" "$(basename "$unicode")" SQUADRE NASCONDI 2>/dev/null | tr -d '\r') \
  >"$prova/unicode_windows.txt"
"$linux" "$unicode" SQUADRE NASCONDI 2>/dev/null >"$prova/unicode_linux.txt"
esito "un file con un nome polacco e giapponese si apre e da' le stesse classifiche" \
  cmp -s "$prova/unicode_windows.txt" "$prova/unicode_linux.txt"
(cd "$dati" && wine "$exe" manca_Łódź_日本.txt 2>&1 >/dev/null | tr -d '\r') >"$prova/unicode_manca.txt"
esito "il messaggio cita il nome polacco e giapponese com'e'" \
  contiene "$prova/unicode_manca.txt" "Errore nell'apertura del file 'manca_Łódź_日本.txt'."

if [ "$con_xlsx" = 1 ]; then
  # the workbook library opens its file by a narrow name
  (cd "$dati" && wine "$exe" --formato=xlsx --uscita=classifica_Łódź_日本.xlsx \
    "$(basename "$unicode")" INDIVIDUALE >/dev/null 2>&1)
  esito "una cartella di lavoro con un nome polacco e giapponese e' intera" \
    unzip -tqq "$dati/classifica_Łódź_日本.xlsx"
  esito "e nessun file temporaneo resta accanto" [ -z "$(find "$dati" -name '*.tabulon-*')" ]
fi

# --- the console ---------------------------------------------------------
# `script` gives Wine a terminal, which Wine makes the program's console.
in_console() {  # in_console COMANDO USCITA [INPUT]: the exit status goes to USCITA.stato
  (sleep 3; printf '%s' "${3:-}") | timeout 60 script -qefc "$1" /dev/null >"$2" 2>&1
  echo "${PIPESTATUS[1]}" >"$2.stato"
}
printf '*Citt\xe0_di_Castello Perugia 10\nRossi Mario 15 12 4 MAGO\nBianchi Luca 14 13 3 LADRO\nVerdi Sara 13 11 5 CHIERICO\nNeri Paolo 10 10 2 GUERRIERO\n' \
  >"$dati/cp1252.txt"
printf '*Łódź_Żółw Kraków 10\nRossi Mario 15 12 4 MAGO\nBianchi Luca 14 13 3 LADRO\nVerdi Sara 13 11 5 CHIERICO\nNeri Paolo 10 10 2 GUERRIERO\n' \
  >"$dati/utf8.txt"
cd "$dati"
in_console "wine '$exe' cp1252.txt -SX1 NASCONDI" "$prova/console_cp1252.txt"
esito "console: una lettera accentata in Windows-1252 si vede giusta" \
  contiene "$prova/console_cp1252.txt" "Città di Castello"
in_console "wine '$exe' utf8.txt -SX1 NASCONDI" "$prova/console_utf8.txt"
esito "console: lettere polacche in UTF-8 si vedono giuste" contiene "$prova/console_utf8.txt" "Łódź Żółw"

# Never waits with its output redirected, nor in a command prompt; alone in
# its console (a double click in Explorer) it waits for Enter.
in_console "wine '$exe' > uso.txt" "$prova/attesa_rediretta.txt"
esito "uscita rediretta: finisce da solo, con stato 0" stato_e "$prova/attesa_rediretta.txt" 0
esito "uscita rediretta: la schermata d'uso e' nel file" \
  contiene "$dati/uso.txt" "Per favore consultate il manuale per ulteriori dettagli!"
esito "uscita rediretta: nessun invito a premere Invio" non_contiene "$dati/uso.txt" "Premere Invio"
esito "uscita rediretta: nessun invito sullo schermo" \
  non_contiene "$prova/attesa_rediretta.txt" "Premere Invio"
cd "$cartella"
in_console "wine cmd /c tabulon.exe" "$prova/attesa_prompt.txt"
cd "$dati"
esito "nel prompt dei comandi: nessuna attesa" non_contiene "$prova/attesa_prompt.txt" "Premere Invio"
esito "nel prompt dei comandi: la schermata d'uso" \
  contiene "$prova/attesa_prompt.txt" "Per favore consultate il manuale per ulteriori dettagli!"
in_console "wine '$exe'" "$prova/attesa_sola.txt" $'\r'
esito "da solo nella sua console: aspetta Invio" \
  contiene "$prova/attesa_sola.txt" "Premere Invio per chiudere la finestra."
esito "da solo nella sua console: dopo Invio finisce, con stato 0" stato_e "$prova/attesa_sola.txt" 0
cd "$sorgenti"

# --- the manual in Chromium ----------------------------------------------
manuale="$cartella/Manuale.html"
profilo="$prova/chromium"
chromium --headless --no-sandbox --user-data-dir="$profilo" --window-size=1280,900 \
  --screenshot="$prova/manuale.png" "file://$manuale" >/dev/null 2>&1
# a blank screen makes a picture of a few kilobytes, one of text far more
esito "schermata della prima pagina del manuale" [ "$(stat -c %s "$prova/manuale.png")" -gt 30000 ]
chromium --headless --no-sandbox --user-data-dir="$profilo" --dump-dom "file://$manuale" \
  >"$prova/manuale_dom.html" 2>/dev/null
/usr/bin/python3 "$sorgenti/windows/verifica_collegamenti.py" "$prova/manuale_dom.html"
esito "i collegamenti interni del manuale portano tutti a un punto della pagina" [ $? = 0 ]
echo "Schermata del manuale: $prova/manuale.png"

echo "Pacchetto per Windows: $riusciti passed, $falliti failed"
[ "$falliti" = 0 ]
