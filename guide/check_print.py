# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks the teacher's guide and the pupil's worksheet as a teacher would
use them: opened offline and printed on A4.

    check_print.py CHROMIUM guide-enseignant.html fiche-eleve.html

For each file: nothing in it points outside the file (pictures and styles
are inside it); its text is French typography (no-break spaces before the
high punctuation and inside guillemets) with no English left; Chromium,
headless and cut off from the network, prints it to an A4 PDF with the
expected number of pages, every word of the page in the PDF's text and
nothing past the margins. The PDFs and their pages as pictures are left in
$GUIDE_PRINT_ARTIFACTS (default /tmp/bremora-guide-print) to be looked at."""

import base64
import collections
import io
import os
import re
import socket
import subprocess
import sys
import tempfile
import threading
import xml.dom.minidom
from html.parser import HTMLParser

from PIL import Image

# The pages each file must print on.
PAGES = {"guide-enseignant.html": range(12, 24), "fiche-eleve.html": range(2, 5), "fiche-eleve-allegee.html": range(2, 3)}
# Sentences that must be found whole in the PDF, the last ones near the end.
SENTENCES = {
    "guide-enseignant.html": ["Guide de l'enseignant", "Ce que la simulation simplifie",
                              "Fiche élève : réponses attendues", "Utilisation pratique",
                              "Résultats, courbes et captures produits par le logiciel."],
    "fiche-eleve.html": ["Fiche élève", "Banque de sérums", "Sérothérapie ou vaccination"],
    "fiche-eleve-allegee.html": ["version allégée", "Banque de sérums", "Lequel protège longtemps"],
}
# Common English words that a French text never uses.
ENGLISH = {"the", "and", "with", "of", "this", "that", "from", "click", "button", "window", "mouse",
           "day", "days", "injection's", "curve", "guide's", "teacher", "worksheet", "answer"}
A4_POINTS = (595, 842)


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Page(HTMLParser):
    """The visible text of a page, and every address it refers to."""

    HIDDEN = {"style", "script", "title"}
    VERBATIM = {"pre", "code"}
    # Tags inside a line of text; any other tag separates words.
    INLINE = {"sup", "sub", "strong", "em", "b", "i", "code", "a", "span", "abbr"}

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.stack = []
        self.text = []        # (text, verbatim) runs of visible text
        self.addresses = []   # (tag, attribute, value)
        self.styles = []
        self.lang = None

    def handle_starttag(self, tag, attrs):
        if tag == "html":
            self.lang = dict(attrs).get("lang")
        for name, value in attrs:
            if name in ("src", "href", "srcset", "data", "poster", "action", "formaction", "background"):
                self.addresses.append((tag, name, value or ""))
            if name == "style":
                self.styles.append(value or "")
        if tag not in ("meta", "img", "br", "link", "input", "hr", "source"):
            self.stack.append(tag)
        if tag not in self.INLINE:
            self.text.append((" ", False))
        if tag in ("link", "base", "iframe", "object", "embed", "script", "frame"):
            self.addresses.append((tag, "", "element"))

    def handle_endtag(self, tag):
        if tag not in self.INLINE:
            self.text.append((" ", False))
        if tag in self.stack:
            while self.stack and self.stack.pop() != tag:
                pass

    def handle_data(self, data):
        if any(t in self.HIDDEN for t in self.stack):
            if "style" in self.stack:
                self.styles.append(data)
            return
        self.text.append((data, any(t in self.VERBATIM for t in self.stack)))


def read_page(path):
    parser = Page()
    with open(path, encoding="utf-8") as f:
        parser.feed(f.read())
    return parser


def self_contained(page, name):
    for tag, attribute, value in page.addresses:
        check(value.startswith("data:") or value.startswith("#"),
              f"{name}: <{tag} {attribute}> refers outside the file: {value[:80]}")
        if value.startswith("data:"):
            picture(value, name)
    for style in page.styles:
        for url in re.findall(r"url\(\s*['\"]?([^'\")]*)", style):
            check(url.startswith("data:") or url.startswith("#"), f"{name}: the styles load {url[:80]}")
        check("@import" not in style, f"{name}: the styles import another file")


def picture(uri, name):
    """An embedded picture must decode: a PNG as an image, an SVG as XML."""
    header, _, payload = uri.partition(",")
    check(header.endswith(";base64"), f"{name}: a data address not in base64: {header}")
    data = base64.b64decode(payload, validate=True)
    if header.startswith("data:image/png"):
        with Image.open(io.BytesIO(data)) as image:
            image.load()
            check(image.width > 50 and image.height > 50, f"{name}: a picture of {image.size}")
    elif header.startswith("data:image/svg+xml"):
        root = xml.dom.minidom.parseString(data).documentElement
        check(root.tagName == "svg", f"{name}: an SVG picture without <svg>")
        check(not re.search(rb"(?:href|src)=\"(?!#|data:)", data), f"{name}: an SVG picture refers outside itself")
    else:
        raise Failure(f"{name}: an embedded file of an unexpected kind: {header}")


def french(page, name):
    check(page.lang == "fr", f"{name}: <html lang> is {page.lang!r}, not fr")
    prose = " ".join(text for text, verbatim in page.text if not verbatim)
    faults = []
    for i, c in enumerate(prose):
        if c in ":;!?»" and (i == 0 or prose[i - 1] not in "\u00a0\u202f"):
            faults.append(prose[max(0, i - 20):i + 5])
        if c == "«" and prose[i + 1:i + 2] not in ("\u00a0", "\u202f"):
            faults.append(prose[i:i + 20])
    check(not faults, f"{name}: high punctuation or guillemets without a no-break space: "
                      + " | ".join(repr(f) for f in faults[:6]))
    words = re.findall(r"[A-Za-z']+", prose)
    english = sorted({w for w in words if w.lower() in ENGLISH})
    check(not english, f"{name}: English words left: {english}")


def words_of(text):
    text = text.replace("\u00a0", " ").replace("\u202f", " ").replace("\ufb01", "fi").replace("\ufb02", "fl")
    return re.findall(r"[\w'’]+", text.lower())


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


def render(chromium, path, pdf):
    """Prints the page to PDF with Chromium; returns the requests it made."""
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
                                 capture_output=True, text=True, timeout=120)
    finally:
        lookout.close()
    check(out.returncode == 0 and os.path.exists(pdf), f"chromium could not print {path}:\n{out.stderr[-2000:]}")
    return [r for r in lookout.requests if host(r) not in CHROMIUM_ERRANDS]


def lookout_sees_a_page_request(chromium, artifacts):
    """The watch on requests works: a page with one picture from outside is caught."""
    probe = os.path.join(artifacts, "probe.html")
    with open(probe, "w", encoding="utf-8") as f:
        f.write('<!DOCTYPE html><html lang="fr"><body><p>Sonde</p>'
                '<img src="http://sonde.bremora.invalid/image.png"></body></html>')
    requests = render(chromium, probe, os.path.join(artifacts, "probe.pdf"))
    check(any("sonde.bremora.invalid" in r for r in requests),
          f"the watch on requests did not see the probe page's picture: {requests}")


def printed(chromium, path, name, page, artifacts):
    pdf = os.path.join(artifacts, name.replace(".html", ".pdf"))
    if os.path.exists(pdf):
        os.remove(pdf)
    requests = render(chromium, path, pdf)
    check(not requests, f"{name} made requests while printing: {requests[:5]}")
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
    pages = int(re.search(r"^Pages:\s+(\d+)", info, re.M).group(1))
    size = re.search(r"^Page size:\s+([\d.]+) x ([\d.]+)", info, re.M)
    check(abs(float(size.group(1)) - A4_POINTS[0]) < 2 and abs(float(size.group(2)) - A4_POINTS[1]) < 2,
          f"{name}: pages of {size.group(1)} x {size.group(2)} points, not A4")
    check(pages in PAGES[name], f"{name}: {pages} pages, expected {PAGES[name].start} to {PAGES[name].stop - 1}")

    text = subprocess.run(["pdftotext", "-enc", "UTF-8", pdf, "-"], capture_output=True, text=True, check=True).stdout
    flat = " ".join(text.replace("\u00a0", " ").replace("\u202f", " ").replace("’", "'").split())
    for sentence in SENTENCES[name]:
        check(" ".join(sentence.split()) in flat, f"{name}: the PDF lacks «{sentence}»")
    # Every word of the page, as often as the page has it. pdftotext joins a
    # word broken at its hyphen across two lines: split it again.
    visible = "".join(t for t, _ in page.text)
    for compound in set(re.findall(r"\w+-\w+", visible)):
        text = re.sub(r"\b%s\b" % re.escape(compound.replace("-", "")), compound, text)
    wanted = collections.Counter(words_of(visible))
    found = collections.Counter(words_of(text))
    missing = {w: n - found[w] for w, n in wanted.items() if found[w] < n}
    check(not missing, f"{name}: words of the page missing from the PDF: {sorted(missing)[:15]}")

    # Nothing printed in the outer 8 mm of any page (the margins are 14 to 15 mm).
    prefix = os.path.join(artifacts, name.replace(".html", ""))
    for old in os.listdir(artifacts):
        if old.startswith(os.path.basename(prefix) + "-") and old.endswith(".png"):
            os.remove(os.path.join(artifacts, old))
    subprocess.run(["pdftoppm", "-r", "50", "-png", pdf, prefix], check=True)
    shots = sorted(f for f in os.listdir(artifacts) if f.startswith(os.path.basename(prefix) + "-") and f.endswith(".png"))
    check(len(shots) == pages, f"{name}: {len(shots)} page pictures for {pages} pages")
    for shot in shots:
        image = Image.open(os.path.join(artifacts, shot)).convert("L")
        w, h = image.size
        edge = round(8 / 25.4 * 50)
        for box in [(0, 0, edge, h), (w - edge, 0, w, h), (0, 0, w, edge), (0, h - edge, w, h)]:
            darkest = image.crop(box).getextrema()[0]
            check(darkest > 240, f"{name}: something printed in the margin of {shot}")
    return pages


def main():
    chromium, files = sys.argv[1], sys.argv[2:]
    artifacts = os.environ.get("GUIDE_PRINT_ARTIFACTS", "/tmp/bremora-guide-print")
    os.makedirs(artifacts, exist_ok=True)
    try:
        check(os.path.exists(chromium), f"no Chromium at {chromium!r}: scripts/dev.sh installs it")
        lookout_sees_a_page_request(chromium, artifacts)
        for path in files:
            name = os.path.basename(path)
            page = read_page(path)
            self_contained(page, name)
            french(page, name)
            pages = printed(chromium, path, name, page, artifacts)
            print(f"{name}: {pages} A4 pages, self-contained, French typography; PDF in {artifacts}")
    except Failure as failure:
        print(f"FAILED: {failure}")
        sys.exit(1)


if __name__ == "__main__":
    main()
