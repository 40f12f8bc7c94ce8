# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the guide states about the two documents, read from the numbers that
guide_data prints (kept in data.json). Every statement of the guide that
depends on a number (a peak, a day, a threshold, which mouse dies) is either
filled in from here or asserted here with claim(), so a change of rule in a
document cannot leave the text saying something else."""

import html

# One unit of document 2's printed axis is 50 twips of bar height: the grid's
# horizontal lines stand 500 twips apart, and its labels 0, 20 ... 80 every
# second line, from the grid's bottom line where every bar stands.
TWIPS_PER_UNIT = 50.0

# The zero line of the axis is the grid picture's 2-pixel line at rows 332 and
# 333; its middle is 15 twips (one pixel) above the grid's bottom edge, where
# the bars stand. A pupil reading a bar's top against the graduation therefore
# reads this much less than the bar's height in units.
SCREEN_READING_OFFSET = 15 / TWIPS_PER_UNIT

# What the text of the guide says about document 1: a serum protects against
# the bacillus of the disease the animal was cured of, and nothing else does.
PROTECTS = {
    "Bacille diphtérique": "Animal guéri de la diphtérie",
    "Bacille tétanique": "Animal guéri du tétanos",
    "Bacille tuberculeux": "Animal guéri de la tuberculose",
}

# The guided runs of the lighter worksheet: (serum, culture), None for no
# choice. Each shows one idea: the control, no protection, protection,
# specificity twice, a serum alone is harmless.
LIGHT_RUNS = [
    (None, "Bacille tétanique"),
    ("Animal n'ayant jamais été malade", "Bacille tétanique"),
    ("Animal guéri du tétanos", "Bacille tétanique"),
    ("Animal guéri du tétanos", "Bacille diphtérique"),
    ("Animal guéri de la diphtérie", "Bacille diphtérique"),
    ("Animal guéri du tétanos", "sans maladie"),
]


class GuideError(Exception):
    pass


def claim(condition, message):
    """A statement of the guide's text that the data must bear out."""
    if not condition:
        raise GuideError("the guide's text no longer holds: " + message)


# --- numbers in French ---------------------------------------------------------

def fr(value, decimals=1):
    return f"{value:.{decimals}f}".replace(".", ",")


def fr_round(value):
    return str(int(round(value)))


# A day of each document's clock, in words.
PACE = {1000: ("une seconde", "par seconde"), 250: ("un quart de seconde", "par quart de seconde")}


def pace(milliseconds):
    claim(milliseconds in PACE, f"a day lasts {milliseconds} ms")
    return PACE[milliseconds]


def days(n):
    return f"{n} jour" + ("s" if abs(n) > 1 else "")


def day_list(numbers):
    """« au jour 7 », « aux jours 14 et 15 »."""
    if len(numbers) == 1:
        return f"au jour {numbers[0]}"
    return "aux jours " + ", ".join(str(n) for n in numbers[:-1]) + f" et {numbers[-1]}"


def clicks_in_words(runs):
    """[[">", 11], ["2 injections", 1]] as « « > » × 11, puis « 2 injections » »."""
    words = [f"« {html.escape(caption)} »" + (f" × {count}" if count > 1 else "") for caption, count in runs]
    if len(words) < 2:
        return "".join(words)
    return ", ".join(words[:-1]) + ", puis " + words[-1]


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
        # The worksheet's table: every serum and "no serum" against the four
        # cultures; "no culture" only adds rows where the mouse always lives.
        claim(all(self.outcome[(s, self.nothing)] == "alive" for s in self.serums), "no culture never kills")
        self.sheet_serums = self.serums
        self.sheet_cultures = self.cultures[1:]
        self.light_runs = []
        for serum, culture in LIGHT_RUNS:
            key = (serum or self.nothing, culture)
            claim(key in self.outcome, f"the lighter worksheet's run {key} exists")
            self.light_runs.append({"serum": serum, "culture": culture, "outcome": self.outcome[key]})
        claim(self.outcome[("Animal guéri de la tuberculose", "Bacille tuberculeux")] == "alive",
              "the tuberculosis serum protects in the program (the guide warns it does not in reality)")

    def values(self):
        total = len(self.outcome)
        return {
            "doc1_alive": str(self.alive),
            "doc1_dead": str(total - self.alive),
            "doc1_total": str(total),
            "doc1_day": pace(self.day_ms)[0],
            "doc1_pace": pace(self.day_ms)[1],
            "sheet_runs": str(len(self.sheet_serums) * len(self.sheet_cultures)),
            "light_runs": str(len(self.light_runs)),
        }


# --- document 2 ----------------------------------------------------------------

class Run:
    def __init__(self, raw):
        self.injections = raw["injections"]
        self.heights = raw["heights"]
        self.units = [h / TWIPS_PER_UNIT for h in self.heights]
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
            # The top can last two days: both are right answers.
            self.secondary_peak_days = [d for d in range(a2, len(self.units)) if self.units[d] == self.secondary_peak]
            claim(self.secondary_peak_days == list(range(self.secondary_peak_day,
                                                         self.secondary_peak_day + len(self.secondary_peak_days))),
                  "the top of a response is one run of days")
            self.secondary_back = next((d for d in range(self.secondary_peak_day, len(self.units))
                                        if self.units[d] == self.base), None)

    @property
    def gap(self):
        return self.injections[1] - self.injections[0]


