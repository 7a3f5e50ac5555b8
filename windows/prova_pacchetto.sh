#!/usr/bin/env bash
# Checks the organisers' zip as a Windows user would meet it, under Wine:
#
#   windows/prova_pacchetto.sh ZIP PROGRAMMA_LINUX
#
# (make prova-pacchetto-windows runs it with Wine's prefix and a UTF-8 Unix
# locale set; the stand-ins of windows/prove are beside the zip). Unpacks the
# zip into a folder whose name holds spaces, "&" and parentheses; drops files
# on the targets as Explorer does (come_explorer.exe: CreateProcessW, a name
# quoted only when it holds a space), a table of cases each checked by the
# window's text, the exit status and the files written; opens a file named in
# Polish and Japanese; shows that the program and the targets wait for a key
# only where a person would need it; opens the manual in Chromium.
# Every failed check is reported; the status is 1 if any failed.
set -uo pipefail
zip_=$(realpath "$1")
linux=$(realpath "$2")
sorgenti=$(cd "$(dirname "$0")/.." && pwd)
build=$(dirname "$zip_")
prova=$build/prova-pacchetto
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
c_e() { [ -s "$1" ]; }
w() { winepath -w "$1" 2>/dev/null; }
# The lines the window shows in this order (others may stand between them).
in_ordine() {  # in_ordine FINESTRA RIGA...
  local finestra=$1 riga numero=0 trovata
  shift
  for riga in "$@"; do
    trovata=$(tail -n +$((numero + 1)) "$finestra" | grep -nF -m1 -- "$riga" | cut -d: -f1)
    [ -n "$trovata" ] || { echo "  manca, o non nell'ordine atteso: $riga" >&2; return 1; }
    numero=$((numero + trovata))
  done
}

# --- the archive ---------------------------------------------------------
unzip -Z1 "$zip_" | sort >"$prova/elenco.txt"
echo "Contenuto di $(basename "$zip_"):"
unzip -l "$zip_" | sed -n '1,12p;$p'
sed 's|/.*|/|' "$prova/elenco.txt" | sort -u >"$prova/cima.txt"
printf '%s\n' "Controlla risultati.exe" "Crea circuito.exe" "Crea classifiche.exe" Manuale.html esempi/ tabulon.exe |
  sort >"$prova/atteso.txt"
esito "in cima al pacchetto i programmi, il manuale e la cartella esempi" \
  cmp -s "$prova/cima.txt" "$prova/atteso.txt"
esito "il torneo d'esempio e' in esempi" contiene "$prova/elenco.txt" "esempi/torneo.txt"
(cd "$cartella" && unzip -q "$zip_")
exe="$cartella/tabulon.exe"
crea="$cartella/Crea classifiche.exe"
controlla="$cartella/Controlla risultati.exe"
circuito="$cartella/Crea circuito.exe"

# Static, and stripped: Windows' own libraries only, no symbols left.
for programma in "$exe" "$crea" "$controlla" "$circuito"; do
  nome=$(basename "$programma")
  x86_64-w64-mingw32-objdump -p "$programma" | sed -n 's/^\s*DLL Name: //p' | sort >"$prova/dll.txt"
  esito "$nome importa soltanto KERNEL32.dll e msvcrt.dll ($(tr '\n' ' ' <"$prova/dll.txt"))" \
    cmp -s "$prova/dll.txt" <(printf '%s\n' KERNEL32.dll msvcrt.dll)
  esito "$nome senza simboli ne' informazioni di debug" \
    [ -z "$(x86_64-w64-mingw32-objdump -h "$programma" | grep -E ' \.debug|\.stab')" ]
done

