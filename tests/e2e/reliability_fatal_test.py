# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The fatal-error path as a pupil would meet it. bremora_fatal is the program
built from the same libraries with one addition for tests: a line on its
standard input writes a caption. A caption that is not a number, or a day
counter past the last bar, makes the next handler that reads it fail; the
program then shows the French report naming the error (in a message box, and
on stderr), stops, and ends with a non-zero status once the box is closed.

Each row below is one run of the program."""

import os
import subprocess

from bremora_e2e import Failure, Program, check

# Accented window titles are matched by xdotool in a UTF-8 locale only.
os.environ.setdefault("LC_ALL", "C.UTF-8")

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


class SeamedProgram(Program):
    """The program with a pipe to its standard input."""

    def __init__(self, binary):
        environment = dict(os.environ)
        environment.pop("QT_QPA_PLATFORM", None)
        environment.setdefault("LC_ALL", "C.UTF-8")
        self.process = subprocess.Popen([binary], env=environment, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.artifacts = os.environ.get("E2E_ARTIFACTS", "/tmp/bremora-e2e")
        os.makedirs(self.artifacts, exist_ok=True)

    def stop(self):
        # Once only: the streams are read to their end the first time.
        if not hasattr(self, "ended"):
            self.ended = super().stop()
        return self.ended

    def write_caption(self, window, control, text):
        self.process.stdin.write(f"{window} {control} {text}\n".encode())
        self.process.stdin.flush()
        answer = self.process.stdout.readline().decode().strip()
        check(answer == "ok", f"writing {window}.{control} answered '{answer}'")

    def press(self, window, name):
        box, frame = BUTTONS[name]
        self.click_twips(window, *box, container=frame)


def scenario(program, case, index):
    name, window, before, (control, text), after, number, error, where = case
    menu = program.window("Form3")
    program.click_twips(menu, *MENU[window])
    document = program.window(TITLES[window])
    for button in before:
        program.press(document, button)
    program.write_caption(window, control, text)
    for button in after:
        program.press(document, button)

    # The report, in a message box over the document, with the critical icon.
    # Its text cannot be read from outside under X (the widget test
    # qt_fatal_tests reads it); stderr carries the same report.
    box = program.window("Bremora", timeout=15)
    shot = program.screenshot(f"fatal-{index}-report", box)
    red = sum(1 for p in shot.getdata() if p[0] > 180 and p[1] < 60 and p[2] < 60)
    check(red > 100, f"the message box shows no critical icon ({red} red pixels)")

    # Closing the report ends the program, with a status that tells of the failure.
    program.key(box, "Return")
    status = program.wait_exit(timeout=15)
    check(status != 0, f"the program ended with status {status} after a fatal error")
    out, err = program.stop()
    check(f"Erreur d'exécution '{number}'" in err and error in err and f"Dans {where}." in err,
          f"stderr does not hold the report:\n{err}")
    check(err.count("Erreur d'exécution") == 1, f"more than one report on stderr:\n{err}")


def main():
    import sys
    binary = sys.argv[1]
    passed = failed = 0
    for index, case in enumerate(CASES):
        program = SeamedProgram(binary)
        try:
            scenario(program, case, index)
            passed += 1
            print(f"ok: {case[0]}")
        except Failure as failure:
            failed += 1
            out, err = program.stop()
            print(f"FAILED: {case[0]}: {failure}")
            if err.strip():
                print("program stderr:\n" + err)
        finally:
            program.stop()
    print(f"{passed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
