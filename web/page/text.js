// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Captions broken into lines and placed as the desktop draws them. Pure: text
// is measured by the function given, so that these rules run under Node too.
"use strict";

function BremoraText(measure) {
  // Breaks a caption at blanks into lines no wider than the box; a word wider
  // than the box keeps a line of its own. The blanks that end a line are not
  // counted, except on the last line: the layouts end some captions with
  // blanks to shift their text.
  function wrap(font, text, boxWidth) {
    const pieces = text.match(/ +|[^ ]+ */g) || [];
    const lines = [];
    let current = null;
    for (const piece of pieces) {
      if (current === null) {
        current = piece;
        continue;
      }
      const word = piece.replace(/ +$/, "");
      if (measure(font, current + word) <= boxWidth) {
        current += piece;
      } else {
        lines.push(current);
        current = piece;
      }
    }
    if (current !== null) lines.push(current);
    return lines.map(function (line, i) {
      const last = i === lines.length - 1;
      return { text: line, width: measure(font, last ? line : line.replace(/ +$/, "")) };
    });
  }

  // Where each line of a caption goes in the box {x, y, w, h}: aligned
  // "left", "right" or "centre", and centred top to bottom when asked, on
  // whole pixels.
  function placeLines(font, text, box, align, lineHeight, centreVertically) {
    if (text === "") return [];
    const lines = wrap(font, text, box.w);
    let y = box.y;
    if (centreVertically) y += (box.h - lineHeight * lines.length) / 2;
    return lines.map(function (line) {
      let x = box.x;
      if (align === "centre") x += (box.w - line.width) / 2;
      else if (align === "right") x += box.w - line.width;
      const placed = { text: line.text, x: Math.round(x), y: Math.round(y) };
      y += lineHeight;
      return placed;
    });
  }

  // Where a button's caption may go: clear of its bevel, two lines on the lit
  // sides and four on the shaded ones, for lines `line` pixels wide.
  function buttonTextBox(w, h, line) {
    return { x: 2 * line, y: 2 * line, w: w - 6 * line, h: h - 6 * line };
  }

  return { wrap: wrap, placeLines: placeLines, buttonTextBox: buttonTextBox };
}

if (typeof module === "object") module.exports = BremoraText;
