// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader says of each control: its role, name and description.
"use strict";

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

  return { setSpoken: setSpoken };
}
