# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The slides of the projection pack, as plain data: a title and either
lines of text, a table or a plot. Every number comes from the guide's facts
(guide/facts.py), that is from the documents run headless by guide_data;
deck.py writes them as an HTML slide deck and as an .odp."""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "guide"))

from facts import Document1, Document2, days, fr  # noqa: E402
from pages import typeset, version  # noqa: E402

import curves  # noqa: E402

NO_SERUM = "aucun sérum"


def serum_name(doc1, serum):
    return NO_SERUM if serum == doc1.nothing else serum


def results_table(doc1, filled):
    """Document 1: every serum (and none) against the four cultures."""
    header = ["Sérum injecté \\ culture"] + doc1.sheet_cultures
    rows = []
    for serum in doc1.sheet_serums:
        cells = []
        for culture in doc1.sheet_cultures:
            if not filled:
                cells.append(("", ""))
            elif doc1.outcome[(serum, culture)] == "dead":
                cells.append(("morte", "morte"))
            else:
                cells.append(("vivante", "vivante"))
        rows.append([serum_name(doc1, serum)] + cells)
    return {"header": header, "rows": rows}


def gap_table(doc2, delays):
    """Document 2: the first injection on its day, the second at the given
    gaps; the highest quantity after the second injection."""
    names = {"forte": "forte", "faible": "faible", "confondue": "confondue avec la première"}
    header = ["Écart (jours)", "2e injection", "Maximum", "Réponse"]
    rows = [[str(r.gap), f"jour {r.injections[1]}", fr(r.secondary_peak), names[doc2.kind(r)]]
            for r in delays]
    return {"header": header, "rows": rows}


def gap_slides(doc2, primary_peak):
    """Every gap the buttons allow, in halves: all of them on one slide would
    run past the screen's foot in type large enough to read from the back."""
    half = (len(doc2.delays) + 1) // 2
    parts = [doc2.delays[:half], doc2.delays[half:]]
    return [{"title": f"L’écart entre les injections (1re au jour {doc2.primary.injections[0]}), "
                      f"{n} sur {len(parts)}",
             "table": gap_table(doc2, part),
             "note": f"Maximum de la réponse primaire seule : {primary_peak}."}
            for n, part in enumerate(parts, 1) if part]


def french(slide):
    """The slide's text with French typography: no-break spaces before
    « : ; ! ? » and inside guillemets, as in the guide."""
    def fix(value):
        if isinstance(value, str):
            return typeset(value)
        if isinstance(value, tuple):
            return tuple(fix(v) for v in value)
        if isinstance(value, list):
            return [fix(v) for v in value]
        if isinstance(value, dict):
            return {k: (v if k in ("plot",) else fix(v)) for k, v in value.items()}
        return value
    return fix(slide)


def table_survivors(doc1):
    """The mice that live among the cells of the results table."""
    return sum(1 for s in doc1.sheet_serums for c in doc1.sheet_cultures if doc1.outcome[(s, c)] == "alive")


def slides(data):
    return [french(slide) for slide in plain_slides(data)]


def plain_slides(data):
    doc1 = Document1(data)
    doc2 = Document2(data)
    v = doc2.values()
    a, b, c = (doc2.setups[n] for n in "ABC")
    return [
        {"title": "Bremora : l’immunité en classe",
         "lines": ["Document 1 : sérums et agents pathogènes",
                   "Document 2 : injections séparées dans le temps",
                   "Flèches du clavier pour avancer ou reculer, F pour le plein écran"]},
        {"title": "Document 1 : quelle souris vit ?",
         "table": results_table(doc1, filled=False),
         "note": "V : vivante, M : morte. Prévoir avant chaque injection, puis observer au jour 4."},
        {"title": "Document 1 : les résultats",
         "table": results_table(doc1, filled=True),
         "note": f"{table_survivors(doc1)} souris vivantes sur {len(doc1.sheet_serums) * len(doc1.sheet_cultures)} "
                 f"essais du tableau. Sans culture, la souris vit toujours."},
        {"title": f"Expérience A : une injection, au jour {a.injections[0]}",
         "plot": curves.setup_plot(doc2, "A")},
        {"title": f"Expérience B : injections aux jours {b.injections[0]} et {b.injections[1]} "
                  f"(écart de {days(b.gap)})",
         "plot": curves.setup_plot(doc2, "B")},
        {"title": f"Expérience C : injections aux jours {c.injections[0]} et {c.injections[1]} "
                  f"(écart de {days(c.gap)})",
         "plot": curves.setup_plot(doc2, "C")},
        *gap_slides(doc2, v["primary_peak"]),
        {"title": "Document 1 : réponses clés",
         "lines": ["Le sérum d’un animal guéri d’une maladie protège la souris contre le bacille de cette "
                   "maladie, et de celle-là seulement.",
                   "Les anticorps sont spécifiques : le sérum antitétanique ne protège pas de la diphtérie.",
                   "Sans sérum, chaque bacille tue la souris au jour 4 ; la culture « sans maladie » ne tue jamais : "
                   "ce sont les témoins.",
                   "Sérothérapie : protection immédiate mais brève, sans mémoire."]},
        {"title": "Document 2 : réponses clés",
         "lines": [f"Réponse primaire : les anticorps montent {v['latency']} après l’injection, "
                   f"maximum {v['primary_peak']} au jour {v['primary_peak_day']}.",
                   f"Expérience C : réponse secondaire plus rapide, plus forte ({v['c_peak']} au jour "
                   f"{v['c_peak_day']}, {v['c_ratio']} fois plus) et durable.",
                   f"Expérience B : écart de {v['b_gap']}, réponse faible ({v['b_peak']}) : la mémoire n’a pas eu "
                   f"le temps de se constituer.",
                   f"Dans le logiciel, une réponse forte à partir de {v['strong_min']} d’écart (règle simplifiée).",
                   "Vaccination : plusieurs injections, puis des rappels, pour une protection durable."]},
        {"title": "Prévoir avec la pause, puis compter au tableur",
         "lines": [f"Expérience C : « Pause » (Alt+K) au jour {c.injections[1]}, celui de la seconde injection.",
                   "Chacun dessine la suite qu'il prévoit.",
                   "« Jour suivant » (Alt+L) : un seul jour de plus. On compare, puis « Reprendre » (Alt+K).",
                   "« Copier les valeurs » (Ctrl+C) : le tableau jour par jour, à coller dans un tableur."]},
        {"title": "Licence",
         "lines": [f"Bremora {version()} – diaporama pour la classe.",
                   "Document sous licence Creative Commons BY-SA 4.0 (CC-BY-SA-4.0) : vous pouvez le copier, "
                   "l'adapter et le partager, en citant Bremora et sous la même licence.",
                   "Résultats et courbes calculés par le logiciel lui-même."]},
    ]