class Document2:
    def __init__(self, data):
        d = data["document2"]
        self.last_day = d["lastDay"]
        self.day_ms = d["dayMs"]
        self.first_range = d["firstInjectionDays"]
        self.setups = {s["name"]: Run(s) for s in d["setups"]}
        self.delays = [Run(r) for r in d["delays"]]
        # Every schedule of two injections the buttons can set, with the
        # clicks that reach it.
        self.schedules = [(s["injections"][0], s["injections"][1], s["clicks"]) for s in d["schedules"]]
        a, b, c = self.setups["A"], self.setups["B"], self.setups["C"]
        claim(len(a.injections) == 1 and len(b.injections) == 2 and len(c.injections) == 2, "set-ups A, B, C")
        claim(a.injections[0] == b.injections[0] == c.injections[0], "A, B and C share the first injection")
        claim(all(len(r.units) == self.last_day + 1 for r in [a, b, c] + self.delays), "one bar a day")
        claim(all(r.injections[0] == a.injections[0] for r in self.delays), "the delays keep the first injection")
        # The primary response is the same whatever follows, as long as the
        # second injection comes after it is over.
        claim(a.primary_peak == c.primary_peak and a.primary_peak_day == c.primary_peak_day, "same primary in A and C")
        claim(all(r.units[:r.injections[1]] == a.units[:r.injections[1]] for r in self.delays),
              "every run follows A until its second injection")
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
        claim(self.merged, "very close injections merge into one response")
        # The gap table keeps the first injection where A has it and runs
        # every second injection the buttons allow with it.
        a1 = a.injections[0]
        claim([r.injections[1] for r in self.delays] == [s[1] for s in self.schedules if s[0] == a1],
              "the gap table has every second injection the buttons allow after the first on day %d" % a1)
        claim(len({r.gap for r in self.delays}) == len(self.delays), "one row per gap")
        # ">>" alone stops short of the farthest day: only "2 injections",
        # which puts the second one B's gap after the first with no upper
        # bound, goes past it.
        self.switch_gap = b.gap
        self.a2_switch_max = self.first_range[1] + b.gap
        farthest = max(self.schedules, key=lambda s: (s[1], -s[0]))
        claim(farthest[1] == self.a2_switch_max, "the farthest second injection is set by the switch")
        self.a2_button_max = max(s[1] for s in self.schedules if s[0] == a1 and not any(c[0] == ">" for c in s[2]))
        claim(self.a2_button_max < self.a2_switch_max, "the switch can put injection 2 beyond where >> stops")
        claim(self.a2_switch_max <= self.last_day, "the latest second injection is still within the run")
        self.longest = self.delays[-1]
        claim(self.longest.gap == max(s[1] - s[0] for s in self.schedules if s[0] == a1), "the longest gap from day %d" % a1)
        self.longest_clicks = next(s[2] for s in self.schedules if (s[0], s[1]) == tuple(self.longest.injections))
        self.widest = max(self.schedules, key=lambda s: s[1] - s[0])

    def values(self):
        a, b, c = self.setups["A"], self.setups["B"], self.setups["C"]
        strong = self.strong[0]
        weak_max = max(r.gap for r in self.weak)
        strong_min = min(r.gap for r in self.strong)
        plateau = len(b.secondary_peak_days) > 1
        return {
            "a1": str(a.injections[0]),
            "last_day": str(self.last_day),
            "a1_min": str(self.first_range[0]),
            "a1_max": str(self.first_range[1]),
            "doc2_day": pace(self.day_ms)[0],
            "base": fr(a.base),
            "rise_day": str(a.first_rise),
            "latency": days(a.first_rise - a.injections[0]),
            "primary_peak": fr(a.primary_peak),
            "primary_peak_read": fr(a.primary_peak - SCREEN_READING_OFFSET),
            "read_offset": fr(SCREEN_READING_OFFSET),
            "primary_peak_round": fr_round(a.primary_peak),
            "primary_peak_day": str(a.primary_peak_day),
            "primary_peak_after": days(a.primary_peak_day - a.injections[0]),
            "primary_back_day": str(a.primary_back),
            "primary_back_after": days(a.primary_back - a.injections[0]),
            "b_a2": str(b.injections[1]),
            "b_gap": days(b.gap),
            "b_peak": fr(b.secondary_peak),
            "b_peak_round": fr_round(b.secondary_peak),
            "b_peak_days": day_list(b.secondary_peak_days),
            "b_plateau_note": (f"Le maximum dure deux jours : un élève qui répond « jour {b.secondary_peak_days[-1]} » "
                               f"a raison autant que « jour {b.secondary_peak_days[0]} ».") if plateau else "",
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
            "a2_button_max": str(self.a2_button_max),
            "longest_peak": fr(self.longest.secondary_peak),
            "longest_peak_day": str(self.longest.secondary_peak_day),
            "longest_clicks": clicks_in_words(self.longest_clicks),
            "widest_a1": str(self.widest[0]),
            "widest_a2": str(self.widest[1]),
            "widest_gap": days(self.widest[1] - self.widest[0]),
            "switch_gap": days(self.switch_gap),
            "a2_switch_max": str(self.a2_switch_max),
            "merged_max": days(max(r.gap for r in self.merged)),
            "merged_peak": fr(max(r.secondary_peak for r in self.merged)),
        }

    def strong_setups(self):
        """The set-ups whose second injection gives a strong response, by the
        same measure as the gap table."""
        peak = self.primary.primary_peak
        return [r for r in self.setups.values() if len(r.injections) > 1 and r.secondary_peak > 3 * peak]

    def kind(self, run):
        """How the guide's table names the response to a second injection."""
        if run in self.strong:
            return "forte"
        if run in self.merged:
            return "confondue"
        return "faible"
