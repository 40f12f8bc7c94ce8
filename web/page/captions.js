// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The captions of buttons, labels and frames, drawn in lines where the
// program's rules place them.
"use strict";

function BremoraCaptions(page, text, measure, boxes) {
  function drawPlaced(holder, placed, lineHeight) {
    holder.textContent = "";
    for (const line of placed) {
      const span = document.createElement("span");
      span.className = "line";
      span.textContent = line.text;
      span.style.left = line.x + "px";
      span.style.top = line.y + "px";
      span.style.lineHeight = lineHeight + "px";
      holder.appendChild(span);
    }
  }

  function drawCaption(c, w, h) {
    const m = measure.metrics(c.font);
    // Lines are whole pixels at the scale, as the program draws them.
    const line = page.line;
    switch (c.kind) {
      case Kind.Button: {
        const box = text.buttonTextBox(w, h, line);
        drawPlaced(c.holder, text.placeLines(c.font, c.caption, box, "centre", m.height, true), m.height);
        break;
      }
      case Kind.Label:
        if (c.lefts) {
          const words = c.caption.split(" ").filter(function (word) { return word !== ""; });
          const placed = c.lefts.map(function (x, i) { return { text: words[i], x: x, y: 0 }; });
          drawPlaced(c.holder, placed, m.height);
        } else
          drawPlaced(c.holder, text.placeLines(c.font, c.caption, { x: 0, y: 0, w: w, h: h }, c.align,
                                               m.height, false), m.height);
        break;
      case Kind.Frame: {
        // The border runs through the middle of the caption's line.
        const top = c.caption === "" ? 0 : Math.trunc(m.height / 2);
        boxes.setBoxStyle(c.dark, 0, top, w - line, h - top - line);
        boxes.setBoxStyle(c.light, line, top + line, w - line, h - top - line);
        c.title.textContent = c.caption;
        c.title.hidden = c.caption === "";
        // The caption's gap in the border, by the program's drawing rule.
        const room = Math.round(Drawing.FrameCaptionRoom * page.scale);
        c.title.style.left = Math.round(Drawing.FrameCaptionLeft * page.scale) - room + "px";
        c.title.style.top = "0px";
        c.title.style.padding = "0 " + room + "px";
        c.title.style.lineHeight = m.height + "px";
        c.title.style.width = Math.ceil(measure.width(c.font, c.caption)) + "px";
        c.title.style.background = "inherit";
        break;
      }
      default:
        break;
    }
  }

  return { drawCaption: drawCaption };
}
