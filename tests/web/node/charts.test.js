// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told a picture is: a chart (document 2's curve) is
// announced as a « graphique » with its words, any other picture as an image.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const { openPage } = require("./fake_dom.js");

// [name, the role the program gives, the words, the role description expected]
const cases = [
  ["a chart is a « graphique »", "Chart", "Quantité d'anticorps, jour 12", "graphique"],
  ["a picture is left an image", "Picture", "Souris vivante", null],
];

for (const [name, role, words, described] of cases) {
  test(name, function () {
    const p = openPage();
    p.window(2, "Form2", false, ["cmdGO"]);
    p.page.controlsModule.addControl(90, 2, 0, p.ctx.Kind.Image, "picture", -1, 1, -1, "12px sans");
    p.ctx.BremoraSpoken(p.page).setSpoken(90, p.ctx.Role[role], words, "");
    const image = p.element(90);
    assert.equal(image.alt, words);
    assert.equal(image.getAttribute("aria-roledescription"), described);
  });
}
