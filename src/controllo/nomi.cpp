#include "controllo/nomi.h"

#include "piattaforma/memoria.h"

namespace {
std::uint64_t Mescola(std::uint64_t h, unsigned char c) { return (h ^ c) * 0x100000001B3ull; }

std::uint64_t Impronta(const char* primo, const char* secondo) {
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (const char* p = primo; *p; ++p) h = Mescola(h, PiegaLettera(static_cast<unsigned char>(*p)));
    h = Mescola(h, 0);
    if (secondo)
        for (const char* p = secondo; *p; ++p) h = Mescola(h, PiegaLettera(static_cast<unsigned char>(*p)));
    h ^= h >> 29;
    return h ? h : 1;
}

int TestiUguali(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (PiegaLettera(static_cast<unsigned char>(*a)) != PiegaLettera(static_cast<unsigned char>(*b)))
            return 0;
    return *a == *b;
}

int Uguali(const VoceNome& voce, const char* primo, const char* secondo) {
    if (!TestiUguali(voce.primo, primo)) return 0;
    if (!voce.secondo || !secondo) return voce.secondo == secondo;
    return TestiUguali(voce.secondo, secondo);
}

VoceNome* Posto(VoceNome* voci, std::size_t posti, std::uint64_t impronta, const char* primo,
                const char* secondo) {
    for (std::size_t i = impronta & (posti - 1);; i = (i + 1) & (posti - 1)) {
        VoceNome& voce = voci[i];
        if (voce.impronta == 0) return &voce;
        if (voce.impronta == impronta && Uguali(voce, primo, secondo)) return &voce;
    }
}

int Ingrandisci(ElencoNomi* elenco) {
    const std::size_t posti = elenco->posti ? elenco->posti * 2 : 1024;
    VoceNome* voci = static_cast<VoceNome*>(Alloca(posti, sizeof(VoceNome)));
    if (!voci) return 0;
    for (std::size_t i = 0; i < elenco->posti; ++i) {
        const VoceNome& voce = elenco->voci[i];
        if (voce.impronta) *Posto(voci, posti, voce.impronta, voce.primo, voce.secondo) = voce;
    }
    Libera(elenco->voci);
    elenco->voci = voci;
    elenco->posti = posti;
    return 1;
}
}  // namespace

unsigned char PiegaLettera(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 'a' + 'A');
    return c == '_' ? ' ' : c;
}

int RegistraNome(ElencoNomi* elenco, const VoceNome& nome, const VoceNome** prima) {
    *prima = nullptr;
    if ((elenco->usati + 1) * 2 > elenco->posti && !Ingrandisci(elenco)) return 0;
    const std::uint64_t impronta = Impronta(nome.primo, nome.secondo);
    VoceNome* voce = Posto(elenco->voci, elenco->posti, impronta, nome.primo, nome.secondo);
    if (voce->impronta) {
        *prima = voce;
        return 1;
    }
    *voce = nome;
    voce->impronta = impronta;
    ++elenco->usati;
    return 1;
}

void LiberaNomi(ElencoNomi* elenco) {
    Libera(elenco->voci);
    *elenco = ElencoNomi{};
}
