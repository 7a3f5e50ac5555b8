/*
 * Writes the parts of an HTML page that shows its tables by turns on a large screen: style rules,
 * the opening of the body with its bar, and a script. They are tied by names: the script finds the
 * bar by the id `barra` and the status text by the class `stato`, and reads the seconds from
 * `data-secondi`, so a name changed in one must change in the others. In the browser the script
 * first cuts each section into screens, then shows one at a time, by timer or by key, and reloads
 * the page after the last.
 */
#include "scrittura/proiezione.h"

#include "piattaforma/numeri.h"
#include "piattaforma/sorveglianza.h"
#include "piattaforma/uscita.h"
#include "scrittura/tabella.h"

// All rules but the last are for screens only; on paper the bar is hidden. The type follows the
// window's width between two limits: 1.8vw gives 34.56px at 1920 pixels, while 1000 pixels or
// fewer give 18px and about 2445 or more give 44px. The bar's side margins of -1.5rem cancel the
// body's padding, so that it reaches both edges; the two must change together. With
// `overflow:hidden` there is no scroll bar, as the script pages through the rows instead.
const char* const STILE_PROIEZIONE =
    "@media screen{\n"
    "body.proiezione{margin:0;padding:0 1.5rem;font-size:clamp(18px,1.8vw,44px);overflow:hidden}\n"
    "#barra{position:sticky;top:0;z-index:1;display:flex;flex-wrap:wrap;justify-content:space-between;"
    "gap:0 1.5em;align-items:baseline;background:#1f3a5f;color:#fff;padding:.25em .8em;"
    "font-size:.8em;margin:0 -1.5rem .4rem}\n"
    "#barra .torneo{font-weight:bold;font-size:1.15em}\n"
    "#barra .stato{font-size:.8em;opacity:.85}\n"
    "body.proiezione h1,body.proiezione footer{display:none}\n"
    "body.proiezione h2{margin:.2em 0 .3em}\n"
    "body.proiezione thead th{position:static}\n"
    "body.proiezione th,body.proiezione td{overflow-wrap:break-word}\n"
    "body.proiezione .grafico svg{max-height:calc(100vh - 6em)}\n"
    "}\n"
    "@media print{#barra{display:none}}\n";

