// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A document's native dialog closed by the browser rather than by the page
// (WebKit's full screen closes a modal dialog, then shows it again): the
// program is told only when the dialog is really shut, and once.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const { openPage, FakeEvent } = require("./fake_dom.js");

function openDocument() {
  const p = openPage();
  p.window(3, "Form3", true, ["Command1"]);
  p.window(2, "Form2", false, ["cmdGO"]);
  return { p: p, dialog: p.page.windows.get(2).root };
}

test("a close event on a dialog the engine shows again leaves the document open", function () {
  const { p, dialog } = openDocument();
  assert.equal(dialog.open, true);
  dialog.dispatchEvent(new FakeEvent("close", { bubbles: false, cancelable: false }));
  assert.deepEqual(p.asked.closed, []);
});

test("a close event on a dialog the engine shut unloads the document, once", function () {
  const { p, dialog } = openDocument();
  dialog.close();
  dialog.dispatchEvent(new FakeEvent("close", { bubbles: false, cancelable: false }));
  assert.deepEqual(p.asked.closed, [2]);
});

test("Esc closes the document at once, through the dialog's cancel", function () {
  const { p, dialog } = openDocument();
  const cancel = new FakeEvent("cancel", { bubbles: false });
  dialog.dispatchEvent(cancel);
  assert.equal(cancel.defaultPrevented, true);
  assert.deepEqual(p.asked.closed, [2]);
});
