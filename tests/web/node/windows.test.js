// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's windows and the strip beside them, in a document of the test's
// own: where the keyboard goes, what is out of reach behind a document, what
// a held key does, the fatal report without a native modal window.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const { openPage } = require("./fake_dom.js");

const DOCUMENT = ["cmdGauche", "cmdGO", "cmdDroite", "BtnRecommencer"];

test("a focused button that hides itself hands the keyboard to the next one by name", function () {
  // [buttons hidden before, the focused one that hides itself, where the focus goes]
  const cases = [
    [[], "cmdGO", "cmdDroite"],
    [[], "cmdGauche", "cmdGO"],
    [["cmdDroite"], "cmdGO", "BtnRecommencer"],
    [[], "BtnRecommencer", "cmdGauche"], // the last one: round to the first
  ];
  for (const [before, leaving, expected] of cases) {
    const p = openPage();
    p.window(3, "Form3", true, ["Command1"]);
    const ids = p.window(2, "Form2", false, DOCUMENT);
    for (const name of before) p.page.controlsModule.setVisible(ids[name], false);
    p.element(ids[leaving]).focus();
    p.page.controlsModule.setVisible(ids[leaving], false);
    assert.equal(p.focusedName(), expected, "after " + leaving + " hid itself (" + before + " hidden)");
  }
});

test("Tab goes round the window then the strip; Shift+Tab back, also as WebKitGTK gives it", function () {
  const p = openPage();
  p.window(3, "Form3", true, ["Command1"]);
  const ids = p.window(2, "Form2", false, ["cmdGO", "BtnRecommencer"]);
  p.zoom.setScale(1, 1, false, 125);
  p.element(ids.cmdGO).focus();
  const forward = [];
  for (let i = 0; i < 5; i++) {
    const event = p.document.key({ key: "Tab", code: "Tab" });
    assert.ok(event.defaultPrevented, "Tab left for the browser");
    forward.push(p.focusedName());
  }
  assert.deepEqual(forward, ["BtnRecommencer", "A− : réduire les fenêtres", "A+ : agrandir les fenêtres",
                             "Plein écran", "cmdGO"]);
  const backward = [];
  for (const key of ["Tab", "Unidentified"]) {
    p.document.key({ key: key, code: "Tab", shiftKey: true });
    backward.push(p.focusedName());
  }
  assert.deepEqual(backward, ["Plein écran", "A+ : agrandir les fenêtres"]);
});

test("F6 goes from the window to the strip and back to the button left", function () {
  const p = openPage();
  p.window(3, "Form3", true, ["Command1"]);
  const ids = p.window(2, "Form2", false, DOCUMENT);
  p.zoom.setScale(1, 1, false, 100);
  p.element(ids.cmdDroite).focus();
  p.document.key({ key: "F6", code: "F6" });
  // At the fitted size « A− » is off: the strip starts at « A+ ».
  assert.equal(p.focusedName(), "A+ : agrandir les fenêtres");
  p.document.key({ key: "F6", code: "F6" });
  assert.equal(p.focusedName(), "cmdDroite");
});

test("the strip's buttons are on or off by the magnification, and the focus stays on the strip", function () {
  // [percent, « A− » on, « A+ » on]
  const cases = [[100, false, true], [125, true, true], [275, true, true], [300, true, false]];
  const p = openPage();
  p.window(3, "Form3", true, ["Command1"]);
  const [smaller, larger] = p.page.strip.children;
  for (const [percent, smallerOn, largerOn] of cases) {
    p.zoom.setScale(1, 1, false, percent);
    assert.deepEqual([!smaller.disabled, !larger.disabled], [smallerOn, largerOn], "at " + percent + " %");
  }
  p.zoom.setScale(1, 1, false, 125);
  smaller.focus();
  p.zoom.setScale(1, 1, false, 100);
  assert.equal(p.document.activeElement, larger, "« A− » turned off under the focus");
  p.zoom.setScale(1, 1, false, 275);
  larger.focus();
  p.zoom.setScale(1, 1, false, 300);
  assert.equal(p.document.activeElement, smaller, "« A+ » turned off under the focus");
});

