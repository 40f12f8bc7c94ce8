// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Key presses as the page hands them to the program's magnify keys (which
// press magnifies is the program's rule, tested with the core): the
// character typed and the key's place, on French and English keyboards.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const { loadPage, openPage } = require("./fake_dom.js");

const page = loadPage(["input.js"]);
const { keyPressOf, isTab, KeyPlace } = page;

test("key presses read as a character and a place", function () {
  // [keyboard and key pressed with Ctrl, key, code, character, place]
  const cases = [
    ["QWERTY =", "=", "Equal", 0x3d, KeyPlace.TopRowEqual],
    ["QWERTY -", "-", "Minus", 0x2d, KeyPlace.TopRowMinus],
    ["QWERTY 0", "0", "Digit0", 0x30, KeyPlace.TopRowZero],
    ["AZERTY France à, the 0 key", "à", "Digit0", 0xe0, KeyPlace.TopRowZero],
    ["AZERTY France ) after it", ")", "Minus", 0x29, KeyPlace.TopRowMinus],
    ["AZERTY France - on the 6 key", "-", "Digit6", 0x2d, KeyPlace.Elsewhere],
    ["AZERTY Belgium = on the Slash place", "=", "Slash", 0x3d, KeyPlace.Elsewhere],
    ["Swiss French dead ^ on the Equal place", "Dead", "Equal", 0, KeyPlace.TopRowEqual],
    ["keypad +", "+", "NumpadAdd", 0x2b, KeyPlace.Keypad],
    ["keypad 0 with Num Lock off", "Insert", "Numpad0", 0, KeyPlace.Keypad],
    ["a character beyond 16 bits", "\u{1d400}", "KeyA", 0x1d400, KeyPlace.Elsewhere],
    ["an input method with no place", "à", "", 0xe0, KeyPlace.Unknown],
    ["an engine that names no place", "à", "Unidentified", 0xe0, KeyPlace.Unknown],
    ["a key of an inherited name", "=", "constructor", 0x3d, KeyPlace.Elsewhere],
  ];
  for (const [name, key, code, character, place] of cases) {
    const press = keyPressOf({ key: key, code: code, ctrlKey: true, altKey: false, metaKey: false });
    assert.equal(press.character, character, name + ": character");
    assert.equal(press.place, place, name + ": place");
  }
});

test("Ctrl, Cmd on a Mac, and Alt (AltGr) as the press tells them", function () {
  const cases = [
    ["Ctrl", { ctrlKey: true }, true, false],
    ["Cmd", { metaKey: true }, true, false],
    ["AltGr", { ctrlKey: true, altKey: true }, true, true],
    ["neither", {}, false, false],
  ];
  for (const [name, modifiers, control, alt] of cases) {
    const press = keyPressOf(Object.assign({ key: "=", code: "Equal", ctrlKey: false, metaKey: false, altKey: false },
                                           modifiers));
    assert.equal(press.control, control, name + ": control");
    assert.equal(press.alt, alt, name + ": alt");
  }
});

test("a magnify key the program takes is kept from the browser's own zoom", function () {
  const p = openPage();
  const taken = p.document.key({ key: "=", code: "Equal", ctrlKey: true });
  const left = p.document.key({ key: "a", code: "KeyQ", ctrlKey: true });
  assert.deepEqual(p.asked.keys.map(function (press) { return press.character; }), [0x3d, 0x61]);
  assert.ok(taken.defaultPrevented, "the program magnified: the browser must not zoom as well");
  assert.ok(!left.defaultPrevented, "a key the program left is the browser's");
});

test("Tab, also where the engine cannot name it", function () {
  assert.ok(isTab({ key: "Tab", code: "Tab" }));
  assert.ok(isTab({ key: "Unidentified", code: "Tab" }), "WebKitGTK's Shift + Tab");
  assert.ok(!isTab({ key: "Unidentified", code: "KeyQ" }));
});
