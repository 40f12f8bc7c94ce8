// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser's own zoom as the page tells the program: the screen's density
// now against the density the page opened at, so that a high-density screen
// is not taken for a zoomed one.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const { openPage } = require("./fake_dom.js");

// [name, density when the page opened, density now, the zoom told]
const cases = [
  ["an ordinary screen at 100 %", 1, 1, 1],
  ["a high-density screen at 100 %", 2, 2, 1],
  ["a high-density screen zoomed to 150 %", 2, 3, 1.5],
  ["a high-density screen zoomed out to 50 %", 2, 1, 0.5],
  ["an ordinary screen zoomed to 200 %", 1, 2, 2],
  ["a 1.25 screen zoomed to 120 %", 1.25, 1.5, 1.2],
];

for (const [name, opened, now, zoom] of cases) {
  test("the browser's zoom on " + name + " is " + zoom, function () {
    const p = openPage({ density: opened });
    p.ctx.window.devicePixelRatio = now;
    assert.equal(p.zoom.browserZoom(), zoom);
  });
}
