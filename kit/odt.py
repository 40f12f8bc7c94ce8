# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""An HTML page, as layout.py lays it out, written as an OpenDocument text
with odfpy: each block of the page becomes a paragraph, heading or table with
the font, colour, borders and spacing the page gives it; the lines to write
on become a table of ruled rows (a word processor draws every one, where it
would merge ruled paragraphs into one box); a row of boxes side by side
becomes a table without borders; pictures keep their printed size and their
alternative text. Everything stays text a teacher can edit.

Every paragraph takes its type from a named style of its part of the sheet
(title, instruction, question, answer line, word bank...), with a line
height proportional to its size: a teacher who sets the questions in 16 pt
changes one style. Only the spacing and the boxes of one paragraph are its
own. The carried font is in the file (fonts.py)."""

import base64
import hashlib
import io
import json
import os
import re
import sys
import zipfile

from odf import config, draw, svg, table, teletype, text
from odf.opendocument import OpenDocumentText
from odf.style import (DefaultStyle, FontFace, GraphicProperties, MasterPage, PageLayout, PageLayoutProperties,
                       ParagraphProperties, Style, TableCellProperties, TableColumnProperties, TableProperties,
                       TableRowProperties, TextProperties)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "guide"))
import fonts  # noqa: E402

FONT = fonts.FAMILY
# The height of a line of the carried font at line spacing 100 % in a word
# processor, in ems: its ascent, descent and line gap (1854 + 434 + 67 units
# of 2048). A page's line height of 1.4 em is 1.4 / 1.15 of that.
NATURAL_LINE_EM = 2355 / 2048
# The named paragraph styles: a page's element by its tag and class, and the
# style it takes, with the name a teacher sees.
ROLES = [
    ("h1", None, "Heading_20_1", "Heading 1"),
    ("h2", None, "Heading_20_2", "Heading 2"),
    ("h3", None, "Heading_20_3", "Heading 3"),
    (None, "question", "Question", "Question"),
    (None, "note", "Note", "Note"),
    (None, "probleme", "Probleme", "Problème"),
    (None, "licence", "Licence", "Licence"),
    (None, "banque-mots", "Banque_20_de_20_mots", "Banque de mots"),
    ("li", None, "Liste", "Liste"),
    ("figcaption", None, "Legende", "Légende"),
    ("caption", None, "Legende", "Légende"),
    ("th", None, "En-tete_20_de_20_tableau", "En-tête de tableau"),
    ("td", None, "Contenu_20_de_20_tableau", "Contenu de tableau"),
    ("figure", None, "Figure", "Figure"),
    ("img", None, "Figure", "Figure"),
]
DEFAULT_ROLE = ("Consigne", "Consigne")
ANSWER_LINE = ("Ligne_20_de_20_reponse", "Ligne de réponse")
HIDDEN = {"head", "style", "script", "title", "meta", "template"}
BLOCK_DISPLAYS = {"block", "flex", "grid", "table", "list-item", "table-row-group", "table-caption", "flow-root"}
# A fixed date in every entry of the file, so that the same page gives the same bytes.
ZIP_DATE = (1980, 1, 1, 0, 0, 0)


def layout_of(el):
    raw = el.get("data-layout")
    return json.loads(raw) if raw else {}


def colour(css):
    """"rgb(122, 16, 32)" as "#7a1020"; None for a transparent colour."""
    m = re.match(r"rgba?\(([\d.]+), ([\d.]+), ([\d.]+)(?:, ([\d.]+))?\)", css or "")
    if not m or (m.group(4) is not None and float(m.group(4)) == 0):
        return None
    return "#" + "".join(f"{int(float(v)):02x}" for v in m.groups()[:3])


def border(side):
    width, style, css = side
    if not width or style in ("none", "hidden"):
        return None
    kind = {"dotted": "dotted", "dashed": "dashed", "double": "double"}.get(style, "solid")
    return f"{width:.2f}mm {kind} {colour(css) or '#000000'}"


def words(value):
    """HTML's white space: runs of blanks, tabs and line ends are one blank;
    no-break spaces stay as they are."""
    return re.sub(r"[ \t\r\n]+", " ", value)


def answer_lines(el):
    """Whether el holds only empty blocks ruled at their foot: lines to
    write on."""
    lines = [child for child in el if isinstance(child.tag, str)]
    return bool(lines) and not (el.text or "").strip() and all(
        child.tag == "div" and not child.text_content().strip() and not len(child)
        and border(layout_of(child).get("bottom", [0, "none", ""])) for child in lines)


def is_block(el):
    if not isinstance(el.tag, str) or el.tag in HIDDEN:
        return False
    if el.tag in ("table", "img", "br"):
        return el.tag != "br"
    return layout_of(el).get("display") in BLOCK_DISPLAYS


class Writer:
    def __init__(self, page_margins):
        self.doc = OpenDocumentText()
        self.styles = {}
        self.named = {}
        self.pending_break = False
        self.last_bottom = None
        self.left = 0.0
        self.content_width = 180.0
        self.pictures = 0
        self._page(page_margins)

    # --- styles -------------------------------------------------------------------

    def _page(self, margins):
        top, right, bottom, left = margins
        layout = PageLayout(name="A4")
        layout.addElement(PageLayoutProperties(pagewidth="210mm", pageheight="297mm", printorientation="portrait",
                                               margintop=f"{top}mm", marginbottom=f"{bottom}mm",
                                               marginleft=f"{left}mm", marginright=f"{right}mm"))
        self.doc.automaticstyles.addElement(layout)
        self.doc.masterstyles.addElement(MasterPage(name="Standard", pagelayoutname=layout))
        self.doc.fontfacedecls.addElement(self._font_face())
        self._embed_fonts_setting()
        default = DefaultStyle(family="paragraph")
        # The carried font for every script, so that LibreOffice names no
        # font of its own, which would differ from machine to machine.
        default.addElement(TextProperties(fontname=FONT, fontnameasian=FONT, fontnamecomplex=FONT, fontsize="10pt",
                                          language="fr", country="FR"))
        default.addElement(ParagraphProperties(orphans="3", widows="3"))
        self.doc.styles.addElement(default)
        standard = Style(name="Standard", family="paragraph")
        self.doc.styles.addElement(standard)
        # LibreOffice's own parent of headings names a font of the machine
        # (Liberation Sans where it is installed): here it names the kit's.
        heading = Style(name="Heading", family="paragraph", parentstylename="Standard")
        heading.addElement(TextProperties(fontname=FONT, fontnameasian=FONT, fontnamecomplex=FONT))
        self.doc.styles.addElement(heading)

    def _font_face(self):
        """The carried font, its four faces inside the file."""
        face = FontFace(name=FONT, fontfamily=f"'{FONT}'", fontfamilygeneric="swiss", fontpitch="variable")
        source = svg.FontFaceSrc()
        for _, name, _, _ in fonts.FACES:
            path = f"Fonts/BremoraSans-{name.replace(' ', '')}.ttf"
            self.doc.addPicture(path, "application/x-font-ttf", fonts.face(name))
            uri = svg.FontFaceUri(href=path, type="simple")
            uri.addElement(svg.FontFaceFormat(string="truetype"))
            source.addElement(uri)
        face.addElement(source)
        return face

    def _embed_fonts_setting(self):
        """Asks LibreOffice to keep the font in the file when it saves it
        again, as .odt or as .docx."""
        items = config.ConfigItemSet(name="ooo:configuration-settings")
        for name in ("EmbedFonts", "EmbedSystemFonts", "EmbedOnlyUsedFonts", "EmbedLatinScriptFonts"):
            item = config.ConfigItem(name=name, type="boolean")
            item.addText("true")
            items.addElement(item)
        self.doc.settings.addElement(items)

    def named_style(self, role, box):
        """The named paragraph style of a part of the sheet, made from the
        first element that takes it; an element of that part set in other
        type takes a style of its own, numbered."""
        name, display = role
        textprops = self.text_props(box)
        para = {}
        if box.get("lineHeight") and box.get("size"):
            ratio = box["lineHeight"] / (box["size"] * 25.4 / 72)
            para["lineheight"] = f"{round(ratio / NATURAL_LINE_EM * 100)}%"
        key = json.dumps([textprops, para], sort_keys=True)
        variants = self.named.setdefault(name, [])
        if key not in [k for k, _ in variants]:
            suffix = f"_20_{len(variants) + 1}" if variants else ""
            style = Style(name=name + suffix, displayname=display + (f" {len(variants) + 1}" if variants else ""),
                          family="paragraph", **({"parentstylename": "Standard"} if not name.startswith("Heading")
                                                 else {}))
            if name.startswith("Heading"):
                style.setAttribute("defaultoutlinelevel", name[-1])
                para = dict(para, keepwithnext="always")
            style.addElement(ParagraphProperties(**para))
            style.addElement(TextProperties(**textprops))
            self.doc.styles.addElement(style)
            variants.append((key, style.getAttribute("name")))
        return next(n for k, n in variants if k == key)

    @staticmethod
    def role(el):
        if el is None:
            return DEFAULT_ROLE
        classes = set((el.get("class") or "").split())
        for tag, cls, name, display in ROLES:
            if (tag is None or el.tag == tag) and (cls is None or cls in classes):
                return name, display
        return DEFAULT_ROLE

    def _style(self, family, props, parent=None):
        """An automatic style for these properties, made once."""
        key = (family, parent, json.dumps(props, sort_keys=True))
        if key in self.styles:
            return self.styles[key]
        prefix = {"paragraph": "P", "text": "T", "table": "Tb", "table-column": "Col", "table-row": "Row",
                  "table-cell": "Cell", "graphic": "G"}[family]
        name = f"{prefix}{sum(1 for k in self.styles if k[0] == family) + 1}"
        style = Style(name=name, family=family, **({"parentstylename": parent} if parent else {}))
        if family == "paragraph" and "master" in props:
            style.setAttribute("masterpagename", props.pop("master"))
        for kind, values in props.items():
            cls = {"paragraph": ParagraphProperties, "text": TextProperties, "table": TableProperties,
                   "column": TableColumnProperties, "row": TableRowProperties, "cell": TableCellProperties,
                   "graphic": GraphicProperties}[kind]
            style.addElement(cls(**values))
        self.doc.automaticstyles.addElement(style)
        self.styles[key] = style
        return style

    @staticmethod
    def text_props(box):
        props = {"fontsize": f"{box.get('size', 10)}pt"}
        # A page in another font (a worksheet set in a font made for
        # dyslexic readers, code) keeps it.
        if box.get("family") and box["family"] != FONT:
            props["fontfamily"] = box["family"]
        if box.get("weight", 400) >= 600:
            props["fontweight"] = "bold"
        if box.get("italic"):
            props["fontstyle"] = "italic"
        ink = colour(box.get("colour"))
        if ink and ink != "#000000":
            props["color"] = ink
        return props

    def paragraph_style(self, box, role=DEFAULT_ROLE, empty_height=None):
        """The automatic style of one paragraph: its named style, and only
        what is this paragraph's own (the space above it, its indent, its
        box, where the page breaks)."""
        para = {}
        if self.pending_break:
            para["breakbefore"] = "page"
            self.pending_break = False
            self.last_bottom = None
        if self.last_bottom is not None:
            gap = max(0.0, box.get("y", 0) - self.last_bottom)
            para["margintop"] = f"{gap:.1f}mm"
        else:
            para["margintop"] = "0mm"
        para["marginbottom"] = "0mm"
        indent = box.get("x", self.left) - self.left + box.get("padding", [0, 0, 0, 0])[3]
        if indent > 0.5:
            para["marginleft"] = f"{indent:.1f}mm"
        align = box.get("align")
        if align in ("center", "right", "end", "justify"):
            para["textalign"] = {"end": "end", "right": "end"}.get(align, align)
        for side in ("top", "bottom", "left", "right"):
            line = border(box.get(side, [0, "none", ""]))
            if line:
                para[f"border{side}"] = line
                para[f"padding{side}"] = "0.8mm"
        if any(k.startswith("border") for k in para):
            para["joinborder"] = "false"
        fill = colour(box.get("background"))
        if fill:
            para["backgroundcolor"] = fill
        if box.get("keepWithNext"):
            para["keepwithnext"] = "always"
        if empty_height:
            para["lineheight"] = f"{empty_height:.1f}mm"
        if box.get("h") is not None and box.get("y") is not None:
            self.last_bottom = box["y"] + box["h"]
        parent = self.named_style(role, box)
        return self._style("paragraph", {"paragraph": para}, parent)

    # --- blocks -------------------------------------------------------------------

    def block(self, el, into):
        """Writes el and what it holds into the element `into`."""
        if not isinstance(el.tag, str) or el.tag in HIDDEN:
            return
        box = layout_of(el)
        if box.get("display") == "none":
            return
        if box.get("breakBefore"):
            self.pending_break = True
        if el.tag == "table":
            return self.table(el, into)
        if el.tag == "img":
            return self.picture_paragraph(el, box, into)
        if box.get("display") in ("flex", "grid") and len(el):
            return self.row_of_boxes(el, box, into)
        if answer_lines(el):
            return self.answer_lines(el, box, into)
        if any(is_block(child) for child in el):
            return self.mixed(el, box, into)
        self.paragraph(el, box, into)

    def mixed(self, el, box, into):
        """Blocks with loose text or inline elements between them: each run of
        inline content is a paragraph of its own, styled as its parent."""
        run = []

        def flush():
            if run and "".join(words(r if isinstance(r, str) else r.text_content()) for r in run).strip():
                self.paragraph(None, box, into, content=run[:], role=self.role(el))
            run.clear()
        if el.text and el.text.strip():
            run.append(el.text)
        for child in el:
            if is_block(child):
                flush()
                self.block(child, into)
            elif isinstance(child.tag, str) and child.tag not in HIDDEN:
                run.append(child)
            if child.tail and child.tail.strip():
                run.append(child.tail)
        flush()

    def paragraph(self, el, box, into, content=None, role=None):
        outline = None
        if el is not None and re.fullmatch(r"h[1-6]", el.tag):
            outline = min(int(el.tag[1]), 3)
        visible = "".join(words(el.text_content())).strip() if el is not None else "x"
        empty = el is not None and not visible and not el.findall(".//img")
        has_line = any(border(box.get(side, [0, "none", ""])) for side in ("top", "bottom"))
        if empty and not has_line:
            return  # a spacer or a page break alone
        if role is None:
            role = ANSWER_LINE if empty else self.role(el)
        style = self.paragraph_style(box, role, empty_height=max(box.get("h", 5) - 1.0, 2.0) if empty else None)
        p = text.H(stylename=style, outlinelevel=outline) if outline else text.P(stylename=style)
        if el is not None and el.tag == "li":
            parent = el.getparent()
            if parent is not None and parent.tag == "ol":
                marker = f"{list(parent).index(el) + 1}. "
            else:
                marker = "•\u00a0"
            teletype.addTextToElement(p, marker)
        if not empty:
            if el is not None:
                self.inline_children(el, box, p, first=True)
            else:
                self.inline_list(content, box, p)
        self.trim(p)
        into.addElement(p)

    @staticmethod
    def trim(p):
        """No blank at the start or end of a paragraph, as a browser shows it."""
        def strip_text(node, leading):
            texts = [n for n in node.childNodes if n.nodeType == n.TEXT_NODE or hasattr(n, "childNodes")]
            if not texts:
                return
            target = texts[0] if leading else texts[-1]
            if target.nodeType == target.TEXT_NODE:
                target.data = target.data.lstrip(" ") if leading else target.data.rstrip(" ")
            else:
                strip_text(target, leading)
        strip_text(p, True)
        strip_text(p, False)

    def inline_list(self, items, box, p):
        for item in items:
            if isinstance(item, str):
                self.add_text(p, item)
            else:
                self.inline(item, box, p)

    def inline_children(self, el, box, p, first=False):
        if el.text:
            self.add_text(p, el.text)
        for child in el:
            if isinstance(child.tag, str) and child.tag not in HIDDEN:
                self.inline(child, box, p)
            if child.tail:
                self.add_text(p, child.tail)

    def inline(self, el, outer, p):
        if el.tag == "br":
            p.addElement(text.LineBreak())
            return
        if el.tag == "img":
            p.addElement(self.frame(el, layout_of(el)))
            return
        box = layout_of(el)
        if box.get("display") == "none":
            return
        # Only what differs from the paragraph (bold, a colour): its size
        # stays the named style's, so that changing the style resizes it too.
        outer_props = self.text_props(outer)
        inner_props = self.text_props(box)
        props = {k: v for k, v in inner_props.items() if outer_props.get(k) != v}
        plain = {"fontweight": "normal", "fontstyle": "normal", "color": "#000000", "fontfamily": FONT}
        props.update({k: plain[k] for k in outer_props if k not in inner_props and k in plain})
        if props:
            span = text.Span(stylename=self._style("text", {"text": props}))
            self.inline_children(el, box, span)
            p.addElement(span)
        else:
            self.inline_children(el, outer, p)

    @staticmethod
    def add_text(node, value):
        value = words(value)
        if value:
            teletype.addTextToElement(node, value)

    # --- pictures -----------------------------------------------------------------

    def frame(self, el, box):
        src = el.get("src", "")
        m = re.match(r"data:([^;,]+)(;base64)?,(.*)", src, re.S)
        if not m:
            raise ValueError(f"a picture not inside the page: {src[:60]}")
        data = base64.b64decode(m.group(3)) if m.group(2) else m.group(3).encode()
        extension = {"image/svg+xml": "svg", "image/png": "png", "image/jpeg": "jpg", "image/gif": "gif"}[m.group(1)]
        if extension == "svg":
            # LibreOffice reads a drawing's text in the default serif at the
            # default size when given the "font:" shorthand: spelt out.
            data = re.sub(rb"font: ([\d.]+px) ([^;\"]+)", rb"font-size: \1; font-family: \2", data)
            data = re.sub(rb"font: (\w+) ([\d.]+px) ([^;\"]+)", rb"font-weight: \1; font-size: \2; font-family: \3",
                          data)
        name = f"Pictures/{hashlib.sha256(data).hexdigest()[:24]}.{extension}"
        href = self.doc.addPicture(name, m.group(1), data)
        self.pictures += 1
        style = self._style("graphic", {"graphic": {"verticalpos": "top", "verticalrel": "baseline",
                                                    "horizontalpos": "center", "horizontalrel": "paragraph"}})
        frame = draw.Frame(stylename=style, name=f"Figure {self.pictures}", anchortype="as-char",
                           width=f"{box.get('w', 50):.1f}mm", height=f"{box.get('h', 50):.1f}mm")
        frame.addElement(draw.Image(href=href, type="simple", show="embed", actuate="onLoad"))
        if el.get("alt"):
            frame.addElement(svg.Title(text=el.get("alt")))
            frame.addElement(svg.Desc(text=el.get("alt")))
        return frame

    def picture_paragraph(self, el, box, into):
        parent = el.getparent()
        outer = layout_of(parent) if parent is not None else box
        para_box = dict(outer, y=box.get("y"), h=box.get("h"), x=outer.get("x", self.left), padding=[0, 0, 0, 0],
                        top=[0, "none", ""], bottom=[0, "none", ""], left=[0, "none", ""], right=[0, "none", ""],
                        background="", lineHeight=0)
        p = text.P(stylename=self.paragraph_style(para_box, self.role(el)))
        p.addElement(self.frame(el, box))
        into.addElement(p)

    # --- tables -------------------------------------------------------------------

    def column_widths(self, rows, count, width):
        widths = [None] * count
        grid = {}
        for r, row in enumerate(rows):
            c = 0
            for cell in row:
                while (r, c) in grid:
                    c += 1
                span = int(cell.get("colspan", 1))
                for dr in range(int(cell.get("rowspan", 1))):
                    for dc in range(span):
                        grid[(r + dr, c + dc)] = True
                if span == 1 and c < count:
                    widths[c] = max(widths[c] or 0, layout_of(cell).get("w", 0))
                c += span
        known = sum(w for w in widths if w)
        unknown = widths.count(None)
        for i, w in enumerate(widths):
            if w is None:
                widths[i] = max((width - known) / unknown, 5) if unknown else 5
        scale = width / sum(widths)
        return [w * scale for w in widths]

    def table(self, el, into):
        box = layout_of(el)
        caption = el.find("caption")
        if caption is not None:
            self.block(caption, into)
        rows = [tr for tr in el.iter("tr")]
        cells = [[c for c in tr if c.tag in ("td", "th")] for tr in rows]
        count = max((sum(int(c.get("colspan", 1)) for c in row) for row in cells), default=1)
        width = min(box.get("w", self.content_width), self.content_width)
        self.table_from(cells, rows, count, width, box, into, bordered=True)

    def table_from(self, cells, rows, count, width, box, into, bordered):
        para = {"width": f"{width:.1f}mm", "align": "center" if width < self.content_width - 1 else "margins"}
        if self.pending_break:
            para["breakbefore"] = "page"
            self.pending_break = False
            self.last_bottom = None
        gap = max(0.0, box.get("y", 0) - self.last_bottom) if self.last_bottom is not None else 0
        para["margintop"] = f"{gap:.1f}mm"
        if box.get("whole"):
            para["maybreakbetweenrows"] = "false"
        if para["align"] == "margins":
            para["align"] = "left"
        tab = table.Table(name=f"Tableau{sum(1 for _ in into.getElementsByType(table.Table)) + 1}",
                          stylename=self._style("table", {"table": para}))
        for w in self.column_widths(cells, count, width):
            tab.addElement(table.TableColumn(stylename=self._style("table-column", {"column": {
                "columnwidth": f"{w:.1f}mm"}})))
        occupied = set()
        for r, (tr, row) in enumerate(zip(rows, cells)):
            height = layout_of(tr).get("h") if tr is not None else box.get("h")
            row_el = table.TableRow(stylename=self._style("table-row", {"row": {
                "minrowheight": f"{max(height or 4, 4):.1f}mm", "keeptogether": "always"}}))
            c = 0
            for cell in row:
                while (r, c) in occupied:
                    row_el.addElement(table.CoveredTableCell())
                    c += 1
                span, down = int(cell.get("colspan", 1)), int(cell.get("rowspan", 1))
                for dr in range(down):
                    for dc in range(span):
                        if dr or dc:
                            occupied.add((r + dr, c + dc))
                row_el.addElement(self.cell(cell, span, down, bordered))
                for _ in range(span - 1):
                    row_el.addElement(table.CoveredTableCell())
                c += span
            while c < count:
                if (r, c) in occupied:
                    row_el.addElement(table.CoveredTableCell())
                else:
                    row_el.addElement(table.TableCell())
                c += 1
            tab.addElement(row_el)
        into.addElement(tab)
        self.last_bottom = box.get("y", 0) + box.get("h", 0) if box.get("y") is not None else None

    def cell(self, el, span, down, bordered):
        box = layout_of(el)
        props = {"verticalalign": {"top": "top", "bottom": "bottom"}.get(box.get("valign"), "middle")}
        pad = box.get("padding", [1, 1, 1, 1])
        props.update({"paddingtop": f"{pad[0]:.1f}mm", "paddingright": f"{pad[1]:.1f}mm",
                      "paddingbottom": f"{pad[2]:.1f}mm", "paddingleft": f"{pad[3]:.1f}mm"})
        for side in ("top", "bottom", "left", "right"):
            props[f"border{side}"] = border(box.get(side, [0, "none", ""])) or "none"
        fill = colour(box.get("background"))
        if fill:
            props["backgroundcolor"] = fill
        attrs = {"stylename": self._style("table-cell", {"cell": props}), "valuetype": "string"}
        if span > 1:
            attrs["numbercolumnsspanned"] = span
        if down > 1:
            attrs["numberrowsspanned"] = down
        cell = table.TableCell(**attrs)
        saved = (self.left, self.last_bottom, self.pending_break)
        self.left = box.get("x", 0) + pad[3]
        self.last_bottom = None
        self.pending_break = False
        inner = dict(box, x=self.left, padding=[0, 0, 0, 0], top=[0, "none", ""], bottom=[0, "none", ""],
                     left=[0, "none", ""], right=[0, "none", ""], background="")
        if any(is_block(child) for child in el):
            self.mixed(el, inner, cell)
        else:
            self.paragraph(el, inner, cell)
        if not cell.childNodes:
            cell.addElement(text.P(stylename=self.paragraph_style(dict(inner, h=None), self.role(el))))
        self.left, self.last_bottom, self.pending_break = saved
        return cell

    def answer_lines(self, el, box, into):
        """Lines to write on: one table row each, ruled at its foot, as tall
        as on the page. Word and LibreOffice draw the rule of every row,
        where they join ruled paragraphs into one box with one rule."""
        lines = [child for child in el if isinstance(child.tag, str)]
        width = min(box.get("w", self.content_width), self.content_width)
        para = {"width": f"{width:.1f}mm", "align": "left"}
        indent = box.get("x", self.left) - self.left
        if indent > 0.5:
            para["marginleft"] = f"{indent:.1f}mm"
        if self.pending_break:
            para["breakbefore"] = "page"
            self.pending_break = False
            self.last_bottom = None
        gap = max(0.0, box.get("y", 0) - self.last_bottom) if self.last_bottom is not None else 0
        para["margintop"] = f"{gap:.1f}mm"
        para["maybreakbetweenrows"] = "false"
        tab = table.Table(name=f"Lignes{sum(1 for _ in into.getElementsByType(table.Table)) + 1}",
                          stylename=self._style("table", {"table": para}))
        tab.addElement(table.TableColumn(stylename=self._style("table-column", {"column": {
            "columnwidth": f"{width:.1f}mm"}})))
        for line in lines:
            ruled = layout_of(line)
            row = table.TableRow(stylename=self._style("table-row", {"row": {
                "minrowheight": f"{ruled.get('h', 7.5):.1f}mm", "keeptogether": "always"}}))
            cell = table.TableCell(valuetype="string", stylename=self._style("table-cell", {"cell": {
                "borderbottom": border(ruled.get("bottom", [0.16, "dotted", ""])) or "0.16mm dotted #777777",
                "bordertop": "none", "borderleft": "none", "borderright": "none", "padding": "0mm",
                "verticalalign": "bottom"}}))
            saved = self.last_bottom
            self.last_bottom = None
            cell.addElement(text.P(stylename=self.paragraph_style(dict(ruled, x=self.left, padding=[0, 0, 0, 0],
                                                                        bottom=[0, "none", ""], h=None,
                                                                        size=box.get("size", 10),
                                                                        lineHeight=box.get("lineHeight", 0)),
                                                                   ANSWER_LINE)))
            self.last_bottom = saved
            row.addElement(cell)
            tab.addElement(row)
        into.addElement(tab)
        self.last_bottom = box.get("y", 0) + box.get("h", 0) if box.get("y") is not None else None

    def row_of_boxes(self, el, box, into):
        """Boxes side by side (a flex row): one row of a table without
        borders, each box a cell of its own width."""
        children = [c for c in el if isinstance(c.tag, str) and c.tag not in HIDDEN
                    and layout_of(c).get("display") != "none"]
        width = min(box.get("w", self.content_width), self.content_width)
        self.table_from([children], [el], len(children), width, box, into, bordered=False)


def page_margins(tree):
    """The page's @page margins in millimetres (top, right, bottom, left)."""
    css = " ".join(s.text or "" for s in tree.iter("style"))
    m = re.search(r"@page\s*{[^}]*margin:\s*([^;}]+)", css)
    values = [float(v[:-2]) for v in m.group(1).split() if v.endswith("mm")] if m else []
    if len(values) == 4:
        return values
    return [15.0, 15.0, 15.0, 15.0]


