# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The statements the guide makes about the program, read from the numbers
guide_data prints: what they say today, and a guide that refuses to be
written when a rule of a document no longer bears its text out."""

import copy

import pytest

import pages
import questions
from facts import Document1, Document2, GuideError


@pytest.fixture(scope="module")
def data():
    return pages.load_data()


def test_what_the_guide_states_today(data):
    values = Document2(data).values()
    assert values["b_peak_days"] == "aux jours 14 et 15"          # a two-day top: both days are right
    # The farthest second injection: ">>" stops at day 32, only "2 injections"
    # pressed with the first on day 24, then "<" back to day 2, reaches day 34.
    assert values["a2_button_max"] == "32" and values["a2_switch_max"] == "34"
    assert values["a2_max"] == "34" and values["gap_max"] == "32 jours"
    assert values["longest_peak"] == "67,2" and values["longest_peak_day"] == "35"
    assert values["longest_clicks"] == "« &gt; » × 11, « 2 injections », puis « &lt; » × 11"
    assert values["widest_gap"] == "34 jours"
    assert values["primary_peak"] == "18,2" and values["primary_peak_read"] == "17,9"
    assert values["weak_max"] == "10 jours" and values["strong_min"] == "12 jours"
    assert Document1(data).values()["sheet_runs"] == "20"


def run(data, setup):
    return next(s for s in data["document2"]["setups"] if s["name"] == setup)


def tetanus_serum_fails(data):
    for r in data["document1"]["runs"]:
        if r["serum"] == "Animal guéri du tétanos" and r["culture"] == "Bacille tétanique":
            r["day4"] = r["day6"] = "dead"


def secondary_responses_differ(data):
    last = data["document2"]["delays"][-1]
    last["heights"][last["injections"][1] + 1] += 500


def b_becomes_strong(data):
    run(data, "B")["heights"][14:16] = [3360, 3360]


def gap_table_stops_at_30_days(data):
    data["document2"]["delays"].pop()


def c_keeps_no_memory(data):
    heights = run(data, "C")["heights"]
    heights[16:] = [60] * len(heights[16:])


@pytest.mark.parametrize("spoil, message", [
    (tetanus_serum_fails, "Animal guéri du tétanos with Bacille tétanique"),
    (secondary_responses_differ, "every strong response peaks the same"),
    (b_becomes_strong, "B is a weak response"),
    (c_keeps_no_memory, "C is a strong response"),
    (gap_table_stops_at_30_days, "the gap table has every second injection the buttons allow"),
], ids=["serum-stops-protecting", "strong-responses-differ", "close-injections-give-memory", "no-secondary-response",
        "gap-table-short-of-the-farthest"])
def test_a_changed_rule_stops_the_guide(data, spoil, message):
    spoilt = copy.deepcopy(data)
    spoil(spoilt)
    with pytest.raises(GuideError, match=message):
        pages.pages(spoilt)


@pytest.mark.parametrize("spoil, message", [
    (lambda rows: rows[2]["items"].remove("Q4"), "Q4 is assessed 0 times"),
    (lambda rows: rows[0]["items"].append("Q9"), "Q9 is assessed 2 times"),
    (lambda rows: rows[1]["items"].append("E7"), "questions that do not exist"),
    (lambda rows: rows[4]["levels"].pop(), "four levels"),
], ids=["question-assessed-nowhere", "question-assessed-twice", "question-that-does-not-exist", "three-levels"])
def test_the_grid_assesses_every_question_once_on_four_levels(monkeypatch, spoil, message):
    rows = copy.deepcopy(questions.ASSESSMENT)
    spoil(rows)
    monkeypatch.setattr(questions, "ASSESSMENT", rows)
    with pytest.raises(GuideError, match=message):
        pages.assessment()
