#!/usr/bin/env bash
# The output file against an unlucky machine and a careless or hostile user:
# a small disk for the workbook's temporary files, links, protected files,
# signals, closed descriptors, pipes. Each case says what must hold: the
# status, the exact message, the file as it was or whole, nothing left behind.
# The cases that need a small disk or a private /dev run in a mount namespace
# (root, as CI is); those that need an ordinary user run under setpriv.
#   uscita_sicura.sh TABULON
set -euo pipefail
tabulon=$(realpath "$1")
cartella=$(mktemp -d)
trap 'rm -rf "$cartella"' EXIT
cd "$cartella"
chmod 755 "$cartella"
falliti=0
fallisci() { echo "FALLITO: $*" >&2; falliti=1; }
nessun_resto() {  # nothing of a run left in the folder $2 (default: here)
  local resti
  resti=$(ls -A "${2:-.}" | grep -E 'tabulon-|^tmp' || true)
  [ -z "$resti" ] || fallisci "$1: rimasto $resti"
}
# stato_di COMMAND...: runs it, its status in $stato, its standard error in errori
stato_di() { set +e; "$@" 2> errori; stato=$?; set -e; }
atteso() {  # atteso TITLE STATUS MESSAGE: the status and standard error
  [ "$stato" -eq "$2" ] || fallisci "$1: stato $stato invece di $2"
  [ "$(cat errori)" = "$3" ] || fallisci "$1: messaggio $(cat errori)"
}
xlsx_intero() {  # a well-formed workbook: every part of the archive parses as XML
  /usr/bin/python3 - "$1" <<'FINE' || fallisci "$2: foglio guasto"
import sys, zipfile, xml.dom.minidom
with zipfile.ZipFile(sys.argv[1]) as z:
    assert z.testzip() is None
    for nome in z.namelist():
        if nome.endswith(".xml") or nome.endswith(".rels"):
            xml.dom.minidom.parseString(z.read(nome))
FINE
}

cat > torneo.txt <<'FINE'
*Draghi Roma 12
Rossi Mario 15 12 4 MAGO 7
Bianchi Luca 14 13.5 3 LADRO 10
Verdi Sara 13 11 5 Chierico 12
Neri Paolo 10 10.25 2 guerriero 1
FINE
awk 'BEGIN { for (s = 0; s < 5000; ++s) { printf "*S%d Roma 12\n", s
  for (g = 0; g < 4; ++g) printf "C%d_%d N%d 12 11 3 MAGO 5\n", s, g, g } }' > medio.txt
nove=(INDIVIDUALE SQUADRE ALFABETICA STATISTICHE MINIATURE CLASSI INTERPRETAZIONE PARZIALE QUALITA)
"$tabulon" torneo.txt INDIVIDUALE > atteso.tsv

# --- The workbook's temporary files go beside it, and a disk too small for
# them leaves the old file as it was, with the space it needs; the space it
# says is enough.
piccolo="$cartella/piccolo"
mkdir "$piccolo"
nel_disco() {  # nel_disco SIZE COMMAND: runs COMMAND in a tmpfs of SIZE at $piccolo
  unshare -m sh -c "mount -t tmpfs -o size=$1 tmpfs '$piccolo' && cd '$piccolo' && $2"
}
spazio="Errore: il foglio di calcolo richiede circa 75 MB liberi nella cartella '.' per i suoi file temporanei.
Errore nella scrittura del file 'm.xlsx': il disco e' pieno; le tabelle non sono state scritte."
printf '%s\nstato=20\nVECCHIO\nm.xlsx\n' "$spazio" > atteso.disco
nel_disco 8m "echo VECCHIO > m.xlsx && TMPDIR=/nessuna '$tabulon' --formato=xlsx --uscita=m.xlsx ../medio.txt ${nove[*]} 2>&1; echo \"stato=\$?\"; cat m.xlsx; ls -A" > ottenuto.disco || true
cmp -s atteso.disco ottenuto.disco || fallisci "disco piccolo: $(cat ottenuto.disco)"
nel_disco 75m "'$tabulon' --formato=xlsx --uscita=m.xlsx ../medio.txt ${nove[*]} && cp m.xlsx '$cartella/bastato.xlsx' && ls -A" > ottenuto.disco ||
  fallisci "lo spazio detto non basta: $(cat ottenuto.disco)"
