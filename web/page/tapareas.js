// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The areas round small buttons a tap may land in, placed again whenever a
// button of the window moves, shows or hides.
"use strict";

function BremoraTapAreas(page, boxes, reach) {
  // The least size a finger or a pen needs to tap, in CSS pixels.
  const TAP = 24;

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

  // The tap areas of a window's buttons, after one moved, showed or hid.
  function placeTapAreas(formId) {
    const record = page.windows.get(formId);
    const buttons = [];
    for (const c of page.controls.values())
      if (c.kind === Kind.Button && c.formId === formId) buttons.push(c);
    const placed = buttons.map(placeInWindow);
    const shown = placed.filter(function (p) { return p.seen; }).map(function (p) { return p.box; });
    const width = parseFloat(record.client.style.width);
    const height = parseFloat(record.client.style.height);
    const areas = reach.tapAreas(shown, TAP, width, height);
    buttons.forEach(function (c, i) {
      const area = placed[i].seen ? areas[shown.indexOf(placed[i].box)] : null;
      c.tap.hidden = !area;
      if (!area) return;
      const box = reach.around(area);
      boxes.setBoxStyle(c.tap, box.x, box.y, box.w, box.h);
      c.tap.style.clipPath = reach.outline(area, placed[i].box, box);
    });
  }

  return { placeTapAreas: placeTapAreas };
}
