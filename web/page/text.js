// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// Captions broken into lines and placed as the desktop draws them. Pure: text
// is measured by the function given, so that these rules run under Node too.
// `Drawing` holds the core's drawing rules, which make_page.py puts before
// the modules.
"use strict";

function BremoraText(measure) {
  // Breaks a caption at blanks into lines no wider than the box; a word wider
  // than the box keeps a line of its own. The blanks that end a line are not
  // counted, except on the last line, and there no further than the box's
  // width: the layouts end some captions with blanks to shift their text.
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
      const inked = measure(font, line.replace(/ +$/, ""));
      if (i < lines.length - 1) return { text: line, width: inked };
      // The end blanks shift the text no further than the box allows.
      return { text: line, width: Math.min(measure(font, line), Math.max(boxWidth, inked)) };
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

  // Where a button w by h pixels wide lays its caption, for lines `line`
  // pixels wide: the program's rule, as many lines clear of every outer edge.
  // The box is given from the inner edge of the button's border, one line.
  function buttonTextBox(w, h, line) {
    const inset = Drawing.ButtonCaptionInsetLines * line;
    return { x: inset - line, y: inset - line, w: Math.max(0, w - 2 * inset), h: Math.max(0, h - 2 * inset) };
  }

  return { wrap: wrap, placeLines: placeLines, buttonTextBox: buttonTextBox };
}

if (typeof module === "object") module.exports = BremoraText;
