# Prints the figures gathered by bench/esegui.sh. Input: one line per run,
# case TAB players TAB wall ms TAB cpu ms TAB peak KiB (players 0 for the
# example tournament); of the runs of a case the best time counts, with its
# cpu, and the largest peak. The sort command arrives in ENVIRON["COMANDO_SORT"],
# untouched by the escapes that -v would apply to it.

function migliaia(n,    s, r) {
    s = sprintf("%d", n)
    r = ""
    while (length(s) > 3) {
        r = "," substr(s, length(s) - 2) r
        s = substr(s, 1, length(s) - 3)
    }
    return s r
}

function mib(kib) { return sprintf("%.1f", kib / 1024) }

function perGiocatore(caso, t) { return sprintf("%.0f", picco[caso, t] * 1024 / t) }

function rapporto(a, b) { return sprintf("x%.2f", a / b) }

function crescita(caso, i) {
    return i == 1 ? "-" : rapporto(tempo[caso, taglie[i]], tempo[caso, taglie[i - 1]])
}

function nlogn(n) { return n * log(n) }

function StampaCaso(caso, titolo,    i, t, p, dn, dnl, segno) {
    printf "\n%s\n", titolo
    printf "%12s %11s %11s %10s %8s %9s %8s %9s\n", "players", "wall ms", "cpu ms", "peak MiB",
           "B/player", "growth", "n", "n log n"
    for (i = 1; i <= quante; ++i) {
        t = taglie[i]
        dn = "-"
        dnl = "-"
        segno = ""
        if (i > 1) {
            p = taglie[i - 1]
            dn = rapporto(t, p)
            dnl = rapporto(nlogn(t), nlogn(p))
            if (tempo[caso, t] / tempo[caso, p] > nlogn(t) / nlogn(p)) segno = "  above n log n"
        }
        printf "%12s %11.2f %11.2f %10s %8s %9s %8s %9s%s\n", migliaia(t), tempo[caso, t],
               cpu[caso, t], mib(picco[caso, t]), perGiocatore(caso, t), crescita(caso, i), dn, dnl,
               segno
    }
}

# The cases again on the tournament with names of realistic length.
function StampaLunghi(    t, i, caso) {
    t = taglie[quante]
    if (!(("la", t) in tempo)) return
    printf "\n(e) %s players with names of realistic length (surnames and first names of\n", migliaia(t)
    printf "6 to 14 letters, team names up to 40 bytes), one run each:\n"
    printf "%12s %11s %11s %10s %8s\n", "case", "wall ms", "cpu ms", "peak MiB", "B/player"
    for (i = 1; i <= 3; ++i) {
        caso = "l" substr("abc", i, 1)
        printf "%12s %11.2f %11.2f %10s %8s\n", "(" substr("abc", i, 1) ")", tempo[caso, t],
               cpu[caso, t], mib(picco[caso, t]), perGiocatore(caso, t)
    }
}

# The largest peak at a million players of the cases (a) to (c), or of their
# runs on the tournament with long names (prefisso "l"), in bytes a player.
function PiccoPerGiocatore(prefisso,    n, m, caso) {
    m = 0
    for (n = 0; n < 3; ++n) {
        caso = prefisso substr("abc", n + 1, 1)
        if (picco[caso, 1000000] > m) m = picco[caso, 1000000]
    }
    return m * 1024 / 1e6
}

