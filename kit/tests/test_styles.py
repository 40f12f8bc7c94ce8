# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The editable worksheets as a teacher adapts them: every answer line of
the page is still a line once LibreOffice has drawn the .odt and the .docx;
every paragraph takes its type from a named style; and a sheet whose
questions and instructions are set in 16 pt, by changing two styles, prints
with no line over another."""

import io
import os
import re
import shutil
import zipfile

import lxml.html
import pytest

import editable
from conftest import DOCS

# An answer line is a dotted rule of this grey across the text width.
ANSWER_GREY = (0x77 / 255,) * 3
# The styles a teacher enlarges, and the size asked.
ENLARGED = ("Question", "Consigne")
LARGE_PT = 16


def page_answer_lines(name):
    with open(os.path.join(DOCS, name), encoding="utf-8") as f:
        tree = lxml.html.document_fromstring(f.read())
    return sum(len([c for c in block if c.tag == "div"]) for block in tree.body.find_class("lignes"))


def printed_rules(pdf):
    """The long horizontal rules of the answer lines' grey in a PDF."""
    from pdfminer.high_level import extract_pages
    from pdfminer.layout import LTCurve
    count = 0
    for page in extract_pages(pdf):
        for item in page:
            if (isinstance(item, LTCurve) and item.height < 1 and item.width > 120
                    and all(abs(a - b) < 0.01 for a, b in zip(item.stroking_color or (), ANSWER_GREY))):
                count += 1
    return count


CASES = [(name, kind) for name in editable.worksheets() for kind in (".odt", ".docx")]


@pytest.mark.parametrize("name, kind", CASES, ids=[f"{n}{k}" for n, k in CASES])
def test_every_answer_line_is_drawn(name, kind, round_trip):
    wanted = page_answer_lines(name)
    if not wanted:
        pytest.skip(f"{name} has no answer line")
    drawn = printed_rules(round_trip[os.path.splitext(name)[0] + kind])
    assert drawn >= wanted, f"LibreOffice draws {drawn} answer lines of {name}'s {wanted} in its {kind}"


@pytest.mark.parametrize("name", editable.worksheets())
def test_every_paragraph_takes_its_type_from_a_named_style(name):
    """No paragraph sets its own size or a line height in millimetres: each
    names a style (directly or through its automatic style) that does."""
    with zipfile.ZipFile(os.path.join(DOCS, os.path.splitext(name)[0] + ".odt")) as z:
        content = z.read("content.xml").decode()
        styles = z.read("styles.xml").decode()
    named = set(re.findall(r'<style:style style:name="([^"]+)"[^>]*style:family="paragraph"', styles))
    assert {"Question", "Consigne", "Heading_20_1"} <= named, f"named styles: {sorted(named)}"
    automatic = {}
    for match in re.finditer(r'<style:style style:name="([^"]+)" style:family="paragraph"([^>]*)>(.*?)</style:style>',
                             content, flags=re.S):
        parent = re.search(r'style:parent-style-name="([^"]+)"', match.group(2))
        automatic[match.group(1)] = parent.group(1) if parent else None
        own = match.group(3)
        if parent and parent.group(1) != "Ligne_20_de_20_reponse":
            assert "fo:font-size" not in own, f"{match.group(1)} sets its own size"
            assert not re.search(r'fo:line-height="[\d.]+mm"', own), f"{match.group(1)} fixes its line height"
    used = set(re.findall(r'<text:(?:p|h) text:style-name="([^"]+)"', content))
    for style in used:
        assert style in named or automatic.get(style) in named, f"a paragraph of style {style} names no named style"


def enlarged_odt(data):
    """The .odt with the named styles ENLARGED set in LARGE_PT."""
    def change(xml):
        for name in ENLARGED:
            xml = re.sub(r'(<style:style style:name="%s"[^>]*>.*?<style:text-properties[^>]*?fo:font-size=")[\d.]+pt'
                         % re.escape(name), r"\g<1>%dpt" % LARGE_PT, xml, count=1, flags=re.S)
        return xml
    return rewritten(data, "styles.xml", change)


def enlarged_docx(data):
    """The .docx with the styles ENLARGED set in LARGE_PT (w:sz counts half points)."""
    def change(xml):
        for name in ENLARGED:
            xml = re.sub(r'(<w:style [^>]*w:styleId="%s".*?<w:sz w:val=")\d+' % re.escape(name),
                         r"\g<1>%d" % (2 * LARGE_PT), xml, count=1, flags=re.S)
        return xml
    return rewritten(data, "word/styles.xml", change)


def rewritten(data, entry, change):
    source = zipfile.ZipFile(io.BytesIO(data))
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as target:
        for info in source.infolist():
            content = source.read(info.filename)
            if info.filename == entry:
                changed = change(content.decode())
                assert changed != content.decode(), f"no style {ENLARGED} to change in {entry}"
                content = changed.encode()
            target.writestr(info, content)
    return out.getvalue()


def overlapping_lines(pdf):
    """Lines of text printed over one another: (page, text, text)."""
    from pdfminer.high_level import extract_pages
    from pdfminer.layout import LTTextContainer, LTTextLine

    found = []
    for number, page in enumerate(extract_pages(pdf), 1):
        lines = []

        def walk(item):
            for child in item:
                if isinstance(child, LTTextLine) and child.get_text().strip():
                    lines.append(child)
                elif isinstance(child, LTTextContainer) or hasattr(child, "__iter__"):
                    walk(child)
        walk(page)
        for i, a in enumerate(lines):
            for b in lines[i + 1:]:
                across = min(a.x1, b.x1) - max(a.x0, b.x0)
                down = min(a.y1, b.y1) - max(a.y0, b.y0)
                # Glyph boxes of lines that touch share a sliver; text
                # printed over text shares a third of a line or more.
                if across > 2 and down > 0.3 * min(a.height, b.height):
                    found.append((number, a.get_text().strip()[:40], b.get_text().strip()[:40]))
    return found


def sizes(pdf):
    from pdfminer.high_level import extract_pages
    from pdfminer.layout import LTChar
    found = set()

    def walk(item):
        for child in item:
            if isinstance(child, LTChar):
                found.add(round(child.size))
            elif hasattr(child, "__iter__"):
                walk(child)
    for page in extract_pages(pdf):
        walk(page)
    return found


@pytest.fixture(scope="module")
def enlarged(artifacts):
    """The full worksheet's .odt and .docx with questions and instructions
    in 16 pt, turned into PDF by LibreOffice: {kind: pdf path}."""
    folder = os.path.join(artifacts, "seize-points")
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    copies = []
    for kind, change in ((".odt", enlarged_odt), (".docx", enlarged_docx)):
        with open(os.path.join(DOCS, "fiche-eleve" + kind), "rb") as f:
            data = change(f.read())
        path = os.path.join(folder, f"fiche-eleve-16pt-{kind[1:]}{kind}")
        with open(path, "wb") as f:
            f.write(data)
        copies.append(path)
    editable.convert(copies, "pdf", folder)
    return {kind: os.path.splitext(path)[0] + ".pdf" for kind, path in zip((".odt", ".docx"), copies)}


@pytest.mark.parametrize("kind", [".odt", ".docx"])
def test_a_sheet_set_in_16_pt_by_two_styles_has_no_line_over_another(enlarged, kind):
    pdf = enlarged[kind]
    assert LARGE_PT in sizes(pdf), f"the {kind} did not take the new size of its styles"
    overlaps = overlapping_lines(pdf)
    assert not overlaps, f"in the {kind} at {LARGE_PT} pt, lines print over one another: {overlaps[:4]}"
