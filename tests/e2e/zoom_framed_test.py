# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The windows as a desktop frames them, with a title bar from a window
manager (Openbox) on a 1920 x 1080 screen: each document opens with its frame
centred on the screen, exactly where a magnify step puts it, so that a step and
its inverse leave it in place; at the largest magnify step the framed document 2
is whole on the screen, title bar and close box included."""

import subprocess
import time

import pytest

from bremora_e2e import px, until

SCREEN = (1920, 1080)
DOCUMENT1 = "document 1 - injecter divers sérums et agents pathogènes"
DOCUMENT2 = "document 2 - Injections séparées dans le temps"
DOCUMENT1_TWIPS = (8790, 6645)
DOCUMENT2_TWIPS = (9735, 7515)
COMMAND1 = (105, 1425, 3930, 660)
COMMAND2 = (105, 2145, 4650, 600)


def size_at(twips, percent):
    return tuple(int(t * percent / 100 / 15 + 0.5) for t in twips)


@pytest.fixture(scope="module")
def window_manager(screen):
    manager = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)

    def running():
        if manager.poll() is not None:
            raise RuntimeError("openbox ended: " + manager.stderr.read().decode(errors="replace"))
        root = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True)
        return "window id" in root.stdout

    until(running, "the window manager on the screen", 30)
    yield manager
    manager.terminate()
    manager.wait(10)
    manager.stderr.close()


def frame_of(window):
    """The window with its frame, (x, y, width, height), once the window
    manager has framed it; None before."""
    extents = subprocess.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"], capture_output=True, text=True).stdout
    if "=" not in extents:
        return None
    left, right, top, bottom = (int(v) for v in extents.split("=", 1)[1].split(","))
    if top == 0:
        return None
    info = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True, check=True).stdout
    values = {k.strip(): v.strip() for k, v in (line.split(":", 1) for line in info.splitlines() if ":" in line)}
    x, y = int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])
    width, height = int(values["Width"]), int(values["Height"])
    return x - left, y - top, width + left + right, height + top + bottom, (width, height)


def centred(frame):
    x, y, width, height = frame[:4]
    return abs(x - (SCREEN[0] - width) / 2) <= 1 and abs(y - (SCREEN[1] - height) / 2) <= 1


def framed_at(window, twips, percent):
    """The frame once the window has its size at this magnification and is framed."""
    def sized():
        frame = frame_of(window)
        return frame if frame and frame[4] == size_at(twips, percent) else None

    return until(sized, f"the window framed at {percent} %", 30)


def open_document(program, menu, button, title):
    left, top, width, height = button
    program.click(menu, px(left + width / 2), px(top + height / 2))
    return program.window(title)


@pytest.mark.parametrize("button, title, twips", [(COMMAND2, DOCUMENT2, DOCUMENT2_TWIPS),
                                                 (COMMAND1, DOCUMENT1, DOCUMENT1_TWIPS)],
                         ids=["document 2", "document 1"])
def test_documents_open_centred_where_a_magnify_step_puts_them(button, title, twips, window_manager, program):
    menu = program.window("Bremora")
    # Twice: the first window the program frames is placed before its frame is known.
    for _ in range(2):
        document = open_document(program, menu, button, title)
        opened = until(lambda: (lambda f: f if f and centred(f) else None)(framed_at(document, twips, 100)),
                       f"{title} centred with its frame (it is at {frame_of(document)})", 10)
        program.key(document, "ctrl+equal")
        framed_at(document, twips, 125)
        program.key(document, "ctrl+minus")
        back = framed_at(document, twips, 100)
        assert back == opened, f"{title} opened at {opened[:4]}, back at {back[:4]} after a step and its inverse"
        program.key(document, "Escape")
        program.window_gone(title)


def test_the_largest_step_keeps_the_framed_document_on_the_screen(window_manager, program):
    menu = program.window("Bremora")
    document = open_document(program, menu, COMMAND2, DOCUMENT2)
    framed_at(document, DOCUMENT2_TWIPS, 100)
    program.key(document, *["ctrl+equal"] * 8)
    frame = framed_at(document, DOCUMENT2_TWIPS, 200)
    time.sleep(1)
    assert frame_of(document) == frame, "a step past the largest one"
    x, y, width, height = frame[:4]
    assert x >= 0 and y >= 0 and x + width <= SCREEN[0] and y + height <= SCREEN[1], f"frame {frame[:4]}"
    assert centred(frame), f"frame {frame[:4]} not centred"
    program.screenshot("zoom-largest-document2-framed")
    program.key(document, "Escape")
    program.window_gone(DOCUMENT2)
