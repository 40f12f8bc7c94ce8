# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The lesson as a blind pupil does it, by ear: the same steps on the
desktop and in the page, each key a real key, each step waiting until Orca
says what the pupil needs to hear before going on. The texts are the
program's own; what Orca adds (« bouton », « boîte de dialogue ») is left
out of the comparisons wherever it is not the point."""

import re

# The menu.
MENU_TITLE = "Bremora"
DOCUMENT1_BUTTON = re.compile(r"^document 1 +- +injecter divers serums et agents pathogènes")
DOCUMENT2_BUTTON = re.compile(r"^document 2 +- +faire 2 injections séparés dans le temps")
QUIT_BUTTON = "X : quitter Bremora"
ANY_MENU_BUTTON = re.compile(r"^(document [12] +- |X : quitter)")

# Document 1.
DOCUMENT1_TITLE = "document 1 - injecter divers sérums et agents pathogènes"
SERUM_BANK = "Banque de sérums"
CULTURE_BANK = "Banque de culture de micro-organismes"
MANIPULATION = "Lancer une manipulation"
INJECT = "injecter !"
INJECTED = "Injection faite. Résultat au jour 4."
LIVES = "La souris est vivante."
DIES = "La souris est morte."

# Document 2.
DOCUMENT2_TITLE = "document 2 - Injections séparées dans le temps"
EARLIER = "Injection 1 plus tôt"
LATER = "Injection 1 plus tard"
START = "Commencer"
CHART = "Courbe de la quantité d'anticorps anti-tétanique du sang selon le temps"


def entry(name):
    """A bank's « Utiliser » button is told apart by its entry, which Orca
    says on its own right after the button."""
    return re.compile("^" + re.escape(name) + r"\.?$")


# Injection 1 moved to day 10 with one injection: the primary response
# rises from day 13, peaks on day 15 and is back to the floor on day 20.
# The quantities as a pupil reads them on the grid's axis (0 to 80).
CURVE_DAY_10 = {
    0: 1, 1: 1, 2: 1, 3: 1, 4: 1, 5: 1, 6: 1, 7: 1, 8: 1, 9: 1, 10: 1, 11: 1, 12: 1,
    13: 6, 14: 11, 15: 18, 16: 14, 17: 10, 18: 7, 19: 3, 20: 1,
}
END_DAY_10 = "Courbe terminée au jour 38. Plus grande quantité : 18, le jour 15."


class Pupil:
    """The pupil's hands and ears on one desktop session."""

    def __init__(self, session):
        self.session = session
        self.speech = session.speech

    def hears(self, expected, timeout=60.0):
        return self.speech.wait_for(expected, timeout=timeout)

    def hears_window(self, title, focused, timeout=60.0):
        """A window opening: its title, then the control that has the focus,
        in one utterance or in two."""
        heard = self.hears(title, timeout=timeout)
        if focused not in heard:
            heard = self.hears(focused, timeout=timeout)
        return heard

    def press(self, key):
        return self.session.press(key)

    def tab_to(self, expected, limit=14):
        """Tab until Orca names what the pupil is looking for."""
        return self.session.press_until("Tab", expected, limit=limit)

    def activate(self, key="space"):
        """Presses the focused button; what follows is waited for by the caller."""
        self.session.key(key)

    def arrows_to_the_control(self):
        """Whatever the pupil does so that the arrow keys reach the focused
        control rather than the screen reader: nothing on the desktop."""

    def stays_put(self, seconds=2.0):
        """What Orca says while the pupil waits, and then the name of the
        control that has the focus, from the accessibility bus. (Orca's own
        « where am I », the keypad's Enter, is not used: on a busy machine
        Qt may take the key before Orca can keep it, and press the button.)"""
        said = self.speech.until_quiet(quiet=seconds, first=seconds)
        focus = self.session.focused_control()
        self.speech.keys.append((len(self.speech.all()), f"{seconds:g} s later, the focus is on: {focus}"))
        return said, focus


