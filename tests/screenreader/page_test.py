# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The page in Chromium heard through Orca: the menu, document 1 and
document 2 done by ear with real keys (lesson.py holds the steps)."""

import re

import pytest

import lesson
from lesson import Pupil

# What Orca says once the browser has loaded the page: its title holds the program's name.
LOADED = re.compile(r"^Chargement de .*Bremora.* terminé")


class PagePupil(Pupil):
    def arrows_to_the_control(self):
        """In a page Orca keeps the arrow keys for reading the page (browse
        mode) except in the controls it knows take them; Orca+A (Insert+A)
        hands them to the focused control (focus mode)."""
        self.session.key("Insert+a")
        self.hears("Mode focus")


@pytest.fixture
def pupil(session, page):
    """The page just loaded in the browser, and Orca done reading it: its
    reading of the whole page too, which a key would stop, taking the focus
    back to where it was reading."""
    session.open_page(page)
    ears = PagePupil(session)
    heard = ears.hears(LOADED, timeout=180)
    assert lesson.MENU_TITLE in heard, heard
    session.speech.until_page_read()
    session.speech.until_quiet()
    return ears


def test_menu(pupil):
    lesson.menu(pupil)


def test_document1(pupil):
    lesson.document1(pupil)


def test_document2(pupil):
    lesson.document2(pupil)
