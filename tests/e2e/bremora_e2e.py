# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Shared steps of the end-to-end tests: a virtual screen (Xvfb), the real
bremora on it, driven from outside with xdotool as a pupil would, and looked
at through screenshots. The pytest fixtures in conftest.py use these; the
screenshot tools of the documentation use them too."""

import os
import subprocess
import sys
import time

from PIL import Image

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from on_private_xvfb import start_xvfb  # noqa: E402

TWIPS_PER_PIXEL = 15


def px(twips):
    return round(twips / TWIPS_PER_PIXEL)


class Failure(AssertionError):
    """What the program showed, or did not show, in time."""


def until(condition, what, timeout, pause=0.1):
    """Waits until condition() gives a true value and returns it. The timeout
    only ends a wait for something that never comes; a busy machine that
    brings it late is still in time."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise Failure(f"not within {timeout} s: {what}")
        time.sleep(pause)


class VirtualScreen:
    """A private Xvfb of the given size. The server picks a free display
    number itself (-displayfd) and says which: scenarios started side by side,
    here or in another clone's run, never take the same one."""

    def __init__(self, screen="1024x768x24"):
        self.size = screen
        self._start()

    def restart(self):
        self.close()
        self._start()

    def _start(self):
        self.process, self.display = start_xvfb(self.size)
        if not self._reachable():
            self.close()
            raise RuntimeError(f"the virtual screen {self.display} does not answer: {self.stderr}")

    def _reachable(self, timeout=30.0):
        """Waits until a client can talk to the server; false if it ended.
        (The server runs with -noreset: else each such check, the last client
        to leave, would have it reset and refuse the program for a moment.)"""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                return False
            answer = subprocess.run(["xdotool", "getdisplaygeometry"], env=dict(os.environ, DISPLAY=self.display),
                                    capture_output=True)
            if answer.returncode == 0:
                return True
            time.sleep(0.1)
        return False

    def alive(self):
        """Still up and answering: checked before each program starts on it."""
        return self._reachable(timeout=5.0)

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.stderr = self.process.stderr.read().decode(errors="replace").strip()
        self.process.stderr.close()


class Program:
    """One run of the program under test. With stdin=True its standard input
    is a pipe (the test build that writes captions reads it)."""

    def __init__(self, binary, env=None, stdin=False):
        environment = dict(os.environ)
        environment.pop("QT_QPA_PLATFORM", None)
        environment.setdefault("LC_ALL", "C.UTF-8")
        if env:
            environment.update(env)
        self.process = subprocess.Popen([binary], env=environment,
                                        stdin=subprocess.PIPE if stdin else None,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.artifacts = os.environ.get("E2E_ARTIFACTS", "/tmp/bremora-e2e")
        os.makedirs(self.artifacts, exist_ok=True)
        self._ended = None

    # --- windows -------------------------------------------------------------
    def window(self, title, timeout=60.0, other_than=()):
        """The X window id of the visible window with exactly this title, other
        than those given: the menu and the fatal report share the program's name."""
        def shown():
            if self.process.poll() is not None:
                raise Failure(f"the program ended while waiting for '{title}'")
            return [window for window in visible_windows(title) if window not in other_than]

        ids = until(shown, f"a window titled '{title}'", timeout)
        # Give the window a moment to paint its first frame.
        time.sleep(0.3)
        return ids[-1]

    def window_gone(self, title, timeout=60.0):
        until(lambda: not visible_windows(title), f"window '{title}' gone", timeout)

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

    def focus(self, window, timeout=30.0):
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

    def settled_screenshot(self, name, window, timeout=20.0):
        """The window's client area once two screenshots in a row agree:
        painted, its focus mark shown, no longer changing. A picture kept for
        the documentation is taken so, and so is the one that checks it."""
        deadline = time.monotonic() + timeout
        previous = self.screenshot(name, window)
        while True:
            time.sleep(0.3)
            shot = self.screenshot(name, window)
            if shot.size == previous.size and shot.tobytes() == previous.tobytes():
                return shot
            if time.monotonic() > deadline:
                raise Failure(f"{name} never stopped changing")
            previous = shot

    def screenshot_when(self, name, window, condition, timeout=30.0):
        """Screenshots until one satisfies condition(shot), or the timeout
        passes; returns the last. A click or a key reaches the program and is
        painted later on a busy machine: the checks that follow look at the
        screen once it has caught up, and still fail with their own message
        if it never does."""
        deadline = time.monotonic() + timeout
        while True:
            shot = self.screenshot(name, window)
            if condition(shot) or time.monotonic() >= deadline:
                return shot
            time.sleep(0.2)

    # --- ending --------------------------------------------------------------
    def wait_exit(self, timeout=60.0):
        try:
            self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program did not end within {timeout} s")
        return self.process.returncode

    def stop(self):
        """Ends the program if it still runs; its standard output and error,
        read to their end the first time."""
        if self._ended is None:
            if self.process.poll() is None:
                self.process.kill()
                self.process.wait()
            out, err = self.process.communicate()
            self._ended = out.decode(errors="replace"), err.decode(errors="replace")
        return self._ended


def visible_windows(title):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                           capture_output=True, text=True)
    return found.stdout.split()


def focused_window():
    out = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True)
    return out.stdout.strip()


def wait_for_focus(window, timeout=30.0):
    """Waits until the X keyboard focus is on this window."""
    until(lambda: focused_window() == window,
          f"the keyboard focus on window {window} (it is on {focused_window()})", timeout, pause=0.05)


def close_enough(colour, expected, tolerance=8):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))
