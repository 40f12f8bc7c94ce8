// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The scale the program draws its windows at, and the pupil's ways to change
// it: the strip of buttons beside the windows ("A−", "A+", full screen), and
// from the input module the keys and the pinch. The program chooses the scale;
// the page only tells it the viewport and the pupil's wishes.
"use strict";

function BremoraZoom(page) {
  const root = document.documentElement;

  function viewportWidth() { return document.documentElement.clientWidth || window.innerWidth; }
  function viewportHeight() { return document.documentElement.clientHeight || window.innerHeight; }

  // The browser's own zoom, 1 at 100 %: the screen's density now against
  // the density when the page opened. Chromium and Firefox count their zoom
  // in the density; WebKit does not, so there it stays 1. A zoom already set
  // when the page opened counts as 100 %: no engine tells it apart from the
  // screen's own density (Chromium's outer width against its inner one is
  // skewed by the window's frame, side panels and device emulation).
  const screenDensity = window.devicePixelRatio || 1;
  function browserZoom() {
    return (window.devicePixelRatio || 1) / screenDensity;
  }

  function button(label, spoken, action) {
    const b = document.createElement("button");
    b.type = "button";
    b.textContent = label;
    b.setAttribute("aria-label", spoken);
    b.title = spoken;
    b.addEventListener("click", action);
    return b;
  }

  const strip = document.createElement("div");
  strip.id = "zoom";
  strip.setAttribute("role", "toolbar");
  strip.setAttribute("aria-label", "Taille des fenêtres");
  const smaller = button("A−", "Réduire les fenêtres", function () { page.program.magnify(-1); });
  const larger = button("A+", "Agrandir les fenêtres", function () { page.program.magnify(1); });
  strip.append(smaller, larger);
  let full = null;
  if (root.requestFullscreen && document.fullscreenEnabled !== false) {
    full = button("", "Plein écran", function () {
      if (document.fullscreenElement) document.exitFullscreen();
      else root.requestFullscreen().catch(function () {});
    });
    full.className = "full";
    full.innerHTML = '<svg viewBox="0 0 16 16" aria-hidden="true" focusable="false">' +
      '<path d="M1 6V1h5M10 1h5v5M15 10v5h-5M6 15H1v-5" fill="none" stroke="currentColor" stroke-width="2"/></svg>';
    document.addEventListener("fullscreenchange", function () {
      const on = !!document.fullscreenElement;
      full.setAttribute("aria-label", on ? "Quitter le plein écran" : "Plein écran");
      full.title = full.getAttribute("aria-label");
      full.setAttribute("aria-pressed", on ? "true" : "false");
    });
    full.setAttribute("aria-pressed", "false");
    strip.append(full);
  }
  page.strip = strip;

  // Within reach whatever window is open: a modal window leaves the rest of
  // the page inert, so the strip goes into it while it is open.
  function follow() {
    const record = page.windowsModule.active();
    const home = record && !record.main && page.windowsModule.nativeModal ? record.root : document.body;
    if (strip.parentElement !== home) home.appendChild(strip);
  }

  // `line` in CSS pixels: whole screen pixels at the browser's 100 %.
  function setScale(scale, line, stripBelow, percent) {
    page.scale = scale;
    page.line = line;
    root.style.setProperty("--s", String(scale));
    root.style.setProperty("--line", line + "px");
    root.style.setProperty("--title", Math.round(Page.TitleBarHeight * scale) + "px");
    root.style.setProperty("--border", Page.WindowBorder * line + "px");
    root.style.setProperty("--strip", Page.StripThickness + "px");
    root.classList.toggle("strip-below", stripBelow);
    smaller.disabled = percent <= Page.MagnifyFitPercent;
    larger.disabled = percent >= Page.MagnifyMostPercent;
    strip.dataset.percent = percent;
    page.controlsModule.redrawAll();
  }

  // The viewport changes with a resize, a rotation or full screen; the
  // screen's density with the browser's own zoom.
  let pending = false;
  function onResize() {
    if (pending) return;
    pending = true;
    requestAnimationFrame(function () {
      pending = false;
      if (!page.ended) page.program.viewport(viewportWidth(), viewportHeight(), browserZoom());
    });
  }
  window.addEventListener("resize", onResize);

  document.body.appendChild(strip);
  return { setScale: setScale, follow: follow, viewportWidth: viewportWidth, viewportHeight: viewportHeight,
           browserZoom: browserZoom, prepareScale: page.controlsModule.prepareScale };
}