[ "$(cat ottenuto.disco)" = m.xlsx ] || fallisci "spazio detto: rimasto $(cat ottenuto.disco)"
[ -f bastato.xlsx ] && xlsx_intero bastato.xlsx "spazio detto"
# On standard output the workbook is made in TMPDIR: a small one fails the run.
nel_disco 4m "TMPDIR='$piccolo' '$tabulon' --formato=xlsx ../medio.txt ${nove[*]} 2>&1 >/dev/null; echo \"stato=\$?\"; ls -A" > ottenuto.disco || true
printf "Errore: il foglio di calcolo richiede circa 75 MB liberi nella cartella '%s' per i suoi file temporanei.\nErrore nella scrittura dei risultati.\nstato=20\n" "$piccolo" > atteso.disco
cmp -s atteso.disco ottenuto.disco || fallisci "TMPDIR piccolo: $(cat ottenuto.disco)"
# Without TMPDIR, /tmp: a workbook on standard output works.
env -u TMPDIR "$tabulon" --formato=xlsx torneo.txt INDIVIDUALE > senza_tmpdir.xlsx 2>/dev/null ||
  fallisci "senza TMPDIR: stato $?"
xlsx_intero senza_tmpdir.xlsx "senza TMPDIR"

# --- Links: written through to the file they lead to; a dangling one makes it.
echo VECCHIO > vero.tsv
ln -s vero.tsv collegamento.tsv
ln -s manca.tsv pendente.tsv
mkdir -p altrove && ln -s ../vero.tsv altrove/relativo.tsv
for nome in collegamento.tsv pendente.tsv altrove/relativo.tsv; do
  "$tabulon" --uscita=$nome torneo.txt INDIVIDUALE || fallisci "$nome: stato $?"
  [ -L $nome ] || fallisci "$nome: il collegamento e' diventato un file"
  cmp -s $nome atteso.tsv || fallisci "$nome: il bersaglio non ha le tabelle"
done
[ -f manca.tsv ] || fallisci "collegamento pendente: il bersaglio non e' stato creato"
nessun_resto "collegamenti"

# --- The names of standard output and of a descriptor are the stream itself,
# never a file to replace: tried in a private /dev, so that nothing of the
# machine's own can be touched.
unshare -m sh -s "$tabulon" "$cartella" > ottenuto.dev 2>&1 <<'FINE' || true
tabulon=$1; cd "$2"
mount -t tmpfs tmpfs /dev && mknod /dev/null c 1 3 && chmod 666 /dev/null
ln -s /proc/self/fd/1 /dev/stdout && ln -s /proc/self/fd/2 /dev/stderr && ln -s /proc/self/fd /dev/fd
for nome in - /dev/stdout /dev/fd/1 /proc/self/fd/1; do
  "$tabulon" --uscita=$nome torneo.txt INDIVIDUALE > uscita.tsv || echo "$nome: stato $?"
  cmp -s uscita.tsv atteso.tsv || echo "$nome: uscita diversa"
done
"$tabulon" --uscita=/dev/stderr torneo.txt INDIVIDUALE 2> errori.tsv > /dev/null || echo "stderr: stato $?"
cmp -s errori.tsv atteso.tsv || echo "/dev/stderr: errori diversi"
"$tabulon" --uscita=/dev/fd/7 torneo.txt INDIVIDUALE 7> sette.tsv || echo "fd 7: stato $?"
cmp -s sette.tsv atteso.tsv || echo "/dev/fd/7: diverso"
"$tabulon" --formato=xlsx --uscita=/proc/self/fd/1 torneo.txt INDIVIDUALE > fd.xlsx || echo "xlsx fd 1: stato $?"
[ "$(head -c 2 fd.xlsx)" = PK ] || echo "xlsx su /proc/self/fd/1: non e' un foglio"
for nome in /dev/stdout /dev/stderr /dev/fd; do [ -L $nome ] || echo "$nome non e' piu' un collegamento"; done
ls -A /dev | grep tabulon && echo "resti in /dev"
true
FINE
[ ! -s ottenuto.dev ] || fallisci "flussi: $(cat ottenuto.dev)"