test("the strip's names start with the text shown", function () {
  const p = openPage();
  const names = p.page.strip.children.map(function (b) { return [b.textContent, b.getAttribute("aria-label")]; });
  for (const [shown, name] of names) assert.ok(name.startsWith(shown), name + " does not start with " + shown);
  assert.deepEqual(names.map(function (n) { return n[1]; }),
                   ["A− : réduire les fenêtres", "A+ : agrandir les fenêtres", "Plein écran"]);
});

test("no full-screen button where the engine refuses full screen", function () {
  const p = openPage({ refuseFullscreen: true });
  assert.deepEqual(p.page.strip.children.map(function (b) { return b.textContent; }), ["A−", "A+"]);
});

test("Enter held down on a button clicks it once", function () {
  const p = openPage();
  const ids = p.window(3, "Form3", true, ["Command1"]);
  p.element(ids.Command1).focus();
  p.document.key({ key: "Enter", code: "Enter" });
  for (let i = 0; i < 5; i++) p.document.key({ key: "Enter", code: "Enter", repeat: true });
  assert.deepEqual(p.asked.clicks, [ids.Command1]);
});

test("without a native modal window the menu is out of reach behind a document", function () {
  const p = openPage({ modal: false });
  p.window(3, "Form3", true, ["Command1"]);
  assert.equal(p.page.desk.inert, false);
  p.window(2, "Form2", false, DOCUMENT);
  assert.equal(p.page.desk.inert, true, "the menu is not inert behind the document");
  assert.equal(p.page.desk.getAttribute("aria-hidden"), "true");
  p.page.windowsModule.closeWindow(2);
  assert.equal(p.page.desk.inert, false, "the menu stays inert after the document closed");
  assert.equal(p.page.desk.getAttribute("aria-hidden"), null);
});

test("the live region is inside the modal window on top, and back in the page after", function () {
  for (const modal of [true, false]) {
    const p = openPage({ modal: modal });
    p.page.onWindowsChanged = function () { p.zoom.follow(); p.page.windowsModule.followSpoken(); };
    p.window(3, "Form3", true, ["Command1"]);
    const region = p.page.spokenRegion;
    assert.equal(region.parentElement, p.document.body);
    p.window(2, "Form2", false, DOCUMENT);
    const top = p.page.windows.get(2).root;
    assert.equal(region.parentElement, modal ? top : p.document.body, modal ? "native" : "fallback");
    p.page.windowsModule.closeWindow(2);
    assert.equal(region.parentElement, p.document.body);
  }
});

test("the fatal report without a native modal window keeps the keyboard and closes on Esc", function () {
  const p = openPage({ modal: false });
  p.window(3, "Form3", true, ["Command1"]);
  p.endings.fatal("Erreur d'exécution '13' :\nIncompatibilité de type");
  const box = p.document.body.children.find(function (e) { return e.getAttribute("role") === "alertdialog"; });
  assert.ok(box, "no report");
  const text = p.document.getElementById(box.getAttribute("aria-describedby"));
  assert.ok(text && text.textContent.startsWith("Erreur d'exécution"), "the message is not the report's description");
  assert.equal(p.document.activeElement.textContent, "OK");
  for (const shiftKey of [false, true]) {
    const event = p.document.key({ key: "Tab", code: "Tab", shiftKey: shiftKey });
    assert.ok(event.defaultPrevented && box.contains(p.document.activeElement), "Tab left the report");
  }
  p.document.body.children[0].dispatchEvent(new (require("./fake_dom.js").FakeEvent)("focusin"));
  assert.ok(box.contains(p.document.activeElement), "the focus went behind the report");
  p.document.key({ key: "Escape", code: "Escape" });
  assert.ok(!box.isConnected, "Esc did not close the report");
});

test("leaving the page asks first while a document is open", function () {
  const p = openPage();
  p.window(3, "Form3", true, ["Command1"]);
  const leave = function () {
    const event = { type: "beforeunload", defaultPrevented: false, preventDefault: function () { this.defaultPrevented = true; } };
    p.ctx.window.fire(event, false);
    return event.defaultPrevented;
  };
  assert.equal(leave(), false, "the menu alone asked");
  p.window(2, "Form2", false, DOCUMENT);
  assert.equal(leave(), true, "a document open did not ask");
});

