#include "controllo/nomi.h"

#include <algorithm>

#include "piattaforma/caratteri.h"
#include "ordinamento/cifre.h"

namespace {
std::uint64_t Mescola(std::uint64_t h, unsigned char c) { return (h ^ c) * 0x100000001B3ull; }

// The next byte of a name as names are compared, moving *p past it: letters
// folded, a character that looks like another as that other, an invisible
// one skipped. 0 at the end.
unsigned char ProssimoPiegato(const char** p) {
    for (;;) {
        const unsigned char c = static_cast<unsigned char>(**p);
        if (!ForseIngannevole(c)) {
            if (c) ++*p;
            return PiegaLettera(c);
        }
        CarattereIngannevole controllo;
        const CarattereIngannevole* simile = CarattereIngannevoleIn(*p, &controllo);
        if (!simile) {
            ++*p;
            return c;
        }
        *p += simile->lunghezza;
        if (*simile->semplice) return PiegaLettera(static_cast<unsigned char>(*simile->semplice));
    }
}

std::uint64_t MescolaPiegati(std::uint64_t h, const char* p) {
    for (unsigned char c; (c = ProssimoPiegato(&p)) != 0;) h = Mescola(h, c);
    return h;
}

// Most names hold none of the characters that look like others.
std::uint64_t MescolaSemplici(std::uint64_t h, const char* p) {
    for (; *p; ++p) h = Mescola(h, PiegaLettera(static_cast<unsigned char>(*p)));
    return h;
}

std::uint64_t Impronta(const VoceNome& nome) {
    std::uint64_t (*mescola)(std::uint64_t, const char*) = nome.ingannevoli ? MescolaPiegati : MescolaSemplici;
    std::uint64_t h = Mescola(mescola(0xCBF29CE484222325ull, nome.primo), 0);
    return nome.secondo ? mescola(h, nome.secondo) : h;
}

int TestiUguali(const char* a, const char* b) {
    for (;;) {
        const unsigned char x = ProssimoPiegato(&a), y = ProssimoPiegato(&b);
        if (x != y) return 0;
        if (!x) return 1;
    }
}

int Uguali(const VoceNome& a, const VoceNome& b) {
    if (!TestiUguali(a.primo, b.primo)) return 0;
    // An entry without a second part equals only another without one.
    if (!a.secondo || !b.secondo) return a.secondo == b.secondo;
    return TestiUguali(a.secondo, b.secondo);
}

// A function object, which the sort inlines, where a pointer to a function
// would cost a call for every comparison.
struct Prima {
    bool operator()(const VoceNome& a, const VoceNome& b) const {
        if (a.impronta != b.impronta) return a.impronta < b.impronta;
        return a.linea < b.linea;
    }
};

// The print, then the line: a list holds one name a line, so no two names
// tie on both, and any sort by them puts the list in the same order.
std::uint64_t ParolaDiNome(const VoceNome& voce, int p) {
    return p == 0 ? voce.impronta : static_cast<std::uint64_t>(voce.linea);
}

// By the words a byte at a time: the prints are spread evenly, so the first
// two or three bytes leave ranges small enough for comparisons, where a sort
// by comparisons of a million names would guess wrong at most of its twenty
// comparisons a name.
void OrdinaNomi(VoceNome* voci, std::size_t quante) {
    auto confronti = [](VoceNome* inizio, VoceNome* fine) { std::sort(inizio, fine, Prima()); };
    OrdinaPerCifre(voci, voci + quante, 0, 2, ParolaDiNome, confronti, confronti);
}
}  // namespace

// Only ASCII letters change; the bytes of an accented UTF-8 letter pass as they are, so its two
// cases stay different.
unsigned char PiegaLettera(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 'A');
    return c == '_' ? ' ' : c;
}

int AggiungiNome(ElencoNomi* elenco, const VoceNome& nome) {
    VoceNome* voce = NuovoElemento(elenco, 1024);
    if (!voce) return 0;
    *voce = nome;
    voce->impronta = Impronta(nome);
    return 1;
}

void CercaNomiDoppi(ElencoNomi* elenco, void (*avvisa)(void*, const VoceNome&, const VoceNome&),
                    void* contesto) {
    VoceNome* voci = elenco->elementi;
    const std::size_t quante = elenco->quanti;
    if (quante == 0) return;
    OrdinaNomi(voci, quante);
    // Equal prints stand together, in line order; a run of them is short
    // unless the names are really equal.
    for (std::size_t inizio = 0; inizio < quante;) {
        std::size_t fine = inizio + 1;
        while (fine < quante && voci[fine].impronta == voci[inizio].impronta) ++fine;
        for (std::size_t i = inizio + 1; i < fine; ++i)
            for (std::size_t j = inizio; j < i; ++j)
                if (Uguali(voci[j], voci[i])) {
                    avvisa(contesto, voci[j], voci[i]);
                    break;
                }
        inizio = fine;
    }
}

void LiberaNomi(ElencoNomi* elenco) { LiberaCrescente(elenco); }
