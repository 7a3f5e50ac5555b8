"""Small workbooks for the tests, written with the standard library alone:
an xlsx (shared strings, numbers, inline strings) from a list of sheets,
each a name and its rows, a row a list of cells (None, str, int or float;
a str starting with '#' followed by a letter is a cell of another kind,
written as a truth value)."""
import zipfile
from xml.sax.saxutils import escape


def _colonna(i):
    lettere = ""
    i += 1
    while i:
        i, resto = divmod(i - 1, 26)
        lettere = chr(65 + resto) + lettere
    return lettere


def scrivi_xlsx(percorso, fogli, righe_iniziali=None):
    """fogli: [(nome, righe)]; righe_iniziali[i]: the row number of the
    first row of sheet i (default 1); a row that is None is left out."""
    testi = []
    indici = {}

    def indice(t):
        if t not in indici:
            indici[t] = len(testi)
            testi.append(t)
        return indici[t]

    parti = {}
    for n, (nome, righe) in enumerate(fogli):
        primo = (righe_iniziali or {}).get(n, 1) if isinstance(righe_iniziali, dict) else 1
        xml = ['<?xml version="1.0" encoding="UTF-8"?>'
               '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>']
        for r, riga in enumerate(righe, start=primo):
            if riga is None:
                continue
            xml.append('<row r="%d">' % r)
            for c, valore in enumerate(riga):
                rif = "%s%d" % (_colonna(c), r)
                if valore is None:
                    continue
                if isinstance(valore, bool):
                    xml.append('<c r="%s" t="b"><v>%d</v></c>' % (rif, valore))
                elif isinstance(valore, (int, float)):
                    xml.append('<c r="%s"><v>%s</v></c>' % (rif, repr(valore)))
                elif valore.startswith("@"):
                    xml.append('<c r="%s" t="inlineStr"><is><t>%s</t></is></c>' % (rif, escape(valore[1:])))
                else:
                    xml.append('<c r="%s" t="s"><v>%d</v></c>' % (rif, indice(valore)))
            xml.append("</row>")
        xml.append("</sheetData></worksheet>")
        parti["xl/worksheets/sheet%d.xml" % (n + 1)] = "".join(xml)
    fogli_xml = "".join('<sheet name="%s" sheetId="%d" r:id="rId%d"/>' % (escape(nome), n + 1, n + 1)
                        for n, (nome, _) in enumerate(fogli))
    parti["xl/workbook.xml"] = (
        '<?xml version="1.0" encoding="UTF-8"?>'
        '<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
        'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
        '<sheets>%s</sheets></workbook>' % fogli_xml)
    relazioni = "".join(
        '<Relationship Id="rId%d" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" '
        'Target="worksheets/sheet%d.xml"/>' % (n + 1, n + 1) for n in range(len(fogli)))
    parti["xl/_rels/workbook.xml.rels"] = (
        '<?xml version="1.0" encoding="UTF-8"?>'
        '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">%s</Relationships>'
        % relazioni)
    parti["xl/sharedStrings.xml"] = (
        '<?xml version="1.0" encoding="UTF-8"?>'
        '<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">%s</sst>'
        % "".join('<si><t xml:space="preserve">%s</t></si>' % escape(t) for t in testi))
    parti["[Content_Types].xml"] = (
        '<?xml version="1.0" encoding="UTF-8"?>'
        '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"/>')
    with zipfile.ZipFile(percorso, "w", zipfile.ZIP_DEFLATED) as z:
        for nome, testo in parti.items():
            z.writestr(nome, testo.encode("utf-8"))


def scrivi_ods(percorso, fogli_xml):
    """An ods whose sheets are given as the XML of their rows:
    fogli_xml is [(nome, xml delle righe)], each row written by the caller
    with table:table-row, table:table-cell and their repetitions."""
    spazi = ('xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
             'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
             'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
             'xmlns:dc="http://purl.org/dc/elements/1.1/"')
    tabelle = "".join('<table:table table:name="%s">%s</table:table>' % (escape(nome), righe)
                      for nome, righe in fogli_xml)
    contenuto = ('<?xml version="1.0" encoding="UTF-8"?><office:document-content %s office:version="1.2">'
                 '<office:body><office:spreadsheet>%s</office:spreadsheet></office:body>'
                 '</office:document-content>' % (spazi, tabelle))
    with zipfile.ZipFile(percorso, "w") as z:
        z.writestr(zipfile.ZipInfo("mimetype"), "application/vnd.oasis.opendocument.spreadsheet")
        z.writestr("content.xml", contenuto.encode("utf-8"), zipfile.ZIP_DEFLATED)