function StampaSort(    i, t) {
    if (!con_sort) {
        printf "\nGNU sort is not installed: no comparison.\n"
        return
    }
    if (!(("s", taglie[1]) in tempo)) {
        printf "\nGNU sort is not run above %s players: no comparison.\n", migliaia(sort_fino_a)
        return
    }
    printf "\nGNU sort of the same players, one row each, by the six keys of the individual ranking:\n"
    printf "  sort -n: %s\n", ENVIRON["COMANDO_SORT"]
    printf "  sort -g: %s\n", ENVIRON["COMANDO_SORT_G"]
    printf "  with file.tsv = %s\n", tsv
    printf "  (timed as that argv with LC_ALL=C in its environment, no shell in between,\n"
    printf "  on the same one processor; not run above %s players. Both give the same\n", migliaia(sort_fino_a)
    printf "  bytes%s; the ratios that count are against sort -n.)\n", sort_uguali
    printf "%12s %11s %11s %10s %9s %9s %9s %11s %9s %9s\n", "players", "sort -n ms", "cpu ms",
           "peak MiB", "growth", "(a)/-n", "(b)/-n", "sort -g ms", "(a)/-g", "(b)/-g"
    for (i = 1; i <= quante; ++i) {
        t = taglie[i]
        if (!(("s", t) in tempo)) continue
        printf "%12s %11.2f %11.2f %10s %9s %9s %9s %11.2f %9s %9s\n", migliaia(t), tempo["s", t],
               cpu["s", t], mib(picco["s", t]), crescita("s", i),
               rapporto(tempo["a", t], tempo["s", t]), rapporto(tempo["b", t], tempo["s", t]),
               tempo["sg", t], rapporto(tempo["a", t], tempo["sg", t]),
               rapporto(tempo["b", t], tempo["sg", t])
    }
}

function StampaAvvio() {
    printf "\nStart-up floor on %s, best of 20 runs:\n", esempio
    printf "  %-42s %8.3f ms %6s MiB\n", "cat " esempio " > /dev/null", tempo["gatto", 0],
           mib(picco["gatto", 0])
    printf "  %-42s %8.3f ms %6s MiB\n", "tabulon " esempio " <nine tables>", tempo["esempio", 0],
           mib(picco["esempio", 0])
    printf "  ratio tabulon / cat: %s\n", rapporto(tempo["esempio", 0], tempo["gatto", 0])
}

# What a writer adds to the tab-separated run, over what the plain converter
# takes to make the same bytes from the tab-separated file.
function SuConvertitore(formato, t) {
    return (tempo["formato_" formato, t] - tempo["formato_tsv", t]) / tempo["converti_" formato, t]
}

# The output formats at the largest size, each beside the tab-separated one.
function StampaFormati(    n, i, f, t, base) {
    n = split(formati, elenco, " ")
    if (n == 0) return
    t = taglie[quante]
    base = "formato_tsv"
    printf "\nOutput formats, INDIVIDUALE of %s players into a file", migliaia(t)
    printf " (--formato= --uscita=), best of 5 rounds (xlsx: one run):\n"
    printf "%12s %11s %11s %10s %8s %9s\n", "format", "wall ms", "cpu ms", "peak MiB", "B/player", "/tsv"
    for (i = 1; i <= n; ++i) {
        f = "formato_" elenco[i]
        printf "%12s %11.2f %11.2f %10s %8s %9s\n", elenco[i], tempo[f, t], cpu[f, t], mib(picco[f, t]),
               perGiocatore(f, t), rapporto(tempo[f, t], tempo[base, t])
    }
    n = split(conversioni, elenco, " ")
    if (n == 0) return
    printf "\nThe writers beside a plain converter of the tab-separated file into the same\n"
    printf "bytes (bench/converti.cpp, reading the tsv run's file, writing a file; its bytes\n"
    printf "compared with the writer's), best of 5 rounds:\n"
    printf "%12s %16s %14s %16s\n", "format", "extra over tsv", "converter ms", "extra/converter"
    for (i = 1; i <= n; ++i)
        printf "%12s %16.2f %14.2f %16s\n", elenco[i],
               tempo["formato_" elenco[i], t] - tempo[base, t], tempo["converti_" elenco[i], t],
               sprintf("x%.2f", SuConvertitore(elenco[i], t))
}

