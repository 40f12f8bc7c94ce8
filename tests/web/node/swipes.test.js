// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A finger moving over the page: a sideways swipe that nothing under it can
// scroll is kept from the browser, which would go back in its history and
// lose the run; every other move is the browser's (scrolling, panning).
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const { openPage, FakeEvent } = require("./fake_dom.js");

// [name, what is under the finger, the finger's move, whether the page keeps it from the browser].
// Under the finger: null for nothing that scrolls, else a window with `room`
// pixels to scroll across, scrolled to `left`, its overflow as given.
const cases = [
  ["sideways over nothing that scrolls", null, [-80, 5], true],
  ["sideways to the right over nothing that scrolls", null, [80, -5], true],
  ["upwards, as to scroll the page", null, [5, -80], false],
  ["downwards", null, [-5, 80], false],
  ["more down than across", null, [30, 40], false],
  ["leftwards over a window with room on its right", { room: 200, left: 0, overflow: "auto" }, [-80, 0], false],
  ["rightwards over a window at its left edge", { room: 200, left: 0, overflow: "auto" }, [80, 0], true],
  ["rightwards over a window scrolled part way", { room: 200, left: 100, overflow: "auto" }, [80, 0], false],
  ["leftwards over a window at its right edge", { room: 200, left: 200, overflow: "scroll" }, [-80, 0], true],
  ["over a box that hides what overflows", { room: 200, left: 50, overflow: "hidden" }, [-80, 0], true],
];

for (const [name, under, move, kept] of cases) {
  test("a finger moving " + name + (kept ? " is kept from the browser" : " is left to the browser"), function () {
    const p = openPage();
    const box = p.document.createElement("div");
    const target = p.document.createElement("span");
    box.append(target);
    p.page.desk.append(box);
    if (under) {
      box.clientWidth = 400;
      box.scrollWidth = 400 + under.room;
      box.scrollLeft = under.left;
      box.computed = { overflowX: under.overflow };
    }
    target.dispatchEvent(new FakeEvent("touchstart", { touches: [{ clientX: 200, clientY: 200 }] }));
    const moved = new FakeEvent("touchmove", { touches: [{ clientX: 200 + move[0], clientY: 200 + move[1] }] });
    target.dispatchEvent(moved);
    assert.equal(moved.defaultPrevented, kept);
  });
}

test("a move with two fingers is the browser's pinch, not a swipe", function () {
  const p = openPage();
  const target = p.document.createElement("span");
  p.page.desk.append(target);
  const two = [{ clientX: 200, clientY: 200 }, { clientX: 300, clientY: 200 }];
  target.dispatchEvent(new FakeEvent("touchstart", { touches: two }));
  const moved = new FakeEvent("touchmove", { touches: [{ clientX: 100, clientY: 200 }, { clientX: 300, clientY: 200 }] });
  target.dispatchEvent(moved);
  assert.equal(moved.defaultPrevented, false);
});
