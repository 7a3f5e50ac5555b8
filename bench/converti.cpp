// The yardstick of the csv and html writers: a plain converter that reads
// the program's tab-separated output of one table and writes the bytes the
// program writes for it in the other format. What it costs is about the least
// that writing those bytes can cost once the table is known; the program's
// writers are held to a multiple of it.
//
//   converti csv  TABELLA.tsv USCITA.csv [PAGINA.html]
//   converti html TABELLA.tsv USCITA.html PAGINA.html
//
// A field is a number when it is made of digits, points, signs and "%", with
// at least one digit (it then takes a decimal comma), a text otherwise: one
// look at the text tells whether it goes out as it is or needs quoting or
// escaping. The page's frame, everything but the table's rows (its title,
// its header, what follows the rows), is taken from PAGINA.html, a page the
// program wrote for the same table of any tournament. Texts outside ASCII are
// copied as they are: the benchmark's tournaments have none.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <emmintrin.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {
char uscita[1 << 16];
std::size_t occupati = 0;
int file = -1;

void Svuota() {
    if (occupati > 0 && write(file, uscita, occupati) != static_cast<ssize_t>(occupati)) {
        std::perror("converti");
        std::exit(1);
    }
    occupati = 0;
}

void Metti(const char* dati, std::size_t lunghezza) {
    if (occupati + lunghezza > sizeof uscita) Svuota();
    std::memcpy(uscita + occupati, dati, lunghezza);
    occupati += lunghezza;
}

void Metti(const char* testo) { Metti(testo, std::strlen(testo)); }

// The whole file, mapped: its bytes are already in the page cache.
std::string_view Leggi(const char* nome) {
    int f = open(nome, O_RDONLY);
    struct stat s;
    if (f < 0 || fstat(f, &s) != 0) {
        std::perror(nome);
        std::exit(1);
    }
    auto byte = static_cast<std::size_t>(s.st_size);
    void* dati = byte ? mmap(nullptr, byte, PROT_READ, MAP_PRIVATE | MAP_POPULATE, f, 0) : nullptr;
    if (dati == MAP_FAILED) {
        std::perror(nome);
        std::exit(1);
    }
    close(f);
    return std::string_view(static_cast<const char*>(dati), byte);
}

// What a byte tells about its field, gathered over the field in one look.
enum : unsigned char {
    NON_CIFRA = 1,     // not a digit, a point, a sign or "%": the field is a text
    CIFRA = 2,         // a digit
    PER_CSV = 4,       // ; " or CR: a csv field is quoted
    PER_HTML = 8,      // & < > " or a control character: escaped in a page
    FINE_CAMPO = 16,   // a tab or the line feed
};
unsigned char classe[256];
const char* fineFile = nullptr;

void PreparaClassi() {
    for (int c = 0; c < 256; ++c) {
        unsigned char k = NON_CIFRA;
        if (c >= '0' && c <= '9') k = CIFRA;
        if (c == '.' || c == '-' || c == '%') k = 0;
        if (c == ';' || c == '"' || c == '\r') k |= PER_CSV;
        if (c == '&' || c == '<' || c == '>' || c == '"' || c < 0x20) k |= PER_HTML;
        if (c == '\t' || c == '\n') k = FINE_CAMPO;
        classe[c] = k;
    }
}

// A field from `p` to the tab or line feed it ends at, and what its bytes are.
struct Campo {
    const char* inizio;
    const char* fine;
    unsigned char genere;
};

Campo Guarda(const char* p) {
    Campo campo{p, p, 0};
    unsigned char k;
    while (!((k = classe[static_cast<unsigned char>(*campo.fine)]) & FINE_CAMPO)) {
        campo.genere |= k;
        ++campo.fine;
    }
    return campo;
}

int Numero(const Campo& campo) { return (campo.genere & (NON_CIFRA | CIFRA)) == CIFRA; }

void MettiNumero(const Campo& campo) {
    auto lunghezza = static_cast<std::size_t>(campo.fine - campo.inizio);
    if (occupati + lunghezza > sizeof uscita) Svuota();
    char* o = uscita + occupati;
    for (const char* p = campo.inizio; p < campo.fine; ++p) *o++ = *p == '.' ? ',' : *p;
    occupati += lunghezza;
}

