# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program as a screen reader reads it: the real bremora under Xvfb with a
D-Bus session and the AT-SPI registry, its accessibility tree read with pyatspi
while the pupil works from the keyboard alone. The menu's three buttons by
name; document 2's buttons, its injection marker and, after a run, the
description of its chart; document 1's bank buttons and, after a losing run,
its result picture named "Souris morte"; the two outcomes announced; each
press answered (a choice, an injection's new day); the chart read a day at a
time from the keyboard; no empty announcer when a window opens."""

import time

import gi
import pytest

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

from bremora_e2e import Failure  # noqa: E402
from keyboard_support import keys  # noqa: E402

# Qt offers its tree to AT-SPI when a screen reader is running; here nothing
# else tells it one is.
READ_ALOUD = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}
# How long a question to the program over D-Bus may take (ms). The library's
# own 0.8 s is lost on a busy machine, and with it the event being read.
DBUS_PATIENCE = 30000

MENU_BUTTONS = [
    "document 1  -  injecter divers serums et agents pathogènes",
    "document 2  -  faire 2 injections séparés dans le temps",
    "X : quitter Bremora",
]
DOCUMENT1 = "document 1 - injecter divers sérums et agents pathogènes"
DOCUMENT2 = "document 2 - Injections séparées dans le temps"
CHART = "Courbe de la quantité d'anticorps anti-tétanique du sang selon le temps"


class ScreenReader:
    """Listens as a screen reader does, so that the registry keeps what it
    tells us up to date, and remembers every announcement."""

    EVENTS = [
        "object:property-change:accessible-name",
        "object:property-change:accessible-description",
        "object:state-changed:showing",
        "object:state-changed:focused",
        "object:children-changed",
    ]

    def __init__(self):
        self.announcements = []
        self.listener = Atspi.EventListener.new(self._heard)
        for event in self.EVENTS:
            self.listener.register(event)

    def _heard(self, event):
        if event.type != "object:state-changed:showing" or event.detail1 != 1:
            return
        try:
            if event.source.get_role() == Atspi.Role.NOTIFICATION:
                self.announcements.append(event.source.get_name())
        except GLib.Error as error:
            # Kept, so that a lost announcement is told apart from none.
            self.announcements.append(f"(not read: {error.message})")

    def pump(self, seconds=0.0):
        """Lets the registry deliver its events for a while."""
        deadline = time.monotonic() + seconds
        context = GLib.MainContext.default()
        while True:
            while context.pending():
                context.iteration(False)
            if time.monotonic() >= deadline:
                return
            time.sleep(0.02)

    def application(self, name="Bremora", timeout=60.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.pump(0.1)
            desktop = pyatspi.Registry.getDesktop(0)
            # The desktop's list of applications is kept from the registry's
            # events; on a busy machine the one for the program can come too
            # late for the library, which then never lists it. Asked afresh,
            # the registry names it.
            desktop.clearCache()
            for app in desktop:
                if app is not None and app.name == name:
                    return app
        raise Failure(f"no application '{name}' in the accessibility tree")

    def window(self, app, name, timeout=60.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.pump(0.1)
            app.clearCache()
            for window in app:
                if window is not None and window.name == name and showing(window):
                    return window
        raise Failure(f"no window '{name}' in the accessibility tree")

    def heard(self, sentence):
        """Waits until `sentence` has been announced."""
        self.wait_for(lambda: sentence in self.announcements,
                      lambda: f"{sentence!r} announced (heard: {self.announcements})")

    def wait_for(self, condition, what, timeout=60.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.pump(0.1)
            value = condition()
            if value:
                return value
        raise Failure(f"not within {timeout} s: {what() if callable(what) else what}")


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def seen(root):
    """Every object under root that is on the screen, depth first, in the
    order a screen reader walks them, as (role name, name, description)."""
    root.clearCache()
    found = []

    def walk(node):
        for child in node:
            if child is None or not showing(child):
                continue
            found.append(child)
            walk(child)

    walk(root)
    return found


def named(root, role, name=None):
    return [o for o in seen(root) if o.getRole() == role and (name is None or o.name == name)]


def one(root, role, name=None):
    matches = named(root, role, name)
    assert len(matches) == 1, (
        f"{len(matches)} objects of role {role} named {name!r}: {[o.name for o in named(root, role)]}")
    return matches[0]


def focused(root):
    """What a screen reader speaks of the focused object: name, description."""
    for o in seen(root):
        if o.getState().contains(pyatspi.STATE_FOCUSED):
            return (o.name, o.description)
    return None


def press(reader, window, root, moves, name, description=""):
    """Moves the focus with keys, checks the button it lands on by what a
    screen reader would speak, and presses it with Return."""
    keys(window, *moves)
    reader.wait_for(lambda: focused(root) == (name, description),
                    lambda: f"focus on {(name, description)} (it is on {focused(root)})")
    keys(window, "Return")


@pytest.fixture
def reader():
    """A screen reader listening before the program starts: the registry must
    be up by then, or Qt finds no bus to offer its tree on."""
    Atspi.set_timeout(DBUS_PATIENCE, DBUS_PATIENCE)
    pyatspi.Registry.getDesktop(0).childCount
    return ScreenReader()


def test_a_screen_reader_follows_both_documents_from_the_keyboard(reader, launch):
    program = launch(env=READ_ALOUD)
    app = reader.application()

    # The menu: its three buttons by name, the first one focused.
    menu = reader.window(app, "Bremora")
    menu_window = program.window("Bremora")
    buttons = [o.name for o in named(menu, pyatspi.ROLE_PUSH_BUTTON)]
    assert buttons == MENU_BUTTONS, f"menu buttons {buttons}"
    reader.wait_for(lambda: focused(menu) == (MENU_BUTTONS[0], ""), lambda: f"menu focus on {focused(menu)}")
    one(menu, pyatspi.ROLE_IMAGE, "Photographie au microscope d'un bacille")

    # Document 2 from the keyboard: injection 1 moved to day 4, then a run.
    press(reader, menu_window, menu, ["Tab"], MENU_BUTTONS[1])
    document2 = reader.window(app, DOCUMENT2)
    window2 = program.window(DOCUMENT2)
    buttons = [o.name for o in named(document2, pyatspi.ROLE_PUSH_BUTTON)]
    for name in ["Injection 1 plus tôt", "Injection 1 plus tard", "2 injections", "Commencer"]:
        assert name in buttons, f"document 2 has no button '{name}': {buttons}"
    assert "Injection 2 plus tôt" not in buttons and "Injection 2 plus tard" not in buttons, (
        f"hidden buttons are offered: {buttons}")
    reader.wait_for(lambda: focused(document2) == ("Injection 1 plus tôt", ""),
                    lambda: f"document 2 focus on {focused(document2)}")
    # Nothing announced yet: an empty announcer would be read as a bare "notification".
    assert not named(document2, pyatspi.ROLE_NOTIFICATION), "an empty announcer is offered"
    chart = one(document2, pyatspi.ROLE_CHART)
    assert chart.description == "Aucune barre n'est encore tracée.", f"chart before the run: {chart.description!r}"
    one(document2, pyatspi.ROLE_IMAGE, "Seringue de l'injection 1 : jour 2")

    press(reader, window2, document2, ["Tab"], "Injection 1 plus tard")
    reader.wait_for(lambda: named(document2, pyatspi.ROLE_IMAGE, "Seringue de l'injection 1 : jour 4"),
                    "the marker of injection 1 on day 4")
    reader.heard("Injection 1 : jour 4.")
    press(reader, window2, document2, ["Tab"], "Commencer")
    description = reader.wait_for(
        lambda: (lambda d: d if d.startswith("Jours tracés : 0 à 38.") else None)(
            one(document2, pyatspi.ROLE_CHART).description),
        "the chart described up to day 38")
    # Injection on day 4: the primary response peaks five days later at 880,
    # which the quantity axis shows at about 18.
    assert "Plus grande quantité : 18, le jour 9." in description, f"chart after the run: {description!r}"
    assert "jour 38 : 1." in description, f"last bar not described: {description!r}"
    reader.wait_for(lambda: any(a.startswith("Courbe terminée au jour 38.") for a in reader.announcements),
                    lambda: f"the end of the curve announced (heard: {reader.announcements})")
    assert "Recommencer" in [o.name for o in named(document2, pyatspi.ROLE_PUSH_BUTTON)], (
        "Recommencer is not offered after the run")
    # The chart after the buttons, read a day at a time.
    reader.wait_for(lambda: focused(document2) == ("Recommencer", ""), lambda: f"focus on {focused(document2)}")
    keys(window2, "Tab")
    reader.wait_for(lambda: focused(document2) == (CHART, description), lambda: f"focus on {focused(document2)}")
    keys(window2, "End")
    reader.heard("Jour 38 : 1")
    keys(window2, "Home", "Right", "Right", "Right", "Right", "Right", "Right", "Right", "Right", "Right")
    reader.heard("Jour 9 : 18")
    keys(window2, "Escape")
    program.window_gone(DOCUMENT2)
    program.window("Bremora")  # back to the menu, which has the keyboard again

    # Document 1: serum of an animal cured of tetanus, diphtheria bacillus.
    press(reader, menu_window, menu, ["shift+Tab"], MENU_BUTTONS[0])
    document1 = reader.window(app, DOCUMENT1)
    window1 = program.window(DOCUMENT1)
    buttons = [o.name for o in named(document1, pyatspi.ROLE_PUSH_BUTTON)]
    assert sorted(buttons) == sorted(["Banque de culture de micro-organismes", "Banque de sérums",
                                      "Lancer une manipulation"]), (
        f"document 1 at load offers {buttons}")
    press(reader, window1, document1, [], "Banque de sérums")
    reader.wait_for(lambda: named(document1, pyatspi.ROLE_IMAGE, "Tube à essai : Animal guéri du tétanos"),
                    "the serum bank's tubes by name")
    uses = sorted(o.description for o in named(document1, pyatspi.ROLE_PUSH_BUTTON, "Utiliser"))
    assert uses == sorted(["Animal guéri de la diphtérie", "Animal guéri du tétanos",
                           "Animal guéri de la tuberculose", "Animal n'ayant jamais été malade"]), (
        f"the serum bank's buttons are described as {uses}")
    press(reader, window1, document1, ["shift+Tab"], "Utiliser", "Animal guéri du tétanos")
    reader.wait_for(lambda: not named(document1, pyatspi.ROLE_PUSH_BUTTON, "Utiliser"), "the bank closed")
    reader.heard("Sérum choisi : animal guéri du tétanos.")
    press(reader, window1, document1, ["Tab", "Tab"], "Banque de culture de micro-organismes")
    reader.wait_for(lambda: len(named(document1, pyatspi.ROLE_PUSH_BUTTON, "Utiliser")) == 4, "the culture bank")
    press(reader, window1, document1, ["Tab", "Tab"], "Utiliser", "Bacille diphtérique")
    reader.wait_for(lambda: not named(document1, pyatspi.ROLE_PUSH_BUTTON, "Utiliser"), "the bank closed")
    reader.heard("Culture choisie : bacille diphtérique.")
    press(reader, window1, document1, ["Tab"], "Lancer une manipulation")
    # Each title with its choice, the culture's first as it stands higher.
    labels = [o.name for o in named(document1, pyatspi.ROLE_LABEL)]
    assert labels == ["Micro-organisme injecté : Bacille diphtérique",
                      "Origine du sérum : Animal guéri du tétanos"], f"the panel reads {labels}"
    press(reader, window1, document1, ["Tab", "Tab"], "injecter !")
    reader.wait_for(lambda: named(document1, pyatspi.ROLE_IMAGE, "Seringue : Animal guéri du tétanos"),
                    "the serum's syringe by name")
    one(document1, pyatspi.ROLE_IMAGE, "Seringue : Bacille diphtérique")
    reader.wait_for(lambda: named(document1, pyatspi.ROLE_IMAGE, "Souris morte"),
                    "the result picture named 'Souris morte'")
    reader.wait_for(lambda: named(document1, pyatspi.ROLE_LABEL, "t = 6 jours"), "the counter at t = 6 jours")
    reader.wait_for(lambda: "La souris est morte." in reader.announcements,
                    lambda: f"the death announced (heard: {reader.announcements})")
    keys(window1, "Escape")
    program.window_gone(DOCUMENT1)
    program.window("Bremora")  # back to the menu, which has the keyboard again

    press(reader, menu_window, menu, ["Tab", "Tab"], MENU_BUTTONS[2])
    status = program.wait_exit()
    assert status == 0, f"exit status {status} after X"

