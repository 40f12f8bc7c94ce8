# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a teacher needs of the guide and the worksheets once opened offline
and printed on A4 with Chromium, as checks that raise PrintFault: nothing
points outside the file; French typography with no English left; every word
printed; nothing in the margins; no box, table or figure split over two
pages; no page more than a third blank but a document's last; no printed
text, in the page or in a figure, under 7 pt; and plots whose curves stay
apart once printed in grey and dark enough for a photocopy. tests/test_print.py runs them
on the committed pages and on spoilt copies of each kind."""

import base64
import collections
import html.parser
import io
import os
import re
import socket
import subprocess
import tempfile
import threading
import xml.dom.minidom

from PIL import Image

import fonts

A4_POINTS = (595, 842)
# The smallest text a pupil reads comfortably on paper.
SMALLEST_TEXT_PT = 7.0
# Two curves drawn alike (same dashes, same markers) must differ by this much
# in grey, on a scale of 0 (black) to 1 (white). An office laser printer or a
# photocopy renders grey as a halftone with about ten steps a reader tells
# apart, and loses some contrast; two such steps is the least that survives.
GREY_APART = 0.2
# The lightest a curve may print, on the same scale: a paler line fades out
# on a photocopy.
LIGHTEST_CURVE = 0.5
# The most of a page's text area that may stay blank at its foot, but on a
# document's last page: more means a figure or a box was pushed on.
MOST_BLANK = 1 / 3
# The text area of the pages, in millimetres from the sheet's edges.
MARGINS_MM = {"top": 14, "bottom": 15}
# Common English words that a French text never uses.
ENGLISH = {"the", "and", "with", "of", "this", "that", "from", "click", "button", "window", "mouse",
           "day", "days", "injection's", "curve", "guide's", "teacher", "worksheet", "answer"}
# Elements that must print whole on one page.
WHOLE = ("encadre", "entier", "question-reponse", "question-lignes")


class PrintFault(Exception):
    pass


def check(condition, message):
    if not condition:
        raise PrintFault(message)


class Page(html.parser.HTMLParser):
    """The visible text of a page, every address it refers to, its pictures
    and where each element that must stay whole starts and ends."""

    HIDDEN = {"style", "script", "title"}
    VERBATIM = {"pre", "code"}
    # Tags inside a line of text; any other tag separates words.
    INLINE = {"sup", "sub", "strong", "em", "b", "i", "code", "a", "span", "abbr"}
    VOID = {"meta", "img", "br", "link", "input", "hr", "source"}

    def __init__(self, source):
        super().__init__(convert_charrefs=True)
        self.source = source
        self.lines = [0]
        for line in source.splitlines(keepends=True):
            self.lines.append(self.lines[-1] + len(line))
        self.stack = []        # (tag, whole element index or None)
        self.text = []         # (text, verbatim) runs of visible text
        self.addresses = []    # (tag, attribute, value)
        self.styles = []
        self.images = []       # attributes of every <img>
        self.lang = None
        # [start offset, end offset, first cell open, last cell close, end of
        # the last line of text, start of the first text or picture]
        self.wholes = []
        self.feed(source)

    def position(self):
        line, column = self.getpos()
        return self.lines[line - 1] + column

    def handle_starttag(self, tag, attrs):
        values = dict(attrs)
        if tag == "html":
            self.lang = values.get("lang")
        if tag == "img":
            self.images.append(values)
            self.first_content(self.position())
        for name, value in attrs:
            if name in ("src", "href", "srcset", "data", "poster", "action", "formaction", "background"):
                self.addresses.append((tag, name, value or ""))
            if name == "style":
                self.styles.append(value or "")
        if tag in ("link", "base", "iframe", "object", "embed", "script", "frame"):
            self.addresses.append((tag, "", "element"))
        end_of_tag = self.position() + len(self.get_starttag_text())
        if tag in ("td", "th", "caption"):
            # Text a table keeps has to be inside one of its cells.
            for entry in reversed(self.stack):
                if entry[0] == "table" and entry[1] is not None:
                    whole = self.wholes[entry[1]]
                    if whole[2] is None:
                        whole[2] = end_of_tag
                    break
        if tag not in self.VOID:
            classes = set(values.get("class", "").split())
            index = None
            if tag in ("table", "figure") or (tag == "div" and classes & set(WHOLE)):
                index = len(self.wholes)
                self.wholes.append([end_of_tag, None, None, None, None, None])
            self.stack.append((tag, index))
        if tag not in self.INLINE:
            self.text.append((" ", False))

    # Elements whose end is the end of a line of text.
    LINE_ENDS = {"p", "figcaption", "li", "dd", "dt", "h2", "h3"}

    def handle_endtag(self, tag):
        if tag not in self.INLINE:
            self.text.append((" ", False))
        if tag in self.LINE_ENDS:
            for _, index in self.stack:
                if index is not None:
                    self.wholes[index][4] = self.position()
        if tag in ("td", "th", "caption"):
            for entry in reversed(self.stack):
                if entry[0] == "table" and entry[1] is not None:
                    self.wholes[entry[1]][3] = self.position()
                    break
        if any(entry[0] == tag for entry in self.stack):
            while self.stack:
                open_tag, index = self.stack.pop()
                if index is not None:
                    self.wholes[index][1] = self.position()
                if open_tag == tag:
                    break

    def first_content(self, offset):
        for _, index in self.stack:
            if index is not None and self.wholes[index][5] is None:
                self.wholes[index][5] = offset

    def handle_data(self, data):
        if any(t in self.HIDDEN for t, _ in self.stack):
            if any(t == "style" for t, _ in self.stack):
                self.styles.append(data)
            return
        if data.strip():
            self.first_content(self.position() + len(data) - len(data.lstrip()))
        self.text.append((data, any(t in self.VERBATIM for t, _ in self.stack)))

    @property
    def visible(self):
        return "".join(t for t, _ in self.text)


def read_page(path):
    with open(path, encoding="utf-8") as f:
        return Page(f.read())


# --- the file by itself ----------------------------------------------------------

def self_contained(page):
    for tag, attribute, value in page.addresses:
        check(value.startswith("data:") or value.startswith("#"),
              f"<{tag} {attribute}> refers outside the file: {value[:80]}")
        if value.startswith("data:"):
            embedded(value)
    for style in page.styles:
        for url in re.findall(r"url\(\s*['\"]?([^'\")]*)", style):
            check(url.startswith("data:") or url.startswith("#"), f"the styles load {url[:80]}")
        check("@import" not in style, "the styles import another file")


def decoded(uri):
    header, _, payload = uri.partition(",")
    check(header.endswith(";base64"), f"a data address not in base64: {header}")
    return header, base64.b64decode(payload, validate=True)


def embedded(uri):
    """An embedded picture must decode: a PNG as an image, an SVG as XML."""
    header, data = decoded(uri)
    if header.startswith("data:image/png"):
        with Image.open(io.BytesIO(data)) as image:
            image.load()
            check(image.width > 50 and image.height > 50, f"a picture of {image.size}")
    elif header.startswith("data:image/svg+xml"):
        root = xml.dom.minidom.parseString(data).documentElement
        check(root.tagName == "svg", "an SVG picture without <svg>")
        check(not re.search(rb"(?:href|src)=\"(?!#|data:)", data), "an SVG picture refers outside itself")
    else:
        raise PrintFault(f"an embedded file of an unexpected kind: {header}")


def french(page):
    check(page.lang == "fr", f"<html lang> is {page.lang!r}, not fr")
    prose = " ".join(text for text, verbatim in page.text if not verbatim)
    faults = []
    for i, c in enumerate(prose):
        if c in ":;!?»" and (i == 0 or prose[i - 1] not in "\u00a0\u202f"):
            faults.append(prose[max(0, i - 20):i + 5])
        if c == "«" and prose[i + 1:i + 2] not in ("\u00a0", "\u202f"):
            faults.append(prose[i:i + 20])
    check(not faults, "high punctuation or guillemets without a no-break space: "
                      + " | ".join(repr(f) for f in faults[:6]))
    # A breaking space lets « % » start the next line: a narrow no-break
    # space binds it to its number.
    percents = [prose[max(0, m.start() - 15):m.end()] for m in re.finditer(r"[^\S\u202f]%", prose)]
    check(not percents, "a % after a space other than a narrow no-break one: "
                        + " | ".join(repr(p) for p in percents[:6]))
    straight = re.findall(r"\w+'\w+", prose)
    check(not straight, "a straight apostrophe in the text: " + ", ".join(straight[:5]))
    words = re.findall(r"[A-Za-z']+", prose)
    english = sorted({w for w in words if w.lower() in ENGLISH})
    check(not english, f"English words left: {english}")


# --- plots in grey ---------------------------------------------------------------

def grey(colour):
    """Luminance of a #rrggbb colour, 0 black to 1 white (ITU-R BT.601, as a
    printer driver converts)."""
    r, g, b = (int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5))
    return 0.299 * r + 0.587 * g + 0.114 * b


def plot_axes(svg):
    """The sets of axes of a plot: each is compared on its own."""
    root = xml.dom.minidom.parseString(svg).documentElement
    return [g for g in root.getElementsByTagName("g") if g.getAttribute("id").startswith("axes_")]


def series(axes):
    """The curves and families of bars of one set of axes: name -> (grey, look),
    where look is what tells them apart without colour (dashes, markers,
    hatching)."""
    found = {}
    for group in axes.getElementsByTagName("g"):
        gid = group.getAttribute("id")
        if not gid.startswith("serie_"):
            continue
        name = gid.split("_")[1]
        styles = " ".join(e.getAttribute("style") for e in group.getElementsByTagName("path"))
        colours = re.findall(r"(?:stroke|fill): (#[0-9a-fA-F]{6})", styles)
        dashes = re.findall(r"stroke-dasharray: ([^;]+)", styles)
        markers = sorted({u.getAttribute("xlink:href") for u in group.getElementsByTagName("use")})
        hatch = "url(#h" in styles
        colour = next((c for c in re.findall(r"stroke: (#[0-9a-fA-F]{6})", styles)), None)
        if "fill: #" in styles and not re.search(r"fill: none", styles):
            colour = re.search(r"fill: (#[0-9a-fA-F]{6})", styles).group(1)
        if colour is None and colours:
            colour = colours[0]
        look = (tuple(dashes[:1]), tuple(markers), hatch)
        found.setdefault(name, (grey(colour) if colour else None, look))
    return found


def lines_too_light(axes):
    """The curves (stroked, unfilled lines) of one set of axes that print
    lighter than LIGHTEST_CURVE: name -> grey."""
    light = {}
    for group in axes.getElementsByTagName("g"):
        gid = group.getAttribute("id")
        if not gid.startswith("serie_"):
            continue
        for path in group.getElementsByTagName("path"):
            style = path.getAttribute("style")
            stroke = re.search(r"stroke: (#[0-9a-fA-F]{6})", style)
            if stroke and re.search(r"fill: none", style) and grey(stroke.group(1)) > LIGHTEST_CURVE:
                light[gid.split("_")[1]] = grey(stroke.group(1))
    return light


def plots_in_grey(page):
    for image in page.images:
        src = image.get("src", "")
        if not src.startswith("data:image/svg+xml"):
            continue
        for axes in plot_axes(decoded(src)[1]):
            apart(image, series(axes))
            light = lines_too_light(axes)
            check(not light, f"the plot «{image.get('alt', '')[:60]}»: curves print lighter than "
                             f"{LIGHTEST_CURVE:.0%} grey: " + ", ".join(f"«{n}» {g:.2f}" for n, g in light.items()))


def apart(image, curves):
    """Every two curves of one set of axes differ in look or in grey."""
    names = sorted(curves)
    for i, a in enumerate(names):
        for b in names[i + 1:]:
            (grey_a, look_a), (grey_b, look_b) = curves[a], curves[b]
            if look_a != look_b or grey_a is None or grey_b is None:
                continue
            check(abs(grey_a - grey_b) >= GREY_APART,
                  f"the plot «{image.get('alt', '')[:60]}»: «{a}» and «{b}» are drawn alike and their greys "
                  f"differ by {abs(grey_a - grey_b):.2f}, under {GREY_APART}")


# --- printing --------------------------------------------------------------------

class Lookout:
    """A proxy that answers nothing and keeps the first line of every request
    made through it: Chromium's only way out while it prints."""

    def __init__(self):
        self.server = socket.socket()
        self.server.bind(("127.0.0.1", 0))
        self.server.listen(16)
        self.server.settimeout(0.2)
        self.requests = []
        self.running = True
        self.thread = threading.Thread(target=self.watch, daemon=True)
        self.thread.start()

    @property
    def address(self):
        return "127.0.0.1:%d" % self.server.getsockname()[1]

    def watch(self):
        while self.running:
            try:
                connection, _ = self.server.accept()
            except socket.timeout:
                continue
            with connection:
                connection.settimeout(2)
                try:
                    first = connection.recv(4096).decode(errors="replace").splitlines()
                except OSError:
                    first = []
                # A request sends its first line at once. A connection that
                # says nothing is Chromium opening one ahead of need, which
                # fetches nothing.
                if first:
                    self.requests.append(first[0])

    def close(self):
        self.running = False
        self.thread.join()
        self.server.close()


