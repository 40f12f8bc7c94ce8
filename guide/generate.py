# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the teacher's guide and the pupil's worksheet,
docs/guide-enseignant.html and docs/fiche-eleve.html, from the templates
beside this script, the numbers that guide_data prints (kept in data.json),
the screenshots in screens/ and plots drawn here with matplotlib.

    generate.py [--data-tool BUILD/guide/guide_data]
        regenerates both files; with the tool, data.json is refreshed first
    generate.py --check --data-tool BUILD/guide/guide_data
        fails unless data.json and both committed files are what the
        program computes today (the pictures themselves are not compared)

Every statement of the guide that depends on a number (a peak, a day, a
threshold, which mouse dies) is either filled in from the data or asserted
against it here, so a change of rule in a document cannot leave the text
saying something else. regenerate.sh runs the whole chain."""

import argparse
import base64
import html
import io
import json
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
DATA = os.path.join(HERE, "data.json")
SCREENS = os.path.join(HERE, "screens")
OUTPUTS = {
    "guide-enseignant.html": os.path.join(HERE, "guide-enseignant.src.html"),
    "fiche-eleve.html": os.path.join(HERE, "fiche-eleve.src.html"),
}

# One unit of document 2's printed axis is 50 twips of bar height: the grid's
# horizontal lines stand 500 twips apart, and its labels 0, 20 ... 80 every
# second line, from the grid's bottom line where every bar stands.
TWIPS_PER_UNIT = 50.0

# What the text of the guide says about document 1: a serum protects against
# the bacillus of the disease the animal was cured of, and nothing else does.
PROTECTS = {
    "Bacille diphtérique": "Animal guéri de la diphtérie",
    "Bacille tétanique": "Animal guéri du tétanos",
    "Bacille tuberculeux": "Animal guéri de la tuberculose",
}

RED = "#e01010"

# The questions of the worksheet, also in the guide with their answers.
QUESTIONS = [
    "La souris qui reçoit le bacille tétanique et le sérum d'un animal n'ayant jamais été malade meurt. "
    "Pourquoi ?",
    "À quoi servent les expériences avec la culture « sans maladie » ?",
    "Le sérum d'un animal guéri du tétanos protège-t-il la souris contre le bacille diphtérique ? "
    "Quelle propriété des anticorps cela montre-t-il ?",
    "Protéger un animal en lui injectant le sérum d'un animal guéri : comment s'appelle ce traitement ? "
    "Combien de temps, selon vous, protège-t-il ?",
    "Expérience A : combien de jours après l'injection la quantité d'anticorps commence-t-elle à augmenter ? "
    "Quel jour est-elle la plus grande ?",
    "Expérience C (écart de {{c_gap}}) : comparez la réponse à la seconde injection à la réponse à la "
    "première injection (délai, hauteur, durée).",
    "Expérience B (écart de {{b_gap}}) : que devient la réponse à la seconde injection ? "
    "Proposez une explication.",
    "Pourquoi faut-il plusieurs injections, puis des rappels, pour être bien vacciné ?",
    "Sérothérapie ou vaccination : laquelle protège tout de suite ? Laquelle protège longtemps ?",
]


class GuideError(Exception):
    pass


def claim(condition, message):
    """A statement of the guide's text that the data must bear out."""
    if not condition:
        raise GuideError("the guide's text no longer holds: " + message)


# --- numbers in French ---------------------------------------------------------

def fr(value, decimals=1):
    text = f"{value:.{decimals}f}".replace(".", ",")
    return text


def fr_round(value):
    return str(int(round(value)))


# A day of each document's clock, in words.
PACE = {1000: ("une seconde", "par seconde"), 250: ("un quart de seconde", "par quart de seconde")}


def pace(milliseconds):
    claim(milliseconds in PACE, f"a day lasts {milliseconds} ms")
    return PACE[milliseconds]


def days(n):
    return f"{n} jour" + ("s" if abs(n) > 1 else "")


# --- document 1 ----------------------------------------------------------------

