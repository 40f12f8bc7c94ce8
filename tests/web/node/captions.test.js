// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A button's caption drawn in the lines the program placed, in a document of
// the test's own: each line where it was put, drawn again only when it changes.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const { openPage } = require("./fake_dom.js");

function drawn(p, id) {
  return p.page.controls.get(id).holder.children.map(function (span) {
    return [span.textContent, span.style.left, span.style.top, span.style.lineHeight];
  });
}

test("each line is drawn where the program placed it, blanks and all", function () {
  const p = openPage();
  const ids = p.window(3, "Form3", true, ["Command1"]);
  const controls = p.page.controlsModule;
  controls.setLines(ids.Command1, ["document 1  -  ", "pathogènes  "], [12, -2, 40, 13], 15);
  assert.deepEqual(drawn(p, ids.Command1), [["document 1  -  ", "12px", "-2px", "15px"],
                                           ["pathogènes  ", "40px", "13px", "15px"]]);
  controls.setLines(ids.Command1, [], [], 15);
  assert.deepEqual(drawn(p, ids.Command1), []);
});

test("the same lines again leave the drawing as it is, a new font draws them again", function () {
  const p = openPage();
  const ids = p.window(3, "Form3", true, ["Command1"]);
  const controls = p.page.controlsModule;
  controls.setLines(ids.Command1, ["Commencer"], [5, 4], 15);
  const first = p.page.controls.get(ids.Command1).holder.children[0];
  controls.setBox(ids.Command1, 30, 30, 100, 24);
  controls.setLines(ids.Command1, ["Commencer"], [5, 4], 15);
  assert.equal(p.page.controls.get(ids.Command1).holder.children[0], first, "redrawn though nothing changed");
  controls.setLines(ids.Command1, ["Commencer"], [5, 5], 15);
  assert.notEqual(p.page.controls.get(ids.Command1).holder.children[0], first, "a line moved, not redrawn");
  const second = p.page.controls.get(ids.Command1).holder.children[0];
  controls.setFont(ids.Command1, "15px sans");
  controls.setLines(ids.Command1, ["Commencer"], [5, 5], 15);
  assert.notEqual(p.page.controls.get(ids.Command1).holder.children[0], second, "a new font, not redrawn");
});
