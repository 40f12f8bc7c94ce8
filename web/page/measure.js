// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The bundled font, registered from the data in this file before the program
// starts, and text measured in it as the desktop measures captions.
"use strict";

function BremoraMeasure(fontData) {
  const FAMILY = "Bremora Sans";
  const faces = fontData.map(function (face) {
    const text = atob(face.data);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
    const font = new FontFace(FAMILY, bytes.buffer, { weight: face.weight, style: face.style });
    document.fonts.add(font);
    return font;
  });
  const ready = Promise.all(faces.map(function (font) { return font.load(); }));
  function loaded() {
    return faces.every(function (font) { return font.status === "loaded"; });
  }

  const canvas = document.createElement("canvas").getContext("2d");
  const widths = new Map();
  const metricsByFont = new Map();

  function width(font, text) {
    const key = font + "|" + text;
    let w = widths.get(key);
    if (w === undefined) {
      if (canvas.font !== font) canvas.font = font;
      w = canvas.measureText(text).width;
      widths.set(key, w);
    }
    return w;
  }

  // Whole-pixel ascent and descent, as the desktop font engine gives them.
  function metrics(font) {
    let m = metricsByFont.get(font);
    if (!m) {
      canvas.font = font;
      const probe = canvas.measureText("Hg");
      const ascent = Math.ceil(probe.fontBoundingBoxAscent);
      const descent = Math.ceil(probe.fontBoundingBoxDescent);
      m = { ascent: ascent, descent: descent, height: ascent + descent };
      metricsByFont.set(font, m);
    }
    return m;
  }

  return { ready: ready, loaded: loaded, width: width, metrics: metrics };
}
