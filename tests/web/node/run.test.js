// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The run's buttons on the strip and their keys, round a program that only
// records what it is asked: which key asks what, the buttons as the program
// says they can act, « Pause » turning into « Reprendre », the values on the
// clipboard as text and as a table, and what is said only once they are there.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const { openPage } = require("./fake_dom.js");

function runButtons(p) {
  const [pause, day, copy] = p.page.strip.children.filter(function (b) { return b.className === "run"; });
  return { pause: pause, day: day, copy: copy };
}

// A page with a document open and every run button on.
function openDocument() {
  const p = openPage();
  p.window(3, "Form3", true, ["Command1"]);
  const ids = p.window(2, "Form2", false, ["cmdGO", "BtnRecommencer"]);
  p.run.setRunState(true, false, true, true);
  p.element(ids.cmdGO).focus();
  return p;
}

test("the keys reach the program's rule by the letter of their key, on every keyboard", function () {
  // [name, the press, what the program is asked]
  const cases = [
    ["QWERTY Alt+K", { key: "k", code: "KeyK", altKey: true }, ["pause"]],
    ["QWERTY Alt+L", { key: "l", code: "KeyL", altKey: true }, ["day"]],
    ["Caps Lock on", { key: "K", code: "KeyK", altKey: true }, ["pause"]],
    ["Dvorak: the key that types k", { key: "k", code: "KeyV", altKey: true }, ["pause"]],
    ["Mac Option+K types a ring", { key: "˚", code: "KeyK", altKey: true }, ["pause"]],
    ["Mac Option+L types ¬", { key: "¬", code: "KeyL", altKey: true }, ["day"]],
    ["Russian layout, the K key", { key: "л", code: "KeyK", altKey: true }, ["pause"]],
    ["K alone", { key: "k", code: "KeyK" }, []],
    ["AltGr+K as Windows gives it", { key: "k", code: "KeyK", altKey: true, ctrlKey: true }, []],
    ["Alt+J", { key: "j", code: "KeyJ", altKey: true }, []],
    ["Alt+K held down", { key: "k", code: "KeyK", altKey: true, repeat: true }, []],
  ];
  for (const [name, press, asked] of cases) {
    const p = openDocument();
    const event = p.document.key(press);
    assert.deepEqual(p.asked.run, asked, name);
    if (asked.length) assert.ok(event.defaultPrevented, name + ": left to the browser's menus");
  }
});

test("a key does nothing while its button is off", function () {
  const p = openDocument();
  p.run.setRunState(false, false, false, true);
  p.document.key({ key: "k", code: "KeyK", altKey: true });
  p.document.key({ key: "l", code: "KeyL", altKey: true });
  assert.deepEqual(p.asked.run, []);
});

test("the buttons are on as the program says, and « Pause » becomes « Reprendre » while paused", function () {
  // [state, [pause, day, copy] on, pause's name, aria-pressed]
  const cases = [
    ["nothing runs", [false, false, false, false], [false, false, false], "Pause", "false"],
    ["a run", [true, false, false, true], [true, false, true], "Pause", "false"],
    ["paused", [true, true, true, true], [true, true, true], "Reprendre", "true"],
    ["paused on the last day", [true, true, false, true], [true, false, true], "Reprendre", "true"],
    ["the run over", [false, false, false, true], [false, false, true], "Pause", "false"],
  ];
  const p = openPage();
  p.window(3, "Form3", true, ["Command1"]);
  const b = runButtons(p);
  for (const [name, state, on, pauseName, pressed] of cases) {
    p.run.setRunState(...state);
    assert.deepEqual([!b.pause.disabled, !b.day.disabled, !b.copy.disabled], on, name);
    assert.equal(b.pause.getAttribute("aria-label"), pauseName, name);
    assert.equal(b.pause.title, pauseName + " (Alt+K)", name);
    assert.equal(b.pause.getAttribute("aria-pressed"), pressed, name);
  }
  assert.equal(b.day.getAttribute("aria-keyshortcuts"), "Alt+L");
  assert.equal(b.copy.getAttribute("aria-keyshortcuts"), "Control+C");
});

