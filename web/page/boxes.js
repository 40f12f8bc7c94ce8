// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// An element laid at a pixel box: the controls, their parts and their tap
// areas are all placed this way.
"use strict";

function BremoraBoxes() {
  function setBoxStyle(el, x, y, w, h) {
    el.style.left = x + "px";
    el.style.top = y + "px";
    el.style.width = Math.max(0, w) + "px";
    el.style.height = Math.max(0, h) + "px";
  }

  return { setBoxStyle: setBoxStyle };
}
