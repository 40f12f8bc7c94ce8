# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader hears of a teacher's pause, one more day and copy in
document 2, through AT-SPI, the keys pressed as real X events: « Pause, jour
N », « Jour N+1 : quantity », « Valeurs copiées : N+2 jours », « Reprise,
jour N+1 »."""

import re

from accessibility_test import DOCUMENT2, READ_ALOUD, reader  # noqa: F401 (a fixture)
from bremora_e2e import px, until

COMMAND2 = (105, 2145, 4650, 600)  # the menu's "document 2"
CMDGO = (6435, 6480, 3285, 1020)
# The quantity a listener hears for each day of the default schedule (one
# injection on day 2): 1 at rest, else as the axis reads.
HEARD = {day: "1" for day in range(39)}
HEARD.update({5: "6", 6: "11", 7: "18", 8: "14", 9: "10", 10: "7", 11: "3"})


def is_red(p):
    return p[0] > 150 and p[1] < 80 and p[2] < 80


def test_each_action_is_heard(reader, launch):  # noqa: F811 (the fixture)
    program = launch(env=READ_ALOUD)
    app = reader.application()
    reader.window(app, "Bremora")
    menu = program.window("Bremora")
    program.click_twips(menu, *COMMAND2)
    reader.window(app, DOCUMENT2)
    document = program.window(DOCUMENT2)
    program.click_twips(document, *CMDGO)
    # Day 2's bar, then the pause.
    until(lambda: is_red(program.screenshot("spoken-running", document).getpixel((px(360 + 465) + 8, px(5055) - 2))),
          "day 2's bar", timeout=60)

    def heard(pattern):
        return reader.wait_for(
            lambda: next((a for a in reader.announcements if re.fullmatch(pattern, a)), None),
            lambda: f"an announcement like {pattern!r}; heard {reader.announcements}")

    program.key(document, "alt+k")
    paused = heard(r"Pause, jour (\d+)")
    day = int(re.fullmatch(r"Pause, jour (\d+)", paused).group(1))

    program.key(document, "alt+l")
    heard(re.escape(f"Jour {day + 1} : {HEARD[day + 1]}"))

    program.key(document, "ctrl+c")
    heard(re.escape(f"Valeurs copiées : {day + 2} jours"))

    program.key(document, "alt+k")
    heard(re.escape(f"Reprise, jour {day + 1}"))