# What Explorer's Properties show: the version information in Italian, the
# version the build's; the icon; and the manifest's UTF-8 code page and long
# paths.
versione=$(basename "$zip_" | sed 's/^tabulon-\(.*\)-windows\.zip$/\1/')
for programma in "$exe" "$crea"; do
  nome=$(basename "$programma")
  wine "$build/leggi_versione.exe" "$(w "$programma")" 2>/dev/null | tr -d '\r' >"$prova/versione.txt"
  esito "$nome: le informazioni sulla versione" in_ordine "$prova/versione.txt" \
    "ProductName=Tabulon" "ProductVersion=$versione" "FileVersion=$versione" "FileDescription=Tabulon" \
    "CompanyName=Staff del circuito Vantorix" "Icone=1"
  strings "$programma" >"$prova/testi.txt"
  esito "$nome: il manifesto, con UTF-8 e i percorsi lunghi" in_ordine "$prova/testi.txt" \
    '<activeCodePage xmlns="http://schemas.microsoft.com/SMI/2019/WindowsSettings">UTF-8</activeCodePage>' \
    '<longPathAware xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">true</longPathAware>'
done

# --- the drop targets ----------------------------------------------------
# A drop as Explorer makes it, through come_explorer.exe: the organiser's
# answers are lines of standard input; the window's text comes back in UTF-8.
ARRIVA=$(w "$build/come_explorer.exe")
trascina() {  # trascina BERSAGLIO RISPOSTE FINESTRA FILE...: the exit status goes to FINESTRA.stato
  # (an argument beginning with -- goes as it is, as a prompt's would)
  local bersaglio=$1 risposte=$2 finestra=$3
  shift 3
  local file=() f
  for f in "$@"; do
    case $f in --*) file+=("$f") ;; *) file+=("$(w "$f")") ;; esac
  done
  printf '%b' "$risposte" >"$finestra.risposte"
  wine "$ARRIVA" "$(w "$finestra.risposte")" "$(w "$finestra")" "$(w "$bersaglio")" "${file[@]}" \
    >"$finestra.esito" 2>"$finestra.errori"
  tr -d '\r' <"$finestra.esito" | sed -n 's/^stato //p' >"$finestra.stato"
}
stato_e() { [ "$(cat "$1.stato")" = "$2" ]; }
TABELLE=(INDIVIDUALE SQUADRE ALFABETICA STATISTICHE MINIATURE CLASSI INTERPRETAZIONE PARZIALE QUALITA)
esempio="$cartella/esempi/torneo.txt"
# the example has a six-player team, a warning: without it the file is clean
grep -v '^Marino ' "$esempio" >"$prova/pulito.txt"
sed 's/^Rossi\( *\)Francesco\( *\)12 /Rossi\1Francesco\2 12,5/' "$esempio" >"$prova/guasto.txt"
PRONTE="Le classifiche sono pronte nella cartella "
AVVISI="Il file non ha errori, ma ha degli avvisi (qui sopra): leggeteli, spesso sono errori"
DOMANDA="Scrivo comunque le classifiche? Rispondete S o N e premete Invio: "
NIENTE="Niente e' stato scritto: correggete il file, salvatelo e trascinatelo di nuovo qui."
ERRORI="Il file ha degli errori: niente e' stato scritto."
TASTO="Premete un tasto per chiudere la finestra."

# The same page as the Linux program's for the same file and title.
pagina_come_linux() {  # pagina_come_linux FILE TITOLO PAGINA
  "$linux" --formato=html --titolo="$2" --uscita="$prova/linux.html" "$1" "${TABELLE[@]}" 2>/dev/null
  cmp -s <(tr -d '\r' <"$3") "$prova/linux.html"
}