# One target: its text, the figure, the bound it must not pass, and what
# stands beside it for comparison ("" for nothing).
function Obiettivo(testo, valore, limite, formato, accanto) {
    printf "  %-58s " formato "   target <= " formato "   %-8s%s\n", testo, valore, limite,
           valore <= limite ? "met" : "NOT MET", accanto
}

function StampaObiettivi(    n, i) {
    printf "\nTargets (whole process, %s):\n", processore
    if (("s", 32000) in tempo) {
        Obiettivo("32,000 players, INDIVIDUALE / sort -n", tempo["a", 32000] / tempo["s", 32000],
                  0.45, "x%.3f", sprintf("(/ sort -g: x%.3f)", tempo["a", 32000] / tempo["sg", 32000]))
        Obiettivo("32,000 players, nine tables and -S / sort -n",
                  tempo["b", 32000] / tempo["s", 32000], 1.5, "x%.3f",
                  sprintf("(/ sort -g: x%.3f)", tempo["b", 32000] / tempo["sg", 32000]))
    }
    if (("b", 100000) in tempo && ("b", 1000000) in tempo)
        Obiettivo("100,000 to 1,000,000 players, nine tables and -S, growth",
                  tempo["b", 1000000] / tempo["b", 100000], 11.5, "x%.2f", "")
    if (("b", 1000000) in tempo)
        Obiettivo("1,000,000 players, peak bytes a player, cases (a) to (c)",
                  PiccoPerGiocatore(""), 250, "%.0f", "")
    if (("la", 1000000) in tempo)
        Obiettivo("  the same, names of realistic length (e)", PiccoPerGiocatore("l"), 250, "%.0f", "")
    if (("v", 1000000) in tempo)
        Obiettivo("1,000,000 players, INDIVIDUALE with --formato=tsv / (a)",
                  tempo["v", 1000000] / tempo["a", 1000000], 1.15, "x%.3f", "(the warnings' look)")
    # Bounded memory: no writer holds the output, so its peak is the TSV's.
    if (("formato_tsv", 1000000) in tempo) {
        n = split(formati, elenco, " ")
        for (i = 1; i <= n; ++i)
            if (elenco[i] != "tsv") Obiettivo(sprintf("1,000,000 players, %s, peak over the tsv's peak", elenco[i]),
                      picco["formato_" elenco[i], 1000000] / picco["formato_tsv", 1000000], 1.05,
                      "x%.3f", "")
        n = split(conversioni, elenco, " ")
        for (i = 1; i <= n; ++i)
            Obiettivo(sprintf("1,000,000 players, %s's extra over tsv / the converter's", elenco[i]),
                      SuConvertitore(elenco[i], 1000000), 1.3, "x%.2f", "")
    }
}

{
    if (!(($1, $2) in tempo) || $3 < tempo[$1, $2]) {
        tempo[$1, $2] = $3
        cpu[$1, $2] = $4
    }
    if ($5 > picco[$1, $2]) picco[$1, $2] = $5
    if ($2 > 0 && !($2 in vista)) {
        vista[$2] = 1
        taglie[++quante] = $2
    }
}

END {
    printf "Tabulon benchmark: Release -O2 (build-bench), %s, %d cores\n", compilatore, nuclei
    printf "Every run %s. Wall time: best of 5 rounds (3 at 1,000,000 players),\n", processore
    printf "each round running every case once; cpu: user+sys of that run; peak: largest\n"
    printf "ru_maxrss; output to /dev/null. Growth: time over the time at the size before,\n"
    printf "beside the growth of n and of n log n.\n"
    StampaCaso("a", "(a) INDIVIDUALE")
    StampaCaso("b", "(b) nine tables and the team table: " nove " -S")
    StampaCaso("c", "(c) team table with the class column: +#ALT -S")
    StampaCaso("d", "(d) MINIATURE STATISTICHE, every player a class of his own")
    StampaLunghi()
    StampaSort()
    StampaFormati()
    StampaAvvio()
    StampaObiettivi()
}