void MettiTesto(const Campo& campo) {
    Metti(campo.inizio, static_cast<std::size_t>(campo.fine - campo.inizio));
}

// A csv field: quoted, its quotes doubled, when it holds ; " or a CR.
void CampoCsv(const Campo& campo) {
    if (Numero(campo)) return MettiNumero(campo);
    if (!(campo.genere & PER_CSV)) return MettiTesto(campo);
    Metti("\"");
    for (const char* p = campo.inizio; p < campo.fine; ++p) Metti(*p == '"' ? "\"\"" : p, *p == '"' ? 2 : 1);
    Metti("\"");
}

// An html text: & < > " escaped, a control character replaced.
void TestoHtml(const Campo& campo) {
    if (!(campo.genere & PER_HTML)) return MettiTesto(campo);
    for (const char* p = campo.inizio; p < campo.fine; ++p) {
        switch (*p) {
        case '&': Metti("&amp;"); break;
        case '<': Metti("&lt;"); break;
        case '>': Metti("&gt;"); break;
        case '"': Metti("&quot;"); break;
        default:
            if (static_cast<unsigned char>(*p) < 0x20) Metti("\xEF\xBF\xBD");
            else Metti(p, 1);
        }
    }
}

// Whether a line, sixteen bytes at a time, holds a byte that a field of the
// format must quote or escape; the tabs are the fields' own.
int LineaSemplice(const char* p, const char* fine, int html) {
    const __m128i virgolette = _mm_set1_epi8('"'), e = _mm_set1_epi8('&'), minore = _mm_set1_epi8('<'),
                  maggiore = _mm_set1_epi8('>'), punto_e_virgola = _mm_set1_epi8(';'),
                  cr = _mm_set1_epi8('\r'), tab = _mm_set1_epi8('\t'), spazio = _mm_set1_epi8(' ');
    for (; p < fine; p += 16) {
        char ultimi[16] = {};
        // Near the file's end the sixteen bytes are copied: past it nothing is mapped.
        const char* dati = fineFile - p >= 16 ? p : static_cast<const char*>(std::memcpy(ultimi, p, fineFile - p));
        __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dati));
        __m128i dubbi = _mm_cmpeq_epi8(x, virgolette);
        if (html) {
            // Below a space, as signed bytes: a control character (and no byte from 0x80 up).
            __m128i controllo = _mm_andnot_si128(_mm_cmpeq_epi8(x, tab),
                                                 _mm_and_si128(_mm_cmplt_epi8(x, spazio),
                                                               _mm_cmpgt_epi8(x, _mm_set1_epi8(-1))));
            dubbi = _mm_or_si128(_mm_or_si128(dubbi, controllo),
                                 _mm_or_si128(_mm_cmpeq_epi8(x, e),
                                              _mm_or_si128(_mm_cmpeq_epi8(x, minore), _mm_cmpeq_epi8(x, maggiore))));
        } else {
            dubbi = _mm_or_si128(dubbi, _mm_or_si128(_mm_cmpeq_epi8(x, punto_e_virgola), _mm_cmpeq_epi8(x, cr)));
        }
        unsigned maschera = static_cast<unsigned>(_mm_movemask_epi8(dubbi));
        if (fine - p < 16) maschera &= (1u << (fine - p)) - 1;  // bytes past the line
        if (maschera) return 0;
    }
    return 1;
}

// In a plain line a field is a number when it starts as one, and its
// bytes need no look of their own.
int ComeNumero(const char* p, const char* fine) {
    if (p == fine || !((*p >= '0' && *p <= '9') || *p == '-')) return 0;
    Campo campo{p, fine, 0};
    for (; p < fine; ++p) campo.genere |= classe[static_cast<unsigned char>(*p)];
    return Numero(campo);
}