def normalised_zip(data):
    """The same entries with a fixed date, the mimetype first and stored,
    as OpenDocument asks."""
    source = zipfile.ZipFile(io.BytesIO(data))
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as target:
        names = source.namelist()
        names.sort(key=lambda n: (n != "mimetype", n))
        for name in names:
            info = zipfile.ZipInfo(name, ZIP_DATE)
            info.compress_type = zipfile.ZIP_STORED if name == "mimetype" else zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            content = source.read(name)
            if name == "meta.xml":
                content = re.sub(rb"<meta:generator>[^<]*</meta:generator>", b"", content)
                content = re.sub(rb"<(dc:date|meta:creation-date)>[^<]*</\1>", b"", content)
            target.writestr(info, content)
    return out.getvalue()


def write_odt(tree, title):
    body_box = layout_of(tree.body)
    writer = Writer(page_margins(tree))
    boxes = [layout_of(child) for child in tree.body if isinstance(child.tag, str) and layout_of(child).get("w")]
    writer.left = min((b["x"] for b in boxes), default=body_box.get("x", 0))
    writer.content_width = max((b["w"] for b in boxes), default=180)
    from odf import dc
    writer.doc.meta.addElement(dc.Title(text=title))
    writer.doc.meta.addElement(dc.Language(text="fr-FR"))
    for child in tree.body:
        writer.block(child, writer.doc.text)
    if writer.doc.text.childNodes and writer.doc.text.childNodes[-1].qname[1] == "table":
        # A text cannot end on a table: LibreOffice would add a paragraph of
        # ordinary height after it, which can push a page of its own.
        tiny = writer._style("paragraph", {"paragraph": {"lineheight": "0.3mm", "margintop": "0mm",
                                                         "marginbottom": "0mm"}, "text": {"fontsize": "1pt"}})
        writer.doc.text.addElement(text.P(stylename=tiny))
    out = io.BytesIO()
    writer.doc.save(out)
    return normalised_zip(out.getvalue())
