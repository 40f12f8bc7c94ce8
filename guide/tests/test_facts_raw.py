# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Every number the guide's facts fill into the kit, checked against what
the documents give when run now (guide_data's raw output: outcomes, bar
heights in twips, injection days), each read there in the plainest way; and
the days the worksheets tell pupils to set. A wrong fact is caught even
after the kit has been regenerated from it."""

import json
import os
import re
import subprocess

import pytest

import pages
from facts import Document1, Document2

TWIPS_PER_UNIT = 50
# The guide calls a second response strong above three primary tops.
STRONG = 3
WORDS = {1000: ("une seconde", "par seconde"), 250: ("un quart de seconde", "par quart de seconde")}


@pytest.fixture(scope="module")
def raw():
    tool = os.environ.get("GUIDE_DATA_TOOL")
    if not tool:
        pytest.fail("GUIDE_DATA_TOOL must name the guide_data program of a build")
    return json.loads(subprocess.run([tool], capture_output=True, text=True, check=True).stdout)


def comma(x):
    return f"{x:.1f}".replace(".", ",")


def n_days(n):
    return f"{n} jour" + ("s" if n > 1 else "")


class Raw:
    """The raw output read without the guide's code."""

    def __init__(self, data):
        self.d1, self.d2 = data["document1"], data["document2"]
        self.setup = {s["name"]: s for s in self.d2["setups"]}

    def units(self, name):
        return [h / TWIPS_PER_UNIT for h in self.setup[name]["heights"]]

    def day(self, name, n):
        return self.setup[name]["injections"][n]

    def top_after(self, units, start, end=None):
        part = units[start:end]
        return max(part), start + part.index(max(part))

    def back_to_base(self, units, after):
        return next(d for d in range(after, len(units)) if units[d] == min(units))

    def delay_tops(self):
        return [(r["injections"][1] - r["injections"][0], self.top_after([h / TWIPS_PER_UNIT for h in r["heights"]],
                                                                          r["injections"][1]))
                for r in self.d2["delays"]]


def expected(data):
    r = Raw(data)
    a, b, c = r.units("A"), r.units("B"), r.units("C")
    a1 = r.day("A", 0)
    a_top, a_top_day = r.top_after(a, a1)
    rise = next(d for d in range(a1, len(a)) if a[d] > min(a))
    b2, c2 = r.day("B", 1), r.day("C", 1)
    b_top, b_top_day = r.top_after(b, b2)
    b_top_days = [d for d in range(b2, len(b)) if b[d] == b_top]
    c_top, c_top_day = r.top_after(c, c2)
    tops = r.delay_tops()
    strong = [(gap, top) for gap, (top, _) in tops if top > STRONG * a_top]
    weak = [(gap, top) for gap, (top, _) in tops if top <= STRONG * a_top]
    merged = []
    for run in r.d2["delays"]:
        units = [h / TWIPS_PER_UNIT for h in run["heights"]]
        first, second = run["injections"]
        top, top_day = r.top_after(units, second)
        rising = all(x <= y for x, y in zip(units[first:top_day], units[first + 1:top_day + 1]))
        if top <= STRONG * a_top and rising:
            merged.append((second - first, top))
    longest = max(r.d2["delays"], key=lambda run: run["injections"][1] - run["injections"][0])
    longest_units = [h / TWIPS_PER_UNIT for h in longest["heights"]]
    longest_top, longest_day = r.top_after(longest_units, longest["injections"][1])
    schedules = [s["injections"] + [s["clicks"]] for s in r.d2["schedules"]]
    widest = max(schedules, key=lambda s: s[1] - s[0])
    outcomes = [run["day4"] for run in r.d1["runs"]]
    offset = 15 / TWIPS_PER_UNIT
    return {
        "doc1_total": str(len(outcomes)),
        "doc1_alive": str(outcomes.count("alive")),
        "doc1_dead": str(outcomes.count("dead")),
        "doc1_day": WORDS[r.d1["dayMs"]][0], "doc1_pace": WORDS[r.d1["dayMs"]][1],
        "doc2_day": WORDS[r.d2["dayMs"]][0],
        "sheet_runs": str((len(r.d1["serums"]) + 1) * len(r.d1["cultures"])),
        "a1": str(a1), "last_day": str(r.d2["lastDay"]),
        "a1_min": str(r.d2["firstInjectionDays"][0]), "a1_max": str(r.d2["firstInjectionDays"][1]),
        "base": comma(min(a)),
        "rise_day": str(rise), "latency": n_days(rise - a1),
        "primary_peak": comma(a_top), "primary_peak_round": str(round(a_top)),
        "primary_peak_read": comma(a_top - offset), "read_offset": comma(offset),
        "primary_peak_day": str(a_top_day), "primary_peak_after": n_days(a_top_day - a1),
        "primary_back_day": str(r.back_to_base(a, a_top_day)),
        "primary_back_after": n_days(r.back_to_base(a, a_top_day) - a1),
        "b_a2": str(b2), "b_gap": n_days(b2 - r.day("B", 0)),
        "b_peak": comma(b_top), "b_peak_round": str(round(b_top)),
        "b_peak_days": "aux jours " + " et ".join(map(str, b_top_days)) if len(b_top_days) > 1
        else f"au jour {b_top_day}",
        "b_back_day": str(r.back_to_base(b, b_top_day)),
        "c_a2": str(c2), "c_gap": n_days(c2 - r.day("C", 0)),
        "c_same_day": comma(c[c2]),
        "c_peak": comma(c_top), "c_peak_round": str(round(c_top)),
        "c_peak_day": str(c_top_day), "c_peak_after": n_days(c_top_day - c2),
        "c_last": comma(c[-1]), "c_last_round": str(round(c[-1])),
        "c_ratio": comma(c_top / a_top),
        "weak_max": n_days(max(g for g, _ in weak)), "strong_min": n_days(min(g for g, _ in strong)),
        "strong_peak": comma(strong[0][1]), "weak_peak": comma(max(t for _, t in weak)),
        "gap_min": n_days(min(g for g, _ in tops)), "gap_max": n_days(max(g for g, _ in tops)),
        "a2_min": str(min(run["injections"][1] for run in r.d2["delays"])),
        "a2_max": str(max(run["injections"][1] for run in r.d2["delays"])),
        "a2_button_max": str(max(s[1] for s in schedules if s[0] == a1 and all(k != ">" for k, _ in s[2]))),
        "a2_switch_max": str(max(s[1] for s in schedules)),
        "switch_gap": n_days(b2 - r.day("B", 0)),
        "longest_peak": comma(longest_top), "longest_peak_day": str(longest_day),
        "widest_a1": str(widest[0]), "widest_a2": str(widest[1]), "widest_gap": n_days(widest[1] - widest[0]),
        "merged_max": n_days(max(g for g, _ in merged)), "merged_peak": comma(max(t for _, t in merged)),
    }


