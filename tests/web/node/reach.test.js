// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a tap reaches a small button.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const reach = require("../../../web/page/reach.js")();
const { tapAreas } = reach;

// Document 2's buttons at a phone's 360 x 640, in its client area of 337 x 261:
// « Commencer », the first injection, « > » and « >> » one over the other on
// the right, « < » and « << » on the left.
const PHONE = {
  width: 337, height: 261,
  names: ["Commencer", "1 injection", ">", ">>", "<", "<<"],
  boxes: [{ x: 223, y: 225, w: 114, h: 35 }, { x: 43, y: 240, w: 99, h: 20 }, { x: 318, y: 199, w: 16, h: 11 },
          { x: 318, y: 210, w: 16, h: 10 }, { x: 1, y: 198, w: 16, h: 10 }, { x: 1, y: 208, w: 16, h: 10 }],
};

// The menu at a phone's fit: its two buttons 2 pixels apart, its small close button.
const MENU = {
  width: 226, height: 101,
  names: ["document 1", "document 2", "X"],
  boxes: [{ x: 4, y: 49, w: 136, h: 23 }, { x: 4, y: 74, w: 161, h: 21 }, { x: 215, y: 1, w: 10, h: 9 }],
};

function holds(r, x, y) {
  return r.x <= x && x < r.x + r.w && r.y <= y && y < r.y + r.h;
}

// The name of the button whose area holds a point, or null.
function owner(layout, areas, x, y) {
  const found = areas.map(function (area, i) {
    return area && area.some(function (r) { return holds(r, x, y); }) ? layout.names[i] : null;
  }).filter(Boolean);
  assert.ok(found.length <= 1, "(" + x + ", " + y + ") is in the areas of " + found.join(" and "));
  return found[0] || null;
}

test("a tap beside the buttons reaches the nearest one, or none", async function (t) {
  const cases = [
    // Document 2: « >> » squeezed between « > » and « Commencer ».
    { name: "left of >>, on its middle row", layout: PHONE, at: [310.25, 215.25], want: ">>" },
    { name: "above Commencer, left of >>", layout: PHONE, at: [300.25, 222.25], want: null },
    { name: "a pixel above Commencer, 38 px to its left", layout: PHONE, at: [261.25, 224.25], want: null },
    { name: "under >>, nearer Commencer", layout: PHONE, at: [326.25, 222.75], want: null },
    { name: "under >>, nearer it", layout: PHONE, at: [326.25, 221.75], want: ">>" },
    { name: "left of >, just above the line between the arrows", layout: PHONE, at: [312.25, 209.75], want: ">" },
    { name: "left of >>, just under that line", layout: PHONE, at: [312.25, 210.25], want: ">>" },
    { name: "8 px left of >", layout: PHONE, at: [310.25, 204.25], want: ">" },
    { name: "right of >, at the window's edge", layout: PHONE, at: [336.25, 205.25], want: ">" },
    { name: "above >, within reach", layout: PHONE, at: [320.25, 190.25], want: ">" },
    { name: "above >, out of reach", layout: PHONE, at: [320.25, 184.25], want: null },
    { name: "inside >>: the button itself, no area", layout: PHONE, at: [326.25, 215.25], want: null },
    { name: "above <", layout: PHONE, at: [9.25, 196.25], want: "<" },
    { name: "under <<", layout: PHONE, at: [9.25, 219.25], want: "<<" },
    { name: "left of the first injection, within reach", layout: PHONE, at: [32.25, 238.25], want: "1 injection" },
    { name: "left of the first injection, out of reach", layout: PHONE, at: [30.25, 238.25], want: null },
    { name: "under the first injection, at the window's edge", layout: PHONE, at: [50.25, 260.75],
      want: "1 injection" },
    { name: "beside Commencer, large enough: no area", layout: PHONE, at: [220.25, 240.25], want: null },
    // The menu: two buttons 2 pixels apart share the gap at its middle.
    { name: "the gap's upper half", layout: MENU, at: [100.25, 72.75], want: "document 1" },
    { name: "the gap's lower half", layout: MENU, at: [100.25, 73.25], want: "document 2" },
    { name: "past the end of document 1, nearer document 2", layout: MENU, at: [150.25, 72.25],
      want: "document 2" },
    { name: "left of both, upper half", layout: MENU, at: [2.25, 72.75], want: "document 1" },
    { name: "under the close button, in the corner", layout: MENU, at: [205.25, 20.25], want: "X" },
  ];
  const areas = new Map([[PHONE, tapAreas(PHONE.boxes, 24, PHONE.width, PHONE.height)],
                         [MENU, tapAreas(MENU.boxes, 24, MENU.width, MENU.height)]]);
  for (const c of cases) {
    await t.test(c.name, function () {
      assert.equal(owner(c.layout, areas.get(c.layout), c.at[0], c.at[1]), c.want);
    });
  }
});