# Hosts Chromium itself calls on at start-up whatever the page (the network
# time, component updates, sign-in); a page's own request goes elsewhere.
CHROMIUM_ERRANDS = {"clients2.google.com", "update.googleapis.com", "accounts.google.com",
                    "clientservices.googleapis.com", "optimizationguide-pa.googleapis.com",
                    "content-autofill.googleapis.com", "safebrowsing.googleapis.com", "redirector.gvt1.com",
                    "edgedl.me.gvt1.com"}


def host(request):
    target = request.split()[1] if len(request.split()) > 1 else ""
    return re.sub(r"^[a-z]+://", "", target).split("/")[0].split(":")[0]


def render(chromium, path, pdf, system_fonts=None):
    """Prints the page to PDF with Chromium; returns the requests it made.
    Chromium sees the kit's font alone, or the machine's fonts too with
    system_fonts (fonts.environment)."""
    if os.path.exists(pdf):
        os.remove(pdf)
    lookout = Lookout()
    try:
        with tempfile.TemporaryDirectory() as profile:
            # Chromium's own errands (updates, field trials) are switched off,
            # so that any request the proxy sees comes from the page.
            out = subprocess.run([chromium, "--headless", "--no-sandbox", "--disable-gpu",
                                  f"--user-data-dir={profile}", "--no-first-run", "--disable-background-networking",
                                  "--disable-component-update", "--disable-sync", "--disable-domain-reliability",
                                  "--metrics-recording-only", "--no-default-browser-check",
                                  f"--proxy-server=http://{lookout.address}", "--proxy-bypass-list=<-loopback>",
                                  "--no-pdf-header-footer", f"--print-to-pdf={pdf}", "file://" + os.path.abspath(path)],
                                 capture_output=True, text=True, timeout=120,
                                 env=fonts.environment(system_fonts))
    finally:
        lookout.close()
    check(out.returncode == 0 and os.path.exists(pdf), f"chromium could not print {path}:\n{out.stderr[-2000:]}")
    return [r for r in lookout.requests if host(r) not in CHROMIUM_ERRANDS]


