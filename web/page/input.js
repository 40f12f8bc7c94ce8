// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Keys and fingers: Tab kept inside the window that takes input and the
// strip, F6 between the two, Esc, the magnifying keys (Ctrl+=, Ctrl+-, Ctrl+0,
// as in a browser, on French keyboards too), the pinch, and no sideways
// swipe that would take the browser back in its history.
"use strict";

// The magnifying keys by the character they type (no inherited names).
const MAGNIFY_BY_KEY = { __proto__: null, "=": 1, "+": 1, "-": -1, "0": 0 };
// By the key's place, where its character is none of those: the keypad
// whatever Num Lock says, and the top row's 0 key, which types « à » on
// AZERTY keyboards (France, Belgium). A browser's own zoom does the same.
const MAGNIFY_BY_CODE = { __proto__: null, NumpadAdd: 1, NumpadSubtract: -1, Numpad0: 0, Digit0: 0 };
// Where the engine gives no character (a dead key, an input method), the
// places of "=" and "-" on the keyboards that have them there.
const MAGNIFY_BY_CODE_UNTYPED = { __proto__: null, Equal: 1, Minus: -1 };

// 1 to magnify, -1 to reduce, 0 back to the fit, null for any other key.
function magnifyDirection(event) {
  if (!(event.ctrlKey || event.metaKey) || event.altKey) return null;
  const key = event.key;
  const code = event.code;
  if (key in MAGNIFY_BY_KEY) return MAGNIFY_BY_KEY[key];
  if (code in MAGNIFY_BY_CODE) return MAGNIFY_BY_CODE[code];
  if (key.length !== 1 && code in MAGNIFY_BY_CODE_UNTYPED) return MAGNIFY_BY_CODE_UNTYPED[code];
  return null;
}

// WebKitGTK gives Shift+Tab as an "Unidentified" key; its place is still Tab.
function isTab(event) {
  return event.key === "Tab" || (event.key === "Unidentified" && event.code === "Tab");
}

function BremoraInput(page) {
  document.addEventListener("keydown", function (event) {
    if (page.ended) return;
    if (isTab(event)) {
      page.windowsModule.onTab(event);
      return;
    }
    if (event.key === "F6") {
      page.windowsModule.onSwitchPart(event);
      return;
    }
    if (event.key === "Escape") {
      page.windowsModule.onEscape(event);
      return;
    }
    const direction = magnifyDirection(event);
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

  // A finger moving sideways that nothing under it can scroll would take the
  // browser back or forward in its history, and lose the document and its
  // run: that move is the page's, not the browser's. The overscroll rule
  // alone leaves the gesture to some engines.
  document.documentElement.style.overscrollBehavior = "none";
  let swipeFrom = null;
  document.addEventListener("touchstart", function (event) {
    const touches = event.touches;
    swipeFrom = touches.length === 1 ? { x: touches[0].clientX, y: touches[0].clientY } : null;
  }, { passive: true });
  document.addEventListener("touchmove", function (event) {
    const touches = event.touches;
    if (!swipeFrom || touches.length !== 1 || !event.cancelable) return;
    const dx = touches[0].clientX - swipeFrom.x;
    const dy = touches[0].clientY - swipeFrom.y;
    if (Math.abs(dx) <= Math.abs(dy)) return;
    if (scrollsSideways(event.target, dx)) return;
    event.preventDefault();
  }, { passive: false });
}

// Whether an element under the finger, or one holding it, can still scroll
// the way a finger moving by dx pushes its content.
function scrollsSideways(target, dx) {
  for (let e = target instanceof Element ? target : null; e; e = e.parentElement) {
    const room = e.scrollWidth - e.clientWidth;
    if (room <= 0) continue;
    if (e !== document.scrollingElement && !/auto|scroll/.test(getComputedStyle(e).overflowX)) continue;
    if (dx > 0 ? e.scrollLeft > 0 : e.scrollLeft < room - 1) return true;
  }
  return false;
}

if (typeof module === "object") module.exports = { magnifyDirection: magnifyDirection, isTab: isTab };
