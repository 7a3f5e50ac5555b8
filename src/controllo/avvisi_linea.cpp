#include "controllo/avvisi_linea.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "piattaforma/caratteri.h"
#include "piattaforma/parole_linea.h"
#include "piattaforma/scansione.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// What a word of a line must look like.
enum FormaCampo { FORMA_TESTO, FORMA_INTERO, FORMA_REALE };

// One entry of a line's layout. Numeric fields carry a capienza of 0, which is not looked at.
struct Campo {
    FormaCampo forma;
    int capienza;  // of a word
    const char* nome;
};

// The fields in the reader's order, named as its messages name them.
const Campo CAMPI_SQUADRA[] = {
    {FORMA_TESTO, LUNG_TESTO, "Squadra"},  {FORMA_TESTO, LUNG_TESTO, "Provenienza"},
    {FORMA_INTERO, 0, "Avanzamento"},       {FORMA_TESTO, LUNG_TESTO, "Master"},
    {FORMA_TESTO, LUNG_TESTO, "Aiutomaster"},
};
const Campo CAMPI_GIOCATORE[] = {
    {FORMA_TESTO, LUNG_TESTO, "Cognome"},      {FORMA_TESTO, LUNG_TESTO, "Nome"},
    {FORMA_REALE, 0, "Interpretazione"},        {FORMA_REALE, 0, "Qualita'"},
    {FORMA_REALE, 0, "Comportamento"},          {FORMA_TESTO, LUNG_CLASSE, "Classe"},
    {FORMA_INTERO, 0, "Avanzamento personale"},
};
constexpr int CAMPI_SQUADRA_N = 5;
constexpr int CAMPI_GIOCATORE_N = 7;
constexpr int POSIZIONE_CLASSE = 5;  // of the class among a player's words
constexpr std::size_t CITAZIONE_MASSIMA = 40;

struct Esame {
    const LineaLetta* linea;
    void (*avvisa)(void*, const TestoDiagnosi&);
    void* contesto;
    int specifici;  // warnings that already explain what follows on the line
    int trovati;    // AVVISI_* of what was found
};

