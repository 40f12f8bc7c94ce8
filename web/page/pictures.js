// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures of image controls, at the drawing that suits the scale.
"use strict";

function BremoraPictures(page, drawings) {
  function setPicture(id, file) {
    const c = page.controls.get(id);
    if (!c) return;
    c.file = file;
    showPicture(c);
  }

  // The drawing for the screen pixels one picture pixel covers (the scale
  // times the screen's own density), among those the page carries, declared
  // at the density that makes it show at the picture's size times the scale.
  // Where it is not the drawing's own density, a picture whose lines must
  // stay even (the grid, the markers) is redrawn to the exact screen size.
  function drawingFor(file, ratio) {
    const dense = BremoraAssets.dense[file];
    const density = dense && ratio > 1 + 1e-6 ? 2 : 1;
    const source = density === 2 ? dense : BremoraAssets.pictures[file];
    const redrawn = BremoraAssets.redrawn.indexOf(file) >= 0;
    return { source: source, density: density, exact: !redrawn || Math.abs(ratio - density) < 1e-6 };
  }

  // The screen pixels one picture pixel covers at a scale.
  function ratioAt(scale) {
    return scale * (window.devicePixelRatio || 1);
  }

  // The drawings a scale needs, made ahead of the window that shows them.
  function prepareScale(scale) {
    drawings.prepare(ratioAt(scale), drawingFor);
  }

  function showPicture(c) {
    const el = c.el;
    const file = c.file;
    const dense = file && BremoraAssets.dense[file];
    const screenDensity = window.devicePixelRatio || 1;
    const ratio = ratioAt(page.scale);
    const drawing = file ? drawingFor(file, ratio) : null;
    const density = drawing ? drawing.density : 1;
    const source = drawing ? drawing.source : "";
    if (source) {
      el.src = source;
      el.srcset = source + " " + density / page.scale + "x";
    } else {
      el.removeAttribute("srcset");
      el.removeAttribute("src");
    }
    // A denser drawing is reduced smoothly; a picture drawn once keeps its pixels.
    el.classList.toggle("dense", !!dense);
    el.style.visibility = file ? "" : "hidden";
    const exact = !drawing || drawing.exact;
    el.dataset.exact = exact ? "yes" : "no";
    if (!exact) drawExactly(c, source, density, ratio, screenDensity);
  }

  // Until it is made, the nearest drawing stands in, at the right size.
  function drawExactly(c, source, density, ratio, screenDensity) {
    const file = c.file;
    drawings.want(file, source, density, ratio, true, function (url) {
      // Only if the control still shows this picture at this size.
      if (c.file !== file || ratioAt(page.scale) !== ratio) return;
      c.el.src = url;
      c.el.srcset = url + " " + screenDensity + "x";
      c.el.dataset.exact = "yes";
    });
  }

  return { setPicture: setPicture, showPicture: showPicture, prepareScale: prepareScale };
}
