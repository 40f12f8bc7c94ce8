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
    "guide-enseignant.html": (range(20, 28), ["Guide de l'enseignant", "L'essentiel en une page",
                                              "Ce que la simulation simplifie", "Fiche élève : réponses attendues",
                                              "Grille d'évaluation par compétences", "Utilisation pratique",
                                              "Résultats, courbes et captures produits par le logiciel."]),
    "fiche-eleve.html": (range(4, 5), ["Fiche élève", "Banque de sérums", "Pour conclure : complétez le tableau.",
                                       "Je m'évalue"]),
    "fiche-eleve-allegee.html": (range(2, 3), ["version allégée", "Banque de sérums", "Lequel protège longtemps"]),
    "fiche-eleve-dys.html": (range(2, 5), ["version allégée, adaptée", "Banque de mots", "Lequel protège longtemps"]),
    "fiche-premiere.html": (range(1, 3), ["Fiche élève de première", "adjuvant"]),
    "evaluation-finale.html": (range(1, 2), ["Exercice final", "Répondez-lui"]),
    "demarrage-eleve.html": (range(1, 2), ["Démarrer en cinq minutes", "appuyez sur F5"]),
    "methode-courbe.html": (range(1, 2), ["Tracer une courbe", "Je vérifie"]),
    "salle-informatique.html": (range(1, 2), ["Avant la séance en salle informatique", "ENT et Pronote"]),
}


def test_every_generated_page_is_checked():
    assert sorted(DOCUMENTS) == sorted(pages.OUTPUTS)


@pytest.fixture(params=sorted(DOCUMENTS))
def document(request, printed):
    return printed[request.param]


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


def test_every_document_states_its_licence(document):
    assert "CC-BY-SA-4.0" in "".join(document.text.split()), "no licence on the printed page"


def test_prints_on_a4_every_word_and_nothing_in_the_margins(document):
    expected, sentences = DOCUMENTS[document.name]
    assert document.pages in expected, f"{document.pages} pages, expected {expected.start} to {expected.stop - 1}"
    print_checks.every_word_printed(document.page, document.text, sentences)
    assert len(document.pictures) == document.pages
    print_checks.margins_clear(document.pictures)


def test_no_page_left_a_third_blank_but_the_last(document):
    print_checks.pages_filled(document.pictures)


def test_boxes_tables_and_figures_stay_whole(document):
    print_checks.wholes_on_one_page(document.page, document.marked_text)


def test_text_and_figures_print_at_7_pt_or_more(document):
    smallest = print_checks.text_readable(document.page, document.layout)
    if document.name in ("guide-enseignant.html", "demarrage-eleve.html"):
        assert smallest is not None, "no screenshot measured"


def test_plots_read_in_black_and_white(document):
    print_checks.plots_in_grey(document.page)


# --- spoilt copies ---------------------------------------------------------------

@pytest.fixture(scope="module")
def guide(printed):
    return printed["guide-enseignant.html"]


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
        print_checks.text_readable(print_checks.Page(spoilt), print_checks.printed_layout(print_copy(spoilt)))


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


def test_a_percent_after_a_breaking_space_is_refused():
    """« 25 % » with an ordinary space can print « 25 » at a line's end and
    « % » on the next."""
    for space in (" ", "\u00a0"):
        page = print_checks.Page(f'<html lang="fr"><body><p>de 25{space}% en 25\u202f%</p></body></html>')
        with pytest.raises(PrintFault, match="a % after a space"):
            print_checks.french(page)
    print_checks.french(print_checks.Page('<html lang="fr"><body><p>de 25\u202f% en 25\u202f%</p></body></html>'))


def test_a_page_pushed_on_by_a_figure_is_refused(print_copy, tmp_path):
    """A few lines, then a figure too tall for the rest of the page: the
    page is left mostly blank."""
    source = ('<!DOCTYPE html><html lang="fr"><head><style>@page { size: A4; margin: 14mm 15mm 15mm; }</style>'
              '</head><body><p>Quelques lignes.</p><div style="height: 200mm; background: #000; '
              'break-before: page"></div><p>Fin.</p></body></html>')
    pictures = print_checks.page_pictures(print_copy(source), str(tmp_path), "poussee")
    assert len(pictures) == 2
    with pytest.raises(PrintFault, match="page 1 is 9[0-9]% blank"):
        print_checks.pages_filled(pictures)
    # The same blank on the last page is where a document ends.
    print_checks.pages_filled(pictures[1:])


def test_a_curve_too_light_for_a_photocopy_is_refused(guide):
    """The gap plot with the 12-day curve in the orange it once had, some
    60 % grey, which fades on a photocopy."""
    from facts import Document2
    light = dict(plots.DELAY_STYLES)
    light[12] = ("#e69f00",) + light[12][1:]
    doc2 = Document2(pages.load_data())
    spoilt = print_checks.Page(f'<html lang="fr"><body><img alt="écarts" src="{plots.plot_delays(doc2, light)}">'
                               '</body></html>')
    with pytest.raises(PrintFault, match="«ecart12» 0.6"):
        print_checks.plots_in_grey(spoilt)


# Each sign French sets off with a no-break space, given an ordinary space
# (or none) instead: the line may break between the sign and its word.
BREAKING_SPACES = {
    "opening-guillemet": "le bouton « Pause\u00a0» arrête",
    "closing-guillemet": "le bouton «\u00a0Pause » arrête",
    "closing-guillemet-glued": "le bouton «\u00a0Pause» arrête",
    "colon": "Attention : lire la suite",
    "semicolon": "il vit\u202f; elle meurt ; fin",
    "question-mark": "Pourquoi ?",
    "exclamation-mark": "injecter !",
}


@pytest.mark.parametrize("text", BREAKING_SPACES.values(), ids=BREAKING_SPACES.keys())
def test_punctuation_without_a_no_break_space_is_refused(text):
    page = print_checks.Page(f'<html lang="fr"><body><p>{text}</p></body></html>')
    with pytest.raises(PrintFault, match="without a no-break space"):
        print_checks.french(page)


def test_punctuation_with_its_no_break_spaces_passes():
    print_checks.french(print_checks.Page(
        '<html lang="fr"><body><p>«\u00a0Pause\u00a0» arrête\u00a0: il vit\u202f; pourquoi\u202f? '
        'injecter\u202f!</p></body></html>'))


def test_the_machines_fonts_change_no_page(document, printed_with_machine_fonts):
    """The same pages and the same text on each page whether the machine
    has Liberation Sans, Arial's metrics, or only the kit's own font, and no
    page left a third blank but the last."""
    other = printed_with_machine_fonts[document.name]
    assert len(other.pictures) == document.pages, (
        f"{len(other.pictures)} pages with the machine's fonts, {document.pages} without")
    mine, theirs = document.marked_text.split("\f"), other.text.split("\f")
    for number, (a, b) in enumerate(zip(mine, theirs), 1):
        assert a.split() == b.split(), f"page {number} holds other text with the machine's fonts"
    print_checks.pages_filled(other.pictures)


def test_the_machines_fonts_are_asked_for_apart_from_the_kits():
    """The private font set holds the kit's font alone; the machine's set
    has it too (so that a check with it means something)."""
    import fonts
    assert fonts.families(system=False) == {fonts.FAMILY}
    assert fonts.FAMILY in fonts.families(system=True)