# Names as organisers give them: spaces, accents, other alphabets, and the
# signs that once cut a name or closed the window. Each one is dropped alone
# on "Crea classifiche": a clean file asks nothing, the window names both
# files written and waits for a key, the page is the Linux program's with
# the file's name as the tournament's.
NOMI=(
  "Torneo d'estate à Siena & amici (prova) 100% vero!.txt"
  "Lupi&Volpi^2,finale;sera=1%PATH%!x!(a).txt"
  "Турнир в Москве.txt"
  "大会_東京.txt"
  "Città_di_Łódź.txt"
)
for nome in "${NOMI[@]}"; do
  file="$dati/$nome"
  base="${file%.txt}"
  cp "$prova/pulito.txt" "$file"
  trascina "$crea" '\n' "$prova/nome.txt" "$file"
  esito "nome «$nome»: stato 0" stato_e "$prova/nome.txt" 0
  esito "nome «$nome»: la finestra" in_ordine "$prova/nome.txt" "Controllo di \"$nome\"" \
    "Controllo: 8 squadre, 36 giocatori, 12 classi; 0 errori, 0 avvisi." \
    "Le classifiche sono pronte nella cartella \"$(w "$dati")\":" \
    "  \"$(basename "$base").xlsx\"   da aprire con Excel o LibreOffice Calc" \
    "  \"$(basename "$base").html\"   da aprire con il browser, per stampare o proiettare" "$TASTO"
  esito "nome «$nome»: nessuna domanda" non_contiene "$prova/nome.txt" "$DOMANDA"
  esito "nome «$nome»: la cartella di lavoro e' intera" unzip -tqq "$base.xlsx"
  esito "nome «$nome»: la pagina di Linux, con il nome del file per titolo" \
    pagina_come_linux "$file" "$(basename "$base")" "$base.html"
done

# The workbook the same as the Linux program's, sheet by sheet.
unzip -Z1 "$base.xlsx" >"$prova/fogli.txt" 2>/dev/null
esito "nove fogli nella cartella di lavoro" [ "$(grep -c '^xl/worksheets/sheet[0-9]*\.xml$' "$prova/fogli.txt")" = 9 ]
"$linux" --formato=xlsx --titolo="$(basename "$base")" --uscita="$prova/linux.xlsx" "$file" "${TABELLE[@]}" 2>/dev/null
for foglio in $(grep -E '^xl/(worksheets/sheet[0-9]+|sharedStrings)\.xml$' "$prova/fogli.txt"); do
  esito "cartella di lavoro uguale a quella di Linux: $foglio" \
    cmp -s <(unzip -p "$base.xlsx" "$foglio") <(unzip -p "$prova/linux.xlsx" "$foglio")
done

# From a prompt, a first --titolo= names the tournament in place of the file.
cp "$prova/pulito.txt" "$dati/serata.txt"
trascina "$crea" '\n' "$prova/titolo.txt" "--titolo=Coppa d'autunno & amici" "$dati/serata.txt"
esito "--titolo: stato 0" stato_e "$prova/titolo.txt" 0
esito "--titolo: il titolo dato, non il nome del file" \
  pagina_come_linux "$dati/serata.txt" "Coppa d'autunno & amici" "$dati/serata.html"

# A file with warnings: the report, then the question, answered as a line.
# No answer (the input ends) writes nothing, as N does.
avvisi="$dati/Con avvisi.txt"
cp "$esempio" "$avvisi"
for risposte in 'N\n\n' 'n\n\n' '' 'forse\nN\n\n' 'S\n\n' 's\n\n' 'forse\nS\n\n'; do
  rm -f "$dati/Con avvisi.xlsx" "$dati/Con avvisi.html"
  trascina "$crea" "$risposte" "$prova/avvisi.txt" "$avvisi"
  caso="avvisi, risposte «${risposte//\\n/ }»"
  esito "$caso: il rapporto, l'avviso, la domanda" in_ordine "$prova/avvisi.txt" \
    "Attenzione: nella squadra 'Gli Erranti di Valdarno'" \
    "Controllo: 8 squadre, 37 giocatori, 12 classi; 0 errori, 1 avviso." "$AVVISI" "$DOMANDA"
  if [[ "$risposte" == forse* ]]; then
    esito "$caso: chiede di nuovo" in_ordine "$prova/avvisi.txt" "${DOMANDA}forse" \
      "Rispondete S oppure N." "$DOMANDA"
  fi
  if [[ "$risposte" == *[Ss]'\n'* ]]; then
    esito "$caso: stato 0" stato_e "$prova/avvisi.txt" 0
    esito "$caso: le classifiche" in_ordine "$prova/avvisi.txt" "Scrivo le classifiche..." "$PRONTE" "$TASTO"
    esito "$caso: la cartella di lavoro" c_e "$dati/Con avvisi.xlsx"
    esito "$caso: la pagina" c_e "$dati/Con avvisi.html"
  else
    esito "$caso: stato 20" stato_e "$prova/avvisi.txt" 20
    esito "$caso: niente scritto, e lo dice" in_ordine "$prova/avvisi.txt" "$NIENTE" "$TASTO"
    esito "$caso: nessuna cartella di lavoro" manca "$dati/Con avvisi.xlsx"
    esito "$caso: nessuna pagina" manca "$dati/Con avvisi.html"
  fi
