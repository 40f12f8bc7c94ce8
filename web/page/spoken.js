// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader says of each control: its role, name and description.
"use strict";

// The keys a chart reads its points by, as the program numbers them.
const PointKeys = { Next: 0, Previous: 1, First: 2, Last: 3 };

function BremoraSpoken(page) {
  function setSpoken(id, role, name, description) {
    const c = page.controls.get(id);
    if (!c) return;
    const el = c.el;
    if (role === Role.Hidden) {
      el.setAttribute("aria-hidden", "true");
      if (c.spokenText) c.spokenText.textContent = "";
      return;
    }
    el.removeAttribute("aria-hidden");
    if (description) el.setAttribute("aria-description", description);
    else el.removeAttribute("aria-description");
    switch (c.kind) {
      case Kind.Button:
        el.setAttribute("aria-label", name);
        break;
      case Kind.Image:
        el.alt = name;
        if (role === Role.Chart) el.setAttribute("aria-roledescription", "graphique");
        break;
      case Kind.Frame:
        el.setAttribute("role", "group");
        el.setAttribute("aria-label", name);
        break;
      case Kind.Label:
        c.spokenText.textContent = name;
        break;
      default:
        if (name) {
          el.setAttribute("role", role === Role.Chart ? "img" : "note");
          el.setAttribute("aria-label", name);
        }
        break;
    }
  }

  // A chart the keyboard reaches after its window's buttons, and reads a day
  // at a time: the arrows, Home and End ask the program what to say.
  const POINT_KEYS = { ArrowRight: PointKeys.Next, ArrowDown: PointKeys.Next, ArrowLeft: PointKeys.Previous,
                       ArrowUp: PointKeys.Previous, Home: PointKeys.First, End: PointKeys.Last };
  function setReadingStop(id) {
    const c = page.controls.get(id);
    if (!c || c.readingStop) return;
    c.readingStop = true;
    c.el.tabIndex = 0;
    c.el.addEventListener("keydown", function (event) {
      if (event.ctrlKey || event.altKey || event.metaKey || event.shiftKey) return;
      if (!(event.key in POINT_KEYS)) return;
      event.preventDefault();
      if (!page.ended) page.program.readPoint(id, POINT_KEYS[event.key]);
    });
  }

  return { setSpoken: setSpoken, setReadingStop: setReadingStop };
}