# --- An existing file's protection: its mode kept, a read-only one refused
# as an ordinary user (root may write it, as cp does), a hard link replaced.
echo VECCHIO > privato.tsv && chmod 600 privato.tsv
"$tabulon" --uscita=privato.tsv torneo.txt INDIVIDUALE
[ "$(stat -c %a privato.tsv)" = 600 ] || fallisci "modo 0600 diventato $(stat -c %a privato.tsv)"
mkdir utente && chown 65534:65534 utente && cp torneo.txt utente/
echo VECCHIO > utente/sola.tsv && chmod 444 utente/sola.tsv && chown 65534:65534 utente/sola.tsv
come_utente() { setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; }
stato_di come_utente "$tabulon" --uscita=utente/sola.tsv utente/torneo.txt INDIVIDUALE
atteso "sola lettura" 20 "Errore nella creazione del file 'utente/sola.tsv': permesso negato."
[ "$(cat utente/sola.tsv)" = VECCHIO ] || fallisci "sola lettura: il file e' cambiato"
chmod 555 utente
stato_di come_utente "$tabulon" --uscita=utente/nuovo.tsv utente/torneo.txt INDIVIDUALE
atteso "cartella protetta" 20 "Errore nella creazione del file 'utente/nuovo.tsv': permesso negato."
nessun_resto "protezioni" utente

# --- A name as long as a file system takes: the temporary name is shorter.
lungo=$(printf 'c%.0s' $(seq 245)).tsv
"$tabulon" --uscita="$lungo" torneo.txt INDIVIDUALE || fallisci "nome di 249 caratteri: stato $?"
cmp -s "$lungo" atteso.tsv || fallisci "nome lungo: contenuto"
nessun_resto "nome lungo"

# --- A run that makes no table leaves the file as it was, and says so.
echo VECCHIO > ieri.xlsx
stato_di "$tabulon" --formato=xlsx --uscita=ieri.xlsx torneo.txt INDIVDUALE
atteso "nessuna tabella" 20 "** ATTENZIONE ** la tabella 'INDIVDUALE' non esiste ed e' stata ignorata.
Nessuna classifica e' stata generata: il file 'ieri.xlsx' e' rimasto com'era."
[ "$(cat ieri.xlsx)" = VECCHIO ] || fallisci "nessuna tabella: il file e' cambiato"
stato_di "$tabulon" --uscita=mai.tsv torneo.txt INDIVDUALE
atteso "nessuna tabella, file nuovo" 20 "** ATTENZIONE ** la tabella 'INDIVDUALE' non esiste ed e' stata ignorata.
Nessuna classifica e' stata generata: il file 'mai.tsv' non e' stato scritto."
[ ! -e mai.tsv ] || fallisci "nessuna tabella: file creato"
nessun_resto "nessuna tabella"

# --- Standard output that is the results file itself.
cp torneo.txt stesso.txt
for modo in aggiunta controllo; do
  set +e
  if [ $modo = aggiunta ]; then "$tabulon" stesso.txt INDIVIDUALE >> stesso.txt 2> errori
  else "$tabulon" --controlla stesso.txt >> stesso.txt 2> errori; fi
  stato=$?
  set -e
  atteso "uscita sul file dei risultati ($modo)" 20 "Errore: l'uscita standard e' il file dei risultati 'stesso.txt': scegliere un altro file per le tabelle."
  cmp -s stesso.txt torneo.txt || fallisci "uscita sul file dei risultati ($modo): cambiato"
done

# --- Signals during a long workbook: the run ends by the signal, and
# nothing is left, neither beside the file nor in the temporary folder; a
# file size limit and a closed pipe end through the message and status 20.
awk 'BEGIN { for (s = 0; s < 40000; ++s) { printf "*S%d Roma 12\n", s
  for (g = 0; g < 4; ++g) printf "C%d_%d N%d 12 11 3 MAGO 5\n", s, g, g } }' > grande.txt
mkdir segnali && export TMPDIR="$cartella/segnali"
# Writing: the library's temporary files are open, and already without a name
# (it names each for an instant, between making and unlinking it, and a signal
# in that instant would leave it to the system's cleaning of temporary space).
scrive() { ls -l "/proc/$1/fd" 2>/dev/null | grep -F "$cartella/segnali" | grep -qF '(deleted)'; }
# (A job in the background of a script starts with SIGINT and SIGQUIT ignored.)
for segnale in TERM INT HUP QUIT USR1 USR2 ALRM KILL; do
  env --default-signal=INT,QUIT "$tabulon" --formato=xlsx --uscita=segnali/s.xlsx grande.txt "${nove[@]}" 2>/dev/null &
  pid=$!
  for _ in $(seq 600); do scrive $pid && break; sleep 0.05; done
  kill -$segnale $pid
  set +e; wait $pid 2>/dev/null; stato=$?; set -e
  [ $stato -eq $((128 + $(kill -l $segnale))) ] || fallisci "SIG$segnale: stato $stato"
  [ ! -e segnali/s.xlsx ] || fallisci "SIG$segnale: il foglio e' comparso"
  # The program's own files: the library names each of its temporary files
  # for an instant before it unlinks it, and a signal may land there.
  resti=$(ls -A segnali | grep -v '^tmp' || true)
  [ -z "$resti" ] || fallisci "SIG$segnale: rimasto $resti"
  rm -f segnali/tmp* segnali/s.xlsx
