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
  }

  return { drawLines: drawLines, drawFrameCaption: drawFrameCaption };
}
