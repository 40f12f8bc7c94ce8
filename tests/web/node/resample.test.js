// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Resampling by area keeps the ink of every line of a grid the same at any
// size; a drawing of lines is drawn exactly as the desktop's core draws it.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const path = require("node:path");
const fs = require("node:fs");
const { resample, keepingLines } = require("../../../web/page/resample.js")();

// A white strip `width` pixels wide with a black line `line` pixels wide every `every` pixels.
function grid(width, every, line) {
  const rgba = new Uint8ClampedArray(width * 4).fill(255);
  for (let x = 0; x < width; x++)
    if (x % every < line) rgba.fill(0, x * 4, x * 4 + 3);
  return rgba;
}

// The ink of each line met along the strip: how much darker than white it makes its pixels.
function lineInk(rgba, width) {
  const ink = [];
  let current = null;
  for (let x = 0; x < width; x++) {
    const dark = (255 - rgba[x * 4]) / 255;
    if (dark > 0.01) current = (current || 0) + dark;
    else if (current !== null) { ink.push(current); current = null; }
  }
  if (current !== null) ink.push(current);
  return ink;
}

test("every line keeps the same ink at the page's scales", async function (t) {
  // The grid's dense drawing: 2-pixel lines 62 pixels apart, 1224 wide.
  const source = grid(1224, 62, 2);
  for (const size of [0.25, 0.5, 0.625, 0.71, 0.875, 1.25, 1.5]) {
    await t.test("at " + size, function () {
      const newWidth = Math.round(1224 * size);
      const ink = lineInk(resample(source, 1224, 1, newWidth, 1), newWidth);
      assert.equal(ink.length, 20);
      for (const each of ink) assert.ok(Math.abs(each - 2 * size) < 0.03, "a line of " + each + " at " + size);
    });
  }
});

test("the same size gives the same drawing; transparent pixels lend no colour", function () {
  const source = new Uint8ClampedArray([255, 0, 0, 255, 0, 0, 0, 0, 10, 20, 30, 255, 0, 0, 0, 0]);
  assert.deepEqual(Array.from(resample(source, 2, 2, 2, 2)), Array.from(source));
  source.set([0, 0, 255, 0], 4); // a transparent blue
  const half = resample(source, 2, 2, 1, 1);
  // Red and the blue-grey share the colour; the transparent half only lowers the opacity.
  assert.deepEqual(Array.from(half), [133, 10, 15, 128]);
});

// The table the core's test reads too: the page's worker draws every drawing
// of lines pixel for pixel as the desktop does, and gives up where it does.
const table = JSON.parse(fs.readFileSync(path.join(__dirname, "..", "..", "core", "resample_cases.json"), "utf8"));

function pixelsOf(rows) {
  const rgba = [];
  for (const row of rows)
    for (const key of row) {
      assert.ok(key in table.palette, "no colour for '" + key + "'");
      rgba.push(...table.palette[key]);
    }
  return new Uint8ClampedArray(rgba);
}

function rowsOf(rgba, width) {
  const keys = Object.keys(table.palette);
  const rows = [];
  for (let i = 0; i < rgba.length; i += 4) {
    if (i % (width * 4) === 0) rows.push("");
    const key = keys.find(function (k) {
      return table.palette[k].every(function (v, c) { return rgba[i + c] === v; });
    });
    rows[rows.length - 1] += key === undefined ? "?" : key;
  }
  return rows;
}

test("drawings of lines as the core draws them", async function (t) {
  assert.ok(table.cases.length > 0, "the table has no case");
  for (const c of table.cases) {
    await t.test(c.name, function () {
      const drawing = table.drawings[c.drawing];
      const width = drawing[0].length;
      const out = keepingLines(pixelsOf(drawing), width, drawing.length, c.ratio, c.size[0], c.size[1]);
      if (c.expected === null) assert.equal(out, null);
      else assert.deepEqual(rowsOf(out, c.size[0]), c.expected);
    });
  }
});

test("pictures by area as the core brings them to size", async function (t) {
  assert.ok(table.byArea.length > 0, "the table has no case by area");
  for (const c of table.byArea) {
    await t.test(c.name, function () {
      const drawing = table.drawings[c.drawing];
      const out = resample(pixelsOf(drawing), drawing[0].length, drawing.length, c.size[0], c.size[1]);
      assert.deepEqual(Array.from(out), c.expected.flat());
    });
  }
});