def page_count(pdf):
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
    size = re.search(r"^Page size:\s+([\d.]+) x ([\d.]+)", info, re.M)
    check(abs(float(size.group(1)) - A4_POINTS[0]) < 2 and abs(float(size.group(2)) - A4_POINTS[1]) < 2,
          f"pages of {size.group(1)} x {size.group(2)} points, not A4")
    return int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))


def pdf_text(pdf):
    """The PDF's text, pages separated by form feeds."""
    return subprocess.run(["pdftotext", "-enc", "UTF-8", pdf, "-"], capture_output=True, text=True,
                          check=True).stdout


def words_of(text):
    text = text.replace("\u00a0", " ").replace("\u202f", " ").replace("\ufb01", "fi").replace("\ufb02", "fl")
    return re.findall(r"[\w'’]+", text.lower().replace("’", "'"))


def every_word_printed(page, text, sentences):
    flat = " ".join(text.replace("\u00a0", " ").replace("\u202f", " ").replace("’", "'").split())
    for sentence in sentences:
        check(" ".join(sentence.replace("’", "'").split()) in flat, f"the PDF lacks «{sentence}»")
    # Every word of the page, as often as the page has it. pdftotext joins a
    # word broken at its hyphen across two lines: split it again.
    visible = page.visible
    for compound in set(re.findall(r"\w+-\w+", visible)):
        text = re.sub(r"\b%s\b" % re.escape(compound.replace("-", "")), compound, text)
    wanted = collections.Counter(words_of(visible))
    found = collections.Counter(words_of(text))
    missing = {w: n - found[w] for w, n in wanted.items() if found[w] < n}
    check(not missing, f"words of the page missing from the PDF: {sorted(missing)[:15]}")


