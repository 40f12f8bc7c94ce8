// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Keys and fingers: Tab kept inside the window that takes input, Esc, the
// magnifying keys (Ctrl+=, Ctrl+-, Ctrl+0, as in a browser) and the pinch.
"use strict";

function BremoraInput(page) {
  document.addEventListener("keydown", function (event) {
    if (page.ended) return;
    if (event.key === "Tab") {
      page.windowsModule.onTab(event);
      return;
    }
    if (event.key === "Escape") {
      page.windowsModule.onEscape(event);
      return;
    }
    if (!(event.ctrlKey || event.metaKey) || event.altKey) return;
    let direction = null;
    if (event.key === "=" || event.key === "+" || event.code === "NumpadAdd") direction = 1;
    else if (event.key === "-" || event.code === "NumpadSubtract") direction = -1;
    else if (event.key === "0" || event.code === "Numpad0") direction = 0;
    if (direction === null) return;
    // The windows grow, not the browser's page with its own scroll.
    event.preventDefault();
    page.program.magnify(direction);
  });

  // A pinch: two fingers moving apart by a magnifying step's ratio magnify
  // one step, closing by as much reduce one. One finger, or two moving
  // together, pan.
  const pinchStep = 1 + Page.MagnifyStepPercent / 100;
  const touches = new Map();
  let spread = 0;
  function distance() {
    const [a, b] = Array.from(touches.values());
    return Math.hypot(a.x - b.x, a.y - b.y);
  }
  document.addEventListener("pointerdown", function (event) {
    if (event.pointerType !== "touch") return;
    touches.set(event.pointerId, { x: event.clientX, y: event.clientY });
    if (touches.size === 2) spread = distance();
  });
  document.addEventListener("pointermove", function (event) {
    if (!touches.has(event.pointerId)) return;
    touches.set(event.pointerId, { x: event.clientX, y: event.clientY });
    if (touches.size !== 2 || spread <= 0 || page.ended) return;
    const now = distance();
    if (now >= spread * pinchStep) {
      page.program.magnify(1);
      spread = now;
    } else if (now <= spread / pinchStep) {
      page.program.magnify(-1);
      spread = now;
    }
  });
  function lift(event) {
    touches.delete(event.pointerId);
    if (touches.size < 2) spread = 0;
  }
  document.addEventListener("pointerup", lift);
  document.addEventListener("pointercancel", lift);
}