# What facts fill in that is not a number of the program: texts made from
# the numbers above, and the lighter worksheet's own list of runs.
NOT_RAW = {"b_plateau_note", "longest_clicks", "light_runs"}


def facts_values(data):
    values = Document1(data).values()
    values.update(Document2(data).values())
    return values


def test_every_number_the_facts_fill_in_is_the_programs(raw):
    values = facts_values(raw)
    wanted = expected(raw)
    assert set(values) - NOT_RAW == set(wanted), "a number the facts fill in is not checked here, or is gone"
    wrong = {key: (values[key], wanted[key]) for key in wanted if values[key] != wanted[key]}
    assert not wrong, "the facts say (left) what the program does not give (right): " + repr(wrong)


# The days the worksheets tell pupils to set: (page, pattern, set-up,
# injection); each pattern finds every place the page gives that day.
SHEET_DAYS = [
    ("fiche-eleve.html", r"seconde seringue au jour\W+(\d+)", "C", 1),
    ("fiche-eleve.html", r"2\W+injections\W+\(jours\W+\d+\W+et\W+(\d+)\)", "B", 1),
    ("fiche-eleve.html", r"une seule injection, au jour\W+(\d+)", "A", 0),
    ("fiche-eleve-allegee.html", r"seconde seringue au jour\W+(\d+)", "C", 1),
    ("fiche-eleve-dys.html", r"seconde seringue au jour\W+(\d+)", "C", 1),
    ("fiche-premiere.html", r">>\W+\(seconde injection au jour\W+(\d+)\)", "C", 1),
    ("fiche-premiere.html", r"2\W+injections\W+\(seconde injection au jour\W+(\d+)\)", "B", 1),
]


@pytest.mark.parametrize("page, pattern, setup, which", SHEET_DAYS,
                         ids=[f"{p}-{s}{w + 1}" for p, _, s, w, in SHEET_DAYS])
def test_the_worksheets_give_the_programs_days(raw, page, pattern, setup, which):
    with open(os.path.join(pages.ROOT, "docs", page), encoding="utf-8") as f:
        text = re.sub(r"<[^>]*>", "", f.read()).replace("&gt;", ">")
    found = re.findall(pattern, text)
    assert found, f"{page} no longer says «{pattern}»"
    day = Raw(raw).day(setup, which)
    assert set(found) == {str(day)}, f"{page} gives day {found} for {setup}'s injection {which + 1}; the program {day}"
