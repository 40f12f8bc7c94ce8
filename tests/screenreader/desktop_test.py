# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The desktop program heard through Orca: the menu, document 1 and
document 2 done by ear with real keys (lesson.py holds the steps)."""

import pytest

import lesson
from lesson import Pupil


@pytest.fixture
def pupil(session, program):
    """The program just started: Orca has said the menu's title, then the
    button that has the focus."""
    session.start_program(program)
    ears = Pupil(session)
    ears.hears(lesson.MENU_TITLE, timeout=120)
    ears.hears(lesson.DOCUMENT1_BUTTON)
    return ears


def test_menu(pupil):
    lesson.menu(pupil)


def test_document1(pupil):
    lesson.document1(pupil)


def test_document2(pupil):
    lesson.document2(pupil)