done

# A file with a fault: the report, and nothing written.
guasto="$dati/Torneo guasto è & più (prova) 100% vero!.txt"
cp "$prova/guasto.txt" "$guasto"
trascina "$crea" '\n' "$prova/guasto_crea.txt" "$guasto"
esito "errori: stato 20" stato_e "$prova/guasto_crea.txt" 20
esito "errori: il rapporto e il niente" in_ordine "$prova/guasto_crea.txt" \
  "Errore alla linea 4: parametri incompleti o scorretti." \
  "Avviso alla linea 4: il campo Interpretazione e' scritto con la virgola (12,5)" \
  "Controllo: 8 squadre, 37 giocatori, 12 classi; 1 errore, 2 avvisi." "$ERRORI" \
  "Correggeteli, salvate il file e trascinatelo di nuovo qui." "$TASTO"
esito "errori: nessuna domanda" non_contiene "$prova/guasto_crea.txt" "$DOMANDA"
esito "errori: nessuna cartella di lavoro" manca "${guasto%.txt}.xlsx"
esito "errori: nessuna pagina" manca "${guasto%.txt}.html"

# "Controlla risultati" writes nothing, and says what the report means.
for riga in "pulito|0|Nessun errore: il file e' pronto per le classifiche." \
  "esempio|0|Nessun errore, ma leggete gli avvisi qui sopra: spesso sono errori di battitura" \
  "guasto|20|Correggete gli errori indicati, salvate il file e trascinatelo di nuovo qui."; do
  IFS='|' read -r quale stato testo <<<"$riga"
  case $quale in pulito) f="$prova/pulito.txt" ;; esempio) f="$esempio" ;; guasto) f="$guasto" ;; esac
  cp "$f" "$dati/Da controllare.txt"
  trascina "$controlla" '\n' "$prova/controlla.txt" "$dati/Da controllare.txt"
  esito "Controlla risultati, $quale: stato $stato" stato_e "$prova/controlla.txt" "$stato"
  esito "Controlla risultati, $quale: la finestra" in_ordine "$prova/controlla.txt" \
    "Controllo di \"Da controllare.txt\"" "Controllo: 8 squadre," "$testo" "$TASTO"
  esito "Controlla risultati, $quale: nessuna domanda" non_contiene "$prova/controlla.txt" "$DOMANDA"
  esito "Controlla risultati, $quale: niente scritto" manca "$dati/Da controllare.xlsx"
done

# Several files at once: each in turn with its own report and question, then
# a list of how each ended.
rm -rf "$dati/insieme"
mkdir -p "$dati/insieme"
cp "$prova/pulito.txt" "$dati/insieme/uno.txt"
cp "$prova/guasto.txt" "$dati/insieme/due guasto.txt"
cp "$esempio" "$dati/insieme/tre&avvisi.txt"
cp "$esempio" "$dati/insieme/quattro avvisi.txt"
trascina "$crea" 'S\nN\n\n' "$prova/insieme.txt" "$dati/insieme/uno.txt" "$dati/insieme/due guasto.txt" \
  "$dati/insieme/tre&avvisi.txt" "$dati/insieme/quattro avvisi.txt"
