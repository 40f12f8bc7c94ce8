# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The welcome page as a teacher meets it, from file:// or a web host:
every link leads to a file of docs/, every worksheet with both editable
versions; it is French, its headings in order, its pictures described, its
colours readable, and it loads nothing from elsewhere."""

import os
import re

import lxml.html
import pytest

import editable
import welcome
from conftest import DOCS


@pytest.fixture(scope="module")
def page():
    with open(os.path.join(DOCS, "index.html"), encoding="utf-8") as f:
        return lxml.html.document_fromstring(f.read())


def test_links_lead_to_the_kit(page):
    targets = [a.get("href") for a in page.iter("a")]
    assert "bremora.html" in targets and page.find_class("ouvrir")[0].text_content().strip() == "Ouvrir Bremora"
    for target in targets:
        assert not re.match(r"[a-z]+:", target), f"a link leaves the kit: {target}"
        assert os.path.exists(os.path.join(DOCS, target)), f"the link {target} leads nowhere"
    for name in editable.worksheets():
        stem = os.path.splitext(name)[0]
        for kind in (name, stem + ".odt", stem + ".docx"):
            assert kind in targets, f"the welcome page does not offer {kind}"
    for kind in ("guide-enseignant.html", "diaporama.html", "diaporama.odp"):
        assert kind in targets, f"the welcome page does not offer {kind}"
    for element in page.iter("img", "script", "link", "iframe"):
        source = element.get("src") or element.get("href") or ""
        assert not source or source.startswith("data:"), f"the page loads {source[:60]}"


def test_french_headings_in_order_pictures_described(page):
    assert page.get("lang") == "fr"
    levels = [int(h.tag[1]) for h in page.iter("h1", "h2", "h3", "h4")]
    assert levels.count(1) == 1 and levels[0] == 1, "one main heading, first"
    assert all(b - a <= 1 for a, b in zip(levels, levels[1:])), f"a heading level skipped: {levels}"
    images = list(page.iter("img"))
    assert images, "no picture of the program"
    for image in images:
        assert len(image.get("alt", "")) > 20, "a picture without a description"


def luminance(colour):
    channels = [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]
    linear = [c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]


@pytest.mark.parametrize("use", sorted(welcome.COLOURS))
def test_colours_readable(use, page):
    ink, ground = welcome.COLOURS[use]
    light, dark = sorted((luminance(ink), luminance(ground)), reverse=True)
    ratio = (light + 0.05) / (dark + 0.05)
    assert ratio >= 4.5, f"{use}: {ink} on {ground} has a contrast of {ratio:.2f}, under 4.5"
    style = page.find(".//style").text
    assert ink in style and ground in style, f"{use}: the page does not use the colours checked"
