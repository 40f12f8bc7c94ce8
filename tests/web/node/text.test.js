// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// How the page breaks and places captions, with a font of the test's own:
// every character 10 pixels wide.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const BremoraText = require("../../../web/page/text.js");

// The core's drawing rules, as make_page.py puts them before the page's modules.
const rules = fs.readFileSync(path.join(__dirname, "../../../core/DrawingRules.h"), "utf8");
globalThis.Drawing = Object.fromEntries(
  Array.from(rules.matchAll(/constexpr int (\w+) = (-?\d+);/g), function (m) { return [m[1], Number(m[2])]; }));

const text = BremoraText(function (font, s) { return s.length * 10; });

test("captions break at blanks into lines no wider than the box", async function (t) {
  const cases = [
    { name: "fits exactly on one line", caption: "aa bb", box: 50, lines: ["aa bb"] },
    { name: "one pixel short breaks", caption: "aa bb", box: 49, lines: ["aa ", "bb"] },
    { name: "the blank that ends a line is not counted", caption: "aa bb cc", box: 50, lines: ["aa bb ", "cc"] },
    { name: "a word wider than the box has its own line", caption: "a verylongword b", box: 60,
      lines: ["a ", "verylongword ", "b"] },
    { name: "blanks that end the caption stay", caption: "ab   ", box: 100, lines: ["ab   "] },
    { name: "several blanks between words stay with the word before", caption: "aa  -  bb", box: 50,
      lines: ["aa  -  ", "bb"] },
    { name: "nothing to draw", caption: "", box: 50, lines: [] },
  ];
  for (const c of cases) {
    await t.test(c.name, function () {
      assert.deepEqual(text.wrap("f", c.caption, c.box).map(function (l) { return l.text; }), c.lines);
    });
  }
});

test("a line is as wide as its text, without its last blanks except on the last line", function () {
  assert.deepEqual(text.wrap("f", "aa bb cc  ", 50).map(function (l) { return l.width; }), [50, 40]);
});

test("the blanks that end a caption shift it no further than its box allows", function () {
  // Ten letters and eight blanks in a box of 150: the text's first letter
  // stays at the box's left edge, never left of it.
  assert.deepEqual(text.wrap("f", "abcde fghi        ", 150).map(function (l) { return l.width; }), [150]);
  // Letters wider than the box: the blanks add nothing.
  assert.deepEqual(text.wrap("f", "abcdefghijkl  ", 100).map(function (l) { return l.width; }), [120]);
});

test("lines are placed by alignment, centred top to bottom on request", async function (t) {
  const box = { x: 5, y: 2, w: 100, h: 40 };
  const cases = [
    { align: "left", vertical: false, at: [{ x: 5, y: 2 }] },
    { align: "right", vertical: false, at: [{ x: 65, y: 2 }] },
    { align: "centre", vertical: false, at: [{ x: 35, y: 2 }] },
    { align: "centre", vertical: true, at: [{ x: 35, y: 15 }] },
  ];
  for (const c of cases) {
    await t.test(c.align + (c.vertical ? ", centred vertically" : ""), function () {
      const placed = text.placeLines("f", "abcd", box, c.align, 14, c.vertical);
      assert.deepEqual(placed.map(function (p) { return { x: p.x, y: p.y }; }), c.at);
    });
  }
});

test("a button's caption keeps clear of its bevel at every line width", async function (t) {
  // Given from inside the button's border of one line: three lines from
  // every outer edge, as the desktop lays it.
  const cases = [
    { line: 1, box: { x: 2, y: 2, w: 94, h: 34 } },
    { line: 2, box: { x: 4, y: 4, w: 88, h: 28 } },
  ];
  for (const c of cases) {
    await t.test("lines of " + c.line + " px", function () {
      assert.deepEqual(text.buttonTextBox(100, 40, c.line), c.box);
    });
  }
  // The menu's first button at scale 1: 262 pixels wide, its caption wraps in 256.
  const inside = text.buttonTextBox(262, 44, 1);
  assert.equal(text.wrap("f", "x".repeat(25) + " " + "y", inside.w).length, 2);
  assert.equal(text.wrap("f", "x".repeat(23) + " " + "y", inside.w).length, 1);
});
