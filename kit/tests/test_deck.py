# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The projection pack as a class sees it on one projector: every slide of
the HTML deck at 1920 x 1080 in Chromium, its text at least 24 pt and
nothing cut off, the arrow keys turning the slides; the .odp with the same
slides in type as large; and every number the program's own."""

import os
import re
import zipfile

import lxml.html
import pytest
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import layout
import slides
from conftest import DOCS
from facts import Document1, Document2, fr

SMALLEST_PX = 32  # 24 pt
SIZE = (1920, 1080)


def deck_tree():
    with open(os.path.join(DOCS, "diaporama.html"), encoding="utf-8") as f:
        return lxml.html.document_fromstring(f.read())


def tables(tree):
    return [[[" ".join(c.text_content().split()) for c in tr] for tr in t.iter("tr")] for t in tree.iter("table")]


def test_numbers_are_the_programs(program_data):
    """The committed deck against the documents run now: document 1's table
    pair by pair, and one row for each gap the buttons allow, up to the
    largest, over as many slides as they take, with the top the program draws."""
    doc1, doc2 = Document1(program_data), Document2(program_data)
    blank, filled, *gap_parts = tables(deck_tree())
    # The gaps run over several slides, each table with its header.
    gaps = gap_parts[0][:1] + [row for part in gap_parts for row in part[1:]]
    assert len(blank) == len(filled) == len(doc1.sheet_serums) + 1
    for row, serum in zip(filled[1:], doc1.sheet_serums):
        expected = ["morte" if doc1.outcome[(serum, c)] == "dead" else "vivante" for c in doc1.sheet_cultures]
        assert row[1:] == expected, f"{serum}: the deck shows {row[1:]}, the program {expected}"
    assert all(cell == "" for row in blank[1:] for cell in row[1:]), "the blank table gives answers away"
    assert [int(r[0]) for r in gaps[1:]] == [r.gap for r in doc2.delays], "not every gap the program allows"
    assert int(gaps[-1][0]) == max(r.gap for r in doc2.delays)
    for row, run in zip(gaps[1:], doc2.delays):
        assert row[2] == fr(run.secondary_peak), f"gap {run.gap}: {row[2]} shown, {fr(run.secondary_peak)} drawn"
    text = " ".join(deck_tree().text_content().split())
    values = doc2.values()
    for key in ("primary_peak", "c_peak", "b_peak", "c_ratio", "latency", "strong_min"):
        assert values[key] in text, f"the key answers lack {key} = {values[key]}"


@pytest.fixture(scope="module")
def browser():
    options = webdriver.ChromeOptions()
    options.binary_location = layout.chromium()
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                     "--window-size=%d,%d" % SIZE):
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service(os.environ.get("BREMORA_CHROMEDRIVER", "/usr/bin/chromedriver")),
                              options=options)
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": SIZE[0], "height": SIZE[1], "deviceScaleFactor": 1, "mobile": False})
    yield driver
    driver.quit()


SLIDE_FACTS = r"""
const s = document.querySelector(".slide.current");
const box = s.getBoundingClientRect();
let smallest = 1000, outside = [];
for (const el of s.querySelectorAll("*")) {
  const own = Array.from(el.childNodes).some(n => n.nodeType === 3 && n.textContent.trim());
  const r = el.getBoundingClientRect();
  if (own) smallest = Math.min(smallest, parseFloat(getComputedStyle(el).fontSize) * box.width / 1920);
  if (r.width && (r.right > box.right + 1 || r.bottom > box.bottom + 1 || r.left < box.left - 1))
    outside.push(el.tagName + ": " + el.textContent.slice(0, 40));
}
return {index: Array.from(document.querySelectorAll(".slide")).indexOf(s), count: document.querySelectorAll(".slide").length,
        smallest, outside, width: box.width, height: box.height};
"""


def test_every_slide_in_large_type_within_the_screen(browser):
    browser.get("file://" + os.path.join(DOCS, "diaporama.html"))
    facts = browser.execute_script(SLIDE_FACTS)
    assert facts["index"] == 0
    assert round(facts["width"]) == SIZE[0] and round(facts["height"]) == SIZE[1], "a slide does not fill the screen"
    for n in range(facts["count"]):
        facts = browser.execute_script(SLIDE_FACTS)
        assert facts["index"] == n, f"the right arrow did not lead to slide {n + 1}"
        assert facts["smallest"] >= SMALLEST_PX, f"slide {n + 1}: text of {facts['smallest']:.1f} px, under 24 pt"
        assert not facts["outside"], f"slide {n + 1}: cut off at the screen's edge: {facts['outside'][:3]}"
        browser.find_element(By.TAG_NAME, "body").send_keys(Keys.ARROW_RIGHT)
    browser.find_element(By.TAG_NAME, "body").send_keys(Keys.ARROW_LEFT)
    assert browser.execute_script(SLIDE_FACTS)["index"] == facts["count"] - 2, "the left arrow does not go back"
    requests = browser.execute_script("return performance.getEntriesByType('resource').map(e => e.name)")
    assert not requests, f"the deck loads files: {requests}"


def test_odp_has_the_same_slides_in_large_type(round_trip):
    html_slides = deck_tree().find_class("slide")
    with zipfile.ZipFile(os.path.join(DOCS, "diaporama.odp")) as z:
        content = z.read("content.xml").decode()
    assert content.count("<draw:page ") == len(html_slides)
    sizes = [float(s) for s in re.findall(r'fo:font-size="([\d.]+)pt"', content)]
    # A 508 mm slide shown 1920 px wide: 24 pt of the HTML deck are 18 pt here,
    # 24 pt here are 32 px.
    assert sizes and min(sizes) >= 24, f"text of {min(sizes)} pt in the .odp"
    from test_editable import pdf_text, squeezed
    text = pdf_text(round_trip["diaporama.odp"])
    for slide in html_slides:
        for el in slide.iter("h1", "h2", "li", "th", "td", "p"):
            words = " ".join(el.text_content().split())
            if words and "/" not in words:
                assert squeezed(words) in text, f"the .odp lacks « {words} »"
    info = os.popen(f"pdfinfo '{round_trip['diaporama.odp']}'").read()
    assert int(re.search(r"Pages:\s+(\d+)", info).group(1)) == len(html_slides)



def test_key_answers_give_the_programs_tops_and_days(program_data):
    """The key answers' tops and their days, read straight from the bars the
    documents draw now (heights in twips, 50 to a unit of the axis)."""
    setups = {s["name"]: s for s in program_data["document2"]["setups"]}

    def top_after(name, start):
        units = [h / 50 for h in setups[name]["heights"]]
        top = max(units[start:])
        return f"{top:.1f}".replace(".", ","), units.index(top, start)
    a_top, a_day = top_after("A", setups["A"]["injections"][0])
    c_top, c_day = top_after("C", setups["C"]["injections"][1])
    text = " ".join(deck_tree().text_content().replace("\u00a0", " ").replace("\u202f", " ").split())
    assert f"maximum {a_top} au jour {a_day}" in text, f"the deck lacks the primary top, {a_top} on day {a_day}"
    assert f"({c_top} au jour {c_day}," in text, f"the deck lacks C's top, {c_top} on day {c_day}"