// The terminator counts as a separator, so loops over a word stop at the end of the text without
// knowing its length.
int ESeparatore(char c) { return c == '\0' || EUnoSpazio(c); }
int ECifra(char c) { return c >= '0' && c <= '9'; }
int EContinuazioneUtf8(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

const char* SaltaSpazi(const char* p) {
    while (EUnoSpazio(*p)) ++p;
    return p;
}

// The word from p, quoted, shortened past CITAZIONE_MASSIMA bytes.
void AggiungiCitazione(TestoDiagnosi* t, const char* p) {
    std::size_t n = 0;
    while (!ESeparatore(p[n])) ++n;
    AggiungiTesto(t, "'");
    // A word of exactly 40 bytes is shown whole; one of 41 shows its first 40 and three dots.
    AggiungiBlocco(t, p, n < CITAZIONE_MASSIMA ? n : CITAZIONE_MASSIMA);
    AggiungiTesto(t, n > CITAZIONE_MASSIMA ? "...'" : "'");
}

void AggiungiCampo(TestoDiagnosi* t, const Campo& campo) {
    AggiungiTesto(t, "il campo ");
    AggiungiTesto(t, campo.nome);
}

// The text is a local of the calling function, so the receiver must copy what it wants to keep
// before returning.
void Avvisa(Esame* e, TestoDiagnosi* t) {
    ChiudiAvviso(t, e->linea->testo);
    e->avvisa(e->contesto, *t);
}

void AvvisoVirgola(Esame* e, const Campo& campo, const char* inizio, const char* virgola) {
    TestoDiagnosi t{};
    IniziaAvviso(&t, e->linea->numero);
    AggiungiCampo(&t, campo);
    AggiungiTesto(&t, " e' scritto con la virgola (");
    const char* fine = virgola + 1;
    while (ECifra(*fine)) ++fine;
    AggiungiBlocco(&t, inizio, static_cast<std::size_t>(fine - inizio));
    AggiungiTesto(&t, "): il programma legge ");
    AggiungiBlocco(&t, inizio, static_cast<std::size_t>(virgola - inizio));
    AggiungiTesto(&t, " e prende '");
    AggiungiBlocco(&t, virgola, static_cast<std::size_t>(fine - virgola));
    if (campo.forma == FORMA_INTERO) {
        AggiungiTesto(&t, "' come campo seguente; l'avanzamento e' un numero intero, senza decimali");
    } else {
        AggiungiTesto(&t, "' come campo seguente; i decimali si scrivono con il punto (");
        AggiungiBlocco(&t, inizio, static_cast<std::size_t>(virgola - inizio));
        AggiungiTesto(&t, ".");
        AggiungiBlocco(&t, virgola + 1, static_cast<std::size_t>(fine - virgola - 1));
        AggiungiTesto(&t, ")");
        e->trovati |= AVVISI_VIRGOLA;
    }
    Avvisa(e, &t);
    e->specifici = 1;
}

// The same cut as for a comma, but at a full stop in an integer: "2.5" is read as 2, with '.5'
// left over. No corrected number is proposed, because an advancement has no decimals.
void AvvisoFrazione(Esame* e, const Campo& campo, const char* inizio, const char* punto) {
    TestoDiagnosi t{};
    IniziaAvviso(&t, e->linea->numero);
    AggiungiCampo(&t, campo);
    AggiungiTesto(&t, " ha dei decimali (");
    const char* fine = punto + 1;
    while (ECifra(*fine)) ++fine;
    AggiungiBlocco(&t, inizio, static_cast<std::size_t>(fine - inizio));
    AggiungiTesto(&t, "): il programma legge ");
    AggiungiBlocco(&t, inizio, static_cast<std::size_t>(punto - inizio));
    AggiungiTesto(&t, " e prende '");
    AggiungiBlocco(&t, punto, static_cast<std::size_t>(fine - punto));
    AggiungiTesto(&t, "' come campo seguente; l'avanzamento e' un numero intero");
    Avvisa(e, &t);
    e->specifici = 1;
}

// resto is the first byte the scan left unread, so the text from inizio to resto is what is kept.
// ultimo changes the wording: after the last field the rest is not read by anything, elsewhere it
// becomes the next field.
void AvvisoParolaLunga(Esame* e, const Campo& campo, const char* inizio, const char* resto,
                       int ultimo) {
    TestoDiagnosi t{};
    IniziaAvviso(&t, e->linea->numero);
    AggiungiCampo(&t, campo);
    AggiungiTesto(&t, " ha piu' di ");
    AggiungiIntero(&t, campo.capienza);
    AggiungiTesto(&t, " caratteri: il programma tiene '");
    AggiungiBlocco(&t, inizio, static_cast<std::size_t>(resto - inizio));
    AggiungiTesto(&t, "' e ");
    AggiungiTesto(&t, ultimo ? "non legge il resto, " : "prende il resto, ");
    AggiungiCitazione(&t, resto);
    AggiungiTesto(&t, ultimo ? "; accorciarlo" : ", come campo seguente; accorciarlo");
    Avvisa(e, &t);
    e->specifici = 1;
}

// Leaves specifici alone, since AvvisoParolaLunga runs before it for the same field and has
// already set it.
void AvvisoCarattereTagliato(Esame* e, const Campo& campo) {
    TestoDiagnosi t{};
    IniziaAvviso(&t, e->linea->numero);
    AggiungiCampo(&t, campo);
    AggiungiTesto(&t, " e' tagliato a ");
    AggiungiIntero(&t, campo.capienza);
    AggiungiTesto(&t, " byte nel mezzo di un carattere accentato (UTF-8): il testo tenuto finisce "
                      "con un carattere spezzato; accorciarlo");
    Avvisa(e, &t);
}

const char* DopoParola(const char* p) {
    while (!ESeparatore(*p)) ++p;
    return SaltaSpazi(p);
}

// Two words and a number, as a player line begins.
int SembraGiocatore(const char* p) {
    p = DopoParola(DopoParola(p));
    if (*p == '+' || *p == '-') ++p;
    return ECifra(*p) || (*p == '.' && ECifra(p[1]));
}

// A class that is a number: most likely the class was left out and the
// number after it, the personal advancement, was read as the class.
int UnNumero(const char* inizio, const char* fine) {
    const char* p = inizio;
    if (p < fine && (*p == '+' || *p == '-')) ++p;
    int cifre = 0, punti = 0;
    for (; p < fine; ++p) {
        if (ECifra(*p)) ++cifre;
        else if (*p == '.') ++punti;
        else return 0;
    }
    return cifre > 0 && punti <= 1;
}

void AvvisoClasseNumero(Esame* e, const char* inizio, const char* fine) {
    TestoDiagnosi t{};
    IniziaAvviso(&t, e->linea->numero);
    AggiungiTesto(&t, "la classe '");
    AggiungiBlocco(&t, inizio, static_cast<std::size_t>(fine - inizio));
    AggiungiTesto(&t, "' e' un numero: ");
    if (!*SaltaSpazi(fine))
        AggiungiTesto(&t, "forse manca la classe, e il numero e' l'avanzamento personale, che cosi' non "
                          "conta: il giocatore prende l'avanzamento della squadra; scrivere la classe prima "
                          "dell'avanzamento");
    else
        AggiungiTesto(&t, "forse la classe e' fuori posto: va dopo il comportamento, prima dell'avanzamento "
                          "personale");
    Avvisa(e, &t);
}

void AvvisoSquadraRientrata(Esame* e) {
    TestoDiagnosi t{};
    IniziaAvviso(&t, e->linea->numero);
    AggiungiTesto(&t, "prima di '*' ci sono degli spazi: una linea di squadra deve cominciare con '*' nella "
                      "prima colonna, e cosi' il programma la legge come un giocatore della squadra prima; "
                      "togliere gli spazi (il controllo la legge come una squadra)");
    Avvisa(e, &t);
}

// Words where nothing more is read: after the last field, or (on a player
// line) where the personal advancement should be.
void AvvisoParoleInPiu(Esame* e, const char* resto, int letti, int tutti) {
    TestoDiagnosi t{};
    IniziaAvviso(&t, e->linea->numero);
    if (letti == tutti) {
        AggiungiTesto(&t, "dopo l'ultimo campo c'e' ancora ");
        AggiungiCitazione(&t, resto);
        AggiungiTesto(&t, ", che il programma non legge: forse ");
        if (e->linea->tipo == LINEA_GIOCATORE) AggiungiTesto(&t, "due giocatori sulla stessa riga, o ");
        AggiungiTesto(&t, "un nome con uno spazio al posto di '_'");
    } else {
        AggiungiTesto(&t, "al posto dell'avanzamento personale c'e' ");
        AggiungiCitazione(&t, resto);
        AggiungiTesto(&t, SembraGiocatore(resto)
                              ? ", che non e' un numero: forse due giocatori sulla stessa riga; "
                              : ", che non e' un numero: forse la classe ha uno spazio al posto di '_'; ");
        AggiungiTesto(&t, "il giocatore prende l'avanzamento della squadra");
    }
    Avvisa(e, &t);
}

void AvvisoCarattere(Esame* e, const CarattereIngannevole& c, const char* parola, int campo, int squadra) {
    TestoDiagnosi t{};
    IniziaAvviso(&t, e->linea->numero);
    const int tutti = squadra ? CAMPI_SQUADRA_N : CAMPI_GIOCATORE_N;
    if (campo < tutti) {
        AggiungiCampo(&t, (squadra ? CAMPI_SQUADRA : CAMPI_GIOCATORE)[campo]);
        AggiungiTesto(&t, " (");
        AggiungiCitazione(&t, parola);
        AggiungiTesto(&t, ")");
    } else {
        AggiungiTesto(&t, "la parola ");
        AggiungiCitazione(&t, parola);
        AggiungiTesto(&t, " dopo l'ultimo campo");
    }
    AggiungiTesto(&t, " ha ");
    char descrizione[512];
    DescriviCarattere(c, descrizione, sizeof descrizione);
    AggiungiTesto(&t, descrizione);
    Avvisa(e, &t);
}

// Whether any byte of the text may start a character that looks like
// another: eight bytes at a time, where a line of plain letters and digits
// shows none, a byte at a time where one is above 127 or below 32.
int ForseHaIngannevoli(const char* testo) {
    const std::size_t n = std::strlen(testo);
    constexpr std::uint64_t ALTI = 0x8080808080808080ull, TRENTADUE = 0x2020202020202020ull;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, testo + i, 8);
        if (((w | ((w - TRENTADUE) & ~w)) & ALTI) == 0) continue;
        for (std::size_t k = i; k < i + 8; ++k)
            if (ForseIngannevole(static_cast<unsigned char>(testo[k]))) return 1;
    }
    for (; i < n; ++i)
        if (ForseIngannevole(static_cast<unsigned char>(testo[i]))) return 1;
    return 0;
}