def menu(pupil):
    """Tab through the menu's buttons; the focus stays on « document 2 »."""
    heard = pupil.press("Tab")
    # Silence here is a focus sent back at once to the button it left: Orca
    # has nothing new to say.
    if not any(DOCUMENT2_BUTTON.search(u) for u in heard):
        raise AssertionError(f"Tab from « document 1 » said {heard!r}; "
                             f"the focus is on {pupil.session.focused_control()!r}")
    said, where = pupil.stays_put()
    assert not any(ANY_MENU_BUTTON.search(u) for u in said), f"the focus moved by itself: {said!r}"
    assert DOCUMENT2_BUTTON.search(where), f"the focus is on {where!r}"
    heard = pupil.press("Tab")
    assert any(QUIT_BUTTON in u for u in heard), heard
    # Round to the first button again (the page passes its own strip of buttons on the way).
    pupil.tab_to(DOCUMENT1_BUTTON)


def open_document1(pupil):
    pupil.activate()
    pupil.hears_window(DOCUMENT1_TITLE, SERUM_BANK)


def choose(pupil, bank, name, confirmation):
    """Opens a bank, Tabs to an entry's « Utiliser » and presses it. The
    focus is back on « Banque de sérums » after a choice, as on opening: that
    bank is then opened without a Tab."""
    if bank != SERUM_BANK:
        pupil.tab_to(bank)
    pupil.activate()
    pupil.tab_to(entry(name))
    pupil.activate()
    pupil.hears(confirmation)


def inject(pupil):
    pupil.tab_to(MANIPULATION)
    pupil.activate()
    pupil.tab_to(INJECT)
    pupil.activate()
    pupil.hears(INJECTED)


def document1(pupil):
    """A mouse that lives (tetanus serum, tetanus bacillus), then one that
    dies (the same serum, the diphtheria bacillus)."""
    open_document1(pupil)
    choose(pupil, SERUM_BANK, "Animal guéri du tétanos", "Sérum choisi : animal guéri du tétanos.")
    choose(pupil, CULTURE_BANK, "Bacille tétanique", "Culture choisie : bacille tétanique.")
    inject(pupil)
    heard = pupil.hears(re.compile("La souris est"))
    assert LIVES in heard, heard

    choose(pupil, CULTURE_BANK, "Bacille diphtérique", "Culture choisie : bacille diphtérique.")
    inject(pupil)
    heard = pupil.hears(re.compile("La souris est"))
    assert DIES in heard, heard


# What one arrow key on the chart says.
# (Orca names the desktop's announcer before what it says.)
ONE_DAY = re.compile(r"^(?:notification )?Jour (\d+) : (\d+)\.?$")


def read_curve(pupil, last_day):
    """Right arrow on the chart, one day at a time from day 0, until
    `last_day`; the days and quantities as heard."""
    heard = {}
    for day in range(last_day + 1):
        pupil.session.key("Right")
        spoken = pupil.hears(ONE_DAY)
        found = ONE_DAY.search(spoken)
        heard[int(found.group(1))] = int(found.group(2))
        assert int(found.group(1)) == day, f"Right arrow read {spoken!r} where day {day} was next"
    return heard


def document2(pupil):
    """Injection 1 moved to day 10, the run to its end, then the curve read
    day by day up to the end of the primary response."""
    pupil.tab_to(DOCUMENT2_BUTTON)
    pupil.activate()
    pupil.hears_window(DOCUMENT2_TITLE, EARLIER)
    pupil.tab_to(LATER)
    for day in (4, 6, 8, 10):
        pupil.activate()
        pupil.hears(f"Injection 1 : jour {day}.")
    pupil.tab_to(START)
    pupil.activate()
    heard = pupil.hears(re.compile("Courbe terminée"), timeout=120)
    assert END_DAY_10 in heard, heard
    pupil.tab_to(CHART)
    pupil.arrows_to_the_control()
    assert read_curve(pupil, 20) == CURVE_DAY_10
