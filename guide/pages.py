# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The kit's pages (the teacher's guide, the worksheets and the other sheets
of OUTPUTS) from the Jinja2 templates in templates/, filled with facts.py,
the questions, the plots and the screenshots in screens/."""

import base64
import collections
import html
import io
import json
import math
import os
import re

import jinja2
from PIL import Image

import fonts
import plots
import questions
from facts import Document1, Document2, GuideError, claim, days, fr, fr_round

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
DATA = os.path.join(HERE, "data.json")
SCREENS = os.path.join(HERE, "screens")
TEMPLATES = os.path.join(HERE, "templates")
# The guide and every pupil's or teacher's sheet, one page each, in the order
# the guide's list of documents gives them.
OUTPUTS = ["guide-enseignant.html", "fiche-eleve.html", "fiche-eleve-allegee.html", "fiche-eleve-dys.html",
           "fiche-premiere.html", "evaluation-finale.html", "demarrage-eleve.html", "methode-courbe.html",
           "salle-informatique.html"]

# The smallest text each window shows, in points at 100 %: the default font
# "MS Sans Serif" 8.25 pt of the menu's buttons and document 1's frames;
# document 2 shows only its 12 pt and 13.5 pt labels.
SMALLEST_WINDOW_TEXT_PT = {"menu": 8.25, "doc1": 8.25, "doc2": 12.0}
# Each screenshot prints wide enough for that text to be this size on paper.
PRINTED_TEXT_PT = 7.5
# The widest a figure prints: the A4 text width less the page's side padding.
TEXT_WIDTH_MM = 172
MM_PER_PT = 25.4 / 72

# The guide's parts in order: their anchors and titles. Headings, the table
# of contents and every "partie N" of the text are numbered from this list.
PARTS = [
    ("objectifs", "Objectifs, problématique, programmes"),
    ("seances", "Deux séances de 55 minutes"),
    ("projecteur", "Avec un seul vidéoprojecteur"),
    ("vocabulaire", "Vocabulaire"),
    ("simplifications", "Ce que la simulation simplifie"),
    ("document1", "Document 1 pas à pas"),
    ("resultats1", "Document 1 : les résultats"),
    ("document2", "Document 2 pas à pas"),
    ("resultats2", "Document 2 : les résultats"),
    ("conceptions", "Les idées des élèves"),
    ("differenciation", "Différenciation"),
    ("evaluation", "Évaluation"),
    ("ethique", "Pourquoi une simulation ?"),
    ("questions", "Fiche élève : réponses attendues"),
    ("allegee", "Fiche allégée : réponses"),
    ("premiere", "Fiche de première : réponses"),
    ("histoire", "Un peu d'histoire, à lire aux élèves"),
    ("vie", "Dans la vie : vaccins et blessures"),
    ("pratique", "Utilisation pratique"),
    ("dossier", "Les pièces du dossier"),
    ("annexe", "Annexe : valeurs jour par jour"),
]


# The buttons of the pupil's quick-start, cut from the screenshots: the
# screenshot and the box (left, top, right, bottom) in its pixels.
BUTTONS = {
    "menu-document1": ("menu", (12, 188, 539, 278)),
    "menu-document2": ("menu", (12, 284, 635, 367)),
    "menu-fermer": ("menu", (800, 0, 868, 60)),
    "doc1-banques": ("doc1-serums", (0, 0, 1172, 96)),
    "doc1-utiliser": ("doc1-serums", (315, 783, 455, 855)),
    "doc2-gauche": ("doc2-deux-injections", (0, 758, 68, 842)),
    "doc2-droite": ("doc2-deux-injections", (1219, 764, 1289, 848)),
    "doc2-injections": ("doc2-deux-injections", (161, 922, 550, 1000)),
    "doc2-commencer": ("doc2-deux-injections", (856, 863, 1297, 1000)),
}

# The menu window is navy, which a printer lays down as a black block and
# under which the dark red subtitle disappears: the guide prints it on a
# pale ground instead, and says so.
NAVY = (0, 0, 128)
PALE_GROUND = (226, 230, 246)


def on_pale_ground(image):
    """The picture with the window's navy ground, and the anti-aliased edges
    that are mostly navy, turned pale; every other colour kept."""
    image = image.convert("RGB")
    pixels = image.load()
    for y in range(image.height):
        for x in range(image.width):
            r, g, b = pixels[x, y]
            if r < 40 and g < 40 and 90 < b < 170:
                pixels[x, y] = PALE_GROUND
    return image


def png_uri(image):
    out = io.BytesIO()
    image.save(out, format="PNG", optimize=True)
    return "data:image/png;base64," + base64.b64encode(out.getvalue()).decode()


def screen(name, box=None, paper=False):
    """A screenshot, or the part of it in box: its data address, the pixel
    height of the window's smallest text in it, and the width it prints at.
    screenshots.py writes the program's scale at the time into the file."""
    path = os.path.join(SCREENS, name + ".png")
    with open(path, "rb") as f:
        data = f.read()
    with Image.open(path) as image:
        scale = float(image.text.get("Scale", "1"))
        if box or paper:
            picture = image.crop(box) if box else image.copy()
            if paper:
                picture = on_pale_ground(picture)
            data = None
            uri = png_uri(picture)
            width_px = picture.width
        else:
            width_px = image.width
    if data is not None:
        uri = "data:image/png;base64," + base64.b64encode(data).decode()
    text_px = SMALLEST_WINDOW_TEXT_PT[name.split("-")[0]] * 96 / 72 * scale
    width_mm = math.ceil(PRINTED_TEXT_PT * MM_PER_PT * width_px / text_px)
    if width_mm > TEXT_WIDTH_MM:
        raise GuideError(f"{name}: its smallest text would need {width_mm:.0f} mm of width")
    return {"uri": uri, "text_px": f"{text_px:.1f}", "width_mm": str(width_mm)}


