# SPDX-FileCopyrightText: 2026 Bremora contributors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Every tap on a phone lands where the finger is: in headless Chromium, real
touch events (CDP Input.dispatchTouchEvent) over a grid of points inside
every button shown and round the small ones, in every state a pupil brings
the windows to. A tap inside a drawn button clicks that button, once; a tap
beside the buttons clicks nothing or the nearest one, never a farther one,
and never the close box from outside its title bar.

While the grid is tapped the program's ways in are held back (a click, a
close, a magnify step, a clock's tick), so the windows stay as they are; the
page's own path from the finger to the button runs as it does for a pupil."""

import json
import urllib.request

import pytest
import websocket

from web_e2e import wait_for

SIZES = [(360, 640), (320, 568), (412, 915), (640, 360)]
# Round a small button, how far out the grid goes, and its step, in CSS pixels.
AROUND = 28
STEP = 4
# The least side of a button that is not small.
LEAST = 24
# The browser finds what is under a finger at whole screen pixels: a point
# this near a button's edge may count as in or out, and, beside the buttons,
# a button up to twice as much farther than the nearest may be the nearest
# from the pixel the browser took.
TIE = 1.0

# Each tap's clicks, by the name of the button each reached: a tap's list
# starts as its finger lifts, and every click until the next lift joins it
# (one the browser sent late would show on a later tap). While `grid.on` the
# program's ways in are held back, and the strip's own actions.
RECORD = """
    window.grid = {on: false, taps: [], touches: 0};
    const name = b => b.closest('#zoom') ? b.getAttribute('aria-label').split(' ')[0]
        : b.classList.contains('close') ? 'Fermer' : b.dataset.control + (b.dataset.index ?? '');
    window.grid.name = name;
    document.addEventListener('touchstart', () => { if (grid.on) grid.touches++; }, {capture: true});
    window.addEventListener('touchend', () => { if (grid.on) grid.taps.push([]); }, {capture: true});
    window.addEventListener('click', (event) => {
        if (!grid.on) return;
        const b = event.target.closest && event.target.closest('button');
        if (b && grid.taps.length) grid.taps[grid.taps.length - 1].push(name(b));
        if (b && b.closest('#zoom')) { event.stopImmediatePropagation(); event.preventDefault(); }
    }, {capture: true});
    for (const f of ['_bremora_click', '_bremora_closed', '_bremora_magnify', '_bremora_tick']) {
        const real = Module[f];
        Module[f] = function () { if (!grid.on) return real.apply(this, arguments); };
    }"""

# The buttons a finger may reach now: those of the window on top (or of the
# menu) and of the strip, laid out and not under another; the window's
# client area and the viewport.
TARGETS = """
    const owner = e => e && (e.button || e.closest('button'));
    const windowed = document.querySelector('dialog.window[open], .window.fallback');
    const scope = windowed || document.querySelector('.client.main');
    const buttons = [];
    for (const b of [...scope.querySelectorAll('button'), ...document.querySelectorAll('#zoom button')]) {
        if (b.closest('[hidden]')) continue;
        const r = b.getBoundingClientRect();
        if (!r.width || !r.height ||
            owner(document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2)) !== b) continue;
        buttons.push({name: grid.name(b), x: r.left, y: r.top, w: r.width, h: r.height, disabled: b.disabled,
                      close: b.classList.contains('close'),
                      radius: parseFloat(getComputedStyle(b).borderTopLeftRadius) || 0});
    }
    const c = (windowed ? windowed.querySelector('.client') : scope).getBoundingClientRect();
    const t = windowed ? windowed.querySelector('.titlebar').getBoundingClientRect() : {left: 0, top: 0, width: 0,
                                                                                       height: 0};
    return {buttons: buttons, client: {x: c.left, y: c.top, w: c.width, h: c.height},
            title: {x: t.left, y: t.top, w: t.width, h: t.height},
            viewport: [document.documentElement.clientWidth, document.documentElement.clientHeight]};"""