esito "piu' file: stato 20 (non tutti scritti)" stato_e "$prova/insieme.txt" 20
esito "piu' file: ognuno con il suo rapporto, in ordine" in_ordine "$prova/insieme.txt" \
  "File 1 di 4" "Controllo di \"uno.txt\"" "$PRONTE" \
  "File 2 di 4" "Controllo di \"due guasto.txt\"" "$ERRORI" \
  "File 3 di 4" "Controllo di \"tre&avvisi.txt\"" "${DOMANDA}S" "$PRONTE" \
  "File 4 di 4" "Controllo di \"quattro avvisi.txt\"" "${DOMANDA}N" "$NIENTE" \
  "Riepilogo" '  scritto      "uno.txt"' '  con errori   "due guasto.txt"' \
  '  scritto      "tre&avvisi.txt"' '  non scritto  "quattro avvisi.txt"' "$TASTO"
for scritto in uno "tre&avvisi"; do
  esito "piu' file: $scritto.xlsx" c_e "$dati/insieme/$scritto.xlsx"
  esito "piu' file: $scritto.html" c_e "$dati/insieme/$scritto.html"
done
for non_scritto in "due guasto" "quattro avvisi"; do
  esito "piu' file: niente per $non_scritto" manca "$dati/insieme/$non_scritto.xlsx"
done

# A folder dropped in place of a file.
trascina "$crea" '\n' "$prova/cartella.txt" "$dati/insieme"
esito "una cartella: stato 20" stato_e "$prova/cartella.txt" 20
esito "una cartella: lo dice" contiene "$prova/cartella.txt" "Questa e' una cartella, non un file"

# The program missing beside the target, or one that crashes (a stand-in
# ending with a status of none of the program's), in the check or while it
# writes.
solo="$prova/solo il bersaglio"
mkdir -p "$solo"
cp "$crea" "$solo/"
trascina "$solo/Crea classifiche.exe" '\n' "$prova/manca_exe.txt" "$dati/insieme/uno.txt" "$guasto"
esito "manca tabulon.exe: stato 20" stato_e "$prova/manca_exe.txt" 20
esito "manca tabulon.exe: lo dice, una volta" in_ordine "$prova/manca_exe.txt" \
  "Manca tabulon.exe nella cartella \"$(w "$solo")\"." \
  "I file del pacchetto devono restare tutti nella stessa cartella" "Riepilogo" \
  '  non riuscito "uno.txt"' "  non trattato \"$(basename "$guasto")\"" "$TASTO"
esito "manca tabulon.exe: non come un file con errori" non_contiene "$prova/manca_exe.txt" "errori"
cp "$build/finto_tabulon.exe" "$solo/tabulon.exe"
rm -f "$dati/insieme/uno.xlsx" "$dati/insieme/uno.html"
for riga in "|0xC0000005|durante il controllo" "0|1|scrivendo \"$(w "$dati/insieme/uno.xlsx")\"" \
  "0|0xC000013A|scrivendo" "0|3|scrivendo" "5|5|durante il controllo" "0|10|scrivendo"; do
  IFS='|' read -r controllo stato quando <<<"$riga"
  if [ -n "$controllo" ]; then export FINTO_STATO_CONTROLLO=$controllo; else unset FINTO_STATO_CONTROLLO; fi
  export FINTO_STATO=$stato
  trascina "$solo/Crea classifiche.exe" '\n' "$prova/crollo.txt" "$dati/insieme/uno.txt"
  unset FINTO_STATO_CONTROLLO FINTO_STATO
  caso="tabulon.exe che finisce con $stato ${quando%% *}"
  esito "$caso: stato 20" stato_e "$prova/crollo.txt" 20
  esito "$caso: lo dice" contiene "$prova/crollo.txt" \
    "tabulon.exe si e' interrotto $quando"
  esito "$caso: con il suo stato" contiene "$prova/crollo.txt" "(stato d'uscita $stato)"
  esito "$caso: non come un successo" non_contiene "$prova/crollo.txt" "$PRONTE"
done

# A workbook open in a spreadsheet, which keeps it from being replaced: said
# before anything is written, and the old one left as it was; closed, the
# next drop writes.
bloccato="$dati/Serata bloccata.txt"
cp "$prova/pulito.txt" "$bloccato"
printf 'vecchia' >"$dati/Serata bloccata.xlsx"
rm -f "$prova/tenuto" "$prova/lascia"
wine "$(w "$build/tieni_aperto.exe")" "$(w "$dati/Serata bloccata.xlsx")" "$(w "$prova/tenuto")" \
  "$(w "$prova/lascia")" &