def page_pictures(pdf, artifacts, prefix):
    """The pages as pictures at 50 dpi, kept to be looked at; their paths in
    page order."""
    # Only this page's pictures: "fiche-eleve-2.png", not "fiche-eleve-allegee-2.png".
    mine = re.compile(re.escape(prefix) + r"-\d+\.png$")
    for old in os.listdir(artifacts):
        if mine.match(old):
            os.remove(os.path.join(artifacts, old))
    subprocess.run(["pdftoppm", "-r", "50", "-png", pdf, os.path.join(artifacts, prefix)], check=True)
    shots = sorted((f for f in os.listdir(artifacts) if mine.match(f)), key=lambda f: int(f.rsplit("-", 1)[1][:-4]))
    return [os.path.join(artifacts, shot) for shot in shots]


def margins_clear(pictures):
    """Nothing printed in the outer 8 mm of any page (the margins are 14 to
    15 mm)."""
    for path in pictures:
        image = Image.open(path).convert("L")
        w, h = image.size
        edge = round(8 / 25.4 * 50)
        for box in [(0, 0, edge, h), (w - edge, 0, w, h), (0, 0, w, edge), (0, h - edge, w, h)]:
            check(image.crop(box).getextrema()[0] > 240, f"something printed in the margin of {os.path.basename(path)}")


