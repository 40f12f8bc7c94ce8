// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The open document's run, in the teacher's hands: « Pause » (« Reprendre »
// while paused), « Jour suivant » while paused, and « Copier les valeurs »,
// as three buttons on the strip and as keys (Alt+K, Alt+L, and Ctrl+C with
// nothing selected, by the program's rule). What each means, when it can act
// and what is copied is the program's; the page only shows its buttons as it
// says and puts what it hands over on the clipboard, as text and as a table.
"use strict";

// The run's controls as the program numbers the keys that ask for them.
const RUN_KEYS = [null, "pause", "day", "copy"];

// A key press as the program's run keys read it: as the input module reads
// it, but with the letter of the key rather than what Alt makes it type, as
// the desktop reads a shortcut (Option+K types "˚" on a Mac, and a Cyrillic
// layout "л" on the K key).
function runKeyPressOf(event) {
  const press = keyPressOf(event);
  const key = event.key || "";
  const code = event.code || "";
  if (!/^[a-z]$/i.test(key) && /^Key[A-Z]$/.test(code)) press.character = code.charCodeAt(3);
  return press;
}

function BremoraRun(page) {
  const ICONS = {
    pause: '<path d="M3.5 2h3.5v12H3.5zM9 2h3.5v12H9z" fill="currentColor"/>',
    resume: '<path d="M4 2l10 6-10 6z" fill="currentColor"/>',
    day: '<path d="M2 2l8 6-8 6zM11 2h3v12h-3z" fill="currentColor"/>',
    copy: '<path d="M5.5 5.5h8.5v9H5.5zM10.5 3V1.5H2v9h1.5" fill="none" stroke="currentColor" stroke-width="1.6"/>',
  };
  function icon(b, name) {
    b.innerHTML = '<svg viewBox="0 0 16 16" aria-hidden="true" focusable="false">' + ICONS[name] + "</svg>";
  }
  function named(b, name, keys) {
    b.setAttribute("aria-label", name);
    b.title = name + " (" + keys + ")";
  }
  function button(name, keys, shortcut, action) {
    const b = document.createElement("button");
    b.type = "button";
    b.className = "run";
    named(b, name, keys);
    b.setAttribute("aria-keyshortcuts", shortcut);
    b.disabled = true;
    b.addEventListener("click", action);
    return b;
  }

  const pause = button("Pause", "Alt+K", "Alt+K", function () { page.program.pause(); });
  pause.setAttribute("aria-pressed", "false");
  icon(pause, "pause");
  const day = button("Jour suivant", "Alt+L", "Alt+L", function () { page.program.nextDay(); });
  icon(day, "day");
  const copy = button("Copier les valeurs", "Ctrl+C", "Control+C", function () { page.program.copyValues(); });
  icon(copy, "copy");
  page.strip.append(pause, day, copy);

  // What the program says can act now. `paused` turns « Pause » into
  // « Reprendre ».
  let paused = false;
  function setRunState(canPause, nowPaused, canStep, canCopy) {
    if (nowPaused !== paused) {
      paused = nowPaused;
      named(pause, paused ? "Reprendre" : "Pause", "Alt+K");
      pause.setAttribute("aria-pressed", paused ? "true" : "false");
      icon(pause, paused ? "resume" : "pause");
    }
    page.enableInStrip([[pause, canPause], [day, canStep], [copy, canCopy]]);
  }

  // The values go on the clipboard through the copy the browser itself makes
  // from the pupil's click or key: every engine lets a page set both the text
  // and the table there, where the asynchronous clipboard is refused or asks
  // for a permission in some. Only where the browser would not copy at all is
  // the asynchronous clipboard tried.
  let pending = null;
  document.addEventListener("copy", function (event) {
    if (!pending || !event.clipboardData) return;
    event.clipboardData.setData("text/plain", pending.text);
    event.clipboardData.setData("text/html", pending.html);
    event.preventDefault();
    pending.done = true;
  });
  function copyValues(text, html, said) {
    pending = { text: text, html: html, done: false };
    let copied = false;
    try {
      copied = document.execCommand("copy") && pending.done;
    } catch (e) { /* no copy command in this engine */ }
    pending = null;
    if (copied) {
      page.announce(said);
      return;
    }
    const clipboard = navigator.clipboard;
    if (!clipboard) return;
    let written = null;
    if (typeof ClipboardItem === "function" && clipboard.write) {
      written = clipboard.write([new ClipboardItem({
        "text/plain": new Blob([text], { type: "text/plain" }),
        "text/html": new Blob([html], { type: "text/html" }),
      })]);
    } else if (clipboard.writeText) {
      written = clipboard.writeText(text);
    }
    // Said only once it is there: a refusal says nothing that is not so.
    if (written) written.then(function () { page.announce(said); }, function () {});
  }

  // Text chosen in a text field is not in the document's selection.
  function nothingSelected() {
    const field = document.activeElement;
    if (field && typeof field.selectionStart === "number" && field.selectionStart !== field.selectionEnd) return false;
    const selection = window.getSelection ? window.getSelection() : null;
    return !selection || selection.isCollapsed || String(selection) === "";
  }

  document.addEventListener("keydown", function (event) {
    if (page.ended) return;
    const action = RUN_KEYS[page.program.runKey(runKeyPressOf(event))];
    if (action === "pause" || action === "day") {
      // Alt+letter would open a browser menu in some engines.
      event.preventDefault();
      if (event.repeat) return;
      if (action === "pause" && !pause.disabled) page.program.pause();
      if (action === "day" && !day.disabled) page.program.nextDay();
      return;
    }
    // A selection is the pupil's to copy; with none, Ctrl+C copies the
    // values, or has the program say that there are none yet.
    if (action === "copy" && !event.repeat && nothingSelected()) {
      if (!copy.disabled) event.preventDefault();
      page.program.copyValues();
    }
  });

  return { setRunState: setRunState, copyValues: copyValues };
}
