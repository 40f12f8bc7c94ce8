// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a finger can tap a small button beside it: within half a least size
// of it (more where it is very small, or against the window's edge), inside
// its window, off every button,
// and only where it is the nearest button. A tap inside a drawn button is
// always that button's; a tap beside the buttons reaches the nearest one or
// none, never a farther neighbour. Pure, for Node.
"use strict";

function BremoraReach() {
  // A pixel more than the least where there is room: a window placed at a
  // half pixel has its edges rounded by the browser, by up to half a pixel
  // either way.
  const SPARE = 1;
  // The areas are drawn in whole pixels, the grid the program places
  // buttons on: browsers round a box's edges to whole pixels where they
  // look for what is under a finger, and a thinner box may vanish there.
  const GRAIN = 1;

  // The square of the distance from a point to a box (0 inside it).
  function distance2(x, y, b) {
    const dx = Math.max(b.x - x, 0, x - b.x - b.w);
    const dy = Math.max(b.y - y, 0, y - b.y - b.h);
    return dx * dx + dy * dy;
  }

  function overlap(a, b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  }

  // Whether a point is at least as near `box` as any of `others`
  // (strictly nearer where `strict`).
  function nearest(x, y, box, others, strict) {
    const own = distance2(x, y, box);
    for (const o of others) {
      const d = distance2(x, y, o);
      if (strict ? d <= own : d < own) return false;
    }
    return true;
  }

  // How far round a small button a tap may land: half the least size, or
  // where the button is tinier, enough that it and one side alone make the
  // least size and a pixel, for a neighbour may take the other side.
  function margin(length, least) {
    return Math.max(least / 2, least + SPARE - length);
  }

  // The boxes that make up one button's area: pixel cells with every
  // corner as near the button as any other and the middle strictly nearer,
  // off every button; each row's runs of cells, stacked where rows repeat.
  // One axis of the reach: the margin on either side, what the window cuts
  // off on one side given back on the other, on the grain.
  function span(start, length, least, size) {
    const m = margin(length, least);
    let from = start - m;
    let to = start + length + m;
    if (from < 0) {
      to -= from;
      from = 0;
    }
    if (to > size) {
      from = Math.max(0, from - (to - size));
      to = size;
    }
    return [Math.floor(from / GRAIN) * GRAIN, Math.min(size, Math.ceil(to / GRAIN) * GRAIN)];
  }

  function areaOf(box, others, least, width, height) {
    const [left, right] = span(box.x, box.w, least, width);
    const [top, bottom] = span(box.y, box.h, least, height);
    const columns = Math.round((right - left) / GRAIN);
    const rows = Math.round((bottom - top) / GRAIN);
    if (columns <= 0 || rows <= 0) return [];
    const reach = { x: left, y: top, w: right - left, h: bottom - top };
    // Only a button nearer the reach than its far corner can be nearer a point of it.
    const far = reach.w * reach.w + reach.h * reach.h;
    const near = others.filter(function (o) {
      const dx = Math.max(o.x - right, 0, left - o.x - o.w);
      const dy = Math.max(o.y - bottom, 0, top - o.y - o.h);
      return dx * dx + dy * dy <= far;
    });
    const blocked = near.concat([box]);
    // Each corner of the grid, once: whether it is as near the button as any.
    const corner = [];
    for (let j = 0; j <= rows; j++) {
      const line = [];
      for (let i = 0; i <= columns; i++) line.push(nearest(left + i * GRAIN, top + j * GRAIN, box, near, false));
      corner.push(line);
    }
    const pieces = [];
    let open = new Map();
    for (let j = 0; j <= rows; j++) {
      const runs = [];
      if (j < rows) {
        const y = top + j * GRAIN;
        let start = -1;
        for (let i = 0; i <= columns; i++) {
          let inside = false;
          if (i < columns) {
            const x = left + i * GRAIN;
            const cell = { x: x, y: y, w: GRAIN, h: GRAIN };
            inside = corner[j][i] && corner[j][i + 1] && corner[j + 1][i] && corner[j + 1][i + 1] &&
              nearest(x + GRAIN / 2, y + GRAIN / 2, box, near, true) &&
              !blocked.some(function (b) { return overlap(cell, b); });
          }
          if (inside && start < 0) start = i;
          if (!inside && start >= 0) {
            runs.push([start, i]);
            start = -1;
          }
        }
      }
      // A run as wide as one of the row above carries its piece on down.
      const next = new Map();
      for (const [from, to] of runs) {
        const key = from + ":" + to;
        const piece = open.get(key);
        if (piece) {
          piece.h += GRAIN;
          open.delete(key);
          next.set(key, piece);
        } else {
          next.set(key, { x: left + from * GRAIN, y: top + j * GRAIN, w: (to - from) * GRAIN, h: GRAIN });
        }
      }
      for (const piece of open.values()) pieces.push(piece);
      open = next;
    }
    pieces.sort(function (a, b) { return a.y - b.y || a.x - b.x; });
    return pieces;
  }

  // Every shown button's tap area in a window of width x height, in the
  // order of `boxes`: the boxes it is made of, or null where the button is
  // large enough, lies over or under another (which of the two a tap meant
  // is unknown there), or has no room at all.
  function tapAreas(boxes, least, width, height) {
    return boxes.map(function (box, i) {
      if (box.w >= least && box.h >= least) return null;
      const others = boxes.filter(function (o, j) { return j !== i; });
      if (others.some(function (o) { return overlap(box, o); })) return null;
      const area = areaOf(box, others, least, width, height);
      return area.length ? area : null;
    });
  }

  // The smallest box round all of an area's boxes.
  function around(area) {
    const x = Math.min.apply(null, area.map(function (r) { return r.x; }));
    const y = Math.min.apply(null, area.map(function (r) { return r.y; }));
    const right = Math.max.apply(null, area.map(function (r) { return r.x + r.w; }));
    const bottom = Math.max.apply(null, area.map(function (r) { return r.y + r.h; }));
    return { x: x, y: y, w: right - x, h: bottom - y };
  }

  return { tapAreas: tapAreas, around: around };
}

if (typeof module === "object") module.exports = BremoraReach;