class Document1:
    def __init__(self, data):
        d = data["document1"]
        self.day_ms = d["dayMs"]
        self.nothing = d["nothing"]
        self.serums = [self.nothing] + d["serums"]
        self.cultures = [self.nothing] + d["cultures"]
        self.outcome = {}
        for run in d["runs"]:
            claim(run["day3"] == "alive", "the mouse is alive until day 4")
            claim(run["day4"] == run["day6"], "the day-4 outcome is still shown on day 6")
            claim(run["lastDay"] == "6", "the counter stops on day 6")
            claim(run["day4"] in ("alive", "dead"), "the mouse is shown on day 4")
            self.outcome[(run["serum"], run["culture"])] = run["day4"]
        claim(len(self.outcome) == len(self.serums) * len(self.cultures), "every pair was run")
        for (serum, culture), seen in self.outcome.items():
            dies = culture in PROTECTS and PROTECTS[culture] != serum
            claim((seen == "dead") == dies, f"{serum} with {culture}: {seen}")
        self.alive = sum(1 for v in self.outcome.values() if v == "alive")

    def name(self, text):
        if text == self.nothing:
            return 'rien de choisi (<span class="insecable">«\u00a0-\u00a0»</span>)'
        return html.escape(text, quote=False)

    def table(self):
        rows = ['<table class="resultats1">',
                '<caption>La souris au jour 4, pour chaque sérum (lignes) et chaque culture (colonnes)</caption>',
                '<tr><th>Sérum \\ culture</th>' + "".join(f"<th>{self.name(c)}</th>" for c in self.cultures)
                + "</tr>"]
        for serum in self.serums:
            cells = []
            for culture in self.cultures:
                if self.outcome[(serum, culture)] == "dead":
                    cells.append('<td class="morte">morte</td>')
                else:
                    cells.append('<td class="vivante">vivante</td>')
            rows.append(f"<tr><th>{self.name(serum)}</th>{''.join(cells)}</tr>")
        rows.append("</table>")
        return "\n".join(rows)

    def values(self):
        total = len(self.outcome)
        return {
            "doc1_table": self.table(),
            "doc1_alive": str(self.alive),
            "doc1_dead": str(total - self.alive),
            "doc1_total": str(total),
            "doc1_day": pace(self.day_ms)[0],
            "doc1_pace": pace(self.day_ms)[1],
        }


# --- document 2 ----------------------------------------------------------------

class Run:
    def __init__(self, raw, bar_base):
        self.injections = raw["injections"]
        self.heights = raw["heights"]
        self.units = [h / TWIPS_PER_UNIT for h in self.heights]
        self.quantities = [h - bar_base for h in self.heights]
        self.base = min(self.units)
        a1 = self.injections[0]
        end = self.injections[1] if len(self.injections) > 1 else len(self.units)
        primary = self.units[a1:end]
        self.primary_peak = max(primary)
        self.primary_peak_day = a1 + primary.index(self.primary_peak)
        self.first_rise = next(d for d in range(a1, len(self.units)) if self.units[d] > self.base)
        self.primary_back = next((d for d in range(self.primary_peak_day, len(self.units))
                                  if self.units[d] == self.base), None)
        if len(self.injections) > 1:
            a2 = self.injections[1]
            after = self.units[a2:]
            self.secondary_peak = max(after)
            self.secondary_peak_day = a2 + after.index(self.secondary_peak)
            self.secondary_back = next((d for d in range(self.secondary_peak_day, len(self.units))
                                        if self.units[d] == self.base), None)

    @property
    def gap(self):
        return self.injections[1] - self.injections[0]


