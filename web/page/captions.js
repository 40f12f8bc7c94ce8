// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The captions of buttons, labels and frames. A button's or a label's comes
// in lines the program broke and placed by its rules; a frame's sits in a gap
// of its border.
"use strict";

function BremoraCaptions(page, measure, boxes) {
  function drawLines(c) {
    c.holder.textContent = "";
    for (const line of c.lines) {
      const span = document.createElement("span");
      span.className = "line";
      span.textContent = line.text;
      span.style.left = line.x + "px";
      span.style.top = line.y + "px";
      span.style.lineHeight = c.lineHeight + "px";
      c.holder.appendChild(span);
    }
  }

  function drawFrameCaption(c, w, h) {
    const m = measure.metrics(c.font);
    // Lines are whole pixels at the scale, as the program draws them.
    const line = page.lineWidth;
    const place = c.captionPlace || { borderTop: 0, gapLeft: 0, room: 0, textWidth: 0 };
    const top = place.borderTop;
    boxes.setBoxStyle(c.dark, 0, top, w - line, h - top - line);
    boxes.setBoxStyle(c.light, line, top + line, w - line, h - top - line);
    c.title.textContent = c.caption;
    c.title.hidden = c.caption === "";
    // The caption's gap in the border, where the program put it.
    c.title.style.left = place.gapLeft + "px";
    c.title.style.top = "0px";
    c.title.style.padding = "0 " + place.room + "px";
    c.title.style.lineHeight = m.height + "px";
    c.title.style.width = place.textWidth + "px";
    c.title.style.background = "inherit";
  }

  return { drawLines: drawLines, drawFrameCaption: drawFrameCaption };
}