namespace {
// Fixed text, no text of the user: the tournament's name and the time stand
// in the bar, escaped, and the script reads only the page's own elements.
const char* const COPIONE =
    "<script>\n"
    "(function () {\n"
    "  var corpo = document.body, barra = document.getElementById(\"barra\");\n"
    "  var stato = barra.querySelector(\".stato\");\n"
    "  var secondi = parseInt(corpo.getAttribute(\"data-secondi\"), 10) || 12;\n"
    "  var schermi = [], indice = 0, fermo = false, timer = null;\n"
    "  function tutti(radice, scelta) { return Array.prototype.slice.call(radice.querySelectorAll(scelta)); }\n"
    "  function mostraSolo(sezione) {\n"
    "    tutti(document, \"section\").forEach(function (s) { s.style.display = s === sezione ? \"\" : \"none\"; });\n"
    "  }\n"
    "  function parti(sezione, schermo) {\n"
    "    var grafico = schermo && schermo.grafico;\n"
    "    tutti(sezione, \"table, p.legenda\").forEach(function (e) { e.style.display = grafico ? \"none\" : \"\"; });\n"
    "    tutti(sezione, \"div.grafico\").forEach(function (g) { g.style.display = g === grafico ? \"\" : \"none\"; });\n"
    "    tutti(sezione, \"tbody tr\").forEach(function (r, i) {\n"
    "      r.style.display = !schermo || (i >= schermo.da && i < schermo.a) ? \"\" : \"none\";\n"
    "    });\n"
    "  }\n"
    "  // Type as large as the screen allows, smaller only where a table is wider.\n"
    "  function adatta(sezione) {\n"
    "    sezione.style.fontSize = \"\";\n"
    "    var punti = parseFloat(getComputedStyle(sezione).fontSize);\n"
    "    while (sezione.scrollWidth > document.documentElement.clientWidth && punti > 9) {\n"
    "      punti -= 1;\n"
    "      sezione.style.fontSize = punti + \"px\";\n"
    "    }\n"
    "    return sezione.style.fontSize;\n"
    "  }\n"
    "  function prepara() {\n"
    "    schermi = [];\n"
    "    var alto = window.innerHeight - barra.offsetHeight;\n"
    "    tutti(document, \"section\").forEach(function (s) {\n"
    "      mostraSolo(s);\n"
    "      parti(s, null);\n"
    "      tutti(s, \"div.grafico\").forEach(function (g) { g.style.display = \"none\"; });\n"
    "      var corpoTabella = s.querySelector(\"tbody\"), righe = tutti(s, \"tbody tr\");\n"
    "      var grandezza = adatta(s);\n"
    "      if (!corpoTabella || righe.length === 0) {\n"
    "        schermi.push({sezione: s, da: 0, a: 0, grandezza: grandezza});\n"
    "      } else {\n"
    "        var sopra = corpoTabella.getBoundingClientRect().top - s.getBoundingClientRect().top;\n"
    "        var sotto = s.getBoundingClientRect().bottom - corpoTabella.getBoundingClientRect().bottom;\n"
    "        var spazio = Math.max(alto - sopra - sotto, 1), da = 0, usato = 0;\n"
    "        righe.forEach(function (r, i) {\n"
    "          var h = r.getBoundingClientRect().height;\n"
    "          if (usato + h > spazio && i > da) {\n"
    "            schermi.push({sezione: s, da: da, a: i, grandezza: grandezza});\n"
    "            da = i;\n"
    "            usato = 0;\n"
    "          }\n"
    "          usato += h;\n"
    "        });\n"
    "        schermi.push({sezione: s, da: da, a: righe.length, grandezza: grandezza});\n"
    "      }\n"
    "      tutti(s, \"div.grafico\").forEach(function (g) { schermi.push({sezione: s, grafico: g, grandezza: \"\"}); });\n"
    "    });\n"
    "  }\n"
    "  function mostra() {\n"
    "    var schermo = schermi[indice];\n"
    "    if (!schermo) return;\n"
    "    mostraSolo(schermo.sezione);\n"
    "    parti(schermo.sezione, schermo);\n"
    "    schermo.sezione.style.fontSize = schermo.grandezza;\n"
    "    corpo.setAttribute(\"data-schermo\", (indice + 1) + \"/\" + schermi.length);\n"
    "    stato.textContent = \"schermata \" + (indice + 1) + \" di \" + schermi.length +\n"
    "      (fermo ? \" \\u2013 in pausa (spazio per riprendere)\" : \"\");\n"
    "    window.scrollTo(0, 0);\n"
    "  }\n"
    "  // After the last screen the page is read again from its file.\n"
    "  function avanti() {\n"
    "    if (indice + 1 >= schermi.length) { location.reload(); return; }\n"
    "    indice += 1;\n"
    "    mostra();\n"
    "  }\n"
    "  function indietro() {\n"
    "    indice = (indice + schermi.length - 1) % schermi.length;\n"
    "    mostra();\n"
    "  }\n"
    "  function programma() {\n"
    "    clearTimeout(timer);\n"
    "    if (!fermo) timer = setTimeout(function () { avanti(); programma(); }, secondi * 1000);\n"
    "  }\n"
    "  document.addEventListener(\"keydown\", function (e) {\n"
    "    var k = e.key;\n"
    "    if (k === \" \" || k === \"p\" || k === \"P\") { fermo = !fermo; mostra(); }\n"
    "    else if (k === \"ArrowRight\" || k === \"ArrowDown\" || k === \"PageDown\") avanti();\n"
    "    else if (k === \"ArrowLeft\" || k === \"ArrowUp\" || k === \"PageUp\") indietro();\n"
    "    else if (k === \"Home\") { indice = 0; mostra(); }\n"
    "    else return;\n"
    "    e.preventDefault();\n"
    "    programma();\n"
    "  });\n"
    "  window.addEventListener(\"resize\", function () {\n"
    "    prepara();\n"
    "    if (indice >= schermi.length) indice = 0;\n"
    "    mostra();\n"
    "  });\n"
    "  prepara();\n"
    "  mostra();\n"
    "  programma();\n"
    "})();\n"
    "</script>\n";

}  // namespace

// Leaves the body open, for the tables to follow. The bar has three spans: the name, the time of
// the results, and an empty `stato` that the script fills with the screen's number and the pause
// notice.
void ScriviInizioProiezione(const DestinazioneScrittura& destinazione,
                             void (*scriviTesto)(const char* testo)) {
    char secondi[NUMERI_BUFFER];
    // The script falls back to 12 seconds when this reads as 0.
    FormattaIntero(secondi, destinazione.proiezione);
    Scrivi(USCITA, "<body class=\"proiezione\" data-secondi=\"");
    Scrivi(USCITA, secondi);
    Scrivi(USCITA, "\">\n<div id=\"barra\"><span class=\"torneo\">");
    // Working room for NomeDelTorneo, kept in scope until the name has been written.
    char spazio[1 << 10];
    scriviTesto(NomeDelTorneo(destinazione, spazio, sizeof spazio));
    Scrivi(USCITA, "</span><span class=\"ora\">");
    // The time the results were last saved: what the standings show.
    ImprontaFile risultati = ImprontaDelFile(destinazione.risultati ? destinazione.risultati : "");
    // Starts empty, so that when the file's details were not read the span stays empty, without
    // even the words before the time.
    char quando[64] = "";
    if (risultati.letta) DataOraLocale(risultati.secondi, quando, sizeof quando);
    if (quando[0]) {
        Scrivi(USCITA, "risultati del ");
        Scrivi(USCITA, quando);
    }
    Scrivi(USCITA, "</span><span class=\"stato\"></span></div>\n");
}

// Must follow the bar and the sections, since the script looks for them as soon as the browser
// reaches it. It fills screens by measured row height: with 500 pixels free and rows of 200, the
// third would reach 600, so rows 0 and 1 make one screen (`da` 0, `a` 2) and the next starts at
// row 2. A row taller than the space still gets its own screen, because a cut needs `i > da`. Each
// chart gets a screen too. Measuring leaves the last section on view, so `mostra` must run after
// every `prepara`.
void ScriviCopioneProiezione() { Scrivi(USCITA, COPIONE); }
