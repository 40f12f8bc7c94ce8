// SPDX-FileCopyrightText: 2026 Bremora contributors
// SPDX-License-Identifier: GPL-3.0-or-later

// The functions the page calls the program by: each hands the call to the
// page's one toolkit while there is one.

#include "MagnifyKeys.h"
#include "ReadingStops.h"
#include "RunKeys.h"
#include "WebToolkit.h"

#include <emscripten.h>

#include <optional>

// The page's way in.
extern "C" {

EMSCRIPTEN_KEEPALIVE void bremora_click(int id) {
    if (bremora::WebToolkit* toolkit = bremora::WebToolkit::current())
        toolkit->click(id);
}

EMSCRIPTEN_KEEPALIVE void bremora_tick(int id) {
    if (bremora::WebToolkit* toolkit = bremora::WebToolkit::current())
        toolkit->tick(id);
}

EMSCRIPTEN_KEEPALIVE void bremora_viewport(double width, double height, double browserZoom) {
    if (bremora::WebToolkit* toolkit = bremora::WebToolkit::current())
        toolkit->viewportChanged(width, height, browserZoom);
}

// -1 smaller, +1 larger, 0 back to the fitted scale.
EMSCRIPTEN_KEEPALIVE void bremora_magnify(int direction) {
    using bremora::Magnify;
    if (bremora::WebToolkit* toolkit = bremora::WebToolkit::current())
        toolkit->magnify(direction > 0 ? Magnify::In : direction < 0 ? Magnify::Out : Magnify::Reset);
}

// A key press in the desktop's terms: the character it types and where its
// key lies. 1 when it magnified, reduced or reset the windows, so that the
// page keeps it from the browser's own zoom; 0 for any other key.
EMSCRIPTEN_KEEPALIVE int bremora_magnify_key(int character, int place, int control, int alt) {
    bremora::KeyPress press;
    press.character = static_cast<char32_t>(character);
    press.place = static_cast<bremora::KeyPlace>(place);
    press.control = control != 0;
    press.alt = alt != 0;
    const std::optional<bremora::Magnify> step = bremora::magnifyKeyAction(press);
    if (!step)
        return 0;
    if (bremora::WebToolkit* toolkit = bremora::WebToolkit::current())
        toolkit->magnify(*step);
    return 1;
}

// Which run control a key press asks for, by the program's rule, without
// acting: 0 none, 1 pause or resume, 2 one day, 3 copy the values. The page
// acts through the functions below once it knows the control can act (and,
// for a copy, that nothing is selected).
EMSCRIPTEN_KEEPALIVE int bremora_run_key(int character, int place, int control, int alt) {
    bremora::KeyPress press;
    press.character = static_cast<char32_t>(character);
    press.place = static_cast<bremora::KeyPlace>(place);
    press.control = control != 0;
    press.alt = alt != 0;
    const std::optional<bremora::RunKey> key = bremora::runKeyAction(press);
    if (!key)
        return 0;
    switch (*key) {
    case bremora::RunKey::PauseOrResume:
        return 1;
    case bremora::RunKey::NextDay:
        return 2;
    case bremora::RunKey::CopyValues:
        return 3;
    }
    return 0;
}

// The teacher's run controls on the document on top: Alt+K and « Pause »,
// Alt+L and « Jour suivant », Ctrl+C and « Copier les valeurs ».
EMSCRIPTEN_KEEPALIVE void bremora_pause() {
    if (bremora::WebToolkit* toolkit = bremora::WebToolkit::current())
        toolkit->togglePause();
}

EMSCRIPTEN_KEEPALIVE void bremora_next_day() {
    if (bremora::WebToolkit* toolkit = bremora::WebToolkit::current())
        toolkit->nextDay();
}

EMSCRIPTEN_KEEPALIVE void bremora_copy_values() {
    if (bremora::WebToolkit* toolkit = bremora::WebToolkit::current())
        toolkit->copyValues();
}

// A key on a chart: 0 next, 1 previous, 2 first, 3 last (the page's PointKeys).
EMSCRIPTEN_KEEPALIVE void bremora_read_point(int id, int key) {
    if (key < 0 || key > 3)
        return;
    if (bremora::WebToolkit* toolkit = bremora::WebToolkit::current())
        toolkit->readPoint(id, static_cast<bremora::PointKey>(key));
}

EMSCRIPTEN_KEEPALIVE void bremora_closed(int windowId) {
    if (bremora::WebToolkit* toolkit = bremora::WebToolkit::current())
        toolkit->closed(windowId);
}
}
