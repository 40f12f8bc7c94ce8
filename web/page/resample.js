// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// A drawing brought to any size by area: each new pixel is the average of the
// part of the drawing it covers. Unlike the browser's own smoothing, which
// thickens some lines of a grid and thins others at most sizes, this keeps the
// ink of every line the same wherever it falls, so a grid keeps lines of one
// width at any scale. Pure: works on RGBA arrays, so that it runs under Node.
"use strict";

function BremoraResample() {
  // For each new pixel along one axis: the old pixels it covers and by how much.
  function weights(from, to) {
    const ratio = from / to;
    const spans = [];
    for (let i = 0; i < to; i++) {
      const start = i * ratio;
      const end = (i + 1) * ratio;
      const parts = [];
      for (let k = Math.floor(start); k < end && k < from; k++) {
        const cover = Math.min(end, k + 1) - Math.max(start, k);
        if (cover > 1e-9) parts.push(k, cover / ratio);
      }
      spans.push(parts);
    }
    return spans;
  }

  // rgba: width * height * 4 bytes; gives newWidth * newHeight * 4 bytes.
  // Colours are averaged weighted by their opacity, so that transparent
  // pixels lend no colour to their neighbours.
  function resample(rgba, width, height, newWidth, newHeight) {
    const across = weights(width, newWidth);
    const down = weights(height, newHeight);
    const rows = new Float64Array(newWidth * height * 4);
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < newWidth; x++) {
        const parts = across[x];
        let r = 0, g = 0, b = 0, a = 0;
        for (let p = 0; p < parts.length; p += 2) {
          const at = (y * width + parts[p]) * 4;
          const w = parts[p + 1] * rgba[at + 3];
          r += rgba[at] * w;
          g += rgba[at + 1] * w;
          b += rgba[at + 2] * w;
          a += w;
        }
        const out = (y * newWidth + x) * 4;
        rows[out] = r; rows[out + 1] = g; rows[out + 2] = b; rows[out + 3] = a;
      }
    }
    const result = new Uint8ClampedArray(newWidth * newHeight * 4);
    for (let y = 0; y < newHeight; y++) {
      const parts = down[y];
      for (let x = 0; x < newWidth; x++) {
        let r = 0, g = 0, b = 0, a = 0;
        for (let p = 0; p < parts.length; p += 2) {
          const at = (parts[p] * newWidth + x) * 4;
          const w = parts[p + 1];
          r += rows[at] * w;
          g += rows[at + 1] * w;
          b += rows[at + 2] * w;
          a += rows[at + 3] * w;
        }
        const out = (y * newWidth + x) * 4;
        if (a > 0) {
          result[out] = Math.round(r / a);
          result[out + 1] = Math.round(g / a);
          result[out + 2] = Math.round(b / a);
        }
        result[out + 3] = Math.round(a);
      }
    }
    return result;
  }

  return { resample: resample };
}

if (typeof module === "object") module.exports = BremoraResample;