// A warning for the first such character of every word that has one.
void CercaCaratteri(Esame* e, int squadra) {
    const char* testo = e->linea->testo + squadra;
    if (!ForseHaIngannevoli(testo)) return;
    e->trovati |= AVVISI_INGANNEVOLI;
    int campo = 0;
    const char* p;
    for (p = SaltaSpazi(testo); *p; p = SaltaSpazi(p), ++campo) {
        const char* parola = p;
        const CarattereIngannevole* trovato = nullptr;
        CarattereIngannevole controllo;
        for (; !ESeparatore(*p); ++p)
            if (!trovato) trovato = CarattereIngannevoleIn(p, &controllo);
        if (trovato) AvvisoCarattere(e, *trovato, parola, campo, squadra);
    }
}

// One field: 1 when it was read, as the reader reads it.
int EsaminaCampo(Esame* e, const Campo& campo, const char** cursore, int ultimo) {
    const char* inizio = SaltaSpazi(*cursore);
    if (campo.forma == FORMA_TESTO) {
        char parola[LUNG_TESTO + 1];
        if (!ScandisciParola(cursore, parola, campo.capienza)) return 0;
        const char* resto = *cursore;
        // A comma before it has been told: the class is its rest.
        if (&campo == &CAMPI_GIOCATORE[POSIZIONE_CLASSE] && !e->specifici && ESeparatore(*resto) &&
            UnNumero(inizio, resto))
            AvvisoClasseNumero(e, inizio, resto);
        if (!ESeparatore(*resto)) {
            AvvisoParolaLunga(e, campo, inizio, resto, ultimo);
            if (EContinuazioneUtf8(*resto) && static_cast<unsigned char>(resto[-1]) >= 0x80)
                AvvisoCarattereTagliato(e, campo);
        }
        return 1;
    }
    if (campo.forma == FORMA_INTERO) {
        std::int32_t valore;
        if (!ScandisciIntero(cursore, &valore)) return 0;
        const char* dopo = *cursore;
        if (*dopo == '.' && ECifra(dopo[1])) AvvisoFrazione(e, campo, inizio, dopo);
        if (*dopo == ',' && ECifra(dopo[1])) AvvisoVirgola(e, campo, inizio, dopo);
        return 1;
    }
    double valore;
    if (!ScandisciReale(cursore, &valore)) return 0;
    const char* dopo = *cursore;
    if (*dopo == ',' && ECifra(dopo[1])) AvvisoVirgola(e, campo, inizio, dopo);
    return 1;
}
int ForseNumero(char c) { return ECifra(c) || c == '+' || c == '-' || c == '.'; }