test("the buttons ask the program, and are in the keyboard's round only when on", function () {
  const p = openDocument();
  const b = runButtons(p);
  b.pause.click();
  b.day.click();
  b.copy.click();
  assert.deepEqual(p.asked.run, ["pause", "day", "copy"]);
  assert.deepEqual(Array.from(p.page.stripStops()).slice(-3), [b.pause, b.day, b.copy]);
  p.run.setRunState(false, false, false, false);
  assert.ok(p.page.stripStops().every(function (s) { return s.className !== "run"; }), "an off button is a tab stop");
});

test("a button that turns off under the focus hands it to the strip, not to the page", function () {
  const p = openDocument();
  const b = runButtons(p);
  b.day.focus();
  // The last day passed: nothing runs any more.
  p.run.setRunState(false, false, false, true);
  assert.ok(p.page.strip.contains(p.document.activeElement), "the focus fell to " + p.focusedName());
  assert.ok(!p.document.activeElement.disabled);
});

test("the values go on the clipboard as text and as a table, then are said", function () {
  const p = openDocument();
  p.run.copyValues("Jour\tQuantité\r\n0\t0\r\n", "<table><tr><th>Jour</th></tr></table>", "Valeurs copiées : 1 jour");
  assert.equal(p.document.clipboard.get("text/plain"), "Jour\tQuantité\r\n0\t0\r\n");
  assert.equal(p.document.clipboard.get("text/html"), "<table><tr><th>Jour</th></tr></table>");
  assert.deepEqual(p.asked.said, ["Valeurs copiées : 1 jour"]);
});

test("where the engine will not copy, the asynchronous clipboard; nothing said if it refuses", async function () {
  for (const refuse of [false, true]) {
    const p = openDocument();
    p.document.refuseCopy = true;
    p.ctx.navigator.clipboard.refuse = refuse;
    p.run.copyValues("a\tb\r\n", "<table></table>", "Valeurs copiées : 0 jour");
    await new Promise(function (resolve) { setTimeout(resolve, 0); });
    assert.equal(p.document.clipboard, null);
    if (refuse) {
      assert.deepEqual(p.asked.said, [], "said though the clipboard refused");
      continue;
    }
    const [[item]] = p.ctx.navigator.clipboard.written;
    assert.equal(item.parts["text/plain"].text, "a\tb\r\n");
    assert.equal(item.parts["text/html"].text, "<table></table>");
    assert.deepEqual(p.asked.said, ["Valeurs copiées : 0 jour"]);
  }
});

test("Ctrl+C copies the values only with nothing selected", function () {
  // [name, the press, text selected, copy on, asked, kept from the browser]
  const cases = [
    ["Ctrl+C", { key: "c", code: "KeyC", ctrlKey: true }, "", true, ["copy"], true],
    ["Cmd+C", { key: "c", code: "KeyC", metaKey: true }, "", true, ["copy"], true],
    ["Ctrl+C on a Russian layout", { key: "с", code: "KeyC", ctrlKey: true }, "", true, ["copy"], true],
    ["a selection is the pupil's", { key: "c", code: "KeyC", ctrlKey: true }, "Bremora", true, [], false],
    ["nothing to copy yet: the program says so", { key: "c", code: "KeyC", ctrlKey: true }, "", false, ["copy"], false],
    ["C alone", { key: "c", code: "KeyC" }, "", true, [], false],
  ];
  for (const [name, press, selected, on, asked, kept] of cases) {
    const p = openDocument();
    p.run.setRunState(true, false, false, on);
    p.document.selected = selected;
    const event = p.document.key(press);
    assert.deepEqual(p.asked.run, asked, name);
    assert.equal(event.defaultPrevented, kept, name + ": kept from the browser");
  }
});

test("text chosen in a text field is the pupil's to copy", function () {
  // [selection start, end, asked]
  const cases = [[2, 6, []], [3, 3, ["copy"]]];
  for (const [start, end, asked] of cases) {
    const p = openDocument();
    const field = p.document.createElement("textarea");
    p.page.windows.get(2).root.appendChild(field);
    Object.assign(field, { selectionStart: start, selectionEnd: end });
    field.focus();
    p.document.key({ key: "c", code: "KeyC", ctrlKey: true });
    assert.deepEqual(p.asked.run, asked, start + " to " + end);
  }
});

test("a copy the pupil makes of a selection is left alone", function () {
  const p = openDocument();
  p.document.selected = "souris";
  p.document.execCommand("copy");
  assert.equal(p.document.clipboard.get("text/plain"), "souris");
  assert.equal(p.document.clipboard.get("text/html"), undefined);
});