tieni=$!
for _ in $(seq 100); do [ -e "$prova/tenuto" ] && break; sleep 0.1; done
trascina "$crea" '\n' "$prova/bloccato.txt" "$bloccato"
touch "$prova/lascia"
wait "$tieni"
esito "cartella di lavoro aperta altrove: stato 20" stato_e "$prova/bloccato.txt" 20
esito "cartella di lavoro aperta altrove: lo dice" in_ordine "$prova/bloccato.txt" \
  "Il file \"$(w "$dati/Serata bloccata.xlsx")\" e' aperto in un altro programma" \
  "(forse Excel o il browser): chiudetelo e trascinate di nuovo qui il file." \
  "Niente e' stato scritto." "$TASTO"
esito "cartella di lavoro aperta altrove: resta com'era" [ "$(cat "$dati/Serata bloccata.xlsx")" = vecchia ]
esito "cartella di lavoro aperta altrove: nessuna pagina" manca "$dati/Serata bloccata.html"
trascina "$crea" '\n' "$prova/sbloccato.txt" "$bloccato"
esito "chiusa, si scrive: stato 0" stato_e "$prova/sbloccato.txt" 0
esito "chiusa, si scrive: la cartella di lavoro" unzip -tqq "$dati/Serata bloccata.xlsx"

# A file that cannot be written: the program's own message, with the
# system's reason, then the target's.
cp "$prova/pulito.txt" "$dati/Non scrivibile.txt"
mkdir -p "$dati/Non scrivibile.html"
trascina "$crea" '\n' "$prova/non_scrivibile.txt" "$dati/Non scrivibile.txt"
esito "pagina che non si puo' scrivere: stato 20" stato_e "$prova/non_scrivibile.txt" 20
esito "pagina che non si puo' scrivere: il messaggio del programma e quello del bersaglio" \
  in_ordine "$prova/non_scrivibile.txt" "Non scrivibile.html" \
  "Le classifiche non sono state scritte in \"$(w "$dati/Non scrivibile.html")\": leggete il messaggio qui sopra." \
  "$TASTO"
esito "pagina che non si puo' scrivere: non come un successo" non_contiene "$prova/non_scrivibile.txt" "$PRONTE"
# A file Notepad saved as "Unicode" (UTF-16 with its byte-order mark) works
# through both targets, as the same file in UTF-8 does.
unicode16="$dati/Salvato come Unicode.txt"
{ printf '\xff\xfe'; iconv -f UTF-8 -t UTF-16LE "$prova/pulito.txt"; } >"$unicode16"
trascina "$controlla" '\n' "$prova/utf16_controlla.txt" "$unicode16"
esito "UTF-16, Controlla risultati: stato 0" stato_e "$prova/utf16_controlla.txt" 0
esito "UTF-16, Controlla risultati: il rapporto del file in UTF-8" in_ordine "$prova/utf16_controlla.txt" \
  "Controllo: 8 squadre, 36 giocatori, 12 classi; 0 errori, 0 avvisi." \
  "Nessun errore: il file e' pronto per le classifiche."
trascina "$crea" '\n' "$prova/utf16_crea.txt" "$unicode16"
esito "UTF-16, Crea classifiche: stato 0" stato_e "$prova/utf16_crea.txt" 0
esito "UTF-16, Crea classifiche: le classifiche" contiene "$prova/utf16_crea.txt" "$PRONTE"
esito "UTF-16, Crea classifiche: la pagina del file in UTF-8" \
  pagina_come_linux "$prova/pulito.txt" "Salvato come Unicode" "$dati/Salvato come Unicode.html"

