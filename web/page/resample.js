// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop's two ways of bringing a drawing to another size, written again
// for the page's worker, pixel for pixel: a drawing of lines (the grid, its
// axes, the markers) keeps every line whole and sharp, as wide as a window's
// lines at that scale; any other drawing (a photograph) is averaged by area.
// tests/core/resample_cases.json holds the cases both versions must draw
// alike. Pure: works on RGBA arrays, so that it runs under Node.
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

  // Runs this narrow are lines; wider ones are the space between them.
  const widestLine = 2;

  // The width of a window's lines at a scale: whole pixels, at least one.
  function lineWidthAt(scale) {
    return Math.max(1, Math.floor(scale + 0.5));
  }

  // The runs of identical rows (or columns) along one axis, given whether
  // each is the same as the one before it.
  function runsOf(sameAsBefore) {
    const runs = [];
    for (let i = 0; i < sameAsBefore.length; i++) {
      if (i === 0 || !sameAsBefore[i]) runs.push({ start: i, length: 0 });
      runs[runs.length - 1].length++;
    }
    return runs;
  }

  // For each new pixel along one axis, the old pixel it shows; null where
  // the drawing along that axis is not made of lines.
  function lineMap(sameAsBefore, ratio, newLength) {
    const runs = runsOf(sameAsBefore);
    let inLines = 0;
    for (const run of runs) if (run.length <= widestLine) inLines += run.length;
    // Lines are few and far between in a drawing of lines; a picture whose
    // every row differs from the next is not one.
    if (inLines * 4 > sameAsBefore.length) return null;
    const exact = function (at) { return Math.floor(at * ratio + 0.5); };
    const lineWidth = function (length) {
      return ratio >= 1 ? length * lineWidthAt(ratio) : Math.max(1, exact(length));
    };
    // Where a run begins: a line at its exact place, or against the far
    // edge when it is the last run, so that it keeps its whole width there.
    const placeOf = function (i) {
      if (i + 1 === runs.length) return newLength - lineWidth(runs[i].length);
      return exact(runs[i].start);
    };
    const map = new Int32Array(newLength).fill(-1);
    let at = 0;
    for (let i = 0; i < runs.length; i++) {
      const run = runs[i];
      const last = i + 1 === runs.length;
      let begin = at;
      let end = 0;
      if (run.length <= widestLine) {
        begin = Math.max(at, placeOf(i));
        end = begin + lineWidth(run.length);
      } else if (last) {
        end = newLength;
      } else {
        end = runs[i + 1].length <= widestLine ? placeOf(i + 1) : exact(runs[i + 1].start);
      }
      if (last) end = newLength;
      if (end <= begin || end > newLength) return null;
      // A gap left before a line moved to its place shows what lies before it.
      for (let j = at; j < begin; j++) map[j] = Math.max(0, run.start - 1);
      for (let j = begin; j < end; j++)
        map[j] = run.start + Math.min(run.length - 1, Math.floor((j - begin) * run.length / (end - begin)));
      at = end;
    }
    return map;
  }

  // A drawing of lines at one screen pixel a picture pixel brought to
  // `ratio` screen pixels a picture pixel, newWidth * newHeight in all, every
  // line whole pixels as wide as a window's lines at that scale, within half
  // a pixel of its place. null for a drawing that is not made of lines.
  function keepingLines(rgba, width, height, ratio, newWidth, newHeight) {
    if (width <= 0 || height <= 0 || newWidth <= 0 || newHeight <= 0 || ratio <= 0) return null;
    // A pixel a word: one comparison a pixel.
    const pixels = new Uint32Array(new Uint8Array(rgba).buffer);
    const rowSame = new Array(height).fill(false);
    for (let y = 1; y < height; y++) {
      let same = true;
      for (let x = 0; x < width && same; x++) same = pixels[y * width + x] === pixels[(y - 1) * width + x];
      rowSame[y] = same;
    }
    const columnSame = new Array(width).fill(false);
    for (let x = 1; x < width; x++) {
      let same = true;
      for (let y = 0; y < height && same; y++) same = pixels[y * width + x] === pixels[y * width + x - 1];
      columnSame[x] = same;
    }
    const across = lineMap(columnSame, ratio, newWidth);
    const down = lineMap(rowSame, ratio, newHeight);
    if (!across || !down) return null;
    const out = new Uint32Array(newWidth * newHeight);
    for (let y = 0; y < newHeight; y++) {
      const from = down[y] * width;
      for (let x = 0; x < newWidth; x++) out[y * newWidth + x] = pixels[from + across[x]];
    }
    return new Uint8ClampedArray(out.buffer);
  }

  return { resample: resample, keepingLines: keepingLines };
}

if (typeof module === "object") module.exports = BremoraResample;