def blank_at_foot(image):
    """The part of the page's text area left blank below its last ink."""
    image = image.convert("L")
    w, h = image.size
    top = round(MARGINS_MM["top"] / 297 * h)
    bottom = h - round(MARGINS_MM["bottom"] / 297 * h)
    last = top
    for y in range(bottom - 1, top - 1, -1):
        if image.crop((0, y, w, y + 1)).getextrema()[0] < 200:
            last = y + 1
            break
    return (bottom - last) / (bottom - top)


def pages_filled(pictures):
    """No page but the last leaves more than MOST_BLANK of its text area
    blank at its foot."""
    empty = []
    for number, path in enumerate(pictures[:-1], 1):
        blank = blank_at_foot(Image.open(path))
        if blank > MOST_BLANK:
            empty.append(f"page {number} is {blank:.0%} blank")
    check(not empty, "pages left blank at their foot (a figure or a box pushed on): " + ", ".join(empty))


# The size the marks of a marked copy print at: 1 px.
MARK_PT = 0.75


# --- what stays whole --------------------------------------------------------------

def marked(page):
    """A copy of the page with a tiny invisible word at the start and the end
    of every element that must stay whole, to find it in the printed text."""
    inserts = []
    for n, (start, end, first_cell, last_cell, last_line, first) in enumerate(page.wholes):
        if first_cell is not None:
            start, end = first_cell, last_cell
        elif first is not None:
            # On the element's first line, beside its first word or picture:
            # a mark where the element starts would stay on the page before
            # when the element is pushed on to the next.
            start = first
        if first_cell is None and last_line is not None:
            # At the end of the element's last line of text: a mark after a
            # block stands below its bottom margin, which may be on the next
            # page when the element ends a page.
            end = last_line
        if start is None or end is None:
            continue
        inserts.append((start, f'<span class="repere">qqdebut{n}qq</span>'))
        inserts.append((end, f'<span class="repere">qqfin{n}qq</span>'))
    source = page.source
    for offset, text in sorted(inserts, key=lambda i: i[0], reverse=True):
        source = source[:offset] + text + source[offset:]
    # 1 px transparent text in a box of no size within a line of the page:
    # printed where it stands, found by pdftotext, and moves nothing.
    return source.replace("</style>", ".repere { display: inline-block; width: 0; height: 0; line-height: 0; "
                                      "white-space: nowrap; font-size: 1px; color: transparent; }\n</style>", 1)