done
stato_di sh -c "ulimit -f 64; exec '$tabulon' --formato=xlsx --uscita=segnali/f.xlsx grande.txt ${nove[*]}"
[ $stato -eq 20 ] || fallisci "limite di grandezza: stato $stato"
grep -qF "Errore nella scrittura del file 'segnali/f.xlsx': " errori || fallisci "limite di grandezza: $(cat errori)"
nessun_resto "limite di grandezza" segnali
set +e
"$tabulon" --formato=xlsx grande.txt "${nove[@]}" 2> errori | head -c 1 > /dev/null
stato=${PIPESTATUS[0]}
set -e
atteso "tubo chiuso" 20 "Errore nella scrittura dei risultati."
nessun_resto "tubo chiuso" segnali
unset TMPDIR

# --- Closed standard descriptors: standard error closed never lets a
# warning into the output file; the lost warning still fails the run.
stato_di sh -c "exec '$tabulon' --formato=csv --uscita=chiuso.csv torneo.txt INDIVIDUALE NESSUNA 2>&-"
[ $stato -eq 20 ] || fallisci "errori chiusi: stato $stato"
"$tabulon" --formato=csv torneo.txt INDIVIDUALE NESSUNA > atteso.csv 2>/dev/null
cmp -s chiuso.csv atteso.csv || fallisci "errori chiusi: il file contiene altro"
stato_di sh -c "exec '$tabulon' --uscita=dentro.tsv torneo.txt INDIVIDUALE <&- 2>&-"
[ $stato -eq 0 ] || fallisci "ingresso chiuso: stato $stato"
cmp -s dentro.tsv atteso.tsv || fallisci "ingresso chiuso: file"
stato_di sh -c "exec '$tabulon' torneo.txt INDIVIDUALE >&-"
atteso "uscita chiusa" 20 "Errore nella scrittura dei risultati."
nessun_resto "descrittori chiusi"

# --- Memory running out inside the workbook library: under address-space
# limits from well below to just above what the run needs, every run ends with
# status 0 and its workbook, or with status 20 and the memory message, the old
# file as it was and nothing left; never by a signal.
sotto_limite() { ( ulimit -v "$1"; exec "$tabulon" --formato=xlsx --uscita=memoria/m.xlsx medio.txt INDIVIDUALE SQUADRE STATISTICHE ) > /dev/null 2> errori; }
# (AddressSanitizer needs an address space without limit.)
mkdir memoria
basta=4000
limiti=()
source "$(dirname "$0")/../sanitizzato.sh"
if ! sanitizzato "$tabulon"; then
  until sotto_limite $basta; do basta=$((basta + 400)); [ $basta -lt 400000 ] || break; done
  limiti=($(seq $((basta * 7 / 10)) 100 $((basta * 11 / 10))))
fi
for kb in "${limiti[@]}"; do
  echo VECCHIO > memoria/m.xlsx
  set +e; sotto_limite $kb; stato=$?; set -e
  case $stato in
    0) [ "$(head -c 2 memoria/m.xlsx)" = PK ] || fallisci "memoria $kb KiB: stato 0 senza foglio" ;;
    20) grep -qiF "mancanza di memoria" errori || fallisci "memoria $kb KiB: $(cat errori)"
        [ "$(cat memoria/m.xlsx)" = VECCHIO ] || fallisci "memoria $kb KiB: il file e' cambiato" ;;
    *) fallisci "memoria $kb KiB: stato $stato, $(head -c 200 errori)" ;;
  esac
  nessun_resto "memoria $kb KiB" memoria
done

# --- A pipe as the output file: the workbook is made aside, then copied.
mkfifo tubo.xlsx
cat tubo.xlsx > ricevuto.xlsx &
"$tabulon" --formato=xlsx --uscita=tubo.xlsx torneo.txt INDIVIDUALE STATISTICHE || fallisci "tubo: stato $?"
wait
[ -p tubo.xlsx ] || fallisci "tubo: non e' piu' una pipe"
xlsx_intero ricevuto.xlsx "foglio nel tubo"
nessun_resto "tubo"

exit $falliti
