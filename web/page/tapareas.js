// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The areas round small buttons a tap may land in, placed again whenever a
// button of the window moves, shows or hides. Each area is a holder with one
// element for each box of it, none of which listens for a click itself: one
// listener on the window takes them all. A browser that moves a tap onto the
// nearest thing that takes clicks (Chromium does, and prefers small things)
// then weighs the buttons alone, and never takes a tap out of a drawn
// button onto a sliver of a neighbour's area.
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
    el.tapOf = c;
    c.tap.appendChild(el);
    c.tapPieces.push(el);
    return el;
  }

  // A tap in an area clicks its button as the button would.
  window.addEventListener("click", function (event) {
    const c = event.target && event.target.tapOf;
    if (!c || c.el.hidden || page.ended) return;
    c.el.focus();
    c.el.click();
  });

  // The button a finger lifted from at a point: its own, or the one whose
  // area holds the point.
  function buttonAt(x, y) {
    const found = document.elementFromPoint(x, y);
    if (!found) return null;
    if (found.tapOf) return found.tapOf.el;
    return found.closest("button");
  }

  // A tap clicks the button under the finger, or nothing. Left to itself,
  // Chromium moves a tap onto what it thinks the finger meant, and prefers
  // the smaller of two buttons: a tap inside a button near the edge of a
  // smaller one, or beside both, would click that one. A finger that moved
  // (a pan, a pinch) clicks nothing, as in the browser.
  const SLOP = 10;
  let tapFrom = null;
  document.addEventListener("touchstart", function (event) {
    const touches = event.touches;
    tapFrom = touches.length === 1 ? { x: touches[0].clientX, y: touches[0].clientY } : null;
  }, { passive: true });
  document.addEventListener("touchmove", function (event) {
    const touches = event.touches;
    if (!tapFrom || touches.length !== 1) tapFrom = null;
    else if (Math.hypot(touches[0].clientX - tapFrom.x, touches[0].clientY - tapFrom.y) > SLOP) tapFrom = null;
  }, { passive: true });
  document.addEventListener("touchend", function (event) {
    const from = tapFrom;
    tapFrom = null;
    if (!from || event.touches.length || !event.cancelable || page.ended) return;
    // No click of the browser's own, wherever it would have put it.
    event.preventDefault();
    const button = buttonAt(from.x, from.y);
    if (!button || button.disabled) return;
    button.focus();
    button.click();
  }, { passive: false });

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
