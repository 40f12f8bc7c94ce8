// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The scale the program draws its windows at, and the pupil's ways to change
// it: the strip of buttons beside the windows ("A−", "A+", full screen; the
// run's buttons join it from run.js), and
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

  // A spoken name starts with the visible text, so that a pupil using voice
  // control reaches the button by saying what it shows.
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
  strip.setAttribute("aria-label", "Taille des fenêtres, pause et valeurs");
  const smaller = button("A−", "A− : réduire les fenêtres", function () { page.program.magnify(-1); });
  const larger = button("A+", "A+ : agrandir les fenêtres", function () { page.program.magnify(1); });
  strip.append(smaller, larger);
  const full = fullScreenButton();
  if (full) strip.append(full);
  page.strip = strip;
  // The strip's buttons the keyboard reaches, in order.
  page.stripStops = function () {
    if (!strip.isConnected) return [];
    return Array.from(strip.children).filter(function (b) { return !b.disabled; });
  };

  // Full screen where the engine allows it (not on an iPhone, nor in a frame
  // without the permission); else no button that would do nothing.
  function fullScreenButton() {
    const request = root.requestFullscreen || root.webkitRequestFullscreen;
    const allowed = document.fullscreenEnabled ?? document.webkitFullscreenEnabled;
    if (!request || allowed === false) return null;
    function shown() { return document.fullscreenElement || document.webkitFullscreenElement; }
    const b = button("", "Plein écran", function () {
      const exit = document.exitFullscreen || document.webkitExitFullscreen;
      const done = shown() ? exit.call(document) : request.call(root);
      // Older engines answer with nothing, newer ones with a promise.
      if (done) done.catch(function () {});
    });
    b.className = "full";
    b.innerHTML = '<svg viewBox="0 0 16 16" aria-hidden="true" focusable="false">' +
      '<path d="M1 6V1h5M10 1h5v5M15 10v5h-5M6 15H1v-5" fill="none" stroke="currentColor" stroke-width="2"/></svg>';
    b.setAttribute("aria-pressed", "false");
    function changed() {
      const on = !!shown();
      b.setAttribute("aria-label", on ? "Quitter le plein écran" : "Plein écran");
      b.title = b.getAttribute("aria-label");
      b.setAttribute("aria-pressed", on ? "true" : "false");
      // The open document over the full-screen page, and back.
      page.windowsModule.keepOnTop();
      settleWindows();
    }
    document.addEventListener("fullscreenchange", changed);
    document.addEventListener("webkitfullscreenchange", changed);
    return b;
  }

  // Strip buttons on or off, [button, enabled] pairs: a button that turns
  // itself off under the focus hands it to its neighbour on the strip rather
  // than to the page.
  page.enableInStrip = function (states) {
    const leaving = states.filter(function ([b, enabled]) { return !enabled && !b.disabled; })
      .map(function ([b]) { return b; });
    if (leaving.indexOf(document.activeElement) !== -1) {
      const other = page.stripStops().find(function (o) { return leaving.indexOf(o) === -1; });
      if (other) other.focus();
    }
    for (const [b, enabled] of states) b.disabled = !enabled;
  };

  // « A− » does nothing at the fitted size, « A+ » at the largest.
  function enableStrip(magnifyPercent) {
    page.enableInStrip([[smaller, magnifyPercent > Page.MagnifyFitPercent],
                        [larger, magnifyPercent < Page.MagnifyMostPercent]]);
  }

  // Within reach whatever window is open: a modal window leaves the rest of
  // the page inert, so the strip goes into it while it is open.
  function follow() {
    const home = page.windowsModule.top();
    if (strip.parentElement !== home) home.appendChild(strip);
    settleWindows();
  }

  // Once the program has sized the windows: a document window scrolls only
  // while it is larger than the room it has (see .window.scrolls), and every
  // window sits on whole pixels. Centred in an odd number of pixels a window
  // would sit on a half one, where WebKit, once the window has moved (full
  // screen, and back), leaves rows of its pictures undrawn, the grid's time
  // axis among them, and where browsers round the tap areas' edges one way
  // and the buttons' the other. A pixel more room above or to the left
  // moves a document back by half a pixel; the menu is moved back by what
  // it is off.
  let settling = false;
  function settleWindows() {
    if (settling) return;
    settling = true;
    requestAnimationFrame(function () {
      settling = false;
      for (const w of document.querySelectorAll(".window")) {
        const over = w.scrollWidth > w.clientWidth || w.scrollHeight > w.clientHeight;
        w.classList.toggle("scrolls", over);
        w.style.top = "";
        w.style.left = "";
        const box = w.getBoundingClientRect();
        if (box.top % 1 !== 0) w.style.top = "-1px";
        if (box.left % 1 !== 0) w.style.left = "-1px";
      }
      for (const c of document.querySelectorAll(".client.main")) {
        c.style.top = "";
        c.style.left = "";
        const box = c.getBoundingClientRect();
        if (box.top % 1 !== 0) c.style.top = -(box.top % 1) + "px";
        if (box.left % 1 !== 0) c.style.left = -(box.left % 1) + "px";
      }
    });
  }

  // `lineWidth` in CSS pixels: whole screen pixels at the browser's 100 %.
  function setScale(scale, lineWidth, stripBelow, magnifyPercent) {
    page.scale = scale;
    page.lineWidth = lineWidth;
    root.style.setProperty("--s", String(scale));
    root.style.setProperty("--line", lineWidth + "px");
    root.style.setProperty("--title", Math.round(Page.TitleBarHeight * scale) + "px");
    root.style.setProperty("--border", Page.WindowBorder * lineWidth + "px");
    root.style.setProperty("--strip", Page.StripThickness + "px");
    root.classList.toggle("strip-below", stripBelow);
    enableStrip(magnifyPercent);
    strip.dataset.magnifyPercent = magnifyPercent;
    page.controlsModule.redrawAll();
    settleWindows();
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
  window.addEventListener("resize", settleWindows);

  document.body.appendChild(strip);
  return { setScale: setScale, follow: follow, viewportWidth: viewportWidth, viewportHeight: viewportHeight,
           browserZoom: browserZoom, prepareScale: page.controlsModule.prepareScale };
}
