// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a tap reaches a small button.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const { tapBox } = require("../../../web/page/reach.js")();

test("a small button is reached from around it, as far as there is room", async function (t) {
  const cases = [
    { name: "large enough already", box: { x: 10, y: 10, w: 30, h: 24 }, others: [], want: null },
    { name: "grown evenly", box: { x: 50, y: 50, w: 22, h: 20 }, others: [],
      want: { x: 49, y: 48, w: 24, h: 24 } },
    { name: "kept inside its window", box: { x: 0, y: 1, w: 20, h: 20 }, others: [],
      want: { x: 0, y: 0, w: 22, h: 23 } },
    { name: "stops at a neighbour on its right", box: { x: 50, y: 50, w: 20, h: 20 },
      others: [{ x: 71, y: 40, w: 30, h: 40 }], want: { x: 48, y: 48, w: 23, h: 24 } },
    { name: "stops at a neighbour above", box: { x: 50, y: 50, w: 30, h: 16 },
      others: [{ x: 40, y: 20, w: 60, h: 29 }], want: { x: 50, y: 49, w: 30, h: 21 } },
    { name: "a neighbour out of reach changes nothing", box: { x: 50, y: 50, w: 20, h: 20 },
      others: [{ x: 200, y: 200, w: 30, h: 30 }], want: { x: 48, y: 48, w: 24, h: 24 } },
  ];
  for (const c of cases) {
    await t.test(c.name, function () {
      assert.deepEqual(tapBox(c.box, 24, 100, 100, c.others), c.want);
    });
  }
});