# The picture of the copied values pasted in LibreOffice Calc (spreadsheet.py),
# and the width it prints at: its text at the guide's own small size.
SPREADSHEET = os.path.join(HERE, "tableur.png")
SPREADSHEET_DPI = 110
SPREADSHEET_SCALE = 0.75


def spreadsheet_picture():
    with open(SPREADSHEET, "rb") as f:
        data = f.read()
    with Image.open(io.BytesIO(data)) as image:
        width_mm = round(image.width / SPREADSHEET_DPI * 25.4 * SPREADSHEET_SCALE)
    return {"uri": "data:image/png;base64," + base64.b64encode(data).decode(), "width_mm": str(width_mm)}


def load_data():
    """The numbers of the documents as last printed by guide_data."""
    with open(DATA, encoding="utf-8") as f:
        return json.load(f)


def version():
    with open(os.path.join(ROOT, "CMakeLists.txt"), encoding="utf-8") as f:
        return re.search(r"project\(Bremora VERSION ([0-9.]+)", f.read()).group(1)


def typeset(page):
    """French typography on the text between tags: a typographic apostrophe,
    a no-break space inside guillemets and before ":", a narrow one before
    ";", "!" and "?", and between a number and its unit. Styles and code are
    left alone."""
    parts = re.split(r"(<[^>]*>)", page)
    skip = 0
    for i, part in enumerate(parts):
        if part.startswith("<"):
            tag = re.match(r"</?\s*([a-zA-Z0-9]+)", part)
            if tag and tag.group(1).lower() in ("style", "pre", "code", "script"):
                skip += -1 if part.startswith("</") else 1
            continue
        if skip:
            continue
        # Entities such as &amp; end in ";", which takes no space.
        entities = re.findall(r"&#?\w+;", part)
        text = re.sub(r"&#?\w+;", "\x00", part)
        text = re.sub(r"(?<=\w)'(?=\w)", "’", text)
        text = re.sub(r"«[ \u00a0\u202f]*", "«\u00a0", text)
        text = re.sub(r"[ \u00a0\u202f]*»", "\u00a0»", text)
        text = re.sub(r"[ \u202f]+:", "\u00a0:", text)
        text = re.sub(r"[ \u00a0\u202f]*([;!?])", "\u202f\\1", text)
        text = re.sub(r"(\d) (jours?|unités?|s|ms|mm|min|mois|ans|pt|injections?)\b", "\\1\u00a0\\2", text)
        # A percent sign keeps to its number with a narrow no-break space.
        text = re.sub(r"(\d)[ \u00a0]%", "\\1\u202f%", text)
        text = re.sub(r"\b(jours?|seringue|injections?|document|[Ee]xpérience|Activité|version|cycle|partie|"
                      r"[Qq]uestions?|Séance|domaine|page) (\d)", "\\1\u00a0\\2", text)
        text = text.replace("t = ", "t\u00a0=\u00a0")
        for entity in entities:
            text = text.replace("\x00", entity, 1)
        parts[i] = text
    return "".join(parts)


