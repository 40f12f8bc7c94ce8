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
    { name: "moved inside its window, not cut", box: { x: 0, y: 1, w: 20, h: 20 }, others: [],
      want: { x: 0, y: 0, w: 24, h: 24 } },
    { name: "in a corner, whole", box: { x: 90, y: 91, w: 10, h: 9 }, others: [],
      want: { x: 76, y: 76, w: 24, h: 24 } },
    { name: "a gap to a neighbour on its right split at its middle", box: { x: 50, y: 50, w: 20, h: 20 },
      others: [{ x: 72, y: 40, w: 30, h: 40 }], want: { x: 47, y: 48, w: 24, h: 24 } },
    { name: "two touching buttons, one above the other, grow away", box: { x: 50, y: 50, w: 16, h: 10 },
      others: [{ x: 50, y: 60, w: 16, h: 10 }], want: { x: 46, y: 36, w: 24, h: 24 } },
    { name: "squeezed between two: all the room there is", box: { x: 50, y: 50, w: 16, h: 10 },
      others: [{ x: 50, y: 40, w: 16, h: 10 }, { x: 40, y: 65, w: 60, h: 30 }],
      want: { x: 46, y: 50, w: 24, h: 12.5 } },
    { name: "a diagonal neighbour: split across the wider gap", box: { x: 10, y: 10, w: 16, h: 10 },
      others: [{ x: 52, y: 42, w: 60, h: 20 }], want: { x: 6, y: 3, w: 24, h: 24 } },
    { name: "a neighbour out of reach changes nothing", box: { x: 50, y: 50, w: 20, h: 20 },
      others: [{ x: 200, y: 200, w: 30, h: 30 }], want: { x: 48, y: 48, w: 24, h: 24 } },
    { name: "under another button: no area", box: { x: 60, y: 60, w: 20, h: 10 },
      others: [{ x: 50, y: 50, w: 60, h: 30 }], want: null },
  ];
  for (const c of cases) {
    await t.test(c.name, function () {
      assert.deepEqual(tapBox(c.box, 24, 100, 100, c.others), c.want);
    });
  }
});

test("neighbours' areas never overlap", function () {
  const boxes = [{ x: 10, y: 70, w: 16, h: 10 }, { x: 10, y: 80, w: 16, h: 10 }, { x: 30, y: 75, w: 12, h: 12 },
                 { x: 60, y: 82, w: 30, h: 18 }];
  const areas = boxes.map(function (b) {
    return tapBox(b, 24, 100, 100, boxes.filter(function (o) { return o !== b; }));
  });
  for (let i = 0; i < areas.length; i++)
    for (let j = i + 1; j < areas.length; j++) {
      const a = areas[i];
      const b = areas[j];
      const apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
      assert.ok(apart, "areas " + i + " and " + j + " overlap: " + JSON.stringify([a, b]));
    }
});