void CsvSemplice(const char* p, const char* a_capo) {
    for (;;) {
        const char* tab = static_cast<const char*>(std::memchr(p, '\t', static_cast<std::size_t>(a_capo - p)));
        const char* fine = tab ? tab : a_capo;
        Campo campo{p, fine, 0};
        if (ComeNumero(p, fine)) MettiNumero(campo);
        else MettiTesto(campo);
        if (!tab) break;
        Metti(";", 1);
        p = tab + 1;
    }
}

void Csv(std::string_view tsv) {
    Metti("\xEF\xBB\xBF");
    const char* fine = tsv.data() + tsv.size();
    for (const char* p = tsv.data(); p < fine;) {
        const char* a_capo = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(fine - p)));
        if (LineaSemplice(p, a_capo, 0)) {
            CsvSemplice(p, a_capo);
        } else {
            for (Campo campo = Guarda(p);; campo = Guarda(campo.fine + 1)) {
                CampoCsv(campo);
                if (*campo.fine == '\n') break;
                Metti(";", 1);
            }
        }
        Metti("\r\n", 2);
        p = a_capo + 1;
    }
}

const char* FineLinea(const char* p) {
    while (*p != '\n') ++p;
    return p;
}

// A row's line; returns what follows it.
const char* RigaHtml(const char* p) {
    const char* a_capo = FineLinea(p);
    int semplice = LineaSemplice(p, a_capo, 1);
    Metti("<tr>");
    for (;; ++p) {
        Campo campo;
        if (semplice) {
            const char* tab = static_cast<const char*>(std::memchr(p, '\t', static_cast<std::size_t>(a_capo - p)));
            campo = Campo{p, tab ? tab : a_capo, static_cast<unsigned char>(ComeNumero(p, tab ? tab : a_capo) ? CIFRA : NON_CIFRA)};
        } else {
            campo = Guarda(p);
        }
        if (Numero(campo)) {
            Metti("<td class=\"n\">", 14);
            MettiNumero(campo);
        } else {
            Metti("<td>", 4);
            TestoHtml(campo);
        }
        Metti("</td>", 5);
        p = campo.fine;
        if (*p == '\n') break;
    }
    Metti("</tr>\n", 6);
    return p + 1;
}

// One table's rows, from the line after its header (the first line with a
// tab) to the blank line after them, in the page's frame: what stands before
// and after the rows of the same table on the model page.
void Html(std::string_view tsv, std::string_view pagina) {
    std::size_t corpo = pagina.find("<tbody>\n");
    std::size_t dopo = pagina.find("</tbody>\n");
    if (corpo == std::string_view::npos || dopo == std::string_view::npos) {
        std::fprintf(stderr, "converti: no table's body in the page\n");
        std::exit(1);
    }
    Metti(pagina.data(), corpo + std::strlen("<tbody>\n"));
    const char* p = tsv.data();
    for (const char* a_capo = FineLinea(p); !std::memchr(p, '\t', static_cast<std::size_t>(a_capo - p));
         a_capo = FineLinea(p))
        p = a_capo + 1;
    p = FineLinea(p) + 1;
    while (*p != '\n') p = RigaHtml(p);
    Metti(pagina.data() + dopo, pagina.size() - dopo);
}
}  // namespace

int main(int argc, char** argv) {
    int html = argc == 5 && std::strcmp(argv[1], "html") == 0;
    if (!html && !((argc == 4 || argc == 5) && std::strcmp(argv[1], "csv") == 0)) {
        std::fprintf(stderr, "uso: converti csv TABELLA.tsv USCITA.csv [PAGINA.html]\n"
                             "     converti html TABELLA.tsv USCITA.html PAGINA.html\n");
        return 2;
    }
    std::string_view tsv = Leggi(argv[2]);
    fineFile = tsv.data() + tsv.size();
    if (tsv.empty() || tsv.back() != '\n') {
        std::fprintf(stderr, "converti: %s does not end with a line feed\n", argv[2]);
        return 1;
    }
    file = open(argv[3], O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file < 0) {
        std::perror(argv[3]);
        return 1;
    }
    PreparaClassi();
    if (html) Html(tsv, Leggi(argv[4]));
    else Csv(tsv);
    Svuota();
    return close(file) == 0 ? 0 : 1;
}