def without_marks(text):
    """The printed text of a marked copy as the page itself prints it."""
    return re.sub(r"qq(?:debut|fin)\d+qq", "", text)


def wholes_on_one_page(page, text):
    """From the printed text of a marked copy of the page: every element
    that must stay whole starts and ends on the same page."""
    pages = {}
    for number, content in enumerate(text.split("\f"), 1):
        for mark in re.findall(r"qq(debut|fin)(\d+)qq", content):
            pages.setdefault(int(mark[1]), {})[mark[0]] = number
    lost = [n for n in range(len(page.wholes)) if len(pages.get(n, {})) != 2]
    check(not lost, "marks not found in the printed copy for: "
                    + "; ".join(f"«{whole_elements_text(page, n)}»" for n in lost[:5]))
    split = []
    for n, where in sorted(pages.items()):
        if "debut" in where and "fin" in where and where["debut"] != where["fin"]:
            split.append(f"«{whole_elements_text(page, n)}…», pages {where['debut']} to {where['fin']}")
    check(not split, "split over two pages: " + "; ".join(split))


def whole_elements_text(page, n):
    start, end = page.wholes[n][:2]
    inner = Page(page.source[start:end])
    return " ".join(inner.visible.split())[:80]


# --- sizes on paper ----------------------------------------------------------------

def pdfminer():
    try:
        import pdfminer.high_level
        import pdfminer.layout
    except ImportError:
        raise PrintFault("measuring the printed text needs python3-pdfminer (scripts/dev.sh installs it)")
    return pdfminer.high_level.extract_pages, pdfminer.layout


def printed_layout(pdf):
    """One walk through the printed pages: (size in points, page, character)
    of every character printed, a character turned a quarter (an axis title)
    measured across; and (page, printed width in points, pixel width, pixel
    height) of every picture printed. The marks that a marked copy prints at
    1 px (0.75 pt) are left out."""
    extract_pages, layout = pdfminer()
    chars, images = [], []

    def walk(item, number):
        for child in item:
            if isinstance(child, layout.LTChar):
                size = round(child.height if child.upright else child.width, 2)
                if child.get_text().strip() and size > MARK_PT:
                    chars.append((size, number, child.get_text()))
            elif isinstance(child, layout.LTImage):
                images.append((number, child.width, *child.srcsize))
            elif hasattr(child, "__iter__"):
                walk(child, number)

    for number, page in enumerate(extract_pages(pdf), 1):
        walk(page, number)
    return chars, images


def text_readable(page, layout):
    """No text under SMALLEST_TEXT_PT on paper: the page's own, the plots'
    (text in their SVG) and the program's in each screenshot, measured from
    the pixel height of its smallest text given by data-texte-px. layout is
    what printed_layout gives."""
    chars, images = layout
    small = [(size, number, c) for size, number, c in chars if size < SMALLEST_TEXT_PT]
    check(not small, f"text printed under {SMALLEST_TEXT_PT} pt: " + ", ".join(
        f"«{c}» {size} pt on page {number}" for size, number, c in small[:8]))
    text_px = {}
    for image in page.images:
        if "data-texte-px" in image:
            _, data = decoded(image["src"])
            with Image.open(io.BytesIO(data)) as picture:
                text_px[picture.size] = float(image["data-texte-px"])
    smallest = None
    for number, width_pt, width_px, height_px in images:
        if (width_px, height_px) not in text_px:
            continue
        size = text_px[(width_px, height_px)] * width_pt / width_px
        smallest = min(smallest or size, size)
        check(size >= SMALLEST_TEXT_PT, f"a screenshot on page {number} prints the program's text at "
                                        f"{size:.1f} pt, under {SMALLEST_TEXT_PT} pt")
    return smallest
