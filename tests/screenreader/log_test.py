# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the scenarios read from Orca's debug log: each utterance whole, in
order, and nothing else (not the lines around it, not the echo of a key, not
a record still being written)."""

import pytest

from screen_reader import page_read_in, utterances_in

# Orca 43's records as it writes them at its INFO level.
START = "23:04:20.013592 - SPEECH OUTPUT: 'Bremora cadre.'{'established': False}\n"
OTHER = ("23:04:20.020000 - SPEECH DISPATCHER: Speaking '<speak>Bremora cadre.</speak>'\n"
         "                  ORCA rate 5.0, pitch 5.0, volume 5.0, language fr\n")
ECHO = "23:04:21.526759 - SPEECH OUTPUT: 'tabulation ' {'established': False}\n"
QUOTES = ("23:04:25.390149 - SPEECH OUTPUT: 'Quantité d'anticorps anti-tétanique du sang'"
          "{'established': False}\n")
VOICE = "23:04:26.000001 - SPEECH OUTPUT: 'A' voice=uppercase{'average-pitch': 5.6}\n"
LINES = ("23:04:27.000001 - SPEECH OUTPUT: 'Jour 0 : 1\n"
         "                  Jour 1 : 1'{'established': False}\n")
UNFINISHED = "23:04:28.000001 - SPEECH OUTPUT: 'La souris est viv"
NEXT = "23:04:29.000001 - EVENT MANAGER: object:state-changed:focused\n"

CASES = {
    "one utterance": (START + NEXT, ["Bremora cadre."]),
    "other records left out": (OTHER + START + OTHER + NEXT, ["Bremora cadre."]),
    "key echo left out": (START + ECHO + NEXT, ["Bremora cadre."]),
    "apostrophes kept": (QUOTES + NEXT, ["Quantité d'anticorps anti-tétanique du sang"]),
    "another voice": (VOICE + NEXT, ["A"]),
    "text on two lines": (LINES + NEXT, ["Jour 0 : 1\nJour 1 : 1"]),
    "in order": (START + QUOTES + VOICE + NEXT, ["Bremora cadre.", "Quantité d'anticorps anti-tétanique du sang", "A"]),
    # The last record may be half written: it is read once its line ends.
    "last record unfinished": (START + UNFINISHED, ["Bremora cadre."]),
    "last record whole": (START + VOICE, ["Bremora cadre.", "A"]),
    "empty log": ("", []),
}


@pytest.mark.parametrize("log, expected", CASES.values(), ids=CASES.keys())
def test_utterances_of_the_log(log, expected):
    assert utterances_in(log) == expected


# Orca's reading of a loaded page: started, under way, over, or not done.
READING_STARTS = "00:30:18.320052 - WEB: Doing SayAll\n"
READING = ("00:30:23.633151 - WEB SAY ALL: [push button | Copier les valeurs] 'grisé' (0-1, current: 0)\n"
           "00:30:23.722460 - DEFAULT: Not in SayAll\n")
READING_ENDS = "00:30:23.722436 - WEB: textLines complete. Verifying SayAll status\n"
NOT_READ = "00:30:18.320052 - WEB: Not doing SayAll due to sayAllOnLoad being False\n"

READING_CASES = {
    "nothing yet": (START + NEXT, False),
    "under way": (READING_STARTS + READING + NEXT, False),
    "over": (READING_STARTS + READING + READING_ENDS + NEXT, True),
    "not done at all": (NOT_READ + NEXT, True),
}


@pytest.mark.parametrize("log, expected", READING_CASES.values(), ids=READING_CASES.keys())
def test_reading_of_the_page(log, expected):
    assert page_read_in(log) is expected