def environment():
    return jinja2.Environment(loader=jinja2.FileSystemLoader(TEMPLATES), undefined=jinja2.StrictUndefined,
                              autoescape=False, keep_trailing_newline=True)


def outcome_table(doc1):
    def name(text):
        return 'aucun (<span class="insecable">«\u00a0-\u00a0»</span>)' if text == doc1.nothing else text
    return {
        "cultures": [name(c) for c in doc1.cultures],
        "rows": [{"serum": name(s), "cells": ["morte" if doc1.outcome[(s, c)] == "dead" else "vivante"
                                              for c in doc1.cultures]} for s in doc1.serums],
    }


def delay_table(doc2):
    from facts import day_list, days
    return {
        "a1": doc2.primary.injections[0],
        "last_day": doc2.last_day,
        "rows": [{"a2": r.injections[1], "gap": days(r.gap), "peak": fr(r.secondary_peak),
                  "peak_days": day_list(r.secondary_peak_days).removeprefix("au ").removeprefix("aux "),
                  "last": fr(r.units[doc2.last_day]), "kind": doc2.kind(r)} for r in doc2.delays],
    }


def value_halves(doc2):
    a, b, c = (doc2.setups[n] for n in "ABC")
    rows = [{"day": d, "a": fr(a.units[d]), "b": fr(b.units[d]), "c": fr(c.units[d])}
            for d in range(doc2.last_day + 1)]
    # In three columns: the annex then shares its page with the list of the
    # kit's files.
    third = (len(rows) + 2) // 3
    return [rows[:third], rows[third:2 * third], rows[2 * third:]]


def assessment():
    """The assessment grid, once it is seen to assess every question of the
    worksheet (Q), the final exercise (E) and the première worksheet (P)
    exactly once."""
    assessed = collections.Counter(item for row in questions.ASSESSMENT for item in row["items"])
    asked = ([f"Q{n}" for n in range(1, len(questions.QUESTIONS) + 1)]
             + [f"E{n}" for n in range(1, len(questions.EXERCISE) + 1)]
             + [f"P{n}" for n in range(1, len(questions.PREMIERE_QUESTIONS) + 1)])
    for item in asked:
        claim(assessed[item] == 1, f"{item} is assessed {assessed[item]} times in the grid, not once")
    stray = [item for item in assessed if re.fullmatch(r"[QEP]\d+", item) and item not in asked]
    claim(not stray, f"the grid assesses questions that do not exist: {stray}")
    claim(all(len(row["levels"]) == len(questions.LEVELS) for row in questions.ASSESSMENT),
          "every competence has its four levels")
    return questions.ASSESSMENT


