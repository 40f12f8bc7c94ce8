// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The page side of the browser toolkit: the program (WebAssembly) calls
// BremoraPage to build and change its windows, and the page calls the program
// back for clicks, clock ticks, closed windows, the viewport and the pupil's
// magnification. Element ids are the program's; sizes come in CSS pixels at
// the program's scale. The constants it shares with the program are written
// ahead of the modules by web/make_page.py: Kind, Role and Page from
// web/Dom.h, KeyPlace from the core enum Dom.h names, and Drawing (the
// drawing rules' measures in lines) from core/DrawingRules.h.
"use strict";

var BremoraPage = (function () {
  const page = {
    desk: document.getElementById("desk"),
    windows: new Map(),  // form id -> window record
    controls: new Map(), // control id -> control record
    ended: false,
    scale: 1,
    lineWidth: 1,
    strip: null,
    // Set once the program's functions can be called.
    started: false,
    // The program's way in, once it has started. Before, a resize, a key or
    // a click is dropped on purpose: the program reads the viewport itself
    // when it starts, and there is no window yet to click or magnify.
    program: {
      click: function (id) { if (ready()) Module._bremora_click(id); },
      tick: function (id) { if (ready()) Module._bremora_tick(id); },
      closed: function (formId) { if (ready()) Module._bremora_closed(formId); },
      viewport: function (w, h, browserZoom) { if (ready()) Module._bremora_viewport(w, h, browserZoom); },
      magnify: function (direction) { if (ready()) Module._bremora_magnify(direction); },
      readPoint: function (id, key) { if (ready()) Module._bremora_read_point(id, key); },
      // Whether a key press was a magnify key, which the program then took.
      magnifyKey: function (press) {
        return ready() && Module._bremora_magnify_key(press.character, press.place, press.control, press.alt) === 1;
      },
    },
    onWindowsChanged: function () {
      zoom.follow();
      windows.followSpoken();
    },
  };
  function ready() { return page.started && !page.ended; }
  const spokenRegion = document.getElementById("spoken");
  page.spokenRegion = spokenRegion;
  // Inside a window it sits in the window's corner, not after its content,
  // where it would make the window scroll.
  spokenRegion.style.left = "0";
  spokenRegion.style.top = "0";
  const measure = BremoraMeasure(BremoraAssets.fonts);
  page.clocks = BremoraClocks({
    now: function () { return performance.now(); },
    later: function (fn, ms) { return setTimeout(fn, ms); },
    cancel: function (handle) { clearTimeout(handle); },
    tick: function (id) { if (!page.ended) page.program.tick(id); },
  });
  page.windowsModule = BremoraWindows(page);
  const boxes = BremoraBoxes();
  const pictures = BremoraPictures(page, BremoraDrawings(BremoraResample));
  const spoken = BremoraSpoken(page);
  page.controlsModule = BremoraControls(page, boxes, BremoraCaptions(page, measure, boxes), pictures,
                                        BremoraTapAreas(page, boxes, BremoraReach()));
  const zoom = BremoraZoom(page);
  BremoraInput(page);
  const endings = BremoraEndings(page);
  const windows = page.windowsModule;
  const controls = page.controlsModule;

  // A new text replaces the last after a moment: a screen reader reads a
  // live region's change, and the same sentence twice is no change. The
  // emptied region must be seen before the new text comes: in the same task
  // the two writes merge into one and nothing changes; 50 ms is a few frames,
  // enough for the screen readers tried, and too short for a pupil to notice.
  function announce(said) {
    spokenRegion.textContent = "";
    setTimeout(function () { spokenRegion.textContent = said; }, 50);
  }


  // ---- Work done ahead while the pupil reads the menu.
  function prepareCaption(font, caption) {
    measure.metrics(font);
    measure.width(font, caption);
    for (const word of caption.split(" ")) if (word) measure.width(font, word);
  }

  const decoded = new Set();
  function preparePicture(file) {
    if (decoded.has(file) || !BremoraAssets.pictures[file]) return;
    decoded.add(file);
    for (const source of [BremoraAssets.pictures[file], BremoraAssets.dense[file]]) {
      if (!source) continue;
      const img = new Image();
      img.src = source;
      if (img.decode) img.decode().catch(function () {});
    }
  }

  // The browser's number format: its decimal and group separators.
  function numberFormat() {
    let decimal = ".";
    let group = ",";
    try {
      for (const part of new Intl.NumberFormat(navigator.language).formatToParts(12345.5)) {
        if (part.type === "decimal") decimal = part.value;
        if (part.type === "group") group = part.value;
      }
    } catch (e) { /* an unknown language keeps the English format */ }
    return decimal + "\n" + group;
  }

  return {
    fontsReady: measure.ready, fontsLoaded: measure.loaded, numberFormat: numberFormat,
    viewportWidth: zoom.viewportWidth, viewportHeight: zoom.viewportHeight, setScale: zoom.setScale,
    browserZoom: zoom.browserZoom, prepareScale: zoom.prepareScale,
    openWindow: windows.openWindow, showWindow: windows.showWindow, closeWindow: windows.closeWindow,
    setWindowSize: windows.setWindowSize, focusFirst: windows.focusFirst,
    addControl: controls.addControl, setBox: controls.setBox, setLines: controls.setLines,
    setFont: controls.setFont,
    setFrameCaption: controls.setFrameCaption, setVisible: controls.setVisible, setColours: controls.setColours,
    setPicture: pictures.setPicture, setSpoken: spoken.setSpoken, setReadingStop: spoken.setReadingStop,
    announce: announce,
    textWidth: measure.width, lineHeight: function (font) { return measure.metrics(font).height; },
    prepareCaption: prepareCaption, preparePicture: preparePicture,
    startTimer: function (id, interval) { if (!page.ended) page.clocks.start(id, interval); },
    stopTimer: page.clocks.stop,
    end: endings.end, fatal: endings.fatal,
    hasEnded: function () { return page.ended; },
    scale: function () { return page.scale; },
    started: function () { page.started = true; },
    nativeModal: windows.nativeModal,
  };
})();

var Module = {
  // Browsers read a font given as data at once; should one take its time,
  // the program waits for it rather than measure with another font.
  preRun: [function () {
    if (BremoraPage.fontsLoaded()) return;
    addRunDependency("fonts");
    BremoraPage.fontsReady.then(function () { removeRunDependency("fonts"); },
                                function () { removeRunDependency("fonts"); });
  }],
  printErr: function (text) { console.error(text); },
  onRuntimeInitialized: function () { BremoraPage.started(); },
  // Once the menu is on the screen, the program may prepare the other windows.
  postRun: [function () {
    if (!Module._bremora_prepare) return;
    requestAnimationFrame(function () {
      setTimeout(function () { if (!BremoraPage.hasEnded()) Module._bremora_prepare(); }, 0);
    });
  }],
  // The program could not start here: say so rather than show an empty page.
  onAbort: function () {
    BremoraPage.end("Bremora n'a pas pu démarrer dans ce navigateur.",
                    "Ouvrez le fichier bremora.html avec une version récente de Firefox, Chrome, Chromium ou Edge.");
  },
};
