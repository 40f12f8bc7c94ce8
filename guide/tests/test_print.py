# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The guide and the worksheets as a teacher uses them, opened offline and
printed on A4 with Chromium; and spoilt copies of the guide that each check
must refuse: a box split over two pages, a figure whose text prints under
7 pt, a plot whose curves print as one grey."""

import os
import re

import pytest

import pages
import plots
import print_checks
from print_checks import PrintFault

# Each page, the pages it prints on, and sentences that must be found whole
# in the PDF, the last ones near the end.
DOCUMENTS = {
    "guide-enseignant.html": (range(14, 24), ["Guide de l'enseignant", "L'essentiel en une page",
                                              "Ce que la simulation simplifie", "Fiche élève : réponses attendues",
                                              "Utilisation pratique",
                                              "Résultats, courbes et captures produits par le logiciel."]),
    "fiche-eleve.html": (range(4, 5), ["Fiche élève", "Banque de sérums", "Pour conclure : complétez le tableau."]),
    "fiche-eleve-allegee.html": (range(2, 3), ["version allégée", "Banque de sérums", "Lequel protège longtemps"]),
}


@pytest.fixture(params=sorted(DOCUMENTS))
def document(request, printed):
    return printed(request.param)


def test_the_watch_on_requests_sees_a_page_fetching_a_picture(chromium, tmp_path):
    probe = tmp_path / "sonde.html"
    probe.write_text('<!DOCTYPE html><html lang="fr"><body><p>Sonde</p>'
                     '<img src="http://sonde.bremora.invalid/image.png"></body></html>', encoding="utf-8")
    requests = print_checks.render(chromium, str(probe), str(tmp_path / "sonde.pdf"))
    assert any("sonde.bremora.invalid" in r for r in requests), requests


def test_nothing_comes_from_outside_the_file(document):
    print_checks.self_contained(document.page)
    assert not document.requests, f"requests while printing: {document.requests[:5]}"


def test_french_typography_and_no_english(document):
    print_checks.french(document.page)


def test_prints_on_a4_every_word_and_nothing_in_the_margins(document, artifacts):
    expected, sentences = DOCUMENTS[document.name]
    count = print_checks.page_count(document.pdf)
    assert count in expected, f"{count} pages, expected {expected.start} to {expected.stop - 1}"
    print_checks.every_word_printed(document.page, document.text, sentences)
    assert print_checks.margins_clear(document.pdf, artifacts, document.name.replace(".html", "")) == count


def test_boxes_tables_and_figures_stay_whole(document, print_copy):
    copy = print_copy(print_checks.marked(document.page), document.name)
    assert print_checks.page_count(copy) == print_checks.page_count(document.pdf), "the marks moved the pages"
    print_checks.wholes_on_one_page(document.page, print_checks.pdf_text(copy))


def test_text_and_figures_print_at_7_pt_or_more(document):
    smallest = print_checks.text_readable(document.page, document.pdf)
    if document.name == "guide-enseignant.html":
        assert smallest is not None, "no screenshot measured"


def test_plots_read_in_black_and_white(document):
    print_checks.plots_in_grey(document.page)


# --- spoilt copies ---------------------------------------------------------------

@pytest.fixture(scope="module")
def guide(printed):
    return printed("guide-enseignant.html")


def test_a_box_split_over_two_pages_is_refused(guide, print_copy):
    """A precautions box let free to break, pushed to the foot of page 1."""
    source = guide.page.source
    box = re.search(r'<div class="encadre attention">.*?</div>', source, re.S).group(0)
    spoilt = source.replace("<body>", '<body>\n<div style="height: 230mm"></div>\n' + box, 1)
    spoilt = spoilt.replace("</style>", ".encadre { break-inside: auto !important; }\n</style>", 1)
    page = print_checks.Page(spoilt)
    with pytest.raises(PrintFault, match="split over two pages"):
        print_checks.wholes_on_one_page(page, print_checks.pdf_text(print_copy(print_checks.marked(page))))


@pytest.mark.parametrize("spoil", [
    pytest.param(lambda s: re.sub(r'(<img class="capture" style="width: )\d+mm', r"\g<1>60mm", s, count=1),
                 id="screenshot-printed-60-mm-wide"),
    pytest.param(lambda s: s.replace('<img class="trace"', '<img class="trace" style="width: 70mm"', 1),
                 id="plot-printed-at-70-mm"),
])
def test_a_figure_whose_text_prints_under_7_pt_is_refused(guide, print_copy, spoil):
    spoilt = spoil(guide.page.source)
    assert spoilt != guide.page.source
    with pytest.raises(PrintFault, match="under 7.0 pt"):
        print_checks.text_readable(print_checks.Page(spoilt), print_copy(spoilt))


def test_a_plot_that_relies_on_colour_alone_is_refused(guide):
    """The gap plot with the four curves in solid lines, no markers, in
    colours whose greys come close: the orange and the red print alike."""
    from facts import Document2
    colour_only = {6: ("#7f7f7f", "-", ""), 10: ("#e08a00", "-", ""), 12: ("#1f6fbf", "-", ""),
                   20: ("#c01030", "-", "")}
    doc2 = Document2(pages.load_data())
    uri = plots.plot_delays(doc2, colour_only)
    spoilt = print_checks.Page(f'<html lang="fr"><body><img alt="écarts" src="{uri}"></body></html>')
    with pytest.raises(PrintFault, match="drawn alike"):
        print_checks.plots_in_grey(spoilt)
