# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The fatal-error path as a pupil would meet it. bremora_fatal is the program
built from the same libraries with one addition for tests: a line on its
standard input writes a caption. A caption that is not a number, or a day
counter past the last bar, makes the next handler that reads it fail; the
program then shows the French report naming the error (in a message box, and
on stderr), stops, and ends with a non-zero status once the box is closed.

Each case below is one run of the program."""

import pytest

MENU = {"Form1": (105, 1425, 3930, 660), "Form2": (105, 2145, 4650, 600)}
TITLES = {
    "Form1": "document 1 - injecter divers sérums et agents pathogènes",
    "Form2": "document 2 - Injections séparées dans le temps",
}
# Layout positions in twips: (left, top, width, height) and the frame's origin.
BUTTONS = {
    "cmdexp": ((5940, 0, 2850, 700), (0, 0)),
    "cmdinjecter": ((1155, 1395, 2610, 555), (150, 735)),
    "cmddroite": ((9165, 5745, 480, 300), (0, 0)),
    "cmdGO": ((6435, 6480, 3285, 1020), (0, 0)),
}

CASES = [
    # name, window, clicks before, caption written, clicks after, error number, error name, where
    ("text in the position of injection 1, then '>'",
     "Form2", [], ("Label1", "abc"), ["cmddroite"],
     13, "Incompatibilité de type", "Form2.cmddroite_Click"),
    ("text in the day counter of document 1 during a run",
     "Form1", ["cmdexp", "cmdinjecter"], ("compteur", "douze"), [],
     13, "Incompatibilité de type", "Form1.Timer1_Timer"),
    ("a day counter beyond 16 bits, then 'Commencer'",
     "Form2", [], ("Label2", "1e9"), ["cmdGO"],
     6, "Dépassement de capacité", "Form2.Timer1_Timer"),
    ("a day counter past the last bar, then 'Commencer'",
     "Form2", [], ("Label2", "39"), ["cmdGO"],
     9, "L'indice n'appartient pas à la sélection", "Form2.Timer1_Timer"),
]


def write_caption(program, window, control, text):
    """Has the test build write a caption, as if the program itself had."""
    program.process.stdin.write(f"{window} {control} {text}\n".encode())
    program.process.stdin.flush()
    answer = program.process.stdout.readline().decode().strip()
    assert answer == "ok", f"writing {window}.{control} answered '{answer}'"


def press(program, window, name):
    box, frame = BUTTONS[name]
    program.click_twips(window, *box, container=frame)


@pytest.mark.parametrize("case", CASES, ids=[case[0] for case in CASES])
def test_a_failing_handler_is_reported_and_ends_the_program(launch, case):
    name, window, before, (control, text), after, number, error, where = case
    program = launch(stdin=True)
    menu = program.window("Bremora")
    program.click_twips(menu, *MENU[window])
    document = program.window(TITLES[window])
    for button in before:
        press(program, document, button)
    write_caption(program, window, control, text)
    for button in after:
        press(program, document, button)

    # The report, in a message box over the document, with the critical icon.
    # Its text cannot be read from outside under X (the widget test
    # qt_fatal_tests reads it); stderr carries the same report.
    box = program.window("Bremora", other_than=(menu,))
    index = CASES.index(case)
    shot = program.screenshot_when(f"fatal-{index}-report", box, lambda s: critical_red(s) > 100)
    assert critical_red(shot) > 100, f"the message box shows no critical icon ({critical_red(shot)} red pixels)"

    # Closing the report ends the program, with a status that tells of the failure.
    program.key(box, "Return")
    status = program.wait_exit()
    assert status != 0, f"the program ended with status {status} after a fatal error"
    out, err = program.stop()
    assert f"Erreur d'exécution '{number}'" in err and error in err and f"Dans {where}." in err, (
        f"stderr does not hold the report:\n{err}")
    assert err.count("Erreur d'exécution") == 1, f"more than one report on stderr:\n{err}"


def critical_red(shot):
    return sum(1 for p in shot.getdata() if p[0] > 180 and p[1] < 60 and p[2] < 60)