// One look at an accepted line for anything a warning needs: a comma, a
// full stop in an advancement, a word longer than its field, a word beyond
// the fields read, a class that is a number. Most lines have none, and are
// spared the scan of every field.
int SenzaSospettiPianoPiano(const LineaLetta& linea, int squadra) {
    const Campo* campi = squadra ? CAMPI_SQUADRA : CAMPI_GIOCATORE;
    const int tutti = squadra ? CAMPI_SQUADRA_N : CAMPI_GIOCATORE_N;
    int parole = 0;
    for (const char* p = linea.testo + squadra; *p;) {
        if (EUnoSpazio(*p)) {
            ++p;
            continue;
        }
        const char* inizio = p;
        int punto = 0;
        for (; !ESeparatore(*p); ++p) {
            if (*p == ',') return 0;
            punto |= *p == '.';
        }
        ++parole;
        // The team's advancement is its third word, a player's own its seventh.
        if (punto && (squadra || parole == CAMPI_GIOCATORE_N)) return 0;
        if (!squadra && parole == POSIZIONE_CLASSE + 1 && ForseNumero(*inizio)) return 0;
        // A word past the fields is told below, whatever its length.
        const Campo& campo = campi[parole <= tutti ? parole - 1 : 0];
        if (parole <= tutti && campo.forma == FORMA_TESTO && p - inizio > campo.capienza) return 0;
    }
    return parole == linea.campi;
}

