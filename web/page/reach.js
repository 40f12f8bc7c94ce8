// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a finger can tap a small button: a least size round it, inside its
// window, and never on a neighbour's side of the middle of the gap between
// them. A button squeezed between two neighbours gets, besides, a least
// square beside it where there is room, so its area is not a rectangle;
// no two areas ever overlap, so a tap is never ambiguous. Pure, for Node.
"use strict";

function BremoraReach() {
  // A pixel more than the least where there is room: a window placed at a
  // half pixel has its edges rounded by the browser, by up to half a pixel
  // either way, and a touching neighbour may take that half.
  const SPARE = 1;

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

  function overlap(a, b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  }

  // How far apart two boxes are, along the axis where they are farther.
  function apart(a, b) {
    return Math.max(gap(a, b, "x", "w"), gap(a, b, "y", "h"));
  }

  // Where a square of `least` may go against a tap box: along each of its
  // four sides, sliding in half pixels as long as the two still share an edge.
  function squaresBeside(r, least) {
    const out = [];
    for (let y = r.y - least + 0.5; y < r.y + r.h; y += 0.5) {
      out.push({ x: r.x - least, y: y, w: least, h: least });
      out.push({ x: r.x + r.w, y: y, w: least, h: least });
    }
    for (let x = r.x - least + 0.5; x < r.x + r.w; x += 0.5) {
      out.push({ x: x, y: r.y - least, w: least, h: least });
      out.push({ x: x, y: r.y + r.h, w: least, h: least });
    }
    return out;
  }

  // The square beside a squeezed button's box `r` nearest the button's
  // middle that is inside the window, off every button, off every area
  // already given, and no nearer a large button than the middle of the gap
  // between the two: null where there is none.
  function squareBeside(box, r, least, width, height, boxes, taken) {
    const middle = { x: box.x + box.w / 2, y: box.y + box.h / 2 };
    let best = null;
    let bestDistance = Infinity;
    for (const s of squaresBeside(r, least)) {
      const d = Math.hypot(s.x + s.w / 2 - middle.x, s.y + s.h / 2 - middle.y);
      if (d >= bestDistance) continue;
      if (s.x < 0 || s.y < 0 || s.x + s.w > width || s.y + s.h > height) continue;
      const clear = boxes.every(function (o) {
        return o === box || apart(s, o) >= Math.max(0, apart(box, o)) / 2;
      }) && taken.every(function (t) { return !overlap(s, t); });
      if (!clear) continue;
      best = s;
      bestDistance = d;
    }
    return best;
  }

  // Every shown button's tap area in a window of width x height: a list of
  // boxes that do not overlap, the first round the button, or null where
  // the button is large enough or under another. In the order of `boxes`.
  function tapAreas(boxes, least, width, height) {
    const roomy = least + SPARE;
    const areas = boxes.map(function (box) {
      const r = tapBox(box, roomy, width, height, boxes.filter(function (o) { return o !== box; }));
      return r ? [r] : null;
    });
    const taken = [];
    areas.forEach(function (a) { if (a) taken.push(a[0]); });
    // The squeezed ones, top to bottom, left to right, whatever the order given.
    const squeezed = boxes.map(function (box, i) { return i; }).filter(function (i) {
      const a = areas[i];
      return a && (a[0].w < least || a[0].h < least);
    });
    squeezed.sort(function (i, j) { return boxes[i].y - boxes[j].y || boxes[i].x - boxes[j].x; });
    for (const i of squeezed) {
      const square = squareBeside(boxes[i], areas[i][0], roomy, width, height, boxes, taken) ||
                     squareBeside(boxes[i], areas[i][0], least, width, height, boxes, taken);
      if (!square) continue;
      areas[i].push(square);
      taken.push(square);
    }
    return areas;
  }

  // A tap area's outline for clip-path, in the coordinates of its bounding
  // box `around`, with a hole where the button is so that it shows itself pressed.
  function outline(area, button, around) {
    function rectangle(r) {
      const l = r.x - around.x;
      const t = r.y - around.y;
      const right = l + r.w;
      const b = t + r.h;
      return "M" + l + " " + t + "H" + right + "V" + b + "H" + l + "Z";
    }
    return 'path(evenodd, "' + area.map(rectangle).join("") + rectangle(button) + '")';
  }

  // The smallest box round all of an area's boxes.
  function around(area) {
    const x = Math.min.apply(null, area.map(function (r) { return r.x; }));
    const y = Math.min.apply(null, area.map(function (r) { return r.y; }));
    const right = Math.max.apply(null, area.map(function (r) { return r.x + r.w; }));
    const bottom = Math.max.apply(null, area.map(function (r) { return r.y + r.h; }));
    return { x: x, y: y, w: right - x, h: bottom - y };
  }

  return { tapBox: tapBox, tapAreas: tapAreas, outline: outline, around: around };
}

if (typeof module === "object") module.exports = BremoraReach;