# A workbook of results (the template filled in) dropped as a text file is:
# its standings go beside it under another name, never over it.
"$linux" --modello="$dati/Serata nel foglio.xlsx" "$prova/pulito.txt" 2>/dev/null
cp "$dati/Serata nel foglio.xlsx" "$prova/foglio_prima.xlsx"
trascina "$crea" '\n' "$prova/foglio.txt" "$dati/Serata nel foglio.xlsx"
esito "cartella di lavoro dei risultati: stato 0" stato_e "$prova/foglio.txt" 0
esito "cartella di lavoro dei risultati: la finestra" in_ordine "$prova/foglio.txt" \
  "Controllo di \"Serata nel foglio.xlsx\"" \
  "Controllo: 8 squadre, 36 giocatori, 12 classi; 0 errori, 0 avvisi." "$PRONTE" \
  '  "Serata nel foglio classifiche.xlsx"   da aprire con Excel o LibreOffice Calc'
esito "cartella di lavoro dei risultati: resta com'era" \
  cmp -s "$dati/Serata nel foglio.xlsx" "$prova/foglio_prima.xlsx"
esito "cartella di lavoro dei risultati: le classifiche accanto" \
  unzip -tqq "$dati/Serata nel foglio classifiche.xlsx"
esito "cartella di lavoro dei risultati: la pagina di Linux" \
  pagina_come_linux "$prova/pulito.txt" "Serata nel foglio" "$dati/Serata nel foglio classifiche.html"

