# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the projection pack from the slides of slides.py:
docs/diaporama.html, a slide deck in one file (arrow keys, full screen, no
network, pictures inline) and docs/diaporama.odp, the same slides for
LibreOffice Impress.

    deck.py [--data-tool BUILD/guide/guide_data]
        writes both; with the tool, from the documents run headless now,
        else from guide/data.json
    deck.py --check --data-tool BUILD/guide/guide_data
        fails unless the committed deck holds what the program gives today"""

import argparse
import html
import io
import json
import os
import re
import subprocess
import sys

import odt
import slides
from odt import fonts

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
HTML_OUT = os.path.join(ROOT, "docs", "diaporama.html")
ODP_OUT = os.path.join(ROOT, "docs", "diaporama.odp")
DATA = os.path.join(ROOT, "guide", "data.json")

# Every slide is 1920 x 1080 CSS pixels, scaled to the screen as a whole; the
# smallest text on it is 34 px, 25.5 pt.
STYLE = """
@page { size: 1920px 1080px; margin: 0; }
html, body { margin: 0; height: 100%; background: #000; }
body { font-family: "Bremora Sans", sans-serif; overflow: hidden; }
.slide { position: absolute; left: 50%; top: 50%; width: 1920px; height: 1080px; box-sizing: border-box;
         padding: 50px 80px; background: #fff; color: #111; transform-origin: center center; display: none;
         font-size: 38px; line-height: 1.3; }
.slide.current { display: block; }
h1, h2 { color: #7a1020; margin: 0 0 32px; font-size: 60px; line-height: 1.15; }
h1 { font-size: 76px; margin-top: 200px; }
ul { margin: 0; padding-left: 50px; }
li { margin-bottom: 22px; }
table { border-collapse: collapse; font-size: 34px; margin: 0 auto; }
th, td { border: 2px solid #555; padding: 10px 22px; }
th { background: #ece4d3; }
td { min-width: 230px; height: 88px; text-align: center; }
td.vivante { background: #d9f0d3; }
td.morte { background: #f6d0cc; font-weight: bold; }
.ecarts td, .ecarts th { height: auto; padding: 3px 26px; font-size: 34px; min-width: 0; }
.note { margin-top: 28px; font-size: 34px; color: #333; }
img { display: block; width: 1760px; height: 820px; margin: 0 auto; }
.numero { position: absolute; right: 40px; bottom: 24px; font-size: 34px; color: #555; }
@media print {
  html, body { height: auto; overflow: visible; background: #fff; }
  .slide { display: block; position: relative; left: 0; top: 0; transform: none !important;
           break-after: page; }
}
"""

SCRIPT = """
(function () {
  const slides = Array.from(document.querySelectorAll(".slide"));
  let current = 0;
  function fit() {
    const scale = Math.min(innerWidth / 1920, innerHeight / 1080);
    for (const s of slides) s.style.transform = `translate(-50%, -50%) scale(${scale})`;
  }
  function show(n) {
    current = Math.max(0, Math.min(slides.length - 1, n));
    slides.forEach((s, i) => { s.classList.toggle("current", i === current); s.setAttribute("aria-hidden", i === current ? "false" : "true"); });
    location.hash = "#" + (current + 1);
  }
  addEventListener("keydown", (e) => {
    if (["ArrowRight", "ArrowDown", "PageDown", " ", "Enter"].includes(e.key)) show(current + 1);
    else if (["ArrowLeft", "ArrowUp", "PageUp", "Backspace"].includes(e.key)) show(current - 1);
    else if (e.key === "Home") show(0);
    else if (e.key === "End") show(slides.length - 1);
    else if (e.key === "f" || e.key === "F") {
      if (document.fullscreenElement) document.exitFullscreen(); else document.documentElement.requestFullscreen();
    } else return;
    e.preventDefault();
  });
  addEventListener("click", () => show(current + 1));
  addEventListener("resize", fit);
  fit();
  show((parseInt(location.hash.slice(1), 10) || 1) - 1);
})();
"""


def table_html(table, wide):
    out = [f'<table class="{"ecarts" if wide else "resultats"}">',
           "<tr>" + "".join(f'<th scope="col">{html.escape(h)}</th>' for h in table["header"]) + "</tr>"]
    for row in table["rows"]:
        cells = [f'<th scope="row">{html.escape(row[0])}</th>']
        for cell in row[1:]:
            if isinstance(cell, tuple):
                kind, label = cell
                cells.append(f'<td class="{kind}">{html.escape(label)}</td>' if kind else "<td></td>")
            else:
                cells.append(f"<td>{html.escape(cell)}</td>")
        out.append("<tr>" + "".join(cells) + "</tr>")
    out.append("</table>")
    return "\n".join(out)


def deck_html(deck):
    parts = ["<!-- SPDX-FileCopyrightText: 2026 Bremora contributors -->",
             "<!-- SPDX-License-Identifier: CC-BY-SA-4.0 -->", "<!DOCTYPE html>", '<html lang="fr">', "<head>",
             '<meta charset="utf-8">', '<meta name="viewport" content="width=device-width, initial-scale=1">',
             "<title>Bremora – Diaporama pour la classe</title>", f"<style>{fonts.font_face_css()}\n{STYLE}</style>", "</head>", "<body>"]
    for n, slide in enumerate(deck, 1):
        heading = "h1" if n == 1 else "h2"
        body = [f'<section class="slide" aria-label="Diapositive {n} sur {len(deck)}">',
                f"<{heading}>{html.escape(slide['title'])}</{heading}>"]
        if "lines" in slide:
            body.append("<ul>" + "".join(f"<li>{html.escape(line)}</li>" for line in slide["lines"]) + "</ul>")
        if "table" in slide:
            body.append(table_html(slide["table"], wide=len(slide["table"]["rows"]) > 6))
        if "plot" in slide:
            body.append(f'<img src="{slide["plot"]["svg"]}" alt="{html.escape(slide["plot"]["alt"])}">')
        if "note" in slide:
            body.append(f'<p class="note">{html.escape(slide["note"])}</p>')
        body.append(f'<p class="numero">{n} / {len(deck)}</p>')
        body.append("</section>")
        parts.append("\n".join(body))
    parts += [f"<script>{SCRIPT}</script>", "</body>", "</html>", ""]
    return "\n".join(parts)


# --- the .odp ----------------------------------------------------------------------

def deck_odp(deck):
    from odf import draw, table as otable, text
    from odf.opendocument import OpenDocumentPresentation
    from odf.style import (GraphicProperties, MasterPage, PageLayout, PageLayoutProperties, ParagraphProperties,
                           Style, TableCellProperties, TableColumnProperties, TextProperties, DrawingPageProperties)

    doc = OpenDocumentPresentation()
    layout = PageLayout(name="Projecteur")
    layout.addElement(PageLayoutProperties(pagewidth="508mm", pageheight="285.75mm", printorientation="landscape",
                                           margin="0mm"))
    doc.automaticstyles.addElement(layout)
    page_style = Style(name="Fond", family="drawing-page")
    page_style.addElement(DrawingPageProperties(fill="solid", fillcolor="#ffffff", backgroundsize="full"))
    doc.automaticstyles.addElement(page_style)
    master = MasterPage(name="Diapositive", pagelayoutname=layout)
    doc.masterstyles.addElement(master)

    def style(name, family, *props):
        s = Style(name=name, family=family)
        for p in props:
            s.addElement(p)
        doc.automaticstyles.addElement(s)
        return s

    # Sizes in points on a 508 mm wide slide, which a projector shows 1920
    # pixels wide: 1 pt there is 1.4 px, so 27 pt is the HTML deck's 38 px.
    box = style("Cadre", "graphic", GraphicProperties(stroke="none", fill="none", autogrowheight="false"))
    title = style("Titre", "paragraph", TextProperties(fontsize="43pt", fontweight="bold", color="#7a1020",
                                                       fontfamily=fonts.FAMILY))
    line = style("Ligne", "paragraph", ParagraphProperties(marginbottom="6mm"),
                 TextProperties(fontsize="27pt", fontfamily=fonts.FAMILY))
    cell_text = style("Case", "paragraph", ParagraphProperties(textalign="center"),
                      TextProperties(fontsize="24pt", fontfamily=fonts.FAMILY))
    head_text = style("Entete", "paragraph", ParagraphProperties(textalign="center"),
                      TextProperties(fontsize="24pt", fontweight="bold", fontfamily=fonts.FAMILY))
    fills = {"": "#ffffff", "vivante": "#d9f0d3", "morte": "#f6d0cc", "head": "#ece4d3"}
    # Impress fills a table's cell as a shape, with graphic properties, and
    # reads its borders from its paragraph properties.
    cell_styles = {k: style(f"Fond{k or 'Blanc'}", "table-cell",
                            GraphicProperties(fill="solid", fillcolor=v),
                            ParagraphProperties(border="0.5mm solid #555555"),
                            TableCellProperties(padding="1.5mm", verticalalign="middle"))
                   for k, v in fills.items()}

    def frame(page, x, y, w, h, name):
        f = draw.Frame(stylename=box, x=f"{x}mm", y=f"{y}mm", width=f"{w}mm", height=f"{h}mm", name=name)
        page.addElement(f)
        return f

    for n, slide in enumerate(deck, 1):
        page = draw.Page(name=f"Diapositive {n}", masterpagename=master, stylename=page_style)
        doc.presentation.addElement(page)
        tb = draw.TextBox()
        frame(page, 20, 12, 468, 38, "Titre").addElement(tb)
        tb.addElement(text.P(stylename=title, text=slide["title"]))
        top = 56
        if "lines" in slide:
            tb = draw.TextBox()
            frame(page, 24, top, 460, 200, "Texte").addElement(tb)
            for item in slide["lines"]:
                tb.addElement(text.P(stylename=line, text="•\u00a0" + item))
        if "plot" in slide:
            href = doc.addPicture(f"Pictures/courbe{n}.png", "image/png", slide["plot"]["png"])
            f = frame(page, 20, top, 468, 218, "Courbe")
            f.addElement(draw.Image(href=href))
            from odf import svg
            f.addElement(svg.Title(text=slide["plot"]["alt"]))
        if "table" in slide:
            data = slide["table"]
            wide = len(data["rows"]) > 6
            # A row of 24 pt text with its padding takes 13 mm: the note
            # below the table starts where the last row ends.
            row_mm = 13 if wide else 26
            columns = len(data["header"])
            # Each column as wide as its longest words need, the whole at most 440 mm.
            longest = [max(len(str(r[i][1] if isinstance(r[i], tuple) else r[i])) for r in
                           [data["header"]] + data["rows"]) for i in range(columns)]
            if not wide:
                longest = [max(longest[0], 30)] + [max(longest[1:])] * (columns - 1)
            widths = [min(6 * n + 14, 200) for n in longest]
            widths = [w * min(1, 420 / sum(widths)) for w in widths]
            width = sum(widths)
            f = frame(page, (508 - width) / 2, top, width, row_mm * (len(data["rows"]) + 1), "Tableau")
            t = otable.Table(name=f"Tableau{n}")
            f.addElement(t)
            for i in range(columns):
                t.addElement(otable.TableColumn(stylename=style(f"Col{n}_{i}", "table-column", TableColumnProperties(
                    columnwidth=f"{widths[i]:.1f}mm"))))
            rows = [[("head", h) for h in data["header"]]]
            rows += [[("head", r[0])] + [c if isinstance(c, tuple) else ("", c) for c in r[1:]] for r in data["rows"]]
            for r in rows:
                tr = otable.TableRow()
                t.addElement(tr)
                for kind, label in r:
                    c = otable.TableCell(stylename=cell_styles[kind])
                    c.addElement(text.P(stylename=head_text if kind == "head" else cell_text, text=label))
                    tr.addElement(c)
            top += row_mm * (len(data["rows"]) + 1) + 4
        if "note" in slide:
            tb = draw.TextBox()
            frame(page, 24, top, 460, 20, "Note").addElement(tb)
            tb.addElement(text.P(stylename=line, text=slide["note"]))
    out = io.BytesIO()
    doc.save(out)
    return odt.normalised_zip(out.getvalue())


def load(tool):
    if tool:
        out = subprocess.run([tool], capture_output=True, text=True)
        if out.returncode != 0:
            raise RuntimeError(f"{tool} failed:\n{out.stderr}")
        return json.loads(out.stdout)
    with open(DATA, encoding="utf-8") as f:
        return json.load(f)


def without_pictures(page):
    return re.sub(r'src="data:[^"]*"', 'src="data:"', page)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data-tool", help="the guide_data program of a build")
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    args = parser.parse_args()
    deck = slides.slides(load(args.data_tool))
    page = deck_html(deck)
    if args.check:
        with open(HTML_OUT, encoding="utf-8") as f:
            committed = f.read()
        # The plots' drawing may differ by a matplotlib version; their numbers
        # are in the tables and the text, which must be the same.
        if without_pictures(committed) != without_pictures(page):
            print("docs/diaporama.html is not what the program gives today.")
            print("Regenerate it: /usr/bin/python3 kit/deck.py --data-tool build/guide/guide_data")
            return 1
        print(f"projection pack up to date: {len(deck)} slides")
        return 0
    with open(HTML_OUT, "w", encoding="utf-8") as f:
        f.write(page)
    with open(ODP_OUT, "wb") as f:
        f.write(deck_odp(deck))
    print(f"docs/diaporama.html, docs/diaporama.odp: {len(deck)} slides")
    return 0


if __name__ == "__main__":
    sys.exit(main())
