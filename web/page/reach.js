// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a finger can tap a small button: a least size round it, inside its
// window, and never on a neighbour's side of the middle of the gap between
// them. Pure, for Node.
"use strict";

function BremoraReach() {
  // From `a` to `b` along one axis: the gap between them, negative if they overlap.
  function gap(a, b, x, w) {
    return Math.max(b[x] - a[x] - a[w], a[x] - b[x] - b[w]);
  }

  // One axis of a tap box: at least `least` long where there is room between
  // `lo` and `hi`, round the button's middle, the button always inside.
  function span(start, length, least, lo, hi) {
    const want = Math.max(least, length);
    if (hi - lo <= want) return [lo, hi];
    const from = Math.min(Math.max(start + length / 2 - want / 2, lo), hi - want);
    return [from, from + want];
  }

  // The box a tap on `box` may land in, in the window's width x height,
  // given every other button's box: null where the button is large enough
  // or overlaps another.
  // Two buttons nearer than twice `least` share the gap between them at its
  // middle, across the axis where the gap is wider.
  function tapBox(box, least, width, height, others) {
    if (box.w >= least && box.h >= least) return null;
    const limits = { x: [0, width], y: [0, height] };
    for (const o of others) {
      const gapX = gap(box, o, "x", "w");
      const gapY = gap(box, o, "y", "h");
      if (gapX >= 2 * least || gapY >= 2 * least) continue;
      // Under or over another button, which of the two a tap meant is unknown.
      if (gapX < 0 && gapY < 0) return null;
      const [x, w] = gapX >= gapY ? ["x", "w"] : ["y", "h"];
      if (o[x] >= box[x] + box[w]) limits[x][1] = Math.min(limits[x][1], (box[x] + box[w] + o[x]) / 2);
      else limits[x][0] = Math.max(limits[x][0], (o[x] + o[w] + box[x]) / 2);
    }
    const across = span(box.x, box.w, least, limits.x[0], limits.x[1]);
    const down = span(box.y, box.h, least, limits.y[0], limits.y[1]);
    return { x: across[0], y: down[0], w: across[1] - across[0], h: down[1] - down[0] };
  }

  return { tapBox: tapBox };
}

if (typeof module === "object") module.exports = BremoraReach;
