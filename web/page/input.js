// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Keys and fingers: Tab kept inside the window that takes input and the
// strip, F6 between the two, Esc, the magnifying keys (Ctrl+=, Ctrl+-, Ctrl+0,
// as in a browser, on French keyboards too), the pinch, and no sideways
// swipe that would take the browser back in its history.
"use strict";

// Where a key lies, for the magnify keys (the program's rule reads the
// press): the top row's last three keys before Backspace, and the keypad.
const KEY_PLACES = { __proto__: null, Digit0: KeyPlace.TopRowZero, Minus: KeyPlace.TopRowMinus,
                     Equal: KeyPlace.TopRowEqual };

// A key press as the program's magnify keys read it: the character it types
// (0 for none: a dead key, "Insert"), where its key lies, Ctrl (Cmd on a Mac),
// and Alt (AltGr), which makes it another shortcut.
function keyPressOf(event) {
  const key = event.key;
  const code = event.code;
  const characters = Array.from(key);
  let place = KeyPlace.Elsewhere;
  if (!code || code === "Unidentified") place = KeyPlace.Unknown;
  else if (code.startsWith("Numpad")) place = KeyPlace.Keypad;
  else if (code in KEY_PLACES) place = KEY_PLACES[code];
  return {
    character: characters.length === 1 ? characters[0].codePointAt(0) : 0,
    place: place,
    control: event.ctrlKey || event.metaKey,
    alt: event.altKey,
  };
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
    // The windows grow, not the browser's page with its own scroll.
    if (page.program.magnifyKey(keyPressOf(event))) event.preventDefault();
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