int esameRapido = 1;

// What the bytes of a line up to its '\0' (at most LINEA_RAPIDA of them)
// hold: a comma, a full stop, a byte that may start a character looking
// like another (above 127, or a control other than the blanks).
struct ByteSospetti {
    int virgole, punti, strani;
};

#if defined(__SSE2__)
// Sixteen bytes at a time, to the block that holds the '\0'.
void ClassificaSospetti(const char* p, ByteSospetti* b) {
    // 16 ones then 16 zeros: from it, the first n bytes of a block.
    static const unsigned char PRIMI[32] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                            0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const __m128i tab = _mm_set1_epi8('\t'), quattro = _mm_set1_epi8(4);
    const __m128i trentuno = _mm_set1_epi8(31), virgola = _mm_set1_epi8(','), punto = _mm_set1_epi8('.');
    __m128i virgole = _mm_setzero_si128(), punti = virgole, strani = virgole;
    for (int i = 0; i < LINEA_RAPIDA; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i zero = _mm_cmpeq_epi8(v, _mm_setzero_si128());
        const int zeri = _mm_movemask_epi8(zero);
        const __m128i oltreTab = _mm_sub_epi8(v, tab);
        const __m128i bianco = _mm_cmpeq_epi8(_mm_min_epu8(oltreTab, quattro), oltreTab);
        const __m128i basso = _mm_cmpeq_epi8(_mm_min_epu8(v, trentuno), v);  // below 32
        // Above 127 shows in the high bit of the byte itself.
        __m128i strano = _mm_or_si128(v, _mm_andnot_si128(_mm_or_si128(bianco, zero), basso));
        __m128i virgoleQui = _mm_cmpeq_epi8(v, virgola), puntiQui = _mm_cmpeq_epi8(v, punto);
        if (zeri) {
            const __m128i prima = _mm_loadu_si128(reinterpret_cast<const __m128i*>(PRIMI + 16 - __builtin_ctz(zeri)));
            strano = _mm_and_si128(strano, prima);
            virgoleQui = _mm_and_si128(virgoleQui, prima);
            puntiQui = _mm_and_si128(puntiQui, prima);
        }
        strani = _mm_or_si128(strani, strano);
        virgole = _mm_or_si128(virgole, virgoleQui);
        punti = _mm_or_si128(punti, puntiQui);
        if (zeri) break;
    }
    b->virgole = _mm_movemask_epi8(virgole) != 0;
    b->punti = _mm_movemask_epi8(punti) != 0;
    b->strani = _mm_movemask_epi8(strani) != 0;
}
#else
void ClassificaSospetti(const char* p, ByteSospetti* b) {
    for (int i = 0; i < LINEA_RAPIDA && p[i]; ++i) {
        b->virgole |= p[i] == ',';
        b->punti |= p[i] == '.';
        b->strani |= ForseIngannevole(static_cast<unsigned char>(p[i])) || static_cast<unsigned char>(p[i]) >= 0x80;
    }
}
#endif

int HaPunto(const char* parola, int lunghezza) { return std::memchr(parola, '.', static_cast<std::size_t>(lunghezza)) != nullptr; }

