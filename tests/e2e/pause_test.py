# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Document 2 steered by a teacher with real keys, on US QWERTY and French
AZERTY: Alt+K pauses the curve and for three seconds nothing more is drawn;
Alt+L draws exactly one more bar; the context menu, opened from the keyboard,
resumes it, and the run ends with the 39 bars of an uninterrupted run. Each
Ctrl+C puts the drawn days on the clipboard, read back with xclip, one line
per bar with the quantity the curve gives; that text, opened by LibreOffice
Calc in French, gives numbers, not text."""

import os
import re
import subprocess
import tempfile
import time

import pytest

from bremora_e2e import px, until

TITLE = "document 2 - Injections séparées dans le temps"
COMMAND2 = (105, 2145, 4650, 600)  # the menu's "document 2"
CMDGO = (6435, 6480, 3285, 1020)
GRID_BOTTOM = 5055
HEADER = "Jour\tQuantité d'anticorps (unité arbitraire)\tInjection"

# The curve of the default schedule (one injection, day 2), as read on the
# quantity axis: day, quantity.
CURVE = {day: "0,9" for day in range(39)}
CURVE.update({5: "5,9", 6: "10,9", 7: "17,9", 8: "14,1", 9: "10,3", 10: "6,5", 11: "2,7"})

# The keyboard layout, and the key that opens the context menu.
WAYS = {
    "QWERTY, Menu key": (["us"], "Menu"),
    "AZERTY, Shift+F10": (["fr"], "shift+F10"),
}


def is_red(p):
    return p[0] > 150 and p[1] < 80 and p[2] < 80


def bar_point(day):
    """A pixel only day's bar covers, just above the grid's bottom edge: bar
    i stands at 360 + floor(232.5 i) twips and is 16 pixels wide, its
    neighbours each overlap it by half a pixel."""
    return px(360 + (day * 465) // 2) + 8, px(GRID_BOTTOM) - 2


def drawn_days(shot):
    return [day for day in range(39) if is_red(shot.getpixel(bar_point(day)))]


def clipboard():
    out = subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", "text/plain"], capture_output=True)
    return out.stdout.decode("utf-8") if out.returncode == 0 else ""


def copied_lines(program, window, count):
    """Ctrl+C, then the clipboard once it holds the header and count days."""
    program.key(window, "ctrl+c")
    text = until(lambda: (lambda t: t if t.count("\r\n") == count + 1 else None)(clipboard()),
                 f"{count} days on the clipboard (it holds {clipboard()!r:.200})", timeout=30)
    assert text.endswith("\r\n"), "the last line does not end like the others"
    return text[:-2].split("\r\n")


def check_lines(lines, days):
    assert lines[0] == HEADER
    expected = [f"{day}\t{CURVE[day]}\t{'injection 1' if day == 2 else ''}" for day in range(days)]
    assert lines[1:] == expected


@pytest.fixture
def layout(screen):
    def choose(args):
        subprocess.run(["setxkbmap", *args], check=True)

    yield choose
    subprocess.run(["setxkbmap", "us"], check=True)


@pytest.mark.parametrize("way", WAYS)
def test_pause_one_day_resume_and_copy(way, layout, program):
    keys, menu_key = WAYS[way]
    layout(keys)
    menu = program.window("Bremora")
    program.click_twips(menu, *COMMAND2)
    document = program.window(TITLE)
    program.click_twips(document, *CMDGO)

    # Paused as soon as a bar is up, whatever the machine's load, well before
    # the run's end; the clipboard says where it stopped.
    until(lambda: drawn_days(program.screenshot("pause-running", document)), "a bar", timeout=60)
    program.key(document, "alt+k")
    program.key(document, "ctrl+c")
    text = until(lambda: clipboard(), "the values on the clipboard", timeout=30)
    days = text.count("\r\n") - 1
    lines = copied_lines(program, document, days)
    check_lines(lines, days)

    shot = program.screenshot("pause-paused", document)
    assert drawn_days(shot) == list(range(days)), f"{days} days copied, bars drawn {drawn_days(shot)}"
    # The class predicts: three seconds, and nothing more is drawn.
    time.sleep(3)
    shot = program.screenshot("pause-after-3s", document)
    assert drawn_days(shot) == list(range(days)), f"bars drawn while paused: {drawn_days(shot)}"

    # One more day: exactly one more bar, and still paused.
    program.key(document, "alt+l")
    check_lines(copied_lines(program, document, days + 1), days + 1)
    shot = program.screenshot("pause-next-day", document)
    assert drawn_days(shot) == list(range(days + 1)), f"after one day: {drawn_days(shot)}"

    # Resumed from the context menu: its first item, « Reprendre ».
    program.key(document, menu_key)
    time.sleep(0.5)
    program.screenshot("pause-context-menu")
    program.key(document, "Down", "Return")
    until(lambda: len(drawn_days(program.screenshot("pause-resumed", document))) == 39, "the 39 bars", timeout=120)
    lines = copied_lines(program, document, 39)
    check_lines(lines, 39)

    numbers_in_calc("\r\n".join(lines) + "\r\n")


def numbers_in_calc(text):
    """The copied text as a file, opened by LibreOffice Calc with a French
    locale (tab-separated) and written again as CSV with text quoted: the
    day and quantity cells come out unquoted, as numbers."""
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "valeurs.csv")
        with open(source, "w", encoding="utf-8", newline="") as f:
            f.write(text)
        out = os.path.join(folder, "out")
        os.makedirs(out)
        profile = os.path.join(folder, "profile")
        subprocess.run(["soffice", f"-env:UserInstallation=file://{profile}", "--headless", "--norestore",
                        "--infilter=CSV:9,34,76,1,,1036",
                        "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,true",
                        "--outdir", out, source], capture_output=True, timeout=600)
        with open(os.path.join(out, "valeurs.csv"), encoding="utf-8") as f:
            rows = f.read().splitlines()
    assert rows[0] == '"Jour","Quantité d\'anticorps (unité arbitraire)","Injection"'
    for day, row in enumerate(rows[1:]):
        match = re.fullmatch(r'(\d+),([0-9.]+),(|"injection 1")', row)
        assert match, f"day {day} is not two numbers in Calc: {row}"
        assert int(match.group(1)) == day
        assert match.group(2) == CURVE[day].replace(",", ".")
    assert len(rows) == 40