// A document with a chart, read a day at a time, after its buttons.
function withChart(p) {
  p.window(3, "Form3", true, ["Command1"]);
  const ids = p.window(2, "Form2", false, DOCUMENT);
  const chart = 900;
  p.page.controlsModule.addControl(chart, 2, 0, p.ctx.Kind.Image, "quadrillage", -1, 1, -1, "12px sans");
  p.ctx.BremoraSpoken(p.page).setReadingStop(chart);
  p.zoom.setScale(1, 1, false, 100);
  return [ids, chart];
}

test("Tab reaches the chart after the window's buttons and before the strip", function () {
  const p = openPage();
  const [ids] = withChart(p);
  p.element(ids.BtnRecommencer).focus();
  const round = [];
  for (let i = 0; i < 4; i++) {
    p.document.key({ key: "Tab", code: "Tab" });
    round.push(p.focusedName());
  }
  assert.deepEqual(round, ["quadrillage", "A+ : agrandir les fenêtres", "Plein écran", "cmdGauche"]);
  p.document.key({ key: "Tab", code: "Tab", shiftKey: true });
  p.document.key({ key: "Tab", code: "Tab", shiftKey: true });
  p.document.key({ key: "Tab", code: "Tab", shiftKey: true });
  assert.equal(p.focusedName(), "quadrillage");
});

test("the arrows, Home and End on the chart ask the program for a day, and other keys pass", function () {
  const p = openPage();
  const [ids, chart] = withChart(p);
  const asked = [];
  p.page.program.readPoint = function (id, key) { asked.push([id, key]); };
  p.element(chart).focus();
  // [key, asked as]: 0 next, 1 previous, 2 first, 3 last
  const cases = [["ArrowRight", 0], ["ArrowDown", 0], ["ArrowLeft", 1], ["ArrowUp", 1], ["Home", 2], ["End", 3]];
  for (const [key, as] of cases) {
    const event = p.document.key({ key: key, code: key });
    assert.ok(event.defaultPrevented, key + " left for the page to scroll");
    assert.deepEqual(asked.pop(), [chart, as], key);
  }
  for (const press of [{ key: "ArrowRight", shiftKey: true }, { key: "a" }, { key: "Home", ctrlKey: true }])
    p.document.key(press);
  assert.deepEqual(asked, [], "keys with a modifier or other keys reached the chart's reading");
  assert.equal(p.focusedName(), "quadrillage");
  assert.ok(ids.cmdGO);
});

test("a focused button hidden by the program hands the keyboard on to the chart after the last", function () {
  const p = openPage();
  const [ids] = withChart(p);
  p.element(ids.BtnRecommencer).focus();
  p.page.controlsModule.setVisible(ids.BtnRecommencer, false);
  assert.equal(p.focusedName(), "quadrillage");
});

test("the strip never comes between the buttons of a panel", function () {
  // A bank whose buttons take their turns before and after the window's own.
  const p = openPage();
  p.window(3, "Form3", true, ["Command1"]);
  p.page.windowsModule.openWindow(1, "Form1", "Form1", false, 400, 300, "#ccc", "");
  const bank = 50;
  p.page.controlsModule.addControl(bank, 1, 0, p.ctx.Kind.Frame, "Frmserum", -1, 1, -1, "12px sans");
  const ids = {};
  // [name, in the bank, tab order]
  for (const [name, inBank, tab] of [["use1", true, 0], ["use2", true, 1], ["serum", false, 2], ["exp", false, 3],
                                      ["use0", true, 4], ["use3", true, 5]]) {
    ids[name] = 60 + tab;
    p.page.controlsModule.addControl(ids[name], 1, inBank ? bank : 0, p.ctx.Kind.Button, name, -1, 1, tab,
                                     "12px sans");
  }
  p.page.windowsModule.showWindow(1, true);
  p.zoom.setScale(1, 1, false, 100);
  p.element(ids.serum).focus();
  const round = [];
  for (let i = 0; i < 8; i++) {
    p.document.key({ key: "Tab", code: "Tab" });
    round.push(p.focusedName());
  }
  assert.deepEqual(round, ["exp", "use0", "use3", "use1", "use2", "A+ : agrandir les fenêtres", "Plein écran",
                           "serum"]);
});
