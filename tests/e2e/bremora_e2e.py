# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Shared steps of the end-to-end tests: the real bremora under Xvfb, driven
from outside with xdotool as a pupil would, and looked at through screenshots."""

import os
import subprocess
import sys
import time

from PIL import Image

TWIPS_PER_PIXEL = 15


def px(twips):
    return round(twips / TWIPS_PER_PIXEL)


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Program:
    """One run of the program under test."""

    def __init__(self, binary, env=None):
        environment = dict(os.environ)
        environment.pop("QT_QPA_PLATFORM", None)
        environment.setdefault("LC_ALL", "C.UTF-8")
        if env:
            environment.update(env)
        self.process = subprocess.Popen([binary], env=environment,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.artifacts = os.environ.get("E2E_ARTIFACTS", "/tmp/bremora-e2e")
        os.makedirs(self.artifacts, exist_ok=True)

    # --- windows -------------------------------------------------------------
    def window(self, title, timeout=20.0):
        """The X window id of the visible window with exactly this title."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            check(self.process.poll() is None, f"the program ended while waiting for '{title}'")
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                                   capture_output=True, text=True)
            ids = found.stdout.split()
            if ids:
                # Give the window a moment to paint its first frame.
                time.sleep(0.3)
                return ids[-1]
            time.sleep(0.1)
        raise Failure(f"no window titled '{title}' within {timeout} s")

    def window_gone(self, title, timeout=10.0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                                   capture_output=True, text=True)
            if not found.stdout.split():
                return
            time.sleep(0.1)
        raise Failure(f"window '{title}' still shown after {timeout} s")

    @staticmethod
    def geometry(window):
        out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                             capture_output=True, text=True, check=True).stdout
        values = dict(line.split("=", 1) for line in out.split())
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    # --- input ---------------------------------------------------------------
    def click(self, window, x, y):
        """A left click at pixel (x, y) of the window's client area."""
        subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y)], check=True)
        time.sleep(0.05)
        subprocess.run(["xdotool", "click", "1"], check=True)
        time.sleep(0.15)

    def click_twips(self, window, left, top, width, height, container=(0, 0)):
        """Clicks the centre of a control given by its layout position in twips."""
        self.click(window, px(container[0] + left + width / 2), px(container[1] + top + height / 2))

    def focus(self, window, timeout=10.0):
        """Gives the window the keyboard focus and waits until the X server
        has it there. Under bare Xvfb there is no window manager to activate
        windows, so the focus is set directly."""
        try:
            subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True, timeout=timeout)
        except subprocess.TimeoutExpired:
            pass
        wait_for_focus(window, timeout)

    def key(self, window, *keys):
        """Keys typed as a keyboard would (XTEST), into the window given the
        focus first. Sent to a window by id instead (xdotool key --window),
        they are synthetic events, and a key whose release finds its window
        gone stays held down in the server, repeating into later windows."""
        self.focus(window)
        for k in keys:
            subprocess.run(["xdotool", "key", k], check=True)
            time.sleep(0.1)

    # --- looking -------------------------------------------------------------
    def screenshot(self, name, window=None):
        """The whole screen, or one window's client area, saved as an artifact."""
        path = os.path.join(self.artifacts, name + ".png")
        subprocess.run(["import", "-window", "root", path], check=True)
        image = Image.open(path).convert("RGB")
        if window is not None:
            x, y, w, h = self.geometry(window)
            image = image.crop((x, y, x + w, y + h))
            image.save(path)
        return image

    # --- ending --------------------------------------------------------------
    def wait_exit(self, timeout=10.0):
        try:
            self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program did not end within {timeout} s")
        return self.process.returncode

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        out, err = self.process.communicate()
        return out.decode(errors="replace"), err.decode(errors="replace")


def focused_window():
    out = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True)
    return out.stdout.strip()


def wait_for_focus(window, timeout=10.0):
    """Waits until the X keyboard focus is on this window."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if focused_window() == window:
            return
        time.sleep(0.05)
    raise Failure(f"the keyboard focus is on window {focused_window()}, not on {window}")


def close_enough(colour, expected, tolerance=8):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))


def run(scenario):
    """Runs one scenario against the binary named on the command line and
    reports in the plain 'N passed, N failed' form."""
    binary = sys.argv[1]
    program = Program(binary)
    try:
        scenario(program)
    except Failure as failure:
        out, err = program.stop()
        print(f"FAILED: {failure}")
        if err.strip():
            print("program stderr:\n" + err)
        print("0 passed, 1 failed")
        sys.exit(1)
    program.stop()
    print("1 passed, 0 failed")