test("an area's boxes: the reach round the button less the button", async function (t) {
  const cases = [
    { name: "alone: half the least size across, the least size and a pixel down",
      boxes: [{ x: 50, y: 50, w: 16, h: 10 }], width: 200, height: 200,
      want: [{ x: 38, y: 35, w: 40, h: 15 }, { x: 38, y: 50, w: 12, h: 10 }, { x: 66, y: 50, w: 12, h: 10 },
             { x: 38, y: 60, w: 40, h: 15 }] },
    { name: "in the window's corner: what the edges cut off, given back beyond", boxes: [{ x: 0, y: 1, w: 10, h: 9 }],
      width: 100, height: 100,
      want: [{ x: 0, y: 0, w: 40, h: 1 }, { x: 10, y: 1, w: 30, h: 9 }, { x: 0, y: 10, w: 40, h: 31 }] },
    { name: "in a window as narrow as its reach, all of it", boxes: [{ x: 5, y: 50, w: 10, h: 30 }], width: 20,
      height: 200, want: [{ x: 0, y: 38, w: 20, h: 12 }, { x: 0, y: 50, w: 5, h: 30 }, { x: 15, y: 50, w: 5, h: 30 },
                          { x: 0, y: 80, w: 20, h: 12 }] },
    { name: "tiny: the least size and a pixel across", boxes: [{ x: 50, y: 50, w: 0.5, h: 30 }], width: 200,
      height: 200, want: [{ x: 25, y: 38, w: 50, h: 12 }, { x: 25, y: 50, w: 25, h: 30 },
                         { x: 51, y: 50, w: 24, h: 30 }, { x: 25, y: 80, w: 50, h: 12 }] },
    { name: "large enough already", boxes: [{ x: 10, y: 10, w: 30, h: 24 }], width: 100, height: 100,
      want: null },
    { name: "under another button", boxes: [{ x: 60, y: 60, w: 20, h: 10 }, { x: 50, y: 50, w: 60, h: 30 }],
      width: 200, height: 200, want: null },
  ];
  for (const c of cases) {
    await t.test(c.name, function () {
      assert.deepEqual(tapAreas(c.boxes, 24, c.width, c.height)[0], c.want);
    });
  }
});

// The test's own distance from a point to a box.
function distance(x, y, b) {
  const dx = Math.max(b.x - x, 0, x - b.x - b.w);
  const dy = Math.max(b.y - y, 0, y - b.y - b.h);
  return Math.hypot(dx, dy);
}

// Over a grid of points between the half pixels: every point of an area is
// off every button and strictly nearer its own than any other; no two areas
// share a point; every area lies in the window.
function checkAreas(layout) {
  const areas = tapAreas(layout.boxes, 24, layout.width, layout.height);
  for (let y = 0.25; y < layout.height; y += 0.5)
    for (let x = 0.25; x < layout.width; x += 0.5) {
      const mine = areas.map(function (area) {
        return !!area && area.some(function (r) { return holds(r, x, y); });
      });
      const i = mine.indexOf(true);
      if (i < 0) continue;
      assert.equal(mine.lastIndexOf(true), i, "(" + x + ", " + y + ") is in two areas");
      const own = distance(x, y, layout.boxes[i]);
      assert.ok(own > 0, "the area of " + layout.names[i] + " covers a button at (" + x + ", " + y + ")");
      layout.boxes.forEach(function (b, j) {
        assert.ok(j === i || distance(x, y, b) > own, "(" + x + ", " + y + ") is in the area of " +
                  layout.names[i] + " but nearer " + layout.names[j]);
      });
    }
  for (const area of areas)
    for (const r of area || []) assert.ok(r.x >= 0 && r.y >= 0 && r.x + r.w <= layout.width &&
                                          r.y + r.h <= layout.height, "outside the window: " + JSON.stringify(r));
  return areas;
}

test("no area covers a button or a point nearer another button, whatever the order", function () {
  const layouts = [
    PHONE,
    { width: PHONE.width, height: PHONE.height, names: PHONE.names.slice().reverse(),
      boxes: PHONE.boxes.slice().reverse() },
    MENU,
    // A column of three small buttons touching one another, with room on either side.
    { width: 100, height: 100, names: ["top", "middle", "bottom"],
      boxes: [{ x: 40, y: 40, w: 16, h: 10 }, { x: 40, y: 50, w: 16, h: 10 }, { x: 40, y: 60, w: 16, h: 10 }] },
    // Small buttons a diagonal apart.
    { width: 100, height: 100, names: ["one", "two", "three"],
      boxes: [{ x: 10, y: 10, w: 12, h: 12 }, { x: 27, y: 29, w: 12, h: 12 }, { x: 45, y: 20, w: 30, h: 30 }] },
  ];
  for (const layout of layouts) checkAreas(layout);
});

test("a squeezed button keeps all the room its neighbours leave it", function () {
  const areas = checkAreas(PHONE);
  // « >> »: from the line it shares with « > » down to the last whole pixel
  // above the middle of the gap over « Commencer », and to the window's right edge.
  const whole = reach.around(areas[3]);
  assert.deepEqual([whole.y, whole.y + whole.h, whole.x + whole.w], [210, 222, 337]);
  // On its middle row it reaches left to where « Commencer » is as near.
  const row = areas[3].filter(function (r) { return holds(r, r.x, 215.25) || (r.y <= 215.25 && 215.25 < r.y + r.h); });
  assert.equal(Math.min.apply(null, row.map(function (r) { return r.x; })), 309);
  // « Commencer » is large enough: no area.
  assert.equal(areas[0], null);
});