def context(data):
    doc1 = Document1(data)
    doc2 = Document2(data)
    with open(os.path.join(HERE, "style.css"), encoding="utf-8") as f:
        # Without its comments, which are for the sources' readers.
        style = re.sub(r"/\*.*?\*/\n?", "", f.read(), flags=re.S).strip()
    style = fonts.font_face_css() + "\n" + style
    values = {"style": style, "version": version(), "parts": PARTS,
              "part": {id: n for n, (id, _) in enumerate(PARTS, 1)}, "title": dict(PARTS)}
    values.update(doc1.values())
    values.update(doc2.values())
    # What a manipulation takes: the program's time, and with the pupils'
    # choosing and writing, 25 to 40 seconds a box of the table.
    runs = len(doc1.sheet_serums) * len(doc1.sheet_cultures)
    values["doc1_seconds"] = str(round(6 * doc1.day_ms / 1000))
    values["doc2_seconds"] = str(round((doc2.last_day + 1) * doc2.day_ms / 1000))
    values["sheet_minutes"] = f"{math.floor(runs * 25 / 60)} à {math.ceil(runs * 40 / 60)}"
    env = environment()

    def render(text):
        return env.from_string(text).render(values)
    d = doc2.setups["D"]
    claim(d.injections[0] < doc2.primary.injections[0] and d.injections[1] not in
          (doc2.setups["B"].injections[1], doc2.setups["C"].injections[1]), "the exercise's curve is a new one")
    claim(d in doc2.strong_setups(), "the exercise's second response is a strong one")
    values.update({
        "d_a1": str(d.injections[0]), "d_a2": str(d.injections[1]), "d_gap": days(d.gap),
        "d_rise_day": str(d.first_rise), "d_latency": days(d.first_rise - d.injections[0]),
        "d_primary_round": fr_round(d.primary_peak), "d_primary_day": str(d.primary_peak_day),
        "d_secondary_round": fr_round(d.secondary_peak), "d_secondary_day": str(d.secondary_peak_day),
    })
    values["questions"] = questions.filled(questions.QUESTIONS, render)
    values["premiere_questions"] = questions.filled(questions.PREMIERE_QUESTIONS, render)
    values["exercise"] = questions.filled(questions.EXERCISE, render)
    values["assessment"] = assessment()
    values["levels"] = questions.LEVELS
    values["light_questions"] = questions.filled(questions.LIGHT_QUESTIONS, render)
    values["further"] = questions.filled([questions.FURTHER], render)[0]
    nothing = "aucun sérum"
    values["light_runs_table"] = [{"serum": r["serum"] or nothing, "culture": r["culture"],
                                   "outcome": "morte" if r["outcome"] == "dead" else "vivante"}
                                  for r in doc1.light_runs]
    values["sheet_serums"] = [nothing if s == doc1.nothing else s for s in doc1.sheet_serums]
    values["sheet_cultures"] = doc1.sheet_cultures
    values["outcome_table"] = outcome_table(doc1)
    values["delay_table"] = delay_table(doc2)
    values["value_halves"] = value_halves(doc2)
    values["screens"] = {name: screen(name) for name in
                         ("doc1-serums", "doc1-en-cours", "doc1-vivante", "doc1-morte",
                          "doc2-deux-injections", "doc2-C")}
    values["screens"]["menu"] = screen("menu", paper=True)
    values["spreadsheet"] = spreadsheet_picture()
    values["buttons"] = {name: screen(shot, box) for name, (shot, box) in BUTTONS.items()}
    values["plot_setups"] = plots.plot_setups(doc2)
    values["plot_delays"] = plots.plot_delays(doc2)
    values["blank_grid"] = plots.plot_grid(doc2.last_day)
    values["light_grid"] = plots.plot_grid(doc2.last_day, doc2.setups["A"], height=2.7)
    values["exercise_plot"] = plots.plot_exercise(d, doc2.last_day)
    return values


def visible_text(page):
    """The text a page shows, without its styles, scripts and pictures."""
    page = re.sub(r"<(style|script)\b.*?</\1>", "", page, flags=re.S)
    return html.unescape(re.sub(r"<[^>]*>", "", page))


def pages(data):
    values = context(data)
    env = environment()
    written = {output: typeset(env.get_template(output).render(values)) for output in OUTPUTS}
    for output, page in written.items():
        lacking = fonts.missing(visible_text(page))
        claim(not lacking, f"docs/{output} shows characters the carried font lacks, which each machine would "
                           f"draw in a font of its own: {lacking}")
    return written


def without_pictures(page):
    return re.sub(r'src="data:[^"]*"', 'src="data:"', page)