class Document2:
    def __init__(self, data):
        d = data["document2"]
        base = d["barBase"]
        self.last_day = d["lastDay"]
        self.day_ms = d["dayMs"]
        self.first_range = d["firstInjectionDays"]
        self.setups = {s["name"]: Run(s, base) for s in d["setups"]}
        self.delays = [Run(r, base) for r in d["delays"]]
        a, b, c = self.setups["A"], self.setups["B"], self.setups["C"]
        claim(len(a.injections) == 1 and len(b.injections) == 2 and len(c.injections) == 2, "set-ups A, B, C")
        claim(a.injections[0] == b.injections[0] == c.injections[0], "A, B and C share the first injection")
        claim(all(len(r.units) == self.last_day + 1 for r in [a, b, c] + self.delays), "one bar a day")
        claim(all(r.injections[0] == a.injections[0] for r in self.delays), "the delays keep the first injection")
        # The primary response is the same whatever follows, as long as the
        # second injection comes after it is over.
        claim(a.primary_peak == c.primary_peak and a.primary_peak_day == c.primary_peak_day, "same primary in A and C")
        self.primary = a
        # A strong secondary response rises above three times the primary peak;
        # the others stay well below it, even where the two responses add up.
        self.strong = [r for r in self.delays if r.secondary_peak > 3 * a.primary_peak]
        self.weak = [r for r in self.delays if r not in self.strong]
        claim(self.strong and self.weak, "both kinds of second response occur")
        claim(max(r.gap for r in self.weak) < min(r.gap for r in self.strong), "a single threshold of delay")
        claim(len({r.secondary_peak for r in self.strong}) == 1, "every strong response peaks the same")
        claim(len({r.secondary_peak_day - r.injections[1] for r in self.strong}) == 1,
              "every strong response peaks the same day after its injection")
        claim(c.secondary_peak > 3 * a.primary_peak, "C is a strong response")
        claim(b.secondary_peak <= 3 * a.primary_peak, "B is a weak response")
        claim(b.secondary_peak < 1.5 * a.primary_peak, "B peaks barely above the primary response")
        claim(a.primary_back is not None and b.secondary_back is not None, "A and B come back to the base")
        claim(c.units[c.injections[1]] > c.base, "C rises on the day of its second injection")
        claim(c.units[self.last_day] > 2 * a.primary_peak, "C is still high on the last day")
        # The responses merge into one peak when the second injection comes
        # before the first response has begun to fall.
        self.merged = [r for r in self.weak
                       if all(x <= y for x, y in zip(r.units[r.injections[0]:r.secondary_peak_day],
                                                      r.units[r.injections[0] + 1:r.secondary_peak_day + 1]))]

    def values(self):
        a, b, c = self.setups["A"], self.setups["B"], self.setups["C"]
        strong = self.strong[0]
        weak_max = max(r.gap for r in self.weak)
        strong_min = min(r.gap for r in self.strong)
        v = {
            "a1": str(a.injections[0]),
            "last_day": str(self.last_day),
            "a1_min": str(self.first_range[0]),
            "a1_max": str(self.first_range[1]),
            "doc2_day": pace(self.day_ms)[0],
            "base": fr(a.base),
            "rise_day": str(a.first_rise),
            "latency": days(a.first_rise - a.injections[0]),
            "primary_peak": fr(a.primary_peak),
            "primary_peak_round": fr_round(a.primary_peak),
            "primary_peak_day": str(a.primary_peak_day),
            "primary_peak_after": days(a.primary_peak_day - a.injections[0]),
            "primary_back_day": str(a.primary_back),
            "primary_back_after": days(a.primary_back - a.injections[0]),
            "primary_spoken": fr_round(a.quantities[a.primary_peak_day]),
            "b_a2": str(b.injections[1]),
            "b_gap": days(b.gap),
            "b_peak": fr(b.secondary_peak),
            "b_peak_round": fr_round(b.secondary_peak),
            "b_peak_day": str(b.secondary_peak_day),
            "b_back_day": str(b.secondary_back),
            "c_a2": str(c.injections[1]),
            "c_gap": days(c.gap),
            "c_same_day": fr(c.units[c.injections[1]]),
            "c_peak": fr(c.secondary_peak),
            "c_peak_round": fr_round(c.secondary_peak),
            "c_peak_day": str(c.secondary_peak_day),
            "c_peak_after": days(c.secondary_peak_day - c.injections[1]),
            "c_last": fr(c.units[self.last_day]),
            "c_last_round": fr_round(c.units[self.last_day]),
            "c_ratio": fr(c.secondary_peak / a.primary_peak),
            "weak_max": days(weak_max),
            "strong_min": days(strong_min),
            "strong_peak": fr(strong.secondary_peak),
            "weak_peak": fr(max(r.secondary_peak for r in self.weak)),
            "gap_min": days(min(r.gap for r in self.delays)),
            "gap_max": days(max(r.gap for r in self.delays)),
            "a2_min": str(min(r.injections[1] for r in self.delays)),
            "a2_max": str(max(r.injections[1] for r in self.delays)),
            "merged_max": days(max(r.gap for r in self.merged)) if self.merged else "",
            "merged_peak": fr(max(r.secondary_peak for r in self.merged)) if self.merged else "",
            "delays_table": self.delays_table(),
            "values_table": self.values_table(),
        }
        claim(self.merged, "very close injections merge into one response")
        return v

    def delays_table(self):
        rows = ['<table class="delais">',
                '<caption>Première injection au jour {}, seconde déplacée de deux jours en deux jours</caption>'.format(
                    self.primary.injections[0]),
                '<tr><th>2<sup>e</sup> injection</th><th>Écart</th><th class="nombre">Maximum après la '
                '2<sup>e</sup> injection</th><th>Jour du maximum</th>'
                f'<th class="nombre">Valeur au jour {self.last_day}</th><th>Réponse à la 2<sup>e</sup> injection</th></tr>']
        for r in self.delays:
            if r in self.strong:
                kind, cls = "forte et durable", ' class="forte"'
            elif r in self.merged:
                kind, cls = "confondue avec la 1<sup>re</sup>", ""
            else:
                kind, cls = "faible", ""
            rows.append(f"<tr{cls}><td>jour {r.injections[1]}</td><td>{days(r.gap)}</td>"
                        f'<td class="nombre">{fr(r.secondary_peak)}</td><td>jour {r.secondary_peak_day}</td>'
                        f'<td class="nombre">{fr(r.units[self.last_day])}</td><td>{kind}</td></tr>')
        rows.append("</table>")
        return "\n".join(rows)

    def values_table(self):
        a, b, c = self.setups["A"], self.setups["B"], self.setups["C"]
        half = (self.last_day + 2) // 2
        tables = []
        for start, stop in ((0, half), (half, self.last_day + 1)):
            rows = ['<table>', '<tr><th>Jour</th><th class="nombre">A</th><th class="nombre">B</th>'
                    '<th class="nombre">C</th></tr>']
            for d in range(start, stop):
                rows.append(f'<tr><td>{d}</td><td class="nombre">{fr(a.units[d])}</td>'
                            f'<td class="nombre">{fr(b.units[d])}</td><td class="nombre">{fr(c.units[d])}</td></tr>')
            rows.append("</table>")
            tables.append("\n".join(rows))
        return '<div class="valeurs">\n' + "\n".join(tables) + "\n</div>"