// The same look through the words that the reader's quick split found, for
// the lines it took, which are most lines, and the bytes sixteen at a time:
// the walk above guesses wrong at every end of a word. -1 for a line left to
// the walk. *strani: the line may hold a character that looks like another.
int SenzaSospettiRapido(const LineaLetta& linea, int squadra, int* strani) {
    const char* testo = linea.testo + squadra;
    CampiLinea propri;
    const CampiLinea* campi = linea.parole;
    // The split reads LINEA_RAPIDA bytes, which a line not from the reader's
    // buffer may not have.
    char copia[LINEA_RAPIDA] = {};
    if (!campi) {
        const std::size_t lunghezza = std::strlen(testo);
        if (lunghezza >= static_cast<std::size_t>(LINEA_RAPIDA)) return -1;
        std::memcpy(copia, testo, lunghezza);
        if (!DividiInCampi(copia, &propri)) return -1;
        campi = &propri;
        testo = copia;
    }
    // No accepted line has fewer fields: such a count is left to the walk.
    const int tutti = squadra ? CAMPI_SQUADRA_N : CAMPI_GIOCATORE_N;
    if (campi->altri || linea.campi < (squadra ? 3 : tutti - 1) || linea.campi > tutti) return -1;
    ByteSospetti b{};
    ClassificaSospetti(testo, &b);
    *strani = b.strani;
    if (b.virgole) return 0;
    // As the walk counts them: any full stop on a team line, on a player's only
    // one in the seventh word, the advancement.
    if (squadra && b.punti) return 0;
    const int avanzamento = CAMPI_GIOCATORE_N - 1;
    if (!squadra && b.punti && campi->quanti > avanzamento &&
        HaPunto(testo + campi->inizio[avanzamento], campi->lunghezza[avanzamento]))
        return 0;
    if (!squadra && campi->quanti > POSIZIONE_CLASSE && ForseNumero(testo[campi->inizio[POSIZIONE_CLASSE]])) return 0;
    if (campi->quanti != linea.campi) return 0;
    // Each word within its own field's room: a team's name of 30 letters is
    // no longer than it may be.
    const Campo* campo = squadra ? CAMPI_SQUADRA : CAMPI_GIOCATORE;
    for (int i = 0; i < campi->quanti; ++i)
        if (campo[i].forma == FORMA_TESTO && campi->lunghezza[i] > campo[i].capienza) return 0;
    return 1;
}

}  // namespace

void ImpostaEsameRapido(int rapido) { esameRapido = rapido; }

void IniziaAvviso(TestoDiagnosi* t, long long linea) {
    AggiungiTesto(t, "Avviso alla linea ");
    AggiungiIntero(t, linea);
    AggiungiTesto(t, ": ");
}

void ChiudiAvviso(TestoDiagnosi* t, const char* lineaLetta) {
    AggiungiTesto(t, "\n");
    AggiungiTesto(t, lineaLetta);
    AggiungiTesto(t, "\n");
}

int CercaAvvisiLinea(const LineaLetta& linea, void (*avvisa)(void*, const TestoDiagnosi&),
                     void* contesto) {
    if (linea.tipo == LINEA_BIANCA) return 0;
    const int squadra = linea.tipo == LINEA_SQUADRA;
    const Campo* campi = squadra ? CAMPI_SQUADRA : CAMPI_GIOCATORE;
    const int tutti = squadra ? CAMPI_SQUADRA_N : CAMPI_GIOCATORE_N;
    Esame e = {&linea, avvisa, contesto, 0, 0};
    if (!squadra && EUnoSpazio(linea.testo[0]) && *SaltaSpazi(linea.testo) == '*') AvvisoSquadraRientrata(&e);
    int strani = 1;
    const int rapido = esameRapido && linea.accettata ? SenzaSospettiRapido(linea, squadra, &strani) : -1;
    // A line short of fields has its fault name the character already.
    const int incompleta = !linea.accettata && linea.campi < (squadra ? 3 : CAMPI_GIOCATORE_N - 1);
    if (strani && !incompleta) CercaCaratteri(&e, squadra);
    if (linea.accettata && (rapido >= 0 ? rapido : SenzaSospettiPianoPiano(linea, squadra))) return e.trovati;
    const char* cursore = (linea.testoCampi ? linea.testoCampi : linea.testo) + squadra;
    int letti = 0;
    while (letti < tutti && EsaminaCampo(&e, campi[letti], &cursore, letti == tutti - 1)) ++letti;
    const char* resto = SaltaSpazi(cursore);
    if (*resto && linea.accettata && !e.specifici && (letti == tutti || !squadra))
        AvvisoParoleInPiu(&e, resto, letti, tutti);
    return e.trovati;
}