def steps(start, length):
    """From a pixel in from one edge to a pixel in from the other, STEP apart, both ends included."""
    count = max(1, int((length - 2) // STEP))
    return [start + 1 + (length - 2) * i / count for i in range(count + 1)]


def grid_points(targets):
    """Inside every button, and round every small one (the close box too)."""
    width, height = targets["viewport"]
    points = set()
    for b in targets["buttons"]:
        for x in steps(b["x"], b["w"]):
            for y in steps(b["y"], b["h"]):
                points.add((round(x * 4) / 4, round(y * 4) / 4))
        if b["w"] >= LEAST and b["h"] >= LEAST:
            continue
        # Half as far round a button small one way only.
        around = AROUND if b["w"] < LEAST and b["h"] < LEAST else AROUND // 2
        # A quarter pixel off the half-pixel grid buttons sit on: no point on an edge.
        x0, y0 = int(b["x"] - around) + 0.25, int(b["y"] - around) + 0.25
        for i in range(int((b["w"] + 2 * around) // STEP) + 1):
            for j in range(int((b["h"] + 2 * around) // STEP) + 1):
                points.add((x0 + i * STEP, y0 + j * STEP))
    return sorted(p for p in points if 0 < p[0] < width and 0 < p[1] < height)


def within(p, box, inset=0.0):
    return box["x"] + inset <= p[0] <= box["x"] + box["w"] - inset and \
        box["y"] + inset <= p[1] <= box["y"] + box["h"] - inset


def drawn_inside(p, box):
    """Inside the button as drawn: its rounded corners cut off."""
    if not within(p, box, TIE):
        return False
    r = box["radius"]
    cx = min(max(p[0], box["x"] + r), box["x"] + box["w"] - r)
    cy = min(max(p[1], box["y"] + r), box["y"] + box["h"] - r)
    return ((p[0] - cx) ** 2 + (p[1] - cy) ** 2) ** 0.5 <= max(0, r - TIE)


def distance(p, box):
    dx = max(box["x"] - p[0], 0, p[0] - box["x"] - box["w"])
    dy = max(box["y"] - p[1], 0, p[1] - box["y"] - box["h"])
    return (dx * dx + dy * dy) ** 0.5


def wrong(p, clicks, targets):
    """Why a tap at p that clicked `clicks` clicked the wrong thing, or None."""
    buttons = targets["buttons"]
    if len(clicks) > 1:
        return "clicked %s" % clicks
    hit = [b for b in buttons if drawn_inside(p, b)]
    if hit:
        want = [] if hit[0]["disabled"] else [hit[0]["name"]]
        return None if clicks == want else "inside %s, clicked %s" % (hit[0]["name"], clicks)
    if not clicks:
        return None
    found = [b for b in buttons if b["name"] == clicks[0]]
    if not found:
        return "beside, clicked %s, which is not shown" % clicks[0]
    if found[0]["close"]:
        # The title bar is the close box's own: a tap on it may close the
        # window; a tap in the window below never does.
        return None if within(p, targets["title"]) else "outside the title bar, clicked the close box"
    nearest = min(distance(p, b) for b in buttons)
    if distance(p, found[0]) > nearest + 2 * TIE:
        near = min(buttons, key=lambda b: distance(p, b))["name"]
        return "beside, clicked %s (%.1f px) for %s (%.1f px)" % (
            clicks[0], distance(p, found[0]), near, nearest)
    return None


class Touch:
    """The page's own DevTools connection, beside chromedriver's: thousands of
    touch events go down it one after the other without waiting on each
    answer, in the order given."""

    def __init__(self, page):
        address = page.driver.capabilities["goog:chromeOptions"]["debuggerAddress"]
        with urllib.request.urlopen("http://%s/json" % address) as answer:
            targets = json.load(answer)
        url = next(t["webSocketDebuggerUrl"] for t in targets if t["type"] == "page")
        self.socket = websocket.create_connection(url, suppress_origin=True, timeout=120)
        self.sent = 0
        self.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        self.wait()

    def send(self, method, params):
        self.sent += 1
        self.socket.send(json.dumps({"id": self.sent, "method": method, "params": params}))

    def wait(self):
        """Until every command sent has been answered; an error is a failure."""
        answered = set()
        while len(answered) < self.sent:
            message = json.loads(self.socket.recv())
            if "id" not in message:
                continue
            assert "error" not in message, "DevTools refused a command: %s" % message
            answered.add(message["id"])
        self.sent = 0

    def taps(self, points):
        for x, y in points:
            self.send("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
            self.send("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        self.wait()

    def close(self):
        self.socket.close()


def settled_targets(page, state):
    """The targets once two frames go by without moving them: the windows
    settle on whole pixels a frame after they change."""
    def read():
        first = page.js(TARGETS)
        page.js("return new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)))")
        return first if page.js(TARGETS) == first else None
    return wait_for(read, 10, "%s: the windows kept moving" % state)


def tap_grid(page, state, table):
    """Taps every point of the grid once, holding the program back, and
    records how many clicked the wrong thing."""
    # Held back before the buttons are read: a tick between the reading and
    # the taps could turn a strip button on (« Copier les valeurs » once a
    # day is drawn) under a finger the reading expected to do nothing.
    page.js("grid.on = true;")
    try:
        targets = settled_targets(page, state)
        points = grid_points(targets)
        assert points, "%s: no point to tap" % state
        page.js("grid.taps = []; grid.touches = 0;")
        page.touch.taps(points)
        # Every tap's click has come once the last tap's has; a click that
        # comes late would land on that last tap and show there.
        wait_for(lambda: page.js("return grid.taps.length") >= len(points), 30,
                 "%s: %d clicks for %d taps" % (state, page.js("return grid.taps.length"), len(points)))
        # A click more than the taps, late, would show here.
        page.js("return new Promise(r => requestAnimationFrame(() => setTimeout(r, 50)))")
        taps = page.js("return grid.taps")
        touches = page.js("return grid.touches")
        assert len(taps) == len(points) == touches, "%s: %d taps, %d touches, %d clicks" % (
            state, len(points), touches, len(taps))
    finally:
        page.js("grid.on = false;")
    faults = [(p, why) for p, clicks in zip(points, taps) for why in [wrong(p, clicks, targets)] if why]
    table.append((state, len(points), len(faults), faults[:6]))


def run_states(page, table):
    """The menu; document 1 through its steps; document 2 with one and with
    two injections, before, during and after a run."""
    tap_grid(page, "menu", table)
    page.click("Form3", "Command1")
    wait_for(lambda: page.open_dialog() == "Form1", 5, "document 1 did not open")
    tap_grid(page, "document 1", table)
    for step, index, state in (("cmdserum", None, "serum bank open"), ("cmdtub", 2, "serum chosen"),
                               ("cmdmaladie", None, "culture bank open"), ("cmdtub", 5, "culture chosen"),
                               ("cmdexp", None, "manipulation panel")):
        page.click("Form1", step, index)
        tap_grid(page, "document 1, " + state, table)
    page.click("Form1", "cmdinjecter")
    tap_grid(page, "document 1, counter running", table)
    wait_for(lambda: page.caption("Form1", "compteur") == "6", 20, "day 6 never came")
    tap_grid(page, "document 1, outcome", table)
    page.driver.find_element("css selector", "dialog.window[open] .close").click()
    wait_for(lambda: page.open_dialog() is None, 5, "document 1 did not close")
    page.click("Form3", "Command2")
    wait_for(lambda: page.open_dialog() == "Form2", 5, "document 2 did not open")
    for injections, clicks in (("one injection", []), ("two injections", ["Command1"])):
        for name in clicks:
            page.click("Form2", name)
        tap_grid(page, "document 2, %s, before the run" % injections, table)
        page.click("Form2", "cmdGO")
        tap_grid(page, "document 2, %s, during the run" % injections, table)
        wait_for(lambda: page.shown("Form2", "Shape1", 38), 60, "the run did not finish")
        tap_grid(page, "document 2, %s, after the run" % injections, table)
        page.click("Form2", "BtnRecommencer")
        wait_for(lambda: not page.shown("Form2", "Shape1", 38), 5, "« Recommencer » did not start afresh")


@pytest.mark.quiet_seconds(150)
@pytest.mark.case_by_case
@pytest.mark.parametrize("size", SIZES, ids=["%dx%d" % s for s in SIZES])
def test_every_tap_lands_where_the_finger_is(open_page, size):
    table = []
    with open_page(size=size) as page:
        page.touch = Touch(page)
        page.js(RECORD)
        try:
            run_states(page, table)
        finally:
            page.touch.close()
        errors = page.console_errors()
    print("\ntaps at %d x %d (state: points tapped, points that clicked the wrong thing):" % size)
    for state, count, faults, _ in table:
        print("  %s: %d, %d" % (state, count, faults))
    wrong_taps = {state: examples for state, _, faults, examples in table if faults}
    assert not wrong_taps, "taps that clicked the wrong thing: %s" % wrong_taps
    assert not errors, "errors: %s" % errors
