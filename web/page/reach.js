// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a finger can tap a small button: around it, up to a least size, as
// far as its container and the other buttons leave room. Pure, for Node.
"use strict";

function BremoraReach() {
  // The box a tap on `box` may land in: grown evenly to `least` each way,
  // kept inside the container (width x height) and off every box of
  // `others`. Null where the button is large enough as it is.
  function tapBox(box, least, width, height, others) {
    if (box.w >= least && box.h >= least) return null;
    const growX = Math.max(0, least - box.w) / 2;
    const growY = Math.max(0, least - box.h) / 2;
    let left = Math.max(0, Math.floor(box.x - growX));
    let top = Math.max(0, Math.floor(box.y - growY));
    let right = Math.min(width, Math.ceil(box.x + box.w + growX));
    let bottom = Math.min(height, Math.ceil(box.y + box.h + growY));
    for (const o of others) {
      const oRight = o.x + o.w;
      const oBottom = o.y + o.h;
      if (o.x >= right || oRight <= left || o.y >= bottom || oBottom <= top) continue;
      // Give up the side that faces the neighbour, never the button's own box.
      if (o.x >= box.x + box.w) right = Math.min(right, o.x);
      else if (oRight <= box.x) left = Math.max(left, oRight);
      else if (o.y >= box.y + box.h) bottom = Math.min(bottom, o.y);
      else if (oBottom <= box.y) top = Math.max(top, oBottom);
    }
    if (left === box.x && top === box.y && right === box.x + box.w && bottom === box.y + box.h) return null;
    return { x: left, y: top, w: right - left, h: bottom - top };
  }

  return { tapBox: tapBox };
}

if (typeof module === "object") module.exports = BremoraReach;