# --- plots ---------------------------------------------------------------------

def pyplot():
    import matplotlib
    matplotlib.use("svg")
    import matplotlib.pyplot as plt
    matplotlib.rcParams.update({
        "svg.hashsalt": "bremora",  # the same picture gives the same file
        "font.family": "DejaVu Sans",
        "font.size": 9,
        "axes.titlesize": 9.5,
        "axes.spines.top": False,
        "axes.spines.right": False,
    })
    return plt


def svg_data_uri(fig):
    out = io.BytesIO()
    fig.savefig(out, format="svg", bbox_inches="tight", metadata={"Date": None, "Creator": None})
    return "data:image/svg+xml;base64," + base64.b64encode(out.getvalue()).decode()


def mark_injections(ax, injections):
    """A dashed line and a label at the top of the plot on each injection's day."""
    for number, day in enumerate(injections, 1):
        ax.axvline(day, color="#1f3f9f", ls="--", lw=1, zorder=0.5)
        ax.text(day + 0.4, 77, f"injection {number}", fontsize=7.5, color="#1f3f9f", va="top", ha="left")


def curve_axes(ax, last_day):
    ax.set_xlim(-0.8, last_day + 0.8)
    ax.set_ylim(0, 80)
    ax.set_yticks(range(0, 81, 20))
    ax.set_yticks(range(0, 81, 10), minor=True)
    ax.set_xticks(range(0, last_day + 1, 2))
    ax.grid(True, which="both", color="#999", lw=0.5, alpha=0.6)
    ax.set_axisbelow(True)


def plot_setups(doc2):
    plt = pyplot()
    titles = {
        "A": "A : une injection, au jour {}",
        "B": "B : deux injections, aux jours {} et {} (écart de {})",
        "C": "C : deux injections, aux jours {} et {} (écart de {})",
    }
    fig, axes = plt.subplots(3, 1, figsize=(6.7, 7.6), sharex=True)
    for ax, name in zip(axes, "ABC"):
        run = doc2.setups[name]
        ax.bar(range(len(run.units)), run.units, width=0.86, color=RED, edgecolor="#800000", lw=0.4)
        curve_axes(ax, doc2.last_day)
        mark_injections(ax, run.injections)
        args = run.injections + ([days(run.gap)] if len(run.injections) > 1 else [])
        ax.set_title(titles[name].format(*args), loc="left", fontweight="bold")
        ax.set_ylabel("anticorps (u. a.)")
    axes[-1].set_xlabel("Temps (jours)")
    for ax in axes:
        ax.tick_params(labelbottom=True)
    fig.tight_layout(h_pad=0.6)
    uri = svg_data_uri(fig)
    plt.close(fig)
    return uri


