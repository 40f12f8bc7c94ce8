// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The magnifying keys as the keyboards French pupils use give them: the
// character typed where it is one of the zoom's, else the key's place.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const { magnifyDirection, isTab } = require("../../../web/page/input.js");

test("the magnifying keys on French and English keyboards", function () {
  // [keyboard and key pressed with Ctrl, key, code, shift, direction]
  const cases = [
    ["QWERTY =", "=", "Equal", false, 1],
    ["QWERTY Shift + = gives +", "+", "Equal", true, 1],
    ["QWERTY -", "-", "Minus", false, -1],
    ["QWERTY 0", "0", "Digit0", false, 0],
    ["AZERTY France =", "=", "Equal", false, 1],
    ["AZERTY France Shift + = gives +", "+", "Equal", true, 1],
    ["AZERTY France - on the 6 key", "-", "Digit6", false, -1],
    ["AZERTY France à, the 0 key", "à", "Digit0", false, 0],
    ["AZERTY France Shift + à gives 0", "0", "Digit0", true, 0],
    ["AZERTY France ) is not a zoom key", ")", "Minus", false, null],
    ["AZERTY Belgium à, the 0 key", "à", "Digit0", false, 0],
    ["AZERTY Belgium - on the Equal place", "-", "Equal", false, -1],
    ["AZERTY Belgium = on the Slash place", "=", "Slash", false, 1],
    ["AZERTY Belgium Shift + = gives +", "+", "Slash", true, 1],
    ["Swiss French + is Shift + 1", "+", "Digit1", true, 1],
    ["Swiss French = is Shift + 0", "=", "Digit0", true, 1],
    ["Swiss French 0", "0", "Digit0", false, 0],
    ["Swiss French -", "-", "Slash", false, -1],
    ["Canadian French =", "=", "Equal", false, 1],
    ["Canadian French 0", "0", "Digit0", false, 0],
    ["keypad +", "+", "NumpadAdd", false, 1],
    ["keypad −", "-", "NumpadSubtract", false, -1],
    ["keypad 0", "0", "Numpad0", false, 0],
    ["keypad 0 with Num Lock off", "Insert", "Numpad0", false, 0],
    ["a dead key on the Equal place", "Dead", "Equal", false, 1],
    ["a letter", "a", "KeyQ", false, null],
    ["the 1 key", "&", "Digit1", false, null],
  ];
  for (const [name, key, code, shiftKey, expected] of cases) {
    const got = magnifyDirection({ key: key, code: code, shiftKey: shiftKey, ctrlKey: true });
    assert.equal(got, expected, name);
  }
});

test("without Ctrl, or with Alt (AltGr), no key magnifies", function () {
  assert.equal(magnifyDirection({ key: "=", code: "Equal" }), null);
  assert.equal(magnifyDirection({ key: "à", code: "Digit0", ctrlKey: true, altKey: true }), null);
  assert.equal(magnifyDirection({ key: "=", code: "Equal", metaKey: true }), 1, "Cmd on a Mac");
});

test("Tab, also where the engine cannot name it", function () {
  assert.ok(isTab({ key: "Tab", code: "Tab" }));
  assert.ok(isTab({ key: "Unidentified", code: "Tab" }), "WebKitGTK's Shift + Tab");
  assert.ok(!isTab({ key: "Unidentified", code: "KeyQ" }));
});