# "Crea circuito" on a season file: every event read, the season's workbook
# and page beside it, as the Linux program writes them.
stagione="$dati/Stagione 2026 & co"
mkdir -p "$stagione"
cp "$sorgenti"/tests/circuito/*.txt "$stagione/"
# The near match between two events is a warning: asked about, N writes nothing.
DOMANDA_CIRCUITO="Scrivo comunque le classifiche del circuito? Rispondete S o N e premete Invio: "
trascina "$circuito" 'N\n\n' "$prova/circuito_no.txt" "$stagione/stagione.txt"
esito "Crea circuito, somiglianza, N: stato 20" stato_e "$prova/circuito_no.txt" 20
esito "Crea circuito, somiglianza, N: la domanda, niente scritto" in_ordine "$prova/circuito_no.txt" \
  "STESSO Rosi Elena = Rosa Elena" "Circuito: 3 tappe, 11 giocatori, 4 squadre; 0 errori, 1 avviso." \
  "$AVVISI" "${DOMANDA_CIRCUITO}N" "$NIENTE" "$TASTO"
esito "Crea circuito, somiglianza, N: nessuna cartella di lavoro" manca "$stagione/stagione.xlsx"
trascina "$circuito" 'S\n\n' "$prova/circuito.txt" "$stagione/stagione.txt"
esito "Crea circuito: stato 0" stato_e "$prova/circuito.txt" 0
esito "Crea circuito: il controllo della stagione, poi le classifiche" in_ordine "$prova/circuito.txt" \
  "Controllo di \"stagione.txt\"" "Circuito: 3 tappe, 11 giocatori, 4 squadre; 0 errori, 1 avviso." \
  "${DOMANDA_CIRCUITO}S" "Scrivo le classifiche del circuito..." \
  "Le classifiche del circuito sono pronte nella cartella \"$(w "$stagione")\":" \
  '  "stagione.xlsx"   da aprire con Excel o LibreOffice Calc' "$TASTO"
esito "Crea circuito: la cartella di lavoro" unzip -tqq "$stagione/stagione.xlsx"
"$linux" --formato=html --titolo=stagione --uscita="$prova/linux_circuito.html" --circuito \
  "$stagione/stagione.txt" 2>/dev/null
esito "Crea circuito: la pagina di Linux" cmp -s <(tr -d '\r' <"$stagione/stagione.html") \
  <(sed "s|$stagione/||g" "$prova/linux_circuito.html")
printf 'TAPPA manca.txt Prima\n' >"$stagione/guasta.txt"
trascina "$circuito" '\n' "$prova/circuito_guasto.txt" "$stagione/guasta.txt"
esito "Crea circuito, stagione con errori: stato 20" stato_e "$prova/circuito_guasto.txt" 20
esito "Crea circuito, stagione con errori: niente scritto" in_ordine "$prova/circuito_guasto.txt" \
  "manca.txt" "$ERRORI" "$TASTO"
esito "Crea circuito, stagione con errori: nessuna cartella di lavoro" manca "$stagione/guasta.xlsx"

# --- names outside the ANSI code page ------------------------------------
unicode="$dati/torneo_Łódź_日本.txt"
cp "$esempio" "$unicode"
(cd "$dati" && wine "$exe" "$(basename "$unicode")" SQUADRE NASCONDI 2>/dev/null | tr -d '\r') \
  >"$prova/unicode_windows.txt"
"$linux" "$unicode" SQUADRE NASCONDI 2>/dev/null >"$prova/unicode_linux.txt"
esito "un file con un nome polacco e giapponese si apre e da' le stesse classifiche" \
  cmp -s "$prova/unicode_windows.txt" "$prova/unicode_linux.txt"
(cd "$dati" && wine "$exe" manca_Łódź_日本.txt 2>&1 >/dev/null | tr -d '\r') >"$prova/unicode_manca.txt"
esito "il messaggio cita il nome polacco e giapponese com'e'" \
  contiene "$prova/unicode_manca.txt" "Errore nell'apertura del file 'manca_Łódź_日本.txt'."

# the workbook library opens its file by a narrow name
(cd "$dati" && wine "$exe" --formato=xlsx --uscita=classifica_Łódź_日本.xlsx \
  "$(basename "$unicode")" INDIVIDUALE >/dev/null 2>&1)
esito "una cartella di lavoro con un nome polacco e giapponese e' intera" \
  unzip -tqq "$dati/classifica_Łódź_日本.xlsx"
esito "e nessun file temporaneo resta accanto" [ -z "$(find "$dati" -name '*.tabulon-*')" ]

# --- the console ---------------------------------------------------------
# `script` gives Wine a terminal, which Wine makes the program's console.
in_console() {  # in_console COMANDO USCITA [INPUT [LIMITE]]: the exit status goes to USCITA.stato
  (sleep 3; printf '%s' "${3:-}"; [ -z "${4:-}" ] || sleep $(($4 + 2))) | timeout "${4:-60}" script -qefc "$1" /dev/null 2>&1 |
    sed 's/\x1b\[1C/ /g; s/\x1b\[[0-9;?]*[a-zA-Z]//g' | tr -d '\r' >"$2"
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

# A target double-clicked says what to do and waits for a key; a drop's
# window waits for a key before it closes. Without the key they would still
# be waiting when `timeout` ends them.
in_console "wine '$crea'" "$prova/doppio_clic.txt" x
esito "doppio clic: dice che cosa fare" in_ordine "$prova/doppio_clic.txt" \
  "Trascinate il file dei risultati del torneo su \"Crea classifiche\":" \
  "Il manuale e' Manuale.html, in questa stessa cartella." "$TASTO"
esito "doppio clic: dopo un tasto finisce, con stato 0" stato_e "$prova/doppio_clic.txt" 0
in_console "wine '$ARRIVA' - - '$(w "$crea")' '$(w "$prova/pulito.txt")'" "$prova/trascinato.txt" x
esito "trascinato: le classifiche e l'attesa di un tasto" in_ordine "$prova/trascinato.txt" \
  "Controllo di \"pulito.txt\"" "Scrivo le classifiche..." "Le classifiche sono pronte" "$TASTO"
esito "trascinato: dopo un tasto finisce, con stato 0" contiene "$prova/trascinato.txt" "stato 0"
in_console "wine '$controlla'" "$prova/senza_tasto.txt" "" 8
esito "doppio clic, nessun tasto: aspetta ancora" stato_e "$prova/senza_tasto.txt" 124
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
/usr/bin/python3 "$sorgenti/windows/verifica_manuale_windows.py" "$prova/manuale_dom.html" \
  "$prova/elenco.txt" "$(basename "$zip_")"
esito "il manuale comincia da Windows e ogni file d'esempio che nomina e' nel pacchetto" [ $? = 0 ]
echo "Schermata del manuale: $prova/manuale.png"

echo "Pacchetto per Windows: $riusciti passed, $falliti failed"
[ "$falliti" = 0 ]