def plot_delays(doc2):
    plt = pyplot()
    fig, (left, right) = plt.subplots(1, 2, figsize=(6.9, 3.3), gridspec_kw={"width_ratios": [1.25, 1]})
    colours = ["#7f7f7f", "#e08a00", "#1f6fbf", "#c01030"]
    shown = [r for r in doc2.delays if r.gap in (6, 10, 12, 20)]
    for colour, run in zip(colours, shown):
        left.step(range(len(run.units)), run.units, where="mid", color=colour, lw=1.5,
                  label=f"écart de {days(run.gap)}")
    curve_axes(left, doc2.last_day)
    left.set_xticks(range(0, doc2.last_day + 1, 4))
    left.set_xlabel("Temps (jours)")
    left.set_ylabel("anticorps (unité arbitraire)")
    left.set_title(f"1re injection au jour {doc2.primary.injections[0]}", loc="left", fontweight="bold")
    left.legend(fontsize=7.5, ncol=2, loc="upper center", bbox_to_anchor=(0.5, -0.2), frameon=False)

    gaps = [r.gap for r in doc2.delays]
    peaks = [r.secondary_peak for r in doc2.delays]
    right.bar(gaps, peaks, width=1.5,
              color=[RED if r in doc2.strong else "#f0a0a0" for r in doc2.delays], edgecolor="#800000", lw=0.4)
    threshold = (max(r.gap for r in doc2.weak) + min(r.gap for r in doc2.strong)) / 2
    right.axvline(threshold, color="#333", ls="--", lw=1)
    right.axhline(doc2.primary.primary_peak, color="#1f3f9f", ls=":", lw=1.5, zorder=3)
    right.text(threshold - 0.6, 76, "seuil du\nprogramme", fontsize=7.5, va="top", ha="right")
    right.set_xlim(0, max(gaps) + 2)
    right.set_ylim(0, 80)
    right.set_xticks(gaps[::2])
    right.set_xlabel("Écart entre les injections (jours)")
    right.set_ylabel("maximum après la 2e injection")
    right.set_title("Effet de l'écart", loc="left", fontweight="bold")
    right.grid(True, axis="y", color="#999", lw=0.5, alpha=0.6)
    right.set_axisbelow(True)
    fig.tight_layout(w_pad=1.5)
    uri = svg_data_uri(fig)
    plt.close(fig)
    return uri


def plot_blank_grid(last_day):
    plt = pyplot()
    fig, ax = plt.subplots(figsize=(6.9, 2.7))
    curve_axes(ax, last_day)
    ax.set_xlim(0, last_day)
    ax.grid(True, which="major", color="#777", lw=0.6)
    ax.grid(True, which="minor", color="#bbb", lw=0.4)
    ax.set_xticks(range(0, last_day + 1), minor=True)
    ax.set_xlabel("Temps (jours)")
    ax.set_ylabel("Quantité d'anticorps\n(unité arbitraire)")
    fig.tight_layout()
    uri = svg_data_uri(fig)
    plt.close(fig)
    return uri


def screen(name):
    with open(os.path.join(SCREENS, name + ".png"), "rb") as f:
        return "data:image/png;base64," + base64.b64encode(f.read()).decode()


# --- the pages -----------------------------------------------------------------

def version():
    with open(os.path.join(ROOT, "CMakeLists.txt"), encoding="utf-8") as f:
        return re.search(r"project\(Bremora VERSION ([0-9.]+)", f.read()).group(1)


def typeset(page):
    """French typography on the text between tags: a no-break space inside
    guillemets and before ":", a narrow one before ";", "!" and "?", and
    between a number and its unit. Styles and code are left alone."""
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
        text = re.sub(r"«[ \u00a0\u202f]*", "«\u00a0", text)
        text = re.sub(r"[ \u00a0\u202f]*»", "\u00a0»", text)
        text = re.sub(r"[ \u202f]+:", "\u00a0:", text)
        text = re.sub(r"(?<=[\w\)»])[ \u00a0]*([;!?])", "\u202f\\1", text)
        text = re.sub(r"(\d) (jours?|unités?|s|ms|%|mm)\b", "\\1\u00a0\\2", text)
        text = re.sub(r"\b(jours?|seringue|injections?|document|[Ee]xpérience|Activité|version|cycle) (\d)",
                      "\\1\u00a0\\2", text)
        text = text.replace("t = ", "t\u00a0=\u00a0")
        for entity in entities:
            text = text.replace("\x00", entity, 1)
        parts[i] = text
    return "".join(parts)


