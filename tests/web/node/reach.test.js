// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a tap reaches a small button.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const reach = require("../../../web/page/reach.js")();
const { tapBox, tapAreas } = reach;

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

// Document 2's buttons at a phone's 360 x 640, in its client area of 337 x 261:
// « Commencer », the first injection, « > » and « >> » one over the other on
// the right, « < » and « << » on the left.
const PHONE = {
  width: 337, height: 261,
  boxes: [{ x: 223, y: 225, w: 114, h: 35 }, { x: 43, y: 240, w: 99, h: 20 }, { x: 318, y: 199, w: 16, h: 11 },
          { x: 318, y: 210, w: 16, h: 10 }, { x: 1, y: 198, w: 16, h: 10 }, { x: 1, y: 208, w: 16, h: 10 }],
};

function meets(a, b) {
  const alongX = a.x < b.x + b.w && b.x < a.x + a.w && (a.y + a.h === b.y || b.y + b.h === a.y);
  const alongY = a.y < b.y + b.h && b.y < a.y + a.h && (a.x + a.w === b.x || b.x + b.w === a.x);
  return alongX || alongY;
}

function overlaps(a, b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Every area of a layout: inside the window, holding a least square that is
// one piece with the button, off every other button and every other area.
function checkAreas(boxes, width, height, least) {
  const areas = tapAreas(boxes, least, width, height);
  areas.forEach(function (area, i) {
    const box = boxes[i];
    if (!area) {
      assert.ok(box.w >= least && box.h >= least, "no area for the small button " + JSON.stringify(box));
      return;
    }
    const first = area[0];
    assert.ok(first.x <= box.x && first.y <= box.y && first.x + first.w >= box.x + box.w &&
              first.y + first.h >= box.y + box.h, "the area does not hold its button " + i);
    for (const r of area) assert.ok(r.x >= 0 && r.y >= 0 && r.x + r.w <= width && r.y + r.h <= height);
    assert.ok(area.some(function (r) { return r.w >= least && r.h >= least; }), "button " + i + " reached from " +
              JSON.stringify(area));
    for (const r of area.slice(1)) assert.ok(meets(r, first), "a part of button " + i + "'s area is apart");
    boxes.forEach(function (o, j) {
      if (j === i) return;
      for (const r of area) assert.ok(!overlaps(r, o), "button " + i + "'s area over button " + j);
      for (const r of areas[j] || [])
        for (const q of area) assert.ok(!overlaps(r, q), "areas " + i + " and " + j + " overlap");
    });
  });
  return areas;
}

test("a button squeezed between two is reached from a square beside it", function () {
  const areas = checkAreas(PHONE.boxes, PHONE.width, PHONE.height, 24);
  // « >> »: its own 12.5 pixels between « > » and the middle of the gap above
  // « Commencer », and a square on its left, that middle kept; a pixel to
  // spare wherever there is room.
  assert.deepEqual(areas[3], [{ x: 312, y: 210, w: 25, h: 12.5 }, { x: 287, y: 197.5, w: 25, h: 25 }]);
  // The others as they were: one box each.
  assert.deepEqual(areas[2], [{ x: 312, y: 185, w: 25, h: 25 }]);
  assert.equal(areas[0], null);
});

test("every area holds a least square and none overlaps, whatever the order", function () {
  const layouts = [
    PHONE,
    { width: PHONE.width, height: PHONE.height, boxes: PHONE.boxes.slice().reverse() },
    // A column of three small buttons touching one another, with room on either side.
    { width: 100, height: 100, boxes: [{ x: 40, y: 40, w: 16, h: 10 }, { x: 40, y: 50, w: 16, h: 10 },
                                      { x: 40, y: 60, w: 16, h: 10 }] },
    // A row of small buttons touching: squares above and below.
    { width: 200, height: 100, boxes: [{ x: 50, y: 45, w: 10, h: 10 }, { x: 60, y: 45, w: 10, h: 10 },
                                      { x: 70, y: 45, w: 10, h: 10 }, { x: 80, y: 45, w: 10, h: 10 }] },
    // The menu: its two buttons 2 pixels apart, its small close button.
    { width: 226, height: 101, boxes: [{ x: 4, y: 49, w: 136, h: 23 }, { x: 4, y: 74, w: 161, h: 21 },
                                      { x: 215, y: 1, w: 10, h: 9 }] },
  ];
  for (const layout of layouts) checkAreas(layout.boxes, layout.width, layout.height, 24);
});

test("with no room beside it, a squeezed button keeps the room it has", function () {
  // Between two large buttons in a window as narrow as it.
  const boxes = [{ x: 0, y: 0, w: 20, h: 30 }, { x: 0, y: 30, w: 20, h: 10 }, { x: 0, y: 40, w: 20, h: 30 }];
  assert.deepEqual(tapAreas(boxes, 24, 20, 70)[1], [{ x: 0, y: 30, w: 20, h: 10 }]);
});

test("an area's outline: its boxes round the button's hole, from its corner", function () {
  const area = [{ x: 313, y: 210, w: 24, h: 12.5 }, { x: 289, y: 198.5, w: 24, h: 24 }];
  const around = reach.around(area);
  assert.deepEqual(around, { x: 289, y: 198.5, w: 48, h: 24 });
  assert.equal(reach.outline(area, { x: 318, y: 210, w: 16, h: 10 }, around),
               'path(evenodd, "M24 11.5H48V24H24ZM0 0H24V24H0ZM29 11.5H45V21.5H29Z")');
});
