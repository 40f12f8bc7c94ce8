# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The editable worksheets as a teacher opens them in LibreOffice: the same
number of A4 pages as the printed worksheet, every question and every line
of text there as text, the same tables and the same pictures."""

import os
import re
import subprocess
import unicodedata
import zipfile

import lxml.html
import pytest

import editable
import odt
from conftest import DOCS

A4 = (595, 842)


def pdf_pages(pdf):
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
    width, height = map(float, re.search(r"Page size:\s+([\d.]+) x ([\d.]+)", info).groups())
    assert abs(width - A4[0]) < 2 and abs(height - A4[1]) < 2, f"{pdf}: pages of {width} x {height} pt, not A4"
    return int(re.search(r"Pages:\s+(\d+)", info).group(1))


def squeezed(value):
    """Text without its blanks, dashes and quotes, which a layout may break,
    join or swap differently."""
    return re.sub(r"[\s\u00a0\u202f\u00ad'’\-‑]", "", unicodedata.normalize("NFKC", value))


def pdf_text(pdf):
    return squeezed(subprocess.run(["pdftotext", "-raw", pdf, "-"], capture_output=True, text=True,
                                   check=True).stdout)


def page_blocks(name):
    """The text of each paragraph, heading, list item and table cell of a page."""
    with open(os.path.join(DOCS, name), encoding="utf-8") as f:
        tree = lxml.html.document_fromstring(f.read())
    blocks = []
    for el in tree.body.iter("p", "h1", "h2", "h3", "li", "td", "th", "caption", "span"):
        text = " ".join(el.text_content().split())
        if text:
            blocks.append(text)
    questions = [" ".join(el.text_content().split()) for el in tree.body.find_class("question")]
    return tree, blocks, questions


CASES = [(name, kind) for name in editable.worksheets() for kind in (".odt", ".docx")]


@pytest.mark.parametrize("name, kind", CASES, ids=[f"{n}{k}" for n, k in CASES])
def test_opens_with_the_printed_pages_and_text(name, kind, round_trip, printed):
    stem = os.path.splitext(name)[0]
    pdf = round_trip[stem + kind]
    assert pdf_pages(pdf) == pdf_pages(printed[name]), (
        f"{stem}{kind} fills {pdf_pages(pdf)} A4 pages in LibreOffice; the printed page {pdf_pages(printed[name])}")
    text = pdf_text(pdf)
    tree, blocks, questions = page_blocks(name)
    assert questions, f"{name} has no question"
    missing = [q for q in questions if squeezed(q) not in text]
    assert not missing, f"{stem}{kind} lacks questions: {missing[:3]}"
    missing = [b for b in blocks if squeezed(b) not in text]
    assert not missing, f"{stem}{kind} lacks text of the page: {missing[:3]}"


@pytest.mark.parametrize("name", editable.worksheets())
def test_tables_and_pictures_are_those_of_the_page(name):
    """Tables stay tables (editable cells) and every figure is there, with
    its alternative text; nothing is a picture of text."""
    tree, _, _ = page_blocks(name)
    stem = os.path.splitext(name)[0]
    with zipfile.ZipFile(os.path.join(DOCS, stem + ".odt")) as z:
        content = z.read("content.xml").decode()
        pictures = [n for n in z.namelist() if n.startswith("Pictures/")]
    page_tables = len(tree.body.findall(".//table"))
    page_images = tree.body.findall(".//img")
    assert content.count("<table:table ") >= page_tables, f"{stem}.odt has fewer tables than the page"
    assert content.count("<draw:image ") == len(page_images), f"{stem}.odt: not every figure of the page"
    assert len(pictures) <= len(page_images), f"{stem}.odt holds pictures the page does not show"
    for image in page_images:
        assert image.get("alt") and image.get("alt") in content.replace("&apos;", "'"), (
            f"{stem}.odt: the figure « {image.get('alt')} » lost its alternative text")
    with zipfile.ZipFile(os.path.join(DOCS, stem + ".docx")) as z:
        document = z.read("word/document.xml").decode()
    assert document.count("<w:tbl>") >= page_tables, f"{stem}.docx has fewer tables than the page"


def test_zip_entries_carry_no_date():
    """The files change only when what they hold changes."""
    for name in editable.worksheets():
        for kind in (".odt", ".docx"):
            with zipfile.ZipFile(os.path.join(DOCS, os.path.splitext(name)[0] + kind)) as z:
                assert z.namelist()[0] == ("mimetype" if kind == ".odt" else z.namelist()[0])
                assert {i.date_time for i in z.infolist()} == {odt.ZIP_DATE}, f"{name}{kind} has dated entries"
