// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The areas round small buttons a tap may land in, placed again whenever a
// button of the window moves, shows or hides. Each area is a holder with one
// element for each box of it: a browser that moves a tap onto a nearby
// target (Chromium does, by the boxes of what takes a click) then finds
// each box as it is, not the whole holder over a neighbour.
"use strict";

function BremoraTapAreas(page, boxes, reach) {
  // The least size a finger or a pen needs to tap, in CSS pixels.
  const TAP = 24;

  // Round a small button, over the window's frames, clear of every button,
  // clicking it as the button would.
  function addButton(c, client) {
    c.tap = document.createElement("span");
    c.tap.className = "tap";
    c.tap.setAttribute("aria-hidden", "true");
    c.tap.hidden = true;
    c.tap.button = c.el;
    c.tapPieces = [];
    client.appendChild(c.tap);
  }

  function piece(c) {
    const el = document.createElement("span");
    el.button = c.el;
    el.addEventListener("click", function () {
      if (c.el.hidden || page.ended) return;
      c.el.focus();
      c.el.click();
    });
    c.tap.appendChild(el);
    c.tapPieces.push(el);
    return el;
  }

  // A control's box in its window, and whether it shows there.
  function placeInWindow(c) {
    let x = c.box.x;
    let y = c.box.y;
    let seen = !c.el.hidden;
    for (let p = page.controls.get(c.parentId); p; p = page.controls.get(p.parentId)) {
      x += p.box.x;
      y += p.box.y;
      seen = seen && !p.el.hidden;
    }
    return { box: { x: x, y: y, w: c.box.w, h: c.box.h }, seen: seen };
  }

  function place(c, area) {
    c.tap.hidden = !area;
    if (!area) return;
    const whole = reach.around(area);
    boxes.setBoxStyle(c.tap, whole.x, whole.y, whole.w, whole.h);
    area.forEach(function (r, i) {
      const el = c.tapPieces[i] || piece(c);
      el.hidden = false;
      boxes.setBoxStyle(el, r.x - whole.x, r.y - whole.y, r.w, r.h);
    });
    for (let i = area.length; i < c.tapPieces.length; i++) c.tapPieces[i].hidden = true;
  }

  // The tap areas of a window's buttons, after one moved, showed or hid.
  function placeNow(formId) {
    const record = page.windows.get(formId);
    if (!record) return;
    const buttons = [];
    for (const c of page.controls.values())
      if (c.kind === Kind.Button && c.formId === formId && c.tap) buttons.push(c);
    const placed = buttons.map(placeInWindow);
    const shown = placed.filter(function (p) { return p.seen; }).map(function (p) { return p.box; });
    const width = parseFloat(record.client.style.width);
    const height = parseFloat(record.client.style.height);
    const areas = reach.tapAreas(shown, TAP, width, height);
    buttons.forEach(function (c, i) {
      place(c, placed[i].seen ? areas[shown.indexOf(placed[i].box)] : null);
    });
  }

  // The program moves, shows and hides a window's buttons one after the
  // other in one go: the areas are placed once it is done, before the page
  // is drawn again.
  const pending = new Set();
  function placeTapAreas(formId) {
    if (typeof queueMicrotask !== "function") {
      placeNow(formId);
      return;
    }
    if (pending.has(formId)) return;
    pending.add(formId);
    queueMicrotask(function () {
      pending.delete(formId);
      placeNow(formId);
    });
  }

  return { addButton: addButton, placeTapAreas: placeTapAreas };
}