def fill(template, values):
    def replace(match):
        kind, _, name = match.group(1).rpartition(":")
        if kind == "screen":
            return screen(name)
        if name not in values:
            raise GuideError(f"no value for {{{{{match.group(1)}}}}}")
        return values[name]
    return re.sub(r"\{\{([\w:-]+)\}\}", replace, template)


def pages(data):
    doc1 = Document1(data)
    doc2 = Document2(data)
    with open(os.path.join(HERE, "style.css"), encoding="utf-8") as f:
        # Without its comments, which are for the sources' readers.
        style = re.sub(r"/\*.*?\*/\n?", "", f.read(), flags=re.S).strip()
    values = {"style": style, "version": version()}
    values.update(doc1.values())
    values.update(doc2.values())
    for number, question in enumerate(QUESTIONS, 1):
        values[f"q{number}"] = fill(question, values)
    values["plot_setups"] = plot_setups(doc2)
    values["plot_delays"] = plot_delays(doc2)
    values["blank_grid"] = plot_blank_grid(doc2.last_day)
    result = {}
    for output, source in OUTPUTS.items():
        with open(source, encoding="utf-8") as f:
            template = f.read()
        result[output] = typeset(fill(template, values))
    return result


def without_pictures(page):
    return re.sub(r'src="data:[^"]*"', 'src="data:"', page)


def run_tool(tool):
    out = subprocess.run([tool], capture_output=True, text=True)
    if out.returncode != 0:
        raise GuideError(f"{tool} failed:\n{out.stderr}")
    return out.stdout


def differences(fresh, committed, path="data"):
    if type(fresh) is not type(committed):
        return [f"{path}: {committed!r} in the guide, {fresh!r} in the program"]
    if isinstance(fresh, dict):
        found = []
        for key in sorted(set(fresh) | set(committed)):
            found += differences(fresh.get(key), committed.get(key), f"{path}.{key}")
        return found
    if isinstance(fresh, list):
        if len(fresh) != len(committed):
            return [f"{path}: {len(committed)} entries in the guide, {len(fresh)} in the program"]
        if all(isinstance(x, (int, float)) for x in fresh + committed):
            # A run of numbers, such as a curve: where it starts to differ.
            changed = [i for i, (f, c) in enumerate(zip(fresh, committed)) if f != c]
            if not changed:
                return []
            i = changed[0]
            return [f"{path}: {len(changed)} values differ, from [{i}]: "
                    f"{committed[i]!r} in the guide, {fresh[i]!r} in the program"]
        found = []
        for i, (f, c) in enumerate(zip(fresh, committed)):
            found += differences(f, c, f"{path}[{i}]")
        return found
    return [] if fresh == committed else [f"{path}: {committed!r} in the guide, {fresh!r} in the program"]


def check(tool):
    fresh_text = run_tool(tool)
    fresh = json.loads(fresh_text)
    with open(DATA, encoding="utf-8") as f:
        committed = json.load(f)
    problems = differences(fresh, committed)
    if problems:
        print("The guide's numbers differ from the program's:")
        for line in problems[:20]:
            print("  " + line)
        print("Regenerate the guide: bash guide/regenerate.sh")
        return 1
    for output, page in pages(fresh).items():
        path = os.path.join(ROOT, "docs", output)
        with open(path, encoding="utf-8") as f:
            written = f.read()
        if without_pictures(written) != without_pictures(page):
            print(f"docs/{output} is not what its sources and the program give today.")
            print("Regenerate the guide: bash guide/regenerate.sh")
            return 1
    print("guide up to date: document 1's table, document 2's curves and delays, both pages")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--data-tool", help="the guide_data program of a build")
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    args = parser.parse_args()
    try:
        if args.check:
            if not args.data_tool:
                parser.error("--check needs --data-tool")
            return check(args.data_tool)
        if args.data_tool:
            text = run_tool(args.data_tool)
            json.loads(text)
            with open(DATA, "w", encoding="utf-8") as f:
                f.write(text)
        with open(DATA, encoding="utf-8") as f:
            data = json.load(f)
        for output, page in pages(data).items():
            path = os.path.join(ROOT, "docs", output)
            with open(path, "w", encoding="utf-8") as f:
                f.write(page)
            print(f"docs/{output}: {len(page.encode()) // 1024} Ko")
        return 0
    except GuideError as error:
        print(f"generate.py: {error}")
        return 1


if __name__ == "__main__":
    sys.exit(main())
